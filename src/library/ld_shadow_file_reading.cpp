/*
 * Reads one shadow file, from the open archive or from the shadow folder on disk; a missing,
 * unreadable or empty file gives false.
 */
#include <shared_mutex>

#include "base/file_utils.h"
#include "base/logger.h"
#include "base/wide_string_list.h"
#include "library/ld_lib_location.h"
#include "library/ld_shadow_library.h"

bool TLDShadowLibrary::readFile(const TWideString& relativePath, TWideStringList& lines, TWideString& outPath,
                                TLogContext* log) const
{
    lines.clear();
    if (folder.isEmpty()) return false;
    if (isArchive()) {
        // Most library files have no shadow file: a missing entry is not reported.
        std::shared_lock lock(archiveMutex);
        // The pointer is tested under the lock because reopenArchive may swap it meanwhile; it is
        // null until an archive was opened.
        return archive && archive->readZipLines(relativePath, lines, &outPath, log, false) && lines.count() > 0;
    }
    outPath = folder + relativePath;
    if (!fileExists(outPath.toUTF8())) return false;
    if (!lines.loadFromFile(outPath)) {
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Could not read shadow file \"%s\".", outPath.toUTF8().c_str());
        }
        return false;
    }
    return lines.count() > 0;
}
