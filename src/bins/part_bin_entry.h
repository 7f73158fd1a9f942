#pragma once
// TPartBinEntry: what the part bin's groups read of an inventory entry, in the
// copy the workers of a synchronisation read: the name, description and file
// type the items show, the texts the rules, filters and items match,
// lower-cased once here, and the entry's state, location and flags.
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "library/ld_inventory_entry.h"

class TLDDirCache;

struct TPartBinEntry {
    TPartBinEntry() = default;
    explicit TPartBinEntry(const TLDInventoryEntry& entry);
    TPartBinEntry(const TPartBinEntry&) = delete;
    TPartBinEntry& operator=(const TPartBinEntry&) = delete;

    int state = iesPending;
    TWideString name;
    TWideString nameLower;
    TWideString description;
    TWideString descriptionLower;
    TWideString categoryLower;
    TWideString fileType;
    TWideString fileTypeLower;
    TWideStringList keywordsLower;
    TLDDirCache* dirCache = nullptr;   // not owned
    int kind = noLocationKind;         // the entry's location kind (TLDInventoryEntry::getKind)
    bool isAlias = false;
    bool isShortcut = false;
    bool isPhysicalColour = false;
    bool isHidden = false;
};
