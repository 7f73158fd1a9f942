/*
 * Supplies the sorting, the stored sort options and the countdown test that item groups share. The
 * three sort settings arrive from the group's file through optionsIO or from the properties dialog
 * through applyKindProps, and every comparison reads them. Text keys can be compared through
 * compareItems or, with texts prepared by sortTexts, through compareByText; both give the same
 * order.
 */
#include "bins/part_bin_basic_group.h"

#include "app/dialogs/bins/part_bin_group_props.h"
#include "base/ini_key_list.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ldraw_color.h"

TPartBinBasicGroup::TPartBinBasicGroup(const TWideString& name, const TWideString& binName, int kind)
    : TPartBinGroup(name, binName, kind)
{
}

bool TPartBinBasicGroup::isSorted() const { return sortOn != pbskNone; }

namespace {

bool sortsByText(int sortOn) { return sortOn == pbskName || sortOn == pbskDescription; }

TWideString sortText(int sortOn, TPartBinItem& item)
{
    return sortOn == pbskName ? item.getNameText() : item.getDescription();
}

}  // namespace

// Builds one text per item, at the item's index, so that a sort need not fetch texts for each
// comparison. The result is empty when the key is not a text, which sends callers to compareItems.
std::vector<TWideString> TPartBinBasicGroup::sortTexts(const TOwningArray<TPartBinItem>& array) const
{
    std::vector<TWideString> texts;
    if (!sortsByText(sortOn)) return texts;
    texts.reserve(size_t(array.count));
    for (int i = 0; i < array.count; i++) texts.push_back(sortText(sortOn, *array[i]));
    return texts;
}

int TPartBinBasicGroup::compareByText(const TWideString& textA, TPartBinItem& a, const TWideString& textB,
                                      TPartBinItem& b) const
{
    int order = textA.compareNatural(textB, sortCaseInSens);
    // Equal texts fall back to the colour, so one part in several colours gets a defined order;
    // descending order reverses this tie-break too.
    if (order == 0 && a.hasColor()) order = a.compareColor(b);
    return sortDesc ? -order : order;
}

int TPartBinBasicGroup::compareItems(TPartBinItem& a, TPartBinItem& b) const
{
    if (sortsByText(sortOn)) return compareByText(sortText(sortOn, a), a, sortText(sortOn, b), b);
    int order = 0;
    switch (sortOn) {
    case pbskId: {
        const int idA = a.getSortId();
        const int idB = b.getSortId();
        // Compared rather than subtracted, so distant ids cannot overflow: 3 against 7 gives -1,
        // or 1 when descending.
        order = idA < idB ? -1 : (idA > idB ? 1 : 0);
        break;
    }
    case pbskTimeStamp:
        // Only part items carry a time stamp; a pair with any other item counts as equal.
        if (a.isPartItem() && b.isPartItem()) {
            const int64_t timeA = static_cast<TPartBinPartItem&>(a).timeStamp;
            const int64_t timeB = static_cast<TPartBinPartItem&>(b).timeStamp;
            order = timeA < timeB ? -1 : (timeA > timeB ? 1 : 0);
        }
        break;
    default:
        break;
    }
    return sortDesc ? -order : order;
}

bool TPartBinBasicGroup::optionsIO(TPartBinGroupFile& file, bool load, TLogContext*)
{
    TIniKeyList& keys = file.options();
    keys.enumIO(load, TWideString("sortOn"), sortOn, partBinSortKeyNames, pbskCount, pbskNone);
    // Keeps sortOn within the known keys, since a value outside them would reach the comparison
    // switch.
    if (sortOn < 0 || sortOn >= pbskCount) sortOn = pbskNone;
    keys.boolIO(load, TWideString("sortDesc"), sortDesc, false);
    keys.boolIO(load, TWideString("sortCaseInSens"), sortCaseInSens, true);
    return true;
}

bool TPartBinBasicGroup::readItems(TPartBinGroupFile& file, TLogContext*) { return readItemLines(file, true); }

void TPartBinBasicGroup::loadLinkedGroups()
{
    // Resolving can load groups whose own links append to the manager's list;
    // this group's items stay as they are meanwhile.
    for (int i = 0; i < items.count; i++) {
        if (items[i]->itemKind == pbikGroup) static_cast<TPartBinGroupItem*>(items[i])->resolveGroup(true);
    }
}

bool TPartBinBasicGroup::startContentSync() { return needsWorkerSync(); }

bool TPartBinBasicGroup::hasCountdown()
{
    if (kind != pbgkBasic) return false;
    // The answer is cached for as long as changeCount stands still; a change to the items must
    // move that counter or the old answer is returned.
    if (countdownSeen == changeCount) return hasCountdownItems;
    countdownSeen = changeCount;
    hasCountdownItems = false;
    for (const TPartBinItem* item : items) {
        if (!item->isPartItem()) continue;
        const auto* part = static_cast<const TPartBinPartItem*>(item);
        // A part with count 4 in inherited colour 16 does not qualify; the same count in an
        // ordinary colour does.
        hasCountdownItems = hasCountdownItems || (part->count > 0 && !isInheritedCode(part->colorCode));
    }
    return hasCountdownItems;
}

void TPartBinBasicGroup::getKindProps(TPartBinGroupProps& props) const
{
    props.sortOn = sortOn;
    props.sortDesc = sortDesc;
    props.sortCaseInSens = sortCaseInSens;
}

bool TPartBinBasicGroup::applyKindProps(const TPartBinGroupProps& props, TLogContext*)
{
    // An unknown key turns sorting off and makes the result false, but the other two settings are
    // still taken over.
    const bool known = props.sortOn >= pbskNone && props.sortOn < pbskCount;
    sortOn = known ? props.sortOn : pbskNone;
    sortDesc = props.sortDesc;
    sortCaseInSens = props.sortCaseInSens;
    return known;
}
