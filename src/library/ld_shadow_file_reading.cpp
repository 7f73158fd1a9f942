#include "base/file_utils.h"
#include "base/logger.h"
#include "base/wide_string_list.h"
#include "library/ld_shadow_library.h"

bool TLDShadowLibrary::readFile(const TWideString& relativePath, TWideStringList& lines, TWideString& outPath,
                                TLogContext* log) const
{
    lines.clear();
    if (folder.isEmpty()) return false;
    // Archive shadow libraries are read once the archive reader exists; until
    // then they hold no shadow files.
    if (isArchive()) return false;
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
