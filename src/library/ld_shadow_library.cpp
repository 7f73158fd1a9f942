/*
 * Sets up a shadow library and swaps in a newly written archive. The constructor leaves archive
 * null for a folder library, a missing folder or an archive file that is not there yet;
 * reopenArchive can fill it later.
 */
#include "library/ld_shadow_library.h"

#include "base/file_utils.h"
#include "base/logger.h"
#include "base/wide_string_list.h"
#include "library/ld_lib_location.h"

TLDShadowLibrary::TLDShadowLibrary(int index, const TWideString& basePath, const TWideString& folder,
                                   const TWideString& archiveName)
    : index(index), basePath(basePath), folder(folder), archiveName(archiveName)
{
    if (folder.isEmpty()) return;
    if (!dirExists(folder.toUTF8())) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError, "Could not locate shadow \"%s\".", folder.toUTF8().c_str());
        }
        return;
    }
    if (!isArchive()) return;
    // An archive the program makes itself may not have been written yet.
    if (!fileExists((folder + archiveName).toUTF8())) {
        if (logAdmits(logLevelInfo)) {
            logMsg(nullptr, logLevelInfo, "Shadow archive \"%s\" does not exist (yet).",
                   (folder + archiveName).toUTF8().c_str());
        }
        return;
    }
    archive = std::make_unique<TLDLibLocation>(folder + archiveName);
}

// Defined here because the unique_ptr member needs the full TLDLibLocation type, which the header
// only declares.
TLDShadowLibrary::~TLDShadowLibrary() = default;

void TLDShadowLibrary::reopenArchive()
{
    if (!isArchive() || !dirExists(folder.toUTF8())) return;
    // Opened before the lock is taken, so readers wait only for the swap. The old archive ends up
    // in opened, which is destroyed after the lock is released.
    auto opened = std::make_unique<TLDLibLocation>(folder + archiveName);
    std::unique_lock lock(archiveMutex);
    archive.swap(opened);
}

void TLDShadowLibrary::addSourceFolders(TWideStringList& out) const
{
    for (const char* sub : {"parts/", "p/"}) {
        const TWideString path = folder + TWideString(sub);
        if (out.indexOf(path, false) < 0) out.add(path);
    }
}
