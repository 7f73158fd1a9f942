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

int TPartBinBasicGroup::compareItems(TPartBinItem& a, TPartBinItem& b) const
{
    int order = 0;
    switch (sortOn) {
    case pbskName:
    case pbskDescription: {
        const bool byName = sortOn == pbskName;
        const TWideString textA = byName ? a.getNameText() : a.getDescription();
        const TWideString textB = byName ? b.getNameText() : b.getDescription();
        order = textA.compareNatural(textB, sortCaseInSens);
        if (order == 0 && a.hasColor()) order = a.compareColor(b);
        break;
    }
    case pbskId: {
        const int idA = a.getSortId();
        const int idB = b.getSortId();
        order = idA < idB ? -1 : (idA > idB ? 1 : 0);
        break;
    }
    case pbskTimeStamp:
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
    if (countdownSeen == changeCount) return hasCountdownItems;
    countdownSeen = changeCount;
    hasCountdownItems = false;
    for (const TPartBinItem* item : items) {
        if (!item->isPartItem()) continue;
        const auto* part = static_cast<const TPartBinPartItem*>(item);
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
    const bool known = props.sortOn >= pbskNone && props.sortOn < pbskCount;
    sortOn = known ? props.sortOn : pbskNone;
    sortDesc = props.sortDesc;
    sortCaseInSens = props.sortCaseInSens;
    return known;
}
