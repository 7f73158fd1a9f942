/*
 * Holds the stored names of the enumeration values: the strings must keep the enumerators' order,
 * and a value added without its string would leave a null pointer in its table.
 */
#include "bins/part_bin_vocabulary.h"

// Index 0 keeps the spelling that group files have always carried.
const char* const partBinGroupKindNames[pbgkCount] = {"unkown",    "sysRoot", "basic",    "filter",
                                                      "dirList",   "catList", "favorites", "history",
                                                      "overview",  "tools",   "search"};
const char* const partBinSortKeyNames[pbskCount] = {"none", "name", "description", "id", "timeStamp"};
const char* const partBinSourceInvNames[pbsiCount] = {"parts", "templates"};
