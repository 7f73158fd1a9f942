#pragma once
// TItemGroup: a set of lines reached from a session's sub-file through chains
// of reference lines: the selection of a session or a runtime group. A line
// counts as selected while its group stamp equals the selection's stamp; every
// change of the selection renews the stamp, so stale stamps never match.
#include <cstdint>

#include "base/grow_array.h"
#include "base/owning_array.h"
#include "base/wide_string.h"

class TAniControl;
class TEditManagerSession;
class TLDSubFile;
class TLinePath;
class TMatrix;

// Group kinds.
enum TItemGroupKind : int {
    gkModel = 0, gkSelection = 1, gkHideSnapshot = 2, gkHiddenStack = 3, gkFlexEnd = 4,
    gkAniControl = 5
};

class TItemGroup {
public:
    // A group takes a fresh selection stamp, so no line matches it yet.
    TItemGroup();
    TItemGroup(const TItemGroup&) = delete;
    TItemGroup& operator=(const TItemGroup&) = delete;
    // Deletes the items.
    virtual ~TItemGroup();

    // The placement of the group: its main item's combined placement in the
    // group's sub-file; false for an empty group.
    virtual bool getMatrix(TMatrix& out) const;

    // The sub-file of the group's session; null without a session.
    TLDSubFile* getSessionSubfile() const;

    // Selection operations. Without add the selection is emptied first; a copy
    // of the path is appended and becomes the main item with makeMain or when
    // there is none.
    void selectItem(const TLinePath& path, TItemGroup* group, bool add, bool makeMain);
    // Removes the first item that ends with the path's last line; false when
    // none does.
    bool deselectItem(const TLinePath& path);
    // Removes every item (the reason tells listeners why).
    void clearSel(int reason);
    // The first item that ends with the path's last line becomes the main item.
    void setMainItem(const TLinePath& path);

    // Model group membership, rebuilt from the GROUP_NXT and GROUP_OBJ metas
    // of the sub-files. Deletes every item, its item number and the main item.
    void clearItems();
    // Inserts a copy of the path in the order of the item numbers (before an
    // equal number): a number below 0 gives item number -number - 1 and makes
    // the item the main item, any other number gives number - 1.
    void addItemPath(int number, const TLinePath& path);
    // A group still alive is emptied, announced as dissolved (channel 38) and
    // handed to the group manager, which retires it.
    void dissolveIfAlive();

    int itemCount() const { return items.count; }
    const TLinePath* getItem(int index) const { return items[index]; }
    int getItemNr(int index) const { return itemNrs[index]; }
    const TLinePath* getMainItem() const { return mainItem; }

    // The lines of all items: items are line paths, one line each, while
    // groups hold no nested groups.
    int getTotalLineCount() const { return items.count; }

    TEditManagerSession* session = nullptr;
    int id = 0;        // the group id written into GROUP_NXT metas
    int stamp = 0;
    int kind = gkModel;   // TItemGroupKind
    TWideString name;
    uint64_t globalId = 0;   // shared by the group's GROUP_DEF lines in every sub-file
    TAniControl* aniControl = nullptr;   // the control of an animation item set; not owned
    bool alive = true;   // false once retired; a retired group ignores everything

    // Used by the source window
    // Selects every path at once (the selection is emptied first without add);
    // the first becomes the main item when there is none.
    void selectItems(const TOwningArray<TLinePath>& paths, bool add);
    // Removes the items that end with the paths' last lines; false when none did.
    bool deselectItems(const TOwningArray<TLinePath>& paths);

private:
    void deleteItems();
    // A fresh stamp written into every member line.
    void restamp();

    TOwningArray<TLinePath> items;
    TGrowArray<int> itemNrs;         // parallel to items, ascending for model groups
    TLinePath* mainItem = nullptr;   // one of the items, or null
};
