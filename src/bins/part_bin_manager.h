#pragma once
// TPartBinManager: the one part bin manager of the process. It owns every
// loaded group in one flat list (the tree comes from link items), the
// favourites and the usage history and the record of when the program wrote
// each group file; it loads them at start-up, saves them at shutdown and keeps
// the computed group contents up to date in the background on the library's
// workers, whose results come back through the library's job result list.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/action_list.h"
#include "base/event_listener.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "bins/part_bin_group_info.h"
#include "bins/part_bin_use_list.h"
#include "bins/part_bin_view.h"

class TIniFile;
class TLDEvent;
class TLDrawColor;
class TLDSubFile;
class TLogSection;
class TPartBinGroup;
class TPartBinInventorySnapshot;
class TPartBinSnapshotFill;
class TPartBinSysRootGroup;

// Where the background synchronisation stands.
enum TPartBinSyncState : int {
    pbssIdle = 0,
    pbssNotSynced = 1,
    pbssPreparing = 2,
    pbssRunning = 3,
};

class TPartBinManager : public TEventListener {
public:
    TPartBinManager();
    TPartBinManager(const TPartBinManager&) = delete;
    TPartBinManager& operator=(const TPartBinManager&) = delete;
    ~TPartBinManager() override;

    // The "partBin" group of main.cfg.
    void configIO(TIniFile& store, bool load);
    void setDefaults();
    // Start-up, after the library manager: the system root, the bins, the
    // group information, the favourites and the history; then the hub.
    void load();
    // Shutdown, before the hub is disabled: the modified groups, the group
    // information, the favourites and the history.
    void save();
    // The folders load and save use; taken from the application environment
    // when not set.
    void setFolders(const TWideString& binFolder, const TWideString& configFolder);

    // ---- group files ----
    TWideString groupFilePath(const TWideString& name, const TWideString& bin, bool folderOnly) const;
    // The loaded group of that name (case ignored) and bin, else one made
    // from its file; null when there is none or it cannot be used. A file
    // that is there but cannot be used is set aside, and the seed's copy is
    // read in its place.
    TPartBinGroup* loadGroupFile(const TWideString& name, const TWideString& bin, bool& newlyLoaded,
                                 bool topLevel, bool quietIfMissing);
    // The top group of a bin, made empty when its file cannot be used.
    TPartBinGroup* loadBinRoot(const TWideString& binName, bool& newlyLoaded);
    // Writes the group's file when it is modified and saved at all.
    bool saveGroupFile(TPartBinGroup& group, bool& written);
    // saveGroupFile, then records the group's time stamp.
    bool saveGroup(TPartBinGroup& group);
    // Matches the root's links with the bin folders on disk and loads their tops.
    void syncRootFolders(TPartBinSysRootGroup& root);
    int64_t getStoredTimeStamp(const TPartBinGroup& group) const;
    // Takes a group made in memory into the list.
    TPartBinGroup* adoptGroup(std::unique_ptr<TPartBinGroup> group);
    // The group of the serial while it is in the list; null once removed.
    TPartBinGroup* findGroupBySerial(int serial) const;
    int groupCount() const { return groups.count; }
    TPartBinGroup* groupAt(int index) const { return groups[index]; }

    // ---- favourites and history ----
    bool useFileIO(bool load, bool favoritesFile);
    bool addFavorite(TLDSubFile* subFile, const TLDrawColor* color);
    bool addWorkPartToFavorites(bool withColor);
    bool removeFavorite();
    bool clearFavorites();
    bool clearHistory();

    // ---- background synchronisation ----
    // At the end of every inventory header batch. While the synchronisation
    // is held, it is only noted, and runs when the hold ends.
    void startBackgroundSync();
    // The start holds the part bin's work back until the model it opened is
    // on screen: the group files, the copy of the inventories and the
    // groups' contents share the GUI thread and the workers with it.
    void holdSync();
    // Ends the hold; a synchronisation asked for meanwhile runs now, once.
    void releaseSync();
    // GUI thread, when the last group sync of a background batch ended.
    void backgroundSyncDone();
    // The copy of the inventories that the workers of this synchronisation
    // read, made on first use and filled before the groups that read it are
    // queued.
    std::shared_ptr<const TPartBinInventorySnapshot> syncSnapshot();
    // GUI thread: copies the next slice of the inventories; once the copy is
    // complete the waiting groups are queued and the batch is closed.
    void fillSnapshotSlice();

    void onEvent(TEvent* event) override;

    // A new part bin window, docked or floating; the caller adds it to the
    // window list.
    std::unique_ptr<TPartBinView> newView(bool docked);
    // The window the window commands act on: the one last activated; null
    // when none is open.
    void setActiveView(TPartBinView* view);
    // Stores the setting and tells the windows and the switch's menu row.
    void setHotTracking(bool on);

    TPartBinSysRootGroup* rootGroup = nullptr;   // also in the group list
    bool ready = false;                          // the first synchronisation has finished
    int syncState = pbssNotSynced;
    int refreshCount = 0;
    TPartBinGroupInfo groupInfo;
    TPartBinUseList favorites;
    TPartBinUseList history;

    // Settings.
    bool useHotTracking = true;
    TMatrix defCellOri;
    int hisMaxCnt = 2000;
    int hisMaxAge = 0;
    TWideString lastExportDir;
    int defZoom = 2;
    // The commands that need no bin window, owned and registered.
    TActionList globalActions{true, true};
    // The commands of the active window, which offers them its keys.
    std::unique_ptr<TActionList> winActions;
    TPartBinView* activeView = nullptr;   // not owned

private:
    // After the avatar list was built anew: the groups that show avatars
    // choose their mascots again.
    void refreshMascots();
    // Channel 20 for a file moved into or out of a template location; false
    // for any other move.
    bool movedTemplate(const TLDEvent& moved);
    void prepareSync();
    void syncDone();
    void queueWaitingGroups();
    void postSyncState(bool begins);
    void postUseChange(int channel, int action, TPartBinUseRec* record, TLDSubFile* subFile);
    void saveGroups();
    TPartBinGroup* addGroup(std::unique_ptr<TPartBinGroup> group);
    TPartBinGroup* createGroupOfKind(int kind, const TWideString& name, const TWideString& bin);
    // The group of the file at the path, or null; damage tells why a file
    // that is there could not be used.
    TPartBinGroup* readGroupFile(const TWideString& path, const TWideString& name, const TWideString& bin,
                                 bool topLevel, bool quietIfMissing, TLogSection& section, std::string& damage);
    void removeGroupAt(int index);
    bool confirmClear(TPartBinUseList& list, const char* question, int channel);

    // Every loaded group in load order; groups never own one another.
    TOwningArray<TPartBinGroup> groups;
    std::map<int, TPartBinGroup*> groupsBySerial;
    std::shared_ptr<TPartBinInventorySnapshot> snapshot;
    // The groups that wait for the copy, by serial: a group removed meanwhile
    // is not queued.
    std::vector<int> waitingSerials;
    std::unique_ptr<TPartBinSnapshotFill> snapshotFill;
    bool syncHeld = false;
    bool syncAskedWhileHeld = false;
    TWideString binDir;   // with a trailing "/"
    TWideString cfgDir;   // with a trailing "/"
};

// The process-wide part bin manager; null while none exists.
extern TPartBinManager* partBinMan;

// The number of the part bin's hot tracking in the common option notification.
constexpr int32_t optionPartBinHotTracking = 1;

inline TPartBinView* activePartBinView() { return partBinMan ? partBinMan->activeView : nullptr; }
