/*
 * Answers which sub-files the current file, session or step uses, and how often, from lists that
 * the edit manager keeps. Area and scope pick a list slot and two switches, countedList or
 * plainList fetches that list, and countedUses or plainUses copies it into a lookup table. The
 * list is fetched first and the table's stamp is compared afterwards, so a refill reads the list
 * already brought up to date. An unknown scope or a missing edit manager gives null.
 */
#include "bins/part_bin_edit_usage.h"

#include "bins/part_bin_use_rec.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/part_usage_list.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// The edit manager's list slots of the part bin, by area and scope (top,
// full tree, bill of materials).
constexpr int fileSlots[] = {2, 3, 4};
// The scope value is the index into these arrays, so each must stay in the order of the scopes and
// have a slot for every scope that validScope lets through.
constexpr int sessionSlots[] = {5, 6, 7};
constexpr int stepSlots[] = {8, 9, 10};
constexpr int sessionUsageSlots[] = {11, 12, 13};
constexpr int stepUsageSlots[] = {15, 16, 17};
constexpr int allSessionsSlot = 0;

// The walk of a scope: whether it descends, and the manager's switch that
// keeps the full tree (it leaves the bill of materials when clear). The top
// level keeps everything it references.
bool descends(int scope) { return scope != frsTop; }
bool keepsFullTree(int scope) { return scope != frsBomTree; }

// The slot lookups run behind this test, since a scope outside the range would read past the
// arrays.
bool validScope(int scope) { return scope >= frsTop && scope <= frsBomTree; }

}  // namespace

int TPartBinEditUsage::changeCount() const { return editMan ? editMan->partListStamp : 0; }

int TPartBinEditUsage::colorCodeOf(const TLDrawColor* colour)
{
    return colour ? int(colour->code) : int(partBinNoColorCode);
}

const TPartUsageList* TPartBinEditUsage::countedList(int area, int scope)
{
    if (!editMan || !validScope(scope)) return nullptr;
    switch (area) {
    case fraSession:
        return &editMan->updateCurSessionPartList(sessionUsageSlots[scope], descends(scope), keepsFullTree(scope),
                                                  false);
    case fraStep:
        return &editMan->updateCurStepPartList(stepUsageSlots[scope], descends(scope), keepsFullTree(scope), false);
    default:
        return nullptr;
    }
}

const TGrowArray<TLDSubFile*>* TPartBinEditUsage::plainList(int area, int scope)
{
    if (!editMan || !validScope(scope)) return nullptr;
    switch (area) {
    case fraFile:
        return &editMan->getCurFileSubfiles(fileSlots[scope], descends(scope), keepsFullTree(scope));
    case fraSession:
        return &editMan->getCurSessionParts(sessionSlots[scope], descends(scope), keepsFullTree(scope));
    case fraStep:
        return &editMan->getCurStepParts(stepSlots[scope], descends(scope), keepsFullTree(scope));
    default:
        return nullptr;
    }
}

const TGrowArray<TLDSubFile*>* TPartBinEditUsage::allSessionsParts()
{
    return editMan ? &editMan->getAllSessionsParts(allSessionsSlot, false) : nullptr;
}

int TPartBinEditUsage::sessionUseCount(const TLDSubFile* subFile, unsigned colorCode)
{
    const TPartUsageList* uses = countedList(fraSession, frsBomTree);
    if (!uses || !subFile) return 0;
    // The model's lines hold the library's colour records.
    const TLDrawColor* colour = isInheritedCode(colorCode) || !libMan ? nullptr : libMan->getColor(int(colorCode), false);
    // A use without colour is looked up with a null record, which is why the inherited codes are
    // not turned into one.
    const int index = uses->find(subFile, colour);
    return index >= 0 ? (*uses)[index].count : 0;
}

template <class TUses>
bool TPartBinEditUsage::takeStale(TCached<TUses>& cached)
{
    // The manager is compared as well as the stamp, because another manager could have reached the
    // same number. editMan must not be null here; the callers make sure of it by returning early
    // when they got no list.
    if (cached.manager == editMan && cached.stamp == editMan->partListStamp) return false;
    cached.manager = editMan;
    // The stamp is noted before the table is filled, so a caller that gets true must fill it at
    // once: the next call already answers false.
    cached.stamp = editMan->partListStamp;
    cached.uses.clear();
    return true;
}

const TPartBinCountedUses* TPartBinEditUsage::countedUses(int area, int scope)
{
    const TPartUsageList* list = countedList(area, scope);
    if (!list) return nullptr;
    // The tables lie area by area: with three scopes, area 1 and scope 2 use table 5. The index
    // stays in range because countedList has already refused unknown areas and scopes.
    TCached<TPartBinCountedUses>& cached = counted[size_t(area * scopeCount + scope)];
    if (takeStale(cached)) {
        for (int i = 0; i < list->count(); i++) {
            const TPartUsage& use = (*list)[i];
            cached.uses.add(use.subFile, colorCodeOf(use.colour), use.count);
        }
    }
    return &cached.uses;
}

const TPartBinPlainUses* TPartBinEditUsage::plainUses(int area, int scope)
{
    const TGrowArray<TLDSubFile*>* list = plainList(area, scope);
    if (!list) return nullptr;
    TCached<TPartBinPlainUses>& cached = plain[size_t(area * scopeCount + scope)];
    if (takeStale(cached)) {
        for (TLDSubFile* subFile : *list) cached.uses.add(subFile);
    }
    return &cached.uses;
}
