#pragma once
// TColorBinManager: the one colour bin manager of the process. It owns every
// colour bin group in one flat list (the tree is made by the groups' links),
// keeps the colour favourites and the colour usage history, and remembers the
// active colour bin window.

#include <cstdint>
#include <memory>
#include <string>

#include "app/shell/action_list.h"
#include "base/event_listener.h"
#include "base/owning_array.h"
#include "base/wide_string.h"
#include "bins/color_bin_group.h"
#include "bins/color_bin_use_rec.h"
#include "bins/color_bin_view.h"

class TColorBinNamedLinkItem;
class TColorBinSysRootGroup;
class TIniFile;
class TLDrawColor;
class TLogSection;
class TWideStringList;

// The colour wheel's segments and tilt (degrees) until the settings say otherwise.
constexpr int colorBinDefaultWheelSegments = 32;
constexpr int colorBinDefaultWheelTilt = 35;

class TColorBinManager : public TEventListener {
public:
    TColorBinManager();
    TColorBinManager(const TColorBinManager&) = delete;
    TColorBinManager& operator=(const TColorBinManager&) = delete;
    ~TColorBinManager() override;

    // Channel 32 re-evaluates the filter groups, channel 63 records the colour
    // in the usage history.
    void onEvent(TEvent* event) override;

    // The settings group "colorBin" of main.cfg.
    void configIO(TIniFile& store, bool load);
    // Start-up: the group tree from the colour bin folder, the favourites and
    // the history; then the manager listens to the hub.
    void load();
    // Shutdown: every modified group file, the favourites and the history.
    void save();

    // ---- groups ----
    void clearGroups();
    // Lists the group (once); with a menu parent, the parent also gets a link to it.
    TColorBinGroup* registerGroup(std::unique_ptr<TColorBinGroup> group, TColorBinGroup* parent);
    // The listed group of the bin with the name (A-Z in any case), or null.
    TColorBinGroup* findGroup(const TWideString& name, const TColorBinNamedLinkItem* bin) const;
    // Re-evaluates every colour bin group of the filter kind; called after
    // the colour table changed.
    virtual void updateFilterGroups();
    // Tells the pages that the group's entries changed (channel 49).
    void postGroupChanged(TColorBinGroup* group);

    // ---- group files ----
    // The colour bin folder, then the bin's folder and "/", then name + ".cbg".
    TWideString groupFilePath(const TWideString& name, const TColorBinNamedLinkItem* bin) const;
    // The listed group of that name and bin, else the group read from its
    // file; null (with the reason logged) when there is none. A file that is
    // there but cannot be used is set aside, and the seed's copy is read in
    // its place. topLevel: the file must be the system root's.
    TColorBinGroup* loadGroupFile(const TWideString& name, TColorBinNamedLinkItem* bin, bool topLevel);
    // Writes the group's file when the group is modified.
    bool saveGroupFile(TColorBinGroup& group);
    // Matches the root's bins with the bin folders and loads their groups.
    void syncBins(TColorBinSysRootGroup& root);
    // The top group of the bin an entry of the root stands for.
    void loadBinRoot(TColorBinNamedLinkItem& entry);

    // ---- favourites and history ----
    // The new favourite, null when the code is one already.
    TColorBinUseRec* addFavorite(int code);
    // Removes the work colour from the favourites (posting channel 47 when it was one).
    bool removeFavorite();
    // After the user confirmed: empties the favourites and posts channel 47.
    bool clearFavorites();
    // Makes the code the most recent of the history; its record.
    TColorBinUseRec* useColor(int code);
    bool clearHistory();
    // The colour of the history entry at the index; code 0's past the end.
    TLDrawColor* historyColor(int index);
    // Between a record list and its lines.
    static void useListIO(TOwningArray<TColorBinUseRec>& list, TWideStringList& lines, bool load);
    // Reads or writes colorBin.fav (favourites) or colorBin.his.
    bool useFileIO(bool load, bool favourites);

    // ---- windows ----
    // A new colour bin window, docked or floating, which becomes the active
    // one; the caller adds it to the window list.
    std::unique_ptr<TColorBinView> newView(bool docked);
    // Posts channel 50 when the active window changes.
    void setActiveView(TColorBinView* view);
    // Stores the switch and posts the common-option change of the colour bin.
    void setHotTracking(bool on);

    TOwningArray<TColorBinGroup> groups;
    TColorBinSysRootGroup* rootGroup = nullptr;    // also in groups
    TColorBinView* activeView = nullptr;           // not owned
    // The commands that need no bin window, owned and registered.
    TActionList globalActions{true, true};
    // The commands of the active colour bin window and its tabs.
    std::unique_ptr<TActionList> winActions;
    // The scrolling commands of the list pages.
    std::unique_ptr<TActionList> menuActions;
    std::unique_ptr<TActionList> wheelActions;
    TOwningArray<TColorBinUseRec> favorites;       // in the order they were added
    TOwningArray<TColorBinUseRec> history;         // most recent first
    int colorWheelSegCount = colorBinDefaultWheelSegments;   // 8 to 64
    int colorWheelTilt = colorBinDefaultWheelTilt;           // degrees, 10 to 80
    // Highlight the colour under the pointer.
    bool useHotTracking = true;

private:
    // The group of the file at the path, or null; damage tells why a file
    // that is there could not be used.
    TColorBinGroup* readGroupFile(const TWideString& path, const TWideString& name, TColorBinNamedLinkItem* bin,
                                  bool topLevel, TLogSection& section, std::string& damage);
    // Asks the question; true on yes.
    static bool confirmClear(const char* question);
};

// The process-wide colour bin manager; null while none exists.
extern TColorBinManager* colorBinMan;

// The active colour bin window, null without one or without the manager.
inline TColorBinView* activeColorBinView() { return colorBinMan ? colorBinMan->activeView : nullptr; }
