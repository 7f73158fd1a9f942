#include "bins/part_bin_group.h"

#include "base/logger.h"

void TPartBinGroup::syncContent()
{
    if (logAdmits(logLevelProgress)) {
        logMsg(nullptr, logLevelProgress, "Syncing part bin group \"%s\" content.", name.toUTF8().c_str());
    }
}

void TPartBinGroup::logSyncDone()
{
    if (logAdmits(logLevelProgress)) {
        logMsg(nullptr, logLevelProgress, "Done syncing part bin group \"%s\" content. It now contains %i items.",
               name.toUTF8().c_str(), itemCount);
    }
}
