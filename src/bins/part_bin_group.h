#pragma once
// TPartBinGroup: one node of the part bin tree and one group file (".pbg").
// The part bin manager owns every group in one flat list; the tree is made by
// group link items, which find their groups through that list. A group's
// content may be computed on a worker thread: the job works on content of its
// own that the GUI thread takes over when the job's result arrives, so the
// items the GUI thread reads are never touched by a worker.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/dialogs/bins/part_bin_display_filter_overrides.h"
#include "app/dialogs/bins/part_bin_group_props_target.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "base/wide_string.h"
#include "library/ld_group_sync.h"

class TLDFile;
class TLDSubFile;
class TLogContext;
class TPartBinCellList;
class TPartBinGroupFile;
class TPartBinItem;
class TPartBinViewState;
template <class T>
class TGrowArray;

class TPartBinGroup : public TLDGroupSync, public TPartBinGroupPropsTarget {
public:
    // binName: the bin folder the group's file lies in, empty for the system root.
    TPartBinGroup(const TWideString& name, const TWideString& binName, int kind);
    TPartBinGroup(const TPartBinGroup&) = delete;
    TPartBinGroup& operator=(const TPartBinGroup&) = delete;
    ~TPartBinGroup() override;

    // ---- kind operations ----
    virtual void pickMascot();
    // The library's avatar list was built anew; true when the group will
    // choose its mascot again.
    virtual bool avatarsChanged() { return false; }
    // Rebuilds computed content before the items are read.
    virtual void refreshContent() {}
    virtual bool loadsItems() const { return true; }
    virtual bool savesItems() const { return true; }
    // Whether the group's file is written when the group is modified.
    virtual bool isSaved() const { return true; }
    virtual bool isSorted() const { return false; }
    virtual int compareItems(TPartBinItem& a, TPartBinItem& b) const { return 0; }
    // The text each item of the array sorts by, read once for a sort, when
    // the order compares texts; empty when it does not.
    virtual std::vector<TWideString> sortTexts(const TOwningArray<TPartBinItem>& array) const { return {}; }
    // compareItems for two items whose sort texts are given.
    virtual int compareByText(const TWideString& textA, TPartBinItem& a, const TWideString& textB, TPartBinItem& b) const
    {
        return compareItems(a, b);
    }
    virtual bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) { return true; }
    virtual bool readItems(TPartBinGroupFile& file, TLogContext* log) { return true; }
    virtual bool writeItems(TPartBinGroupFile& file, TLogContext* log);
    virtual bool checksSources() const { return true; }
    virtual bool resortsLoadedItems() const { return true; }
    virtual bool trustsSavedOrder() const { return true; }
    virtual void loadLinkedGroups() {}
    virtual bool isOutdated(int64_t timeStamp) { return false; }
    virtual void update() { modified = true; }
    virtual bool needsContentSync(int64_t timeStamp) { return false; }
    // Returns whether the group must be queued for a worker.
    virtual bool startContentSync();
    virtual void groupsReloaded(bool starting) {}
    virtual bool isLocatable() const { return true; }
    // Whether the user can edit the group's properties, and the editing.
    virtual bool isEditable() const { return false; }
    virtual bool edit() { return false; }
    // Whether a window showing the group redraws on every undo step.
    virtual bool tracksSession() const { return false; }
    // Whether the group offers the part usage countdown.
    virtual bool hasCountdown() { return false; }
    // Every item drops what it holds of the closing files.
    virtual void filesClosed(const TGrowArray<TLDFile*>& files);
    // A file got a new name or place and was or is a template: after its
    // items, the group takes it in when its sources say so; true when it did.
    virtual bool subFileChanged(TLDFile& file, bool wasTemplate, bool isTemplate) { return false; }
    // The level through which a view tab shows the group.
    virtual std::unique_ptr<TPartBinCellList> newCellList(TPartBinViewState* viewState, bool firstLevel);

    // ---- the worker's share ----
    // Worker thread: builds the pending content; touches nothing else.
    virtual void syncItems() {}
    // GUI thread: takes the pending content over.
    virtual void syncItemsDone() {}
    void syncContent() override;
    void logSyncDone() override;

    // ---- file ----
    bool load(TPartBinGroupFile& file, TLogContext* log);
    bool save(TPartBinGroupFile& file, TLogContext* log);
    bool propsIO(TPartBinGroupFile& file, bool load);
    // The bin's path, "/" and the name; the name alone without a bin.
    TWideString getKey() const;
    // A time stamp is recorded for the group and equals the file's time.
    bool isFileUnchanged(const TWideString& path) const;

    // ---- items ----
    // The items, after a pending rebuild of computed content.
    const TOwningArray<TPartBinItem>& getItems();
    int itemCount() const { return items.count; }
    void sortItems(bool setModified);
    // The index an item belongs at in a sorted group (-1 unsorted or empty);
    // true when an equal item exists.
    bool findInsertPos(TPartBinItem& item, int& pos);
    int insertItem(std::unique_ptr<TPartBinItem> item);
    int appendItem(std::unique_ptr<TPartBinItem> item);
    // 0 clears every item, another value the items of that kind.
    void clearItems(int itemKind);
    void deleteItemAt(int index);
    std::unique_ptr<TPartBinItem> detachItemAt(int index);
    int indexOfItem(const TPartBinItem* item);
    TPartBinItem* findItemByName(const TWideString& text, bool deep, const TPartBinGroup* exclude);
    // The first item of the tree below the group that shows the sub-file,
    // depth first, leaving out exclude; path, when given, receives the groups
    // from this one down to the one that holds the item.
    TPartBinItem* findSubFileItem(const TLDSubFile* subFile, const TPartBinGroup* exclude,
                                  std::vector<TPartBinGroup*>* path);
    // The mascot, chosen again whenever the items changed since it was chosen.
    TPartBinItem* getMascotItem();
    // The orientation the mascot is shown in on top of its part's own (an
    // avatar's); the identity for others.
    const TMatrix& getMascotOri() const { return mascotOri; }
    // Whether a part item shows the sub-file; items not resolved yet look it
    // up without loading.
    bool indexOfPart(const TLDSubFile* subFile);
    // Posts the group's content change (channel 59).
    void postChanged();
    // A file that was or is a template got a new name or place: the items
    // let go of the moved template, then the group's kind has its say; a
    // change is posted.
    void templateFileMoved(TLDFile& file, bool wasTemplate, bool isTemplate);

    // ---- properties ----
    // Both refuse unless the part bin has its content and no synchronisation
    // runs: a worker may be building this group's content.
    bool getProps(TPartBinGroupProps& props) override;
    // Takes the record, builds the content anew at once, tells the part bin
    // (channel 56) and saves the group's file.
    bool applyProps(const TPartBinGroupProps& props, bool& problems) override;
    bool findWorkPart(TWideString& refName, bool& isItem) override;
    // A copy of the record; one that forces nothing removes the group's.
    void setDisplayFilterOverrides(const TPartBinDisplayFilterOverrides& record);

    const int kind;
    const TWideString name;       // file name without ".pbg", relative to the bin folder
    const TWideString bin;        // the bin folder's name; empty for the system root
    const int serial;             // unique in the process; link items find the group by it
    TWideString caption;
    TWideString description;
    TWideString picture;
    TWideString mascot;
    int id = 0;
    // What the group forces of the display filter's switches; null when it
    // forces nothing. Key group "displayFilterOverrides" of its file.
    std::unique_ptr<TPartBinDisplayFilterOverrides> displayFilterOverrides;
    bool modified = false;
    bool removed = false;
    bool contentStale = true;
    int changeCount = 0;
    // Set while a link item asks whether the group can be represented.
    bool representSearch = false;

