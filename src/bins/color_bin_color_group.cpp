/*
 * Orders colour entries by code or time stamp and keeps that order as entries come in. One
 * comparison, compareItems, serves both the full sort in sortItems and the binary search in
 * findInsertPos, so the two agree. The search relies on a list already in the order of the current
 * sortOn and sortDesc, so after a change of either, sortItems must run before insertSorted.
 * Entries are cast to TColorBinColorItem unchecked, so the list may hold no other kind.
 */
#include "bins/color_bin_color_group.h"

#include <vector>

#include "base/ini_key_list.h"
#include "base/quick_sort.h"
#include "bins/color_bin_color_item.h"
#include "bins/color_bin_group_file.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_vocabulary.h"
#include "bins/color_bin_wheel_page.h"

TColorBinColorGroup::TColorBinColorGroup(const TWideString& name, TColorBinNamedLinkItem* bin, int kind)
    : TColorBinGroup(name, bin, kind)
{
}

bool TColorBinColorGroup::optionsIO(TColorBinGroupFile& file, bool load, TLogContext*)
{
    TIniKeyList& options = file.options();
    options.enumIO(load, TWideString("sortOn"), sortOn, colorBinSortKeyNames, cbskCount, cbskNone);
    options.boolIO(load, TWideString("sortDesc"), sortDesc, false);
    return true;
}

std::unique_ptr<TColorBinItem> TColorBinColorGroup::newItemFromText(const TWideString& text)
{
    auto item = std::make_unique<TColorBinColorItem>(this);
    item->loadText(text);
    return item;
}

// A sort key other than number or time stamp gives 0 for any pair. Codes 4 and 7 sorted by number
// give -1, or 1 with sortDesc.
int TColorBinColorGroup::compareItems(const TColorBinColorItem& a, const TColorBinColorItem& b) const
{
    int result = 0;
    if (sortOn == cbskNumber) {
        // Compared rather than subtracted, because a difference of unsigned codes would wrap
        // around.
        result = a.code < b.code ? -1 : (a.code > b.code ? 1 : 0);
    } else if (sortOn == cbskTimeStamp) {
        result = a.timeStamp < b.timeStamp ? -1 : (a.timeStamp > b.timeStamp ? 1 : 0);
    }
    return sortDesc ? -result : result;
}

void TColorBinColorGroup::sortItems()
{
    if (!isSorted() || items.isEmpty()) return;
    // The entries move to a vector and back because the sort swaps owning pointers by index; the
    // group's list is empty meanwhile.
    std::vector<std::unique_ptr<TColorBinItem>> sorted;
    while (items.count > 0) sorted.push_back(items.take(0));
    const auto colorAt = [&sorted](int i) -> const TColorBinColorItem& {
        return *static_cast<const TColorBinColorItem*>(sorted[i].get());
    };
    quickSortRange(
        0, static_cast<int>(sorted.size()) - 1, [&](int a, int b) { return compareItems(colorAt(a), colorAt(b)); },
        [&sorted](int a, int b) { std::swap(sorted[a], sorted[b]); });
    for (auto& item : sorted) items.add(std::move(item));
}

// For codes 1, 4, 4, 7 and an item of code 4, ascending, the search probes index 1, then 0, and
// ends with pos 1 and true.
bool TColorBinColorGroup::findInsertPos(const TColorBinColorItem& item, int& pos) const
{
    pos = -1;
    if (!isSorted() || items.isEmpty()) return false;
    bool found = false;
    int lo = 0;
    int hi = items.count - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int order = compareItems(*static_cast<const TColorBinColorItem*>(items[mid]), item);
        if (order < 0) {
            lo = mid + 1;
        } else {
            // An equal entry also moves the upper end down, so the search goes on to the first of
            // several equal entries.
            hi = mid - 1;
            if (order == 0) found = true;
        }
    }
    pos = lo;
    return found;
}

void TColorBinColorGroup::insertSorted(std::unique_ptr<TColorBinColorItem> item)
{
    int pos;
    findInsertPos(*item, pos);
    // The position is -1 for an unsorted or empty group and items.count when the item comes after
    // the whole list; both append. An equal entry ends up behind the new one.
    if (pos >= 0 && pos < items.count) {
        items.insert(pos, std::move(item));
    } else {
        items.add(std::move(item));
    }
}

// A linear scan, since the list may be unsorted or in time order.
int TColorBinColorGroup::indexOfCode(unsigned code) const
{
    for (int i = 0; i < items.count; i++) {
        if (static_cast<const TColorBinColorItem*>(items[i])->code == code) return i;
    }
    return -1;
}

void TColorBinColorGroup::announceChange()
{
    // The count grows even without a manager; just the notification needs one.
    changeCount++;
    if (colorBinMan) colorBinMan->postGroupChanged(this);
}

std::unique_ptr<TColorBinPage> TColorBinColorGroup::newPage(TColorBinViewState& state)
{
    const int segments = colorBinMan ? colorBinMan->colorWheelSegCount : colorBinDefaultWheelSegments;
    const int tilt = colorBinMan ? colorBinMan->colorWheelTilt : colorBinDefaultWheelTilt;
    return std::make_unique<TColorBinWheelPage>(&state, this, segments, tilt);
}
