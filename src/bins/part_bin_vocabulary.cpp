#include "bins/part_bin_vocabulary.h"

const char* const partBinFilterMatchNames[pbfmCount] = {"or", "and", "partial", "exact"};
const char* const partBinFilterSourceNames[pbfsCount] = {"name", "description", "nameOrDescription"};
// Index 0 keeps the spelling that group files have always carried.
const char* const partBinGroupKindNames[pbgkCount] = {"unkown",    "sysRoot", "basic",    "filter",
                                                      "dirList",   "catList", "favorites", "history",
                                                      "overview",  "tools",   "search"};
const char* const partBinSortKeyNames[pbskCount] = {"none", "name", "description", "id", "timeStamp"};
const char* const partBinRuleTypeNames[pbrtCount] = {"", "include", "exclude", "keep", "static"};
const char* const partBinRuleKindNames[pbrkCount] = {"",        "all",      "partName", "category",
                                                     "description", "keyword", "locKind", "libName",
                                                     "flags",   "bomItemKind", "sesKind", "current"};
const char* const partBinRuleLocKindNames[pbrlCount] = {"", "offLib", "unOffLib", "user", "lib"};
const char* const partBinRuleFlagNames[pbrfCount] = {"", "dirInRef", "shortCut", "alias", "color", "hidden", "donor"};
const char* const partBinBomItemKindNames[pbbkCount] = {"part", "model"};
const char* const partBinCurrentAreaNames[pbcaCount] = {"file", "session", "step"};
const char* const partBinCurrentScopeNames[pbcsCount] = {"top", "fullTree", "bomTree"};
const char* const partBinOverrideNames[pboCount] = {"none", "forceFalse", "forceTrue"};
const char* const partBinSourceInvNames[pbsiCount] = {"parts", "templates"};
