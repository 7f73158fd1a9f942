/*
 * Links a group to a child group by name and remembers the child only as a serial number, which
 * linkedGroup turns into a pointer on each use. resolveGroup does the lookup by name and may load
 * a file; it also records that a lookup was tried. Preview, label, export and canRepresent work
 * with the link as it stands and load nothing themselves. They fall back to the item's own data or
 * to a plain answer while no child is linked.
 */
#include "bins/part_bin_group_item.h"

#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_use_rec.h"

TPartBinGroupItem::TPartBinGroupItem(TPartBinGroup* owner, const TWideString& groupName)
    : TPartBinItem(owner, pbikGroup)
{
    // A virtual call made in a constructor runs this class's own version, so the name is
    // normalised here too.
    setName(groupName);
}

bool TPartBinGroupItem::setName(const TWideString& text)
{
    name = text;
    // Different spellings of one name must give one lookup key: " Technic\Pins// " becomes
    // "Technic/Pins".
    name.trim();
    name.replaceChar(L'\\', L'/');
    while (name.endsWith(TWideString("/"))) name.delLast(1);
    // The old group belongs to the old name, so the next use has to look it up again.
    resolveTried = false;
    groupSerial = 0;
    return true;
}

TPartBinGroup* TPartBinGroupItem::linkedGroup() const
{
    return groupSerial != 0 && partBinMan ? partBinMan->findGroupBySerial(groupSerial) : nullptr;
}

TPartBinGroup* TPartBinGroupItem::reachGroup()
{
    TPartBinGroup* group = linkedGroup();
    return group ? group : resolveGroup(false);
}

bool TPartBinGroupItem::hiddenAsEmpty()
{
    if (!hideWhenEmpty) return false;
    TPartBinGroup* group = reachGroup();
    return !group || group->getItems().count == 0;
}

void TPartBinGroupItem::setLinkedGroup(const TPartBinGroup* group)
{
    // Set for a null group as well, so getSortId does not start a lookup of its own afterwards.
    resolveTried = true;
    groupSerial = group ? group->serial : 0;
}

TPartBinGroup* TPartBinGroupItem::resolveGroup(bool refresh)
{
    // Both fields are set before the first early return, so a failed lookup counts as tried and
    // leaves no old serial behind.
    resolveTried = true;
    groupSerial = 0;
    if (!partBinMan || !owner) return nullptr;
    bool newlyLoaded = false;
    // The system root's links stand for bins: each leads to its bin's top group.
    TPartBinGroup* group = owner->bin.isEmpty()
                               ? partBinMan->loadBinRoot(name, newlyLoaded)
                               : partBinMan->loadGroupFile(name, owner->bin, newlyLoaded, false, quietIfMissing);
    if (!group) return nullptr;
    groupSerial = group->serial;
    if (newlyLoaded && refresh && group->checksSources()) {
        if (group->isOutdated(partBinMan->getStoredTimeStamp(*group))) group->update();
        group->loadLinkedGroups();
    }
    return group;
}

int TPartBinGroupItem::getSortId()
{
    // Sorting asks for this id repeatedly; a child that could not be found is not searched for
    // again each time.
    TPartBinGroup* group = resolveTried ? linkedGroup() : resolveGroup(false);
    return group ? group->id : 0;
}

TWideString TPartBinGroupItem::getDescription() { return getNameText(); }

bool TPartBinGroupItem::canRepresent()
{
    TPartBinGroup* group = linkedGroup();
    if (!group) return false;
    const auto& items = group->getItems();
    if (hideWhenEmpty && items.count == 0) return false;
    // Link items can form a cycle: a group already being asked answers no.
    if (group->representSearch) return false;
    group->representSearch = true;
    bool found = false;
    for (TPartBinItem* item : items) {
        if (item->canRepresent()) {
            found = true;
            break;
        }
    }
    // The loop above leaves by break and not by return, so that this flag is reset in every case.
    group->representSearch = false;
    return found;
}

TPartBinItem* TPartBinGroupItem::getPreviewItem()
{
    TPartBinGroup* group = linkedGroup();
    if (!group) return this;
    TPartBinItem* mascot = group->getMascotItem();
    return mascot ? mascot : this;
}

void TPartBinGroupItem::getListLabel(TWideString& out) const
{
    out = name;
    if (const TPartBinGroup* group = linkedGroup()) {
        for (const TWideString* text : {&group->description, &group->caption, &group->name}) {
            if (!text->isEmpty()) {
                out = *text;
                return;
            }
        }
    }
}

void TPartBinGroupItem::getExportRow(int& count, unsigned& colorCode, TWideString& outName,
                                     TWideString& description)
{
    count = 1;
    colorCode = partBinNoColorCode;
    outName = TWideString();
    description = TWideString();
    if (const TPartBinGroup* group = linkedGroup()) {
        // The description falls back to outName, so outName has to be set first. A group "Pins"
        // without caption and description exports "Pins" for both.
        outName = group->caption.isEmpty() ? group->name : group->caption;
        description = group->description.isEmpty() ? outName : group->description;
    }
}
