/*
 * Rewrites the two tables of a shadow library's CONTRIBUTING.md from the snap names its open files
 * use. updateContributingFile loads the lines, gathers name indices from the open files, turns
 * them into sorted names and has each section rebuilt in memory, ID's before Groups. Old rows are
 * parsed before they are deleted, so their descriptions carry over to the new ones. The file is
 * written once, after both sections were found, so an earlier failure leaves it untouched.
 */
#include "library/ld_shadow_contributing.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_shadow_library.h"
#include "library/ld_thread_manager.h"
#include "library/snap_name_registry.h"

namespace {

// A row's name and description as written by hand.
struct TKnownRow {
    TWideString name;
    TWideString description;
};

// "- **name**: description" taken apart; false for a row without description.
bool parseRow(const TWideString& line, TKnownRow& row)
{
    // The first colon splits the row, so later ones stay in the description: "- **axle**: fits:
    // tight" gives "axle" and "fits: tight".
    const int colon = line.findChar(L':', 0);
    TWideString left = colon < 0 ? line : line.subStr(0, colon);
    TWideString right = colon < 0 ? TWideString() : line.subStr(colon + 1);
    if (left.startsWith("- ")) left.del(0, 2);
    TWideString name;
    for (int i = 0; i < left.length(); i++) {
        if (left[i] != L'*') name += left[i];
    }
    name.trim(true, true);
    right.trim(true, true);
    // Leaves row unset: a name with no text has nothing to carry over, and counts as missing again
    // if it is still in use.
    if (right.isEmpty()) return false;
    row = TKnownRow{name, right};
    return true;
}

// The result points into known, so it holds only while that vector is unchanged.
const TWideString* findDescription(const std::vector<TKnownRow>& known, const TWideString& name)
{
    for (const TKnownRow& row : known) {
        // Case is ignored, so a description survives a change of the name's case; of duplicate
        // rows the first wins.
        if (row.name.compare(name, true) == 0) return &row.description;
    }
    return nullptr;
}

// The names at the indices, each once (ignoring case: the same name used by
// two files may sit at two indices), sorted by code point.
void sortedNames(TWideStringList& out, const TGrowArray<int>& indices, bool ids)
{
    TWideStringList all;
    if (ids) {
        collectSnapIdNames(TWideString(), all, &indices);
    } else {
        collectSnapGroupNames(TWideString(), all, &indices);
    }
    std::vector<std::wstring> names;
    for (int i = 0; i < all.count(); i++) {
        const bool known = std::any_of(names.begin(), names.end(), [&](const std::wstring& name) {
            return TWideString(name.c_str()).compare(all[i], true) == 0;
        });
        // Of names that differ only in case, the spelling met first is kept.
        if (!known) names.push_back(all[i].text);
    }
    // Code point order puts capitals first: "Zed" comes before "axle".
    std::sort(names.begin(), names.end());
    for (const std::wstring& name : names) out.add(TWideString(name.c_str()));
}

void addMessage(TWideStringList& messages, const std::string& text) { messages.add(TWideString(text, true)); }

}  // namespace

bool updateContributingSection(const TWideString& sectionName, TWideStringList& lines, const TWideStringList& names,
                               int& missing)
{
    int heading = -1;
    for (int i = 0; i < lines.count() && heading < 0; i++) {
        if (lines[i].endsWith(sectionName)) heading = i;
    }
    if (heading < 0) return false;
    // A heading at index 4 puts the table at 7; the two lines between, 5 and 6, are kept.
    const int table = heading + 3;
    std::vector<TKnownRow> known;
    while (table < lines.count() && !lines[table].startsWith("#")) {
        TKnownRow row;
        if (parseRow(lines[table], row)) known.push_back(row);
        // table stays fixed while rows are deleted, as each deletion moves the next line up to
        // that index. Without a later "#" line this runs to the end of the list.
        lines.del(table);
    }
    int at = std::min(table, lines.count());
    lines.insert(at++, TWideString());
    for (int i = 0; i < names.count(); i++) {
        TWideString row = TWideString("- **") + names[i] + TWideString("**: ");
        const TWideString* description = findDescription(known, names[i]);
        if (description) {
            row += *description;
        } else {
            // Added to the caller's count and not reset here, so one total covers both sections.
            missing++;
        }
        lines.insert(at++, row);
    }
    lines.insert(at, TWideString());
    return true;
}

void collectShadowSnapIndices(const TLDShadowLibrary& shadow, TGrowArray<int>& groups, TGrowArray<int>& ids)
{
    if (!libMan) return;
    // Names from a sub-file still loading would be lost, so the wait comes first; it also comes
    // before the lock, so that the mutex is not held meanwhile.
    if (libMan->threadManager) libMan->threadManager->waitForFileLoads();
    std::lock_guard lock(libMan->openFiles.mutex);
    for (TLDFile* file : libMan->openFiles) {
        if (file->getShadowLocation() != &shadow) continue;
        for (const TLDSubFile* subFile : file->subFiles) subFile->collectSnapNameIndices(groups, ids);
    }
}

bool updateContributingFile(const TLDShadowLibrary& shadow, const TWideString& path, TWideStringList& messages)
{
    const std::string pathText = path.toUTF8();
    if (!fileExists(pathText)) {
        addMessage(messages, strFormat("Could not find \"%s\".", pathText.c_str()));
        return false;
    }
    addMessage(messages, strFormat("Updating \"%s\".", pathText.c_str()));
    TWideStringList lines;
    if (!lines.loadFromFile(path)) {
        addMessage(messages, "Could not open or read from file.");
        return false;
    }
    TGrowArray<int> groupIndices;
    TGrowArray<int> idIndices;
    collectShadowSnapIndices(shadow, groupIndices, idIndices);
    int missing = 0;
    TWideStringList idNames;
    sortedNames(idNames, idIndices, true);
    if (!updateContributingSection(TWideString("ID's"), lines, idNames, missing)) {
        addMessage(messages, "Could not find id section, cancelled.");
        return false;
    }
    TWideStringList groupNames;
    sortedNames(groupNames, groupIndices, false);
    if (!updateContributingSection(TWideString("Groups"), lines, groupNames, missing)) {
        addMessage(messages, "Could not find group section, cancelled.");
        return false;
    }
    if (!lines.saveToFile(path, "\n")) {
        addMessage(messages, "Could not open or write to file.");
        return false;
    }
    addMessage(messages, strFormat("Success (%i id's and %i groups).", idNames.count(), groupNames.count()));
    if (missing > 0) {
        addMessage(messages, strFormat("There are %i items without a description, please add those manually before "
                                       "submitting to the repository.",
                                       missing));
    }
    return true;
}
