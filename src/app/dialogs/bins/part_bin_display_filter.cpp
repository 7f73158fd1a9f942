/*
 * Holds the filter record's text form: the key and value names, and the one routine that both
 * loads and stores them. configIO walks the fields, reaching the seven inclusion switches by index
 * through inclusion(), and on load finishes with the key that older files used. stateIO is the
 * same walk over one fixed group of an ini file.
 */
#include "app/dialogs/bins/part_bin_display_filter.h"

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"

// Indexed by TPartBinMatchKind; these words stand for the kinds in the ini keys, so the order must
// follow the enum.
const char* const partBinMatchKindNames[pbmkCount] = {"or", "and", "partial", "exact"};
// Indexed by TPartBinInclusion. The group overrides use the same keys, so renaming one changes
// both formats.
const char* const partBinInclusionKeys[pbinCount] = {"inclOff",       "inclUnOff", "inclTempl", "inclAlias",
                                                     "inclShortCuts", "inclCol",   "inclHid"};
const char* const partBinDisplayFilterGroup = "partBinDisplayFilterState";

namespace {

// The texts an older file searched (key "srcKind").
enum TSourceKind : int { skName = 0, skDescription, skNameOrDescription, skCount };
const char* const sourceKindNames[skCount] = {"name", "description", "nameOrDescription"};
constexpr char sourceKindKey[] = "srcKind";

}  // namespace

void TPartBinDisplayFilter::setDefaults() { *this = TPartBinDisplayFilter(); }

// Gives the switch itself, so callers can loop over the fields and write them; which must be from
// 0 to pbinCount - 1.
bool& TPartBinDisplayFilter::inclusion(int which)
{
    // Same order as TPartBinInclusion: inclusion(pbinCol), index 5, is inclCol.
    bool* const switches[pbinCount] = {&inclOff, &inclUnOff, &inclTempl, &inclAlias,
                                       &inclShortCuts, &inclCol, &inclHid};
    return *switches[which];
}

bool TPartBinDisplayFilter::inclusion(int which) const
{
    // The cast picks the other overload, which shares its table; the switch is only read here.
    return const_cast<TPartBinDisplayFilter*>(this)->inclusion(which);
}

void TPartBinDisplayFilter::configIO(TIniKeyList& keys, bool load)
{
    // The current kind is the default, so an unknown name leaves it as it was.
    keys.enumIO(load, TWideString("kind"), kind, partBinMatchKindNames, pbmkCount, kind);
    keys.boolIO(load, TWideString("testName"), testName, testName);
    keys.boolIO(load, TWideString("testDescription"), testDescription, testDescription);
    keys.boolIO(load, TWideString("testKeywords"), testKeywords, testKeywords);
    keys.boolIO(load, TWideString("testUpdateTag"), testUpdateTag, testUpdateTag);
    for (int which = 0; which < pbinCount; which++) {
        bool& value = inclusion(which);
        // The field is both target and default, so a missing key keeps what the record held
        // before.
        keys.boolIO(load, TWideString(partBinInclusionKeys[which]), value, value);
    }
    // Comes after the four test keys because it overwrites what they loaded. Storing does not
    // write the old key.
    if (load) readSourceKind(keys);
}

void TPartBinDisplayFilter::readSourceKind(TIniKeyList& keys)
{
    // Without the old key the test switches stay as just loaded.
    if (keys.keys.indexOf(TWideString(sourceKindKey)) < 0) return;
    int source = skDescription;
    keys.enumIO(true, TWideString(sourceKindKey), source, sourceKindNames, skCount, skDescription);
    // For example "nameOrDescription" turns on name and description and turns off keywords and
    // update tag; an unknown word counts as "description".
    setTests(source == skName || source == skNameOrDescription,
             source == skDescription || source == skNameOrDescription, false, false);
}

void TPartBinDisplayFilter::stateIO(TIniFile& store, bool load)
{
    configIO(store.getKeyGroup(TWideString(partBinDisplayFilterGroup))->keys, load);
}

void TPartBinDisplayFilter::setTests(bool name, bool description, bool keywords, bool updateTag)
{
    testName = name;
    testDescription = description;
    testKeywords = keywords;
    testUpdateTag = updateTag;
}

void TPartBinDisplayFilter::setInclusions(bool off, bool unOff, bool templ, bool alias, bool shortCuts, bool col,
                                          bool hid)
{
    inclOff = off;
    inclUnOff = unOff;
    inclTempl = templ;
    inclAlias = alias;
    inclShortCuts = shortCuts;
    inclCol = col;
    inclHid = hid;
}
