/*
 * Selects the entries of one inventory by rules and shows them as part items. A synchronisation
 * has three steps in fixed order: needsWorkerSync takes a copy of the inventories, syncItems
 * evaluates and sorts on the worker, and syncItemsDone swaps the result into the group. Until that
 * last step the worker touches only the copy and the pending items, reading the rules and the
 * source beside them. pickMascot and subFileChanged work on the finished items instead.
 */
#include "bins/part_bin_filter_group.h"

#include <algorithm>

#include "app/dialogs/bins/part_bin_group_props.h"
#include "app/shell/env_manager.h"
#include "base/file_utils.h"
#include "base/ini_key_list.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_inventory_snapshot.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_rule_candidate.h"
#include "bins/part_bin_rule_category.h"
#include "bins/part_bin_rule_list.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "bins/part_bin_vocabulary.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_avatar.h"
#include "library/ld_avatar_list.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"

TPartBinFilterGroup::TPartBinFilterGroup(const TWideString& name, const TWideString& binName)
    : TPartBinBasicGroup(name, binName, pbgkFilter), rules(std::make_unique<TPartBinRuleList>(frcPart))
{
}

TPartBinFilterGroup::~TPartBinFilterGroup() = default;

bool TPartBinFilterGroup::optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log)
{
    TPartBinBasicGroup::optionsIO(file, load, log);
    file.options().enumIO(load, TWideString("sourceInv"), sourceInv, partBinSourceInvNames, pbsiCount, pbsiParts);
    // The value picks the inventory and the entries of the copy, so anything outside the range
    // falls back to the parts.
    if (sourceInv < pbsiParts || sourceInv >= pbsiCount) sourceInv = pbsiParts;
    TWideStringList& lines = file.lines("rules");
    if (load) {
        rules->readLines(lines, log);
    } else {
        lines.clear();
        rules->writeLines(lines);
    }
    return true;
}

bool TPartBinFilterGroup::needsContentSync(int64_t timeStamp)
{
    if (timeStamp == 0 || modified || !partBinMan) return true;
    const TWideString path = partBinMan->groupFilePath(name, bin, false);
    const int64_t fileTime = getFileModTime(path);
    if (fileTime == 0 || fileTime != timeStamp) return true;
    const TLDInventory* inventory = libMan ? libMan->getInventory(sourceInv) : nullptr;
    // The stored result is also out of date when the inventory read its headers after the
    // manager's group info time: a load at 200 against 150 asks for a new one, equal times do not.
    // Without an inventory there is nothing newer to take.
    return inventory && inventory->lastHeaderLoad > partBinMan->groupInfo.fileTime;
}

bool TPartBinFilterGroup::needsWorkerSync()
{
    // syncItems does nothing without this copy, so this step must come first.
    snapshot = partBinMan ? partBinMan->syncSnapshot() : TPartBinInventorySnapshot::take();
    // Drops results that an earlier run built but never handed over; they would otherwise appear
    // beside the new ones.
    pending.clear();
    return true;
}

void TPartBinFilterGroup::syncItems()
{
    if (!snapshot) return;
    const TOwningArray<TPartBinEntry>& entries = snapshot->entries(sourceInv);
    const auto take = [&](const TPartBinEntry& entry) {
        if (rules->evaluate(TPartBinRuleCandidate(entry))) {
            pending.add(std::make_unique<TPartBinPartItem>(this, entry, partBinNoColorCode, sourceInv));
        }
    };
    // An empty answer means that the categories cannot narrow the search, and every entry is
    // tried. Otherwise they only preselect: take still evaluates the whole rule list, so the other
    // rules keep their say.
    const std::vector<const TPartBinCategoryRule*> includes = rules->onlyCategoryIncludes();
    if (includes.empty()) {
        for (const TPartBinEntry* entry : entries) take(*entry);
    } else {
        // A group of some categories, as every category group is, tries
        // only their entries instead of every part of the library.
        const auto named = [&](const TWideString& category) {
            return std::any_of(includes.begin(), includes.end(),
                               [&](const TPartBinCategoryRule* rule) { return rule->namesCategory(category); });
        };
        // The positions count within the entries of this copy and this source, so both must come
        // from the same snapshot and sourceInv.
        for (const int position : snapshot->entriesOfCategories(sourceInv, named)) take(*entries[position]);
    }
    // Sorting here keeps that work off the GUI thread, which can then take the items over in
    // order.
    sortArray(pending);
    // The last job to let the copy go frees it, on its worker.
    snapshot.reset();
}

void TPartBinFilterGroup::syncItemsDone()
{
    const bool hasLinks = items.count > 0;
    clearItems(pbikPart);
    // Items still present once the parts are cleared are of another kind. Two links and 40 parts
    // leave two items, so the sorted parts must be sorted again together with them; with parts
    // alone their order already stands.
    const bool mixed = hasLinks && items.count > 0;
    items.takeAll(pending);
    changeCount++;
    // Links kept from the file go through the sort with the new parts.
    if (mixed) sortItems(false);
    modified = true;
    // Posted last, so that whoever hears of the change finds the new items, count and flag in
    // place.
    postChanged();
}

