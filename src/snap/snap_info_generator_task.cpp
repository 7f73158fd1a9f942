/*
 * Brings the generated shadow archive up to date through two background tasks in a row.
 * startSnapShadowGeneration queues a check; the check's finish queues a build and hands over the
 * library source it already opened. The build's pieces fill separate slots of one vector of texts,
 * and an atomic countdown lets whichever piece ends last write the archive. Its finish then has
 * the shadow library reopen the archive before files loaded with the old one are scheduled for
 * reloading.
 */
#include "snap/snap_info_generator_task.h"

#include <algorithm>
#include <filesystem>

#include "base/file_utils.h"
#include "base/logger.h"
#include "base/set_aside_files.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_shadow_library.h"
#include "snap/snap_info_generator.h"
#include "snap/snap_info_generator_archive.h"
#include "snap/snap_info_generator_source.h"

namespace {

// An archive the library could not open is built again whatever its stamp
// says; the damaged one is set aside, so that the new one does not replace it.
void setAsideUnreadableArchive(const TLDShadowLibrary& shadow)
{
    const TWideString path = shadow.folder + shadow.archiveName;
    // An archive that opened is left alone, and a file that does not exist needs no setting aside.
    if (shadow.archive && shadow.archive->isOpen()) return;
    if (!fileExists(path.toUTF8())) return;
    setAsideDamagedFile(path, "it cannot be read as an archive");
}

}  // namespace

bool startSnapShadowGeneration(TLDLibraryManager& manager)
{
    const TLDShadowLibrary* shadow = manager.findDefaultShadowLibrary();
    if (!manager.useShadowFiles || !shadow) return false;
    for (const TLDSearchPath* entry : manager.searchPaths) {
        if (entry->kind != spkOff || !entry->useShadow) continue;
        // This must come before the check is queued, so that the unreadable file is out of the way
        // before its stamp is compared. Only the first matching search path is used.
        setAsideUnreadableArchive(*shadow);
        manager.runInBackground(std::make_unique<TSnapShadowCheck>(
            manager, entry->path, TLDLibraryManager::defaultShadowArchive().toUTF8()));
        return true;
    }
    return false;
}

TSnapShadowCheck::TSnapShadowCheck(TLDLibraryManager& manager, const TWideString& libraryPath,
                                   const std::string& archivePath)
    : manager(manager), libraryPath(libraryPath), archivePath(archivePath)
{
}

void TSnapShadowCheck::runPiece(int)
{
    std::unique_ptr<TSnapLibrarySource> opened = openSnapLibrarySource(libraryPath);
    // The source stays null both when the library cannot be opened and when the archive is
    // current; finish then does nothing.
    if (opened && !snapShadowIsCurrent(archivePath, *opened)) source = std::move(opened);
}

void TSnapShadowCheck::finish()
{
    if (!source) return;
    if (logAdmits(logLevelProgress)) {
        logMsg(nullptr, logLevelProgress, "Building the snap info shadow archive \"%s\".", archivePath.c_str());
    }
    manager.runInBackground(std::make_unique<TSnapShadowBuild>(manager, std::move(source), archivePath));
}

TSnapShadowBuild::TSnapShadowBuild(TLDLibraryManager& manager, std::unique_ptr<TSnapLibrarySource> source,
                                   const std::string& archivePath)
    : manager(manager), source(std::move(source)), archivePath(archivePath)
{
    // The parameter of the same name has been moved from and is null here, hence this->source. The
    // generator is declared after the source, so it is destroyed first.
    generator = std::make_unique<TSnapInfoGenerator>(*this->source);
    parts = this->source->partNames();
    // Sized once, before a piece can run: the pieces write their slots without a lock, which holds
    // only while the vector is not resized.
    texts.resize(parts.size());
    // pieceCount works from parts, so the count can be set only after the names are read.
    piecesLeft = pieceCount();
}

// Defined here, where TSnapInfoGenerator and TSnapLibrarySource are complete types, as their
// unique_ptr members need; the header only declares them.
TSnapShadowBuild::~TSnapShadowBuild() = default;

int TSnapShadowBuild::pieceCount() const
{
    // Rounds up, so 33 parts make (33 + 31) / 32 = 2 pieces. At least one piece is kept even
    // without parts, because the archive is written by a piece.
    return std::max(1, static_cast<int>((parts.size() + snapPartsPerPiece - 1) / snapPartsPerPiece));
}

void TSnapShadowBuild::runPiece(int piece)
{
    const size_t first = static_cast<size_t>(piece) * snapPartsPerPiece;
    // The last slice may be short: with 40 parts, piece 1 covers 32 to 39.
    const size_t end = std::min(parts.size(), first + snapPartsPerPiece);
    for (size_t i = first; i < end; i++) texts[i] = generator->shadowText(parts[i]);
    // The release and acquire of the count make every slice seen by the last piece.
    if (piecesLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) writeArchive();
}

void TSnapShadowBuild::writeArchive()
{
    std::vector<std::pair<std::string, std::string>> files;
    for (size_t i = 0; i < parts.size(); i++) {
        // A part with no shadow text gets no entry. The texts are moved out, so this can run only
        // once per build.
        if (!texts[i].empty()) files.emplace_back("parts/" + parts[i], std::move(texts[i]));
    }
    std::string error;
    written = writeSnapShadowArchive(archivePath, files, snapShadowStampOf(*source), error);
    if (written) {
        if (logAdmits(logLevelProgress)) {
            logMsg(nullptr, logLevelProgress, "Snap info shadow archive written: %i of %i parts.",
                   static_cast<int>(files.size()), static_cast<int>(parts.size()));
        }
    } else if (logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Could not write the snap info shadow archive \"%s\": %s.",
               archivePath.c_str(), error.c_str());
    }
}

void TSnapShadowBuild::finish()
{
    if (!written) return;
    // Looked up anew instead of being kept from the start of the build; without one, the written
    // archive just stays on disk.
    TLDShadowLibrary* shadow = manager.findDefaultShadowLibrary();
    if (!shadow) return;
    shadow->reopenArchive();
    // The parts loaded before are loaded again with the new archive; a part
    // open in an editing session stays as it is.
    std::vector<TLDFile*> loadedBefore;
    {
        // The lock covers only the collecting; the reloads are scheduled after it is released, so
        // scheduleReload is not called with this mutex held.
        std::lock_guard lock(manager.openFiles.mutex);
        for (TLDFile* file : manager.openFiles) {
            const bool withShadow = file->loaded && file->shadowMarker && file->dirCache &&
                                    file->dirCache->getShadowLibrary() == shadow;
            if (withShadow && !file->isInSession()) loadedBefore.push_back(file);
        }
    }
    for (TLDFile* file : loadedBefore) manager.scheduleReload(file);
}
