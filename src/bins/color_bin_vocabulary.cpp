#include "bins/color_bin_vocabulary.h"

// "unkown" is the name the group files have always carried for kind 0.
const char* const colorBinGroupKindNames[cbgkCount] = {"unkown", "sysRoot", "menu",     "static",
                                                       "filter", "history", "favorites"};
const char* const colorBinSortKeyNames[cbskCount] = {"none", "number", "timeStamp"};
