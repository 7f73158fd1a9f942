/*
 * Maintains links to filter groups for the library categories that pass this group's rules.
 * optionsIO loads the settings, readItems keeps only group links, and isOutdated weighs a time
 * stamp against the inventory, the group file and the storage folder. update then adds and removes
 * links to match the categories and refills each linked filter group with the shared sort options
 * and rules.
 */
#include "bins/part_bin_cat_list_group.h"

#include <cwctype>
#include <map>

#include "base/file_utils.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "base/logger.h"
#include "bins/part_bin_filter_group.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_rule_candidate.h"
#include "bins/part_bin_rule_list.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory.h"
#include "library/ld_library_manager.h"

namespace {

bool isAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// Letters in lower case, a letter after a non-letter in upper case once a
// letter came; digits, "-" and "_" once a letter came; nothing else.
TWideString camelPart(const TWideString& text)
{
    TWideString out;
    bool letterSeen = false;
    bool previousLetter = false;
    for (int i = 0; i < text.length(); i++) {
        const wchar_t c = text[i];
        const bool letter = isAsciiLetter(c);
        if (letter) {
            // Only a letter that follows a non-letter, after an earlier letter, is raised: "Sea
            // Life" gives "seaLife", "Technic 2x4" gives "technic2X4", and "3D Parts" gives
            // "dParts" because the leading digit is dropped.
            const bool upper = letterSeen && !previousLetter;
            out += upper ? static_cast<wchar_t>(std::towupper(c)) : static_cast<wchar_t>(std::towlower(c));
            letterSeen = true;
        } else if (letterSeen && ((c >= L'0' && c <= L'9') || c == L'-' || c == L'_')) {
            out += c;
        }
        previousLetter = letter;
    }
    return out;
}

void normaliseFolder(TWideString& folder)
{
    folder.trim();
    folder.replaceChar(L'\\', L'/');
    // The closing slash lets the folder be put straight in front of a group name: "cats\sub"
    // becomes "cats/sub/". An empty folder stays empty, so names then get no prefix.
    if (!folder.isEmpty() && !folder.endsWith(TWideString("/"))) folder += L'/';
}

}  // namespace

// Derives a group name from the last path part of a category. "Animal/Sea Life.v2" loses
// "Animal/", its two halves become "seaLife" and "v2", and the dot turns into an underscore:
// "seaLife_v2". Text without any ASCII letter, such as "123", gives "_", so the name is never
// empty. Different categories can end up with the same name.
TWideString categoryGroupName(const TWideString& category)
{
    const int slash = category.findCharRev(L'/');
    const TWideString text = slash >= 0 ? category.subStr(slash + 1) : category;
    const int dot = text.findCharRev(L'.');
    TWideString out = camelPart(dot >= 0 ? text.subStr(0, dot) : text);
    if (dot >= 0 && dot + 1 < text.length()) out += TWideString(".") + camelPart(text.subStr(dot + 1));
    if (out.isEmpty()) out = TWideString("_");
    out.replaceChar(L'.', L'_');
    return out;
}

TPartBinCatListGroup::TPartBinCatListGroup(const TWideString& name, const TWideString& binName)
    : TPartBinBasicGroup(name, binName, pbgkCatList), rules(std::make_unique<TPartBinRuleList>(frcCategory))
{
}

TPartBinCatListGroup::~TPartBinCatListGroup() = default;

bool TPartBinCatListGroup::optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log)
{
    TPartBinBasicGroup::optionsIO(file, load, log);
    TIniKeyList& keys = file.options();
    keys.strIO(load, TWideString("storeGroupsIn"), storeGroupsIn, TWideString());
    if (load) normaliseFolder(storeGroupsIn);
    keys.enumIO(load, TWideString("sourceInv"), sourceInv, partBinSourceInvNames, pbsiCount, pbsiParts);
    if (sourceInv < pbsiParts || sourceInv >= pbsiCount) sourceInv = pbsiParts;
    // These sort options are for the filter groups that updateCatGroups fills; the ones read by
    // the base class order this group's own links.
    TIniKeyList& catKeys = file.getKeyGroup(TWideString("basicCatOptions"))->keys;
    catKeys.enumIO(load, TWideString("sortOn"), catSortOn, partBinSortKeyNames, pbskCount, pbskNone);
    if (catSortOn < 0 || catSortOn >= pbskCount) catSortOn = pbskNone;
    catKeys.boolIO(load, TWideString("sortDesc"), catSortDesc, false);
    catKeys.boolIO(load, TWideString("sortCaseInSens"), catSortCaseInSens, true);
    // The two rule lists differ in use: "rules" decides which categories get a link, while
    // "basicCatRules" is kept as plain text and parsed into each filter group later.
    TWideStringList& catRuleLines = file.lines("basicCatRules");
    TWideStringList& ruleLines = file.lines("rules");
    if (load) {
        basicCatRules.clear();
        basicCatRules.addStrings(catRuleLines);
        rules->readLines(ruleLines, log);
    } else {
        catRuleLines.clear();
        catRuleLines.addStrings(basicCatRules);
        ruleLines.clear();
        rules->writeLines(ruleLines);
    }
    return true;
}

