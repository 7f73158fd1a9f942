#pragma once
// TFileMonitor: watches the folders of the files the program loaded, offers
// each change made by another program to the owners of files (channel 6),
// keeps the changes an owner claims and processes them as one batch, after
// the user confirmed them in the "File reload" dialog, when the application
// becomes active again. Everything runs on the GUI thread: the kernel's
// notifications are read without waiting, at each idle tick and before a batch.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/event_listener.h"
#include "base/owning_array.h"
#include "base/wide_string.h"

class TFileChangeHandler;
class TFileWatcher;

class TFileMonitor : public TEventListener {
public:
    // Listens to application activation, closing files and the idle tick.
    TFileMonitor();
    // clear(true).
    ~TFileMonitor() override;
    TFileMonitor(const TFileMonitor&) = delete;
    TFileMonitor& operator=(const TFileMonitor&) = delete;

    void onEvent(TEvent* event) override;

    // Counted watch of a folder ("/" ended; a file's path watches the file's
    // folder). Adding a missing folder warns only with logMissing. True when
    // the folder is (still) watched or its count changed.
    bool watch(const TWideString& folder, bool add, bool logMissing);
    // Creates the watcher on first use and adds the folder to it; false when
    // the kernel refuses.
    bool start(const TWideString& folder);
    // Removes a folder from the watcher; false without a watcher.
    bool removeWatch(const TWideString& folder);
    // Deletes every pending change of exactly this path.
    void dropPending(const TWideString& path);
    // Deletes every pending change.
    void clearPending();
    // Unwatches every folder and deletes every pending change; with
    // disposeWatcher the watcher goes too.
    void clear(bool disposeWatcher);

    // Reads the changes the kernel reported since the last call and offers
    // each (onWatcherEvent).
    void poll();
    // One reported change; ignored while another is being offered.
    void onWatcherEvent(int kind, const TWideString& path);
    // Offers a change to the clients (channel 6); the handlers they attach
    // wait in `pending`, each announced on channel 7.
    void notify(const TWideString& path, int kind);
    // Asks the user about the pending changes and processes the wanted
    // ones; waits while an animation plays or a script runs.
    void processBatch();

    // The folder's watch count; 0 when it is not watched.
    int watchCount(const TWideString& folder) const;
    bool hasPending() const { return pending.count > 0; }
    // While a batch is processed: whether the user kept a change of exactly
    // this path in it (a handler can leave its work to another one's).
    bool batchHas(const TWideString& path) const;

    struct TWatchedFolder {
        TWideString folder;
        int requests = 0;
    };
    std::unique_ptr<TFileWatcher> watcher;   // null until the first folder is added
    std::vector<TWatchedFolder> watched;
    // The claimed changes waiting for the batch; changed only through the
    // monitor's own operations, which keep pendingPaths in step.
    TOwningArray<TFileChangeHandler> pending;
    // A batch was put off while an animation played or a script ran.
    bool deferred = false;

private:
    int findWatched(const TWideString& folder) const;
    bool pendingHas(const TWideString& path) const;
    void schedule(std::unique_ptr<TFileChangeHandler> handler);
    void removePendingAt(int index);
    // Whether an animation plays or a script runs.
    static bool systemBusy();
    void dropHandlersOfClosedFiles(TEvent* event);
    void processWanted();

    // How many pending changes each path has: a report of a path already
    // pending is found at once, however many changes wait.
    std::unordered_map<std::wstring, int> pendingPaths;
    // The batch being processed; null between batches.
    const TOwningArray<TFileChangeHandler>* processing = nullptr;
};
