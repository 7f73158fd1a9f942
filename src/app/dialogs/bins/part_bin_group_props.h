#pragma once
// TPartBinGroupProps: the properties of a part bin group that the group
// options dialog edits, in the terms of the group's file. A fresh record has
// empty texts and rules and every number, switch and override 0.
#include "app/dialogs/bins/part_bin_display_filter_overrides.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

struct TPartBinGroupProps {
    TWideString caption;
    TWideString description;
    TWideString picture;
    TWideString mascot;
    int sortOn = 0;               // a sort key of the group files ("none", "name", ...)
    bool sortDesc = false;
    bool sortCaseInSens = false;
    int id = 0;
    int sourceInv = 0;            // 0 the parts, 1 the templates inventory
    TWideStringList rules;        // one rule line each
    TPartBinDisplayFilterOverrides overrides;
};
