/*
 * Turns change reports from watched folders into handlers that wait for the user's decision. poll
 * drains the watcher and notify posts each change on the event hub, where clients attach handlers
 * that then go into pending. On activation of the application, or on an idle tick while a batch is
 * deferred, processBatch asks the user and processWanted runs the handlers that are still active.
 * pendingPaths counts the waiting handlers by path and has to change together with pending.
 */
#include "app/shell/file_monitor.h"

#include "app/shell/env_manager.h"
#include "app/shell/file_watcher.h"
#include "app/shell/shell_scripting.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/file_change_notice.h"
#include "base/file_utils.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

namespace {

// Indexed by the change kind; notify turns away kinds outside fckCreate up to fckNone before it
// reads a name.
const char* const changeKindNames[] = {"create", "change", "rename", "attrib"};

// The folder a request names: a folder with its final "/", or for a file
// (also one that is gone) the folder that holds it, which is what the
// kernel can watch.
TWideString folderOf(const TWideString& path)
{
    // A request for "/a/parts", an existing folder, and one for "/a/parts/x.dat" both come to
    // "/a/parts/", so they share one entry in watched.
    if (path.isEmpty() || path.endsWith(TWideString("/"))) return path;
    if (dirExists(path.toUTF8())) return path + TWideString("/");
    return extractFileDir(path, true);
}

}  // namespace

TFileMonitor::TFileMonitor()
{
    hubSubscribe(this, hubChannelAppActivated);
    hubSubscribe(this, hubChannelFilesClosing);
    hubSubscribe(this, hubChannelIdleTick);
}

TFileMonitor::~TFileMonitor() { clear(true); }

int TFileMonitor::findWatched(const TWideString& folder) const
{
    for (size_t i = 0; i < watched.size(); i++) {
        if (watched[i].folder == folder) return static_cast<int>(i);
    }
    return -1;
}

int TFileMonitor::watchCount(const TWideString& folder) const
{
    const int at = findWatched(folderOf(folder));
    return at < 0 ? 0 : watched[at].requests;
}

// Requests are counted by folder. Adding two files of one folder gives a count of 2; the first
// removal leaves 1, and the second ends the watch. False means an empty path, a removal without a
// watch, a missing folder or a failed start.
bool TFileMonitor::watch(const TWideString& path, bool add, bool logMissing)
{
    const TWideString folder = folderOf(path);
    if (folder.isEmpty()) return false;
    const int at = findWatched(folder);
    if (at < 0 && !add) return false;
    if (at < 0) {
        if (!dirExists(folder.toUTF8())) {
            if (logMissing && logAdmits(logLevelWarning)) {
                logMsg(nullptr, logLevelWarning,
                       "\"%s\" does not exist, will not add it to the file change watch list.",
                       folder.toUTF8().c_str());
            }
            return false;
        }
        TLogSection section(logLevelProgress, TLogSection::endSuccess, "Adding \"%s\" to file change watch list.",
                            folder.toUTF8().c_str());
        if (!start(folder)) {
            logText(&section, logLevelError, "Path watch add operation failed.");
            return false;
        }
        // The entry is made only after the start succeeded, so a later request for a folder that
        // failed tries again.
        watched.push_back(TWatchedFolder{folder, 1});
        return true;
    }
    if (add) {
        watched[at].requests++;
        return true;
    }
    if (--watched[at].requests > 0) return true;
    {
        TLogSection section(logLevelProgress, TLogSection::endDone, "Removing \"%s\" from file change watch list.",
                            folder.toUTF8().c_str());
        removeWatch(folder);
    }
    watched.erase(watched.begin() + at);
    return true;
}

bool TFileMonitor::start(const TWideString& folder)
{
    // The watcher is made with the first folder and kept only if it opened; after a refusal the
    // member stays null and the next request makes a new attempt.
    if (!watcher) {
        TLogSection section(logLevelProgress, TLogSection::endSuccess, "Creating/starting file monitor");
        auto created = std::make_unique<TFileWatcher>();
        if (!created->isOpen()) {
            logText(&section, logLevelError, "The system refused a file change watcher.");
            return false;
        }
        watcher = std::move(created);
    }
    return watcher->add(folder.toUTF8());
}

