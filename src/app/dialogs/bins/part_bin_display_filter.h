#pragma once
// TPartBinDisplayFilter: the settings of a part bin display filter: how the
// filter text's words are matched, which texts of an item are searched and
// which kinds of parts are shown at all. A plain value; the filter text is
// not part of it. The environment keeps the program-wide default one.
#include "base/wide_string.h"

class TIniFile;
class TIniKeyList;

// How the filter text is matched (key "kind").
enum TPartBinMatchKind : int {
    pbmkOr = 0,        // any word
    pbmkAnd = 1,       // every word
    pbmkPartial = 2,   // the whole text anywhere
    pbmkExact = 3,     // the whole text at the start
    pbmkCount
};

// The seven inclusion switches, in record order (also the overrides' order).
enum TPartBinInclusion : int {
    pbinOff = 0,
    pbinUnOff,
    pbinTempl,
    pbinAlias,
    pbinShortCuts,
    pbinCol,
    pbinHid,
    pbinCount
};

extern const char* const partBinMatchKindNames[pbmkCount];
extern const char* const partBinInclusionKeys[pbinCount];
// The main.cfg group of the default record.
extern const char* const partBinDisplayFilterGroup;

class TPartBinDisplayFilter {
public:
    // The fields' initial values are the defaults.
    void setDefaults();
    // Every key is read with the field's value as default; older files'
    // "srcKind" replaces the four test switches.
    void configIO(TIniKeyList& keys, bool load);
    // configIO over the group "partBinDisplayFilterState" of main.cfg.
    void stateIO(TIniFile& store, bool load);
    void setTests(bool name, bool description, bool keywords, bool updateTag);
    void setInclusions(bool off, bool unOff, bool templ, bool alias, bool shortCuts, bool col, bool hid);
    bool& inclusion(int which);
    bool inclusion(int which) const;

    bool operator==(const TPartBinDisplayFilter&) const = default;

    int kind = pbmkAnd;
    bool testName = true;
    bool testDescription = true;
    bool testKeywords = false;
    bool testUpdateTag = false;
    bool inclOff = true;
    bool inclUnOff = true;
    bool inclTempl = true;
    bool inclAlias = false;
    bool inclShortCuts = true;
    bool inclCol = false;
    bool inclHid = false;

private:
    void readSourceKind(TIniKeyList& keys);
};
