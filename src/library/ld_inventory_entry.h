#pragma once
// TLDInventoryEntry: one library file of the parts inventory, with its
// description and a lower-cased copy of it for lookups that ignore case.
#include "base/wide_string.h"

class TLDDirCache;

// Header states of an entry.
enum TLDInventoryEntryState : int {
    iesPending = 0,   // header (re)load pending
    iesCurrent = 1,   // header loaded
    iesUnseen = 2     // not seen by the revalidation that is running
};

struct TLDInventoryEntry {
    // The header load job, run on a worker thread: reads the header of the
    // file at path and takes its description, or clears it when the file
    // cannot be read. The state is left to the GUI thread.
    void loadHeader();

    TWideString name;               // the name under which the library knows the file
    TWideString description;
    TWideString descriptionLower;   // A-Z lower-cased
    TWideString path;               // full path with "/" separators
    TLDDirCache* dirCache = nullptr;  // the directory node the file was listed in; not owned
    int locationKind = 0;           // the location kind when there is no node
    int state = iesPending;
};
