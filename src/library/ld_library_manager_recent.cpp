/*
 * Puts an existing file at the front of the recent list, drops entries beyond maxRecentFiles from
 * the end and posts the change if there is an event hub.
 */
#include "base/event_hub.h"
#include "base/file_utils.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

void TLDLibraryManager::addRecentFile(const TWideString& path)
{
    if (path.isEmpty() || !fileExists(path.toUTF8())) return;
    // Paths are compared exactly: two spellings may name two files.
    const int at = recentFiles.indexOf(path, false);
    // A path already listed moves up instead of appearing twice.
    if (at >= 0) recentFiles.del(at);
    recentFiles.insert(0, path);
    while (recentFiles.count() > maxRecentFiles) recentFiles.del(recentFiles.count() - 1);
    TLDEvent event(hubChannelRecentFiles, nullptr, nullptr);
    if (eventHub) eventHub->post(&event);
}