bool TPartBinFilterGroup::edit()
{
    if (!binAtRest() || !envMan) return false;
    return envMan->runPartBinGroupPropsDlg(*this);
}

void TPartBinFilterGroup::getKindProps(TPartBinGroupProps& props) const
{
    TPartBinBasicGroup::getKindProps(props);
    props.sourceInv = sourceInv;
    props.rules.clear();
    rules->writeLines(props.rules);
}

bool TPartBinFilterGroup::applyKindProps(const TPartBinGroupProps& props, TLogContext* log)
{
    bool taken = TPartBinBasicGroup::applyKindProps(props, log);
    // An unknown source is replaced by the parts and also makes the result false, so the caller
    // learns that not everything was taken.
    const bool known = props.sourceInv >= pbsiParts && props.sourceInv < pbsiCount;
    sourceInv = known ? props.sourceInv : pbsiParts;
    taken = taken && known;
    rules->clear();
    for (int i = 0; i < props.rules.count(); i++) {
        TWideString line = props.rules[i];
        // A line that fails does not stop the later ones, and the old rules are already gone.
        // False therefore means partly applied, not unchanged.
        if (!rules->parseLine(line, log)) taken = false;
    }
    return taken;
}

// The synchronisation's steps on a copy of the inventories of its own, so
// that a later synchronisation takes a fresh one.
void TPartBinFilterGroup::rebuildContent()
{
    snapshot = TPartBinInventorySnapshot::take();
    pending.clear();
    syncContent();
    logSyncDone();
}

std::vector<const TPartBinCategoryRule*> TPartBinFilterGroup::categoryRules() const
{
    // The pointers lead into the rule list and must be used before the rules are cleared or read
    // again.
    std::vector<const TPartBinCategoryRule*> found;
    for (int i = 0; i < rules->count(); i++) {
        const TPartBinFilterRule* rule = (*rules)[i];
        // The kind is tested before the cast, which checks nothing itself.
        if (rule->kind == frkCategory && !rule->negate) found.push_back(static_cast<const TPartBinCategoryRule*>(rule));
    }
    return found;
}

void TPartBinFilterGroup::pickMascot()
{
    if (TPartBinItem* named = namedMascot()) {
        setMascotItem(named);
        return;
    }
    const TLDAvatarList* avatars = libMan ? libMan->avatars.get() : nullptr;
    // Without avatars the loop gets an empty list, and the choice falls through to the first item
    // that can be shown.
    for (const TPartBinCategoryRule* rule : avatars ? categoryRules() : std::vector<const TPartBinCategoryRule*>()) {
        for (int n = 0; n < rule->names.count(); n++) {
            const TLDAvatar* avatar = avatars->find(rule->names[n]);
            if (!avatar) continue;
            for (TPartBinItem* item : getItems()) {
                if (item->isPartItem() && item->getNameText().compare(avatar->partName, false) == 0) {
                    // The avatar's turn only: the cell fits the part itself.
                    TMatrix turn = avatar->placement;
                    turn.m[12] = turn.m[13] = turn.m[14] = 0.0;
                    setMascotItem(item, &turn);
                    return;
                }
            }
        }
    }
    setMascotItem(firstRepresentable());
}

bool TPartBinFilterGroup::avatarsChanged()
{
    // pickMascot consults the avatars only through these rules, so a group without them keeps its
    // mascot.
    if (categoryRules().empty()) return false;
    forgetMascot();
    return true;
}

bool TPartBinFilterGroup::subFileChanged(TLDFile& file, bool, bool isTemplate)
{
    // A file without sub-files is turned away here, because the first one is read below as its
    // main part.
    if (!isTemplate || sourceInv != pbsiTemplates || !libMan || file.subFiles.isEmpty()) return false;
    // The entry the templates inventory will make of the file: named after
    // its place in its template folder.
    TLDInventoryEntry entry;
    entry.path = file.folder + file.fileName;
    TWideString root;
    int kind = lkNormal;
    if (!libMan->templateLocationOf(entry.path, root, entry.name, kind, nullptr)) return false;
    TLDSubFile* main = file.subFiles[0];
    entry.setFromSubFile(main);
    entry.state = iesCurrent;
    // The copy lower-cases the texts as they stand now, so the name and the sub-file's data must
    // be in the entry before this line.
    const TPartBinEntry taken(entry);
    if (!rules->evaluate(TPartBinRuleCandidate(taken))) return false;
    // A file saved over a template the group lists already is that item.
    for (TPartBinItem* item : items) {
        if (item->isPartItem() && item->getName() == entry.name) return false;
    }
    auto item = std::make_unique<TPartBinPartItem>(this, main, partBinNoColorCode, pbsiTemplates, 0);
    // Template files carry no library name: the item keeps the entry's.
    item->name = entry.name;
    appendItem(std::move(item));
    sortItems(true);
    // Makes needsContentSync answer true, so the next synchronisation builds the items anew from
    // the inventory.
    modified = true;
    return true;
}
