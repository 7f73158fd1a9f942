#pragma once
// TFileWatcher: the kernel's change notification (inotify) over a set of
// folders. It never blocks: the file monitor drains it on the GUI thread, so
// no thread of its own meets the GUI. Each folder path ends with "/"; the
// changes name the file (or sub folder) inside a watched folder.
#include <string>
#include <unordered_map>
#include <vector>

// The kinds of change reported; what the file monitor offers to its clients.
enum TFileChangeKind : int {
    fckCreate = 0,
    fckChange = 1,
    fckRename = 2,   // the path is the new name
    fckAttrib = 3,
    fckNone = 4      // anything else (deletions, reads): never offered
};

// One change read from the kernel.
struct TWatchedChange {
    int kind = fckNone;
    std::string path;   // UTF-8
};

class TFileWatcher {
public:
    // Opens the notification channel; isOpen tells whether that worked.
    TFileWatcher();
    ~TFileWatcher();
    TFileWatcher(const TFileWatcher&) = delete;
    TFileWatcher& operator=(const TFileWatcher&) = delete;

    bool isOpen() const { return fd >= 0; }
    // Starts reporting creations, finished writes, names moved in and
    // attribute changes of the folder's entries; false when the kernel
    // refuses (missing folder, no watches left). A folder added twice is
    // counted, so that each spelling must be removed.
    bool add(const std::string& folder);
    // Stops watching the folder; false when it was not watched.
    bool remove(const std::string& folder);
    // Appends every change the kernel has queued, in order, without waiting.
    // Repeats of the change just before are left out (one save gives one
    // change). Returns false when the kernel's queue overflowed since the
    // last call: changes were lost.
    bool drain(std::vector<TWatchedChange>& out);
    int watchCount() const { return static_cast<int>(folders.size()); }

    // Set while the monitor offers a change, so that changes arriving then
    // are not read in the middle of it.
    bool busy = false;

private:
    struct TWatch {
        std::string folder;
        int refs = 0;
    };
    // Reads one buffer of events; false when nothing more is queued.
    bool readBatch(std::vector<TWatchedChange>& out, bool& overflow);
    void forgetDescriptor(int wd);

    int fd = -1;
    std::unordered_map<int, TWatch> watches;       // by watch descriptor
    std::unordered_map<std::string, int> folders;  // folder -> watch descriptor
};