bool TPartBinCatListGroup::readItems(TPartBinGroupFile& file, TLogContext* log)
{
    readItemLines(file, true);
    // Runs backwards because deleting an item shifts the ones after it.
    for (int i = items.count - 1; i >= 0; i--) {
        if (items[i]->itemKind == pbikGroup) {
            static_cast<TPartBinGroupItem*>(items[i])->hideWhenEmpty = true;
            continue;
        }
        if (logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "\"%s\" is not a groupRef item, it will be removed.",
                   items[i]->getName().toUTF8().c_str());
        }
        deleteItemAt(i);
    }
    return true;
}

// Answers true as soon as one check fails: the inventory headers were loaded after the stamp,
// there are unsaved changes, no stamp or no manager, or the group file is missing or its time
// differs in either direction. The storage folder is looked at last, and only a time later than
// the stamp counts.
bool TPartBinCatListGroup::isOutdated(int64_t timeStamp)
{
    const TLDInventory* inventory = libMan ? libMan->getInventory(sourceInv) : nullptr;
    if (inventory && timeStamp < inventory->lastHeaderLoad) return true;
    if (modified || timeStamp == 0 || !partBinMan) return true;
    const TWideString path = partBinMan->groupFilePath(name, bin, false);
    const int64_t fileTime = getFileModTime(path);
    if (fileTime == 0 || fileTime != timeStamp) return true;
    if (storeGroupsIn.isEmpty()) return false;
    return getFileModTime(partBinMan->groupFilePath(TWideString(), bin, true) + storeGroupsIn) > timeStamp;
}

void TPartBinCatListGroup::update()
{
    updateCatGroups();
    // Makes isOutdated answer true for as long as the flag stays set.
    modified = true;
}

void TPartBinCatListGroup::updateCatGroups()
{
    TWideStringList categories, lowerCategories;
    if (const TLDInventory* inventory = libMan ? libMan->getInventory(sourceInv) : nullptr) {
        inventory->collectCategories(categories, &lowerCategories, true);
    }
    // Starts with the names of all present links; each accepted category strikes its name off, so
    // what remains at the end names the links to delete.
    TWideStringList current(false, false);
    for (TPartBinItem* item : getItems()) current.add(item->getName());
    // Which category each link stands for; the later of two equal names wins.
    std::map<const TPartBinItem*, int> categoryOf;
    for (int k = 0; k < categories.count(); k++) {
        // Rules see the lower-case category name, while the group name and caption come from the
        // original spelling at the same index.
        if (!rules->evaluate(TPartBinRuleCandidate(lowerCategories[k]))) continue;
        const TWideString groupName = storeGroupsIn + categoryGroupName(categories[k]);
        TPartBinItem* link = nullptr;
        // Searches the live items, so a link appended for an earlier category with the same group
        // name is found and reused instead of added twice.
        for (TPartBinItem* item : items) {
            if (item->getName() == groupName) link = item;
        }
        const int listed = current.indexOf(groupName);
        if (listed >= 0) current.del(listed);
        if (!link) {
            auto created = std::make_unique<TPartBinGroupItem>(this, groupName);
            created->hideWhenEmpty = true;
            created->quietIfMissing = true;
            link = created.get();
            appendItem(std::move(created));
        }
        categoryOf[link] = k;
    }
    for (int i = items.count - 1; i >= 0; i--) {
        if (current.indexOf(items[i]->getName()) >= 0) deleteItemAt(i);
    }
    for (TPartBinItem* item : items) {
        const auto found = categoryOf.find(item);
        // Links without a category in this pass are left alone, and without a manager no filter
        // group can be adopted.
        if (item->itemKind != pbikGroup || found == categoryOf.end() || !partBinMan) continue;
        auto* link = static_cast<TPartBinGroupItem*>(item);
        TPartBinGroup* group = link->linkedGroup();
        // A link that has not been resolved yet gets one attempt, so that an existing filter group
        // is refilled rather than replaced.
        if (!group) group = link->resolveGroup(false);
        TPartBinFilterGroup* filter = nullptr;
        if (group && group->kind == pbgkFilter) {
            filter = static_cast<TPartBinFilterGroup*>(group);
            // Emptied first, since the rules are parsed in again below and would otherwise pile up
            // with each update.
            filter->rules->clear();
        } else {
            // A group of another kind cannot take these rules: it is flagged as removed, and the
            // link is pointed at a new filter group under the same name, which the manager takes
            // over.
            if (group) group->removed = true;
            filter = static_cast<TPartBinFilterGroup*>(
                partBinMan->adoptGroup(std::make_unique<TPartBinFilterGroup>(link->getName(), bin)));
            link->setLinkedGroup(filter);
        }
        filter->sourceInv = sourceInv;
        filter->sortOn = catSortOn;
        filter->sortDesc = catSortDesc;
        filter->sortCaseInSens = catSortCaseInSens;
        const TWideString& category = categories[found->second];
        filter->caption = category;
        filter->description = TWideString("All parts in the \"") + category + TWideString("\" category");
        filter->modified = true;
        // The basic rules go in before the category rule, so each filter group holds them in their
        // stored order with its own "include category" line last.
        for (int i = 0; i < basicCatRules.count(); i++) {
            TWideString line = basicCatRules[i];
            filter->rules->parseLine(line, nullptr);
        }
        TWideString categoryRule = TWideString("include category ") + lowerCategories[found->second];
        filter->rules->parseLine(categoryRule, nullptr);
    }
    // Sorted only after links were added and deleted, as new ones were appended at the end.
    sortItems(false);
}