bool TFileMonitor::removeWatch(const TWideString& folder)
{
    return watcher && watcher->remove(folder.toUTF8());
}

bool TFileMonitor::pendingHas(const TWideString& path) const { return pendingPaths.contains(path.text); }

// Answers only while processWanted walks its batch, and counts just the handlers that are still
// active.
bool TFileMonitor::batchHas(const TWideString& path) const
{
    if (!processing) return false;
    for (const TFileChangeHandler* handler : *processing) {
        if (handler->active && handler->path == path) return true;
    }
    return false;
}

void TFileMonitor::schedule(std::unique_ptr<TFileChangeHandler> handler)
{
    // The path is counted before the move, after which the handler pointer is empty.
    pendingPaths[handler->path.text]++;
    pending.add(std::move(handler));
}

void TFileMonitor::removePendingAt(int index)
{
    // The path is read from the handler, so the count goes down before the handler is removed.
    // With two handlers for one path the first removal leaves the key at 1, the second erases it.
    auto entry = pendingPaths.find(pending[index]->path.text);
    if (entry != pendingPaths.end() && --entry->second <= 0) pendingPaths.erase(entry);
    pending.removeAt(index);
}

void TFileMonitor::dropPending(const TWideString& path)
{
    // Walked from the end, so that a removal does not shift the entries still to be looked at.
    for (int i = pending.count - 1; i >= 0; i--) {
        if (pending[i]->path == path) removePendingAt(i);
    }
}

void TFileMonitor::clearPending()
{
    pending.clear();
    pendingPaths.clear();
}

void TFileMonitor::clear(bool disposeWatcher)
{
    if (watcher) {
        // The system watches are withdrawn while the list still names their folders. The watcher
        // itself survives unless its disposal is asked for.
        for (const TWatchedFolder& entry : watched) watcher->remove(entry.folder.toUTF8());
    }
    watched.clear();
    clearPending();
    if (!disposeWatcher) return;
    TLogSection section(logLevelProgress, TLogSection::endDone, "Stopping/disposing file monitor");
    watcher.reset();
}

void TFileMonitor::poll()
{
    if (!watcher || watcher->busy) return;
    std::vector<TWatchedChange> changes;
    // False reports a loss, not an empty result: the changes that did arrive are still handled
    // below.
    if (!watcher->drain(changes)) {
        logText(nullptr, logLevelWarning,
                "Too many files changed at once, the system dropped some of the change reports.");
    }
    for (const TWatchedChange& change : changes) onWatcherEvent(change.kind, TWideString(change.path, true));
}

void TFileMonitor::onWatcherEvent(int kind, const TWideString& path)
{
    // The busy flag keeps a client that reacts to the notice from starting another round inside
    // this one; poll respects it too and leaves the reports undrained.
    if (!watcher || watcher->busy || kind < fckCreate || kind >= fckNone) return;
    watcher->busy = true;
    notify(path, kind);
    watcher->busy = false;
}

void TFileMonitor::notify(const TWideString& path, int kind)
{
    if (kind < fckCreate || kind >= fckNone) return;
    TLogSection section(logLevelProgress, TLogSection::endDone, "File change event");
    if (logAdmits(logLevelProgress)) {
        logMsg(&section, logLevelProgress, "Notify (%s) for \"%s\".", changeKindNames[kind], path.toUTF8().c_str());
    }
    // Only the path is compared, not the kind: a "change" after a waiting "create" of the same
    // file adds nothing.
    if (!watcher || pendingHas(path)) {
        logText(&section, logLevelInfo, "A similar event is already scheduled, skipping.");
        return;
    }
    logText(&section, logLevelInfo, "Consulting clients...");
    TFileChangeNotice notice(path, kind);
    if (eventHub) eventHub->post(&notice);
    if (notice.handlers.isEmpty()) {
        logText(&section, logLevelInfo, "Event is not relevant, ignoring.");
        return;
    }
    logText(&section, logLevelProgress, "Event is needed by a client, schedule for batch processing.");
    while (!notice.handlers.isEmpty()) {
        std::unique_ptr<TFileChangeHandler> handler = notice.handlers.take(0);
        // The notice is local and ends with this call, so the handler, which outlives it, must not
        // keep pointing to it.
        handler->notice = nullptr;
        TFileChangeHandler* scheduled = handler.get();
        schedule(std::move(handler));
        // Announced only after scheduling, so that listeners already find the path among the
        // pending ones.
        TFileChangeNotice announcement(scheduled);
        if (eventHub) eventHub->post(&announcement);
    }
}