protected:
    // The part bin has its content and no synchronisation runs.
    static bool binAtRest();
    // The kind's share of the properties: its sort options, source and rules.
    virtual void getKindProps(TPartBinGroupProps& props) const {}
    // False when some of it could not be taken (the log says why).
    virtual bool applyKindProps(const TPartBinGroupProps& props, TLogContext* log) { return true; }
    // Builds computed content at once on the GUI thread, after new properties.
    virtual void rebuildContent() {}
    // Reads the "items" lines as part items (names with an extension) and link items.
    bool readItemLines(TPartBinGroupFile& file, bool partsAllowed);
    void setMascotItem(TPartBinItem* item, const TMatrix* ori = nullptr);
    // The item the group's own "mascot" names; null when none.
    TPartBinItem* namedMascot();
    // The first item that can stand for the group; null when none.
    TPartBinItem* firstRepresentable();
    // The next getMascotItem chooses again.
    void forgetMascot() { mascotStamp = -1; }
    // Sorts any array of this group's items with compareItems; the count of swaps.
    int sortArray(TOwningArray<TPartBinItem>& array) const;

    TOwningArray<TPartBinItem> items;

private:
    void overridesIO(TPartBinGroupFile& file, bool load);
    bool findItemIn(const TWideString& text, bool deep, const TPartBinGroup* exclude, TPartBinItem*& found);

    TPartBinItem* mascotItem = nullptr;   // one of items, valid while mascotStamp == changeCount
    TMatrix mascotOri;
    int mascotStamp = -1;
    bool searching = false;               // on the path of a deep search
};
