#pragma once
// TColorBinColorGroup: the common base of the colour bin groups that list
// colours (static, filter, history, favourites): their sort options and the
// sorted placing of their colour entries.
#include "bins/color_bin_group.h"
#include "bins/color_bin_vocabulary.h"

class TColorBinColorItem;

class TColorBinColorGroup : public TColorBinGroup {
public:
    TColorBinColorGroup(const TWideString& name, TColorBinNamedLinkItem* bin, int kind);

    // "sortOn" (exact name, else none) and "sortDesc".
    bool optionsIO(TColorBinGroupFile& file, bool load, TLogContext* log) override;
    // A colour entry read from the line.
    std::unique_ptr<TColorBinItem> newItemFromText(const TWideString& text) override;
    void sortItems() override;
    // A colour wheel page.
    std::unique_ptr<TColorBinPage> newPage(TColorBinViewState& state) override;

    bool isSorted() const { return sortOn != cbskNone; }
    // Below 0 when a comes first, above 0 when b does, by the sort key.
    int compareItems(const TColorBinColorItem& a, const TColorBinColorItem& b) const;
    // The first place whose entry does not come before the item (-1 when the
    // group is unsorted or empty); true when an entry there compares equal.
    bool findInsertPos(const TColorBinColorItem& item, int& pos) const;
    // Puts the entry in its sorted place, or at the end.
    void insertSorted(std::unique_ptr<TColorBinColorItem> item);
    // The index of the first entry of the code, or -1.
    int indexOfCode(unsigned code) const;
    // Counts a change of the entries and tells the pages.
    void announceChange();

    int changeCount = 1;     // grows whenever the entries change
    int sortOn = 0;          // TColorBinSortKey
    bool sortDesc = false;
};
