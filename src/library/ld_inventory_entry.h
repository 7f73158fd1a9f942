#pragma once
// TLDInventoryEntry: one library file of the parts inventory, with its
// description and a lower-cased copy of it for lookups that ignore case.
#include "base/wide_string.h"

struct TLDInventoryEntry {
    TWideString name;               // the name under which the library knows the file
    TWideString description;
    TWideString descriptionLower;   // A-Z lower-cased
};