bool TFileMonitor::systemBusy()
{
    const TShellScripting* scripting = TShellScripting::current();
    return scripting && scripting->isBusy();
}

void TFileMonitor::processBatch()
{
    const bool busy = systemBusy();
    // Returns before the log section opens; otherwise each idle tick during a long script would
    // log again.
    if (busy && deferred) return;
    TLogSection section(logLevelProgress, TLogSection::endDone, "Process external changes");
    if (!watcher || pending.isEmpty()) {
        logText(&section, logLevelInfo, "Nothing to do.");
        return;
    }
    if (busy) {
        logText(&section, logLevelInfo,
                "Animation and or scripts are active, processing will start after those are done.");
        deferred = true;
        return;
    }
    deferred = false;
    logText(&section, logLevelProgress, "Consulting user.");
    // The rows only borrow the handlers, which pending still owns.
    std::vector<TFileChangeHandler*> rows(pending.begin(), pending.end());
    // After a refusal the handlers stay pending and are offered again at the next activation;
    // deferred is already false, so idle ticks do not ask.
    if (!envMan || !envMan->runFileReloadDlg(rows)) return;
    logText(&section, logLevelProgress, "Processing wanted events.");
    processWanted();
}

void TFileMonitor::processWanted()
{
    TOwningArray<TFileChangeHandler> batch;
    // The batch leaves pending before any handler runs: changes scheduled meanwhile wait for the
    // next round instead of growing the list being walked.
    batch.takeAll(pending);
    pendingPaths.clear();
    if (logAdmits(logLevelInfo)) logMsg(nullptr, logLevelInfo, "%i files pending", batch.count);
    processing = &batch;
    for (TFileChangeHandler* handler : batch) {
        const std::string path = handler->path.toUTF8();
        if (handler->active) {
            if (logAdmits(logLevelInfo)) logMsg(nullptr, logLevelInfo, "Processing \"%s\".", path.c_str());
            handler->process();
        } else if (logAdmits(logLevelInfo)) {
            logMsg(nullptr, logLevelInfo, "Ignoring \"%s\" per client's request.", path.c_str());
        }
    }
    // The pointer leads to a local array and must be reset before that goes away.
    processing = nullptr;
    batch.clear();
    if (libMan) {
        // The library reloads once for the whole batch, after its handlers have run and been
        // destroyed.
        libMan->reloadChangedTextures();
        libMan->reloadScheduledFiles();
    }
}

void TFileMonitor::dropHandlersOfClosedFiles(TEvent* event)
{
    // The group is checked first because the cast below is unchecked.
    if (event->getGroup() != ldEventGroup) return;
    const TGrowArray<TLDFile*>* files = static_cast<TLDEvent*>(event)->fileList;
    if (!files) return;
    for (int i = pending.count - 1; i >= 0; i--) {
        if (pending[i]->refersToAny(*files)) removePendingAt(i);
    }
}

void TFileMonitor::onEvent(TEvent* event)
{
    switch (event->channel) {
    case hubChannelAppActivated:
        // Polling first brings the changes made while the application was inactive into the batch
        // offered now.
        poll();
        processBatch();
        break;
    case hubChannelFilesClosing:
        dropHandlersOfClosedFiles(event);
        break;
    case hubChannelIdleTick:
        poll();
        // Changes found on an idle tick are only collected; the user is asked then only if an
        // earlier batch was put off.
        if (deferred) processBatch();
        break;
    default:
        break;
    }
}
