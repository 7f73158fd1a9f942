#pragma once
// TLDInventoryEntry: one file of the parts or templates inventory, with what
// its header says (description, category, file type, keywords and a few
// flags), as written. The part bin lower-cases the texts its rules match in
// its own copy.
// The entry is kept in a cache file between runs; its modification time tells
// whether the header has to be read again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TLDDirCache;
class TLDInventory;
class TLDSubFile;

// Header states of an entry.
enum TLDInventoryEntryState : int {
    iesPending = 0,   // header (re)load pending
    iesCurrent = 1,   // header loaded
    iesUnseen = 2     // not seen by the revalidation that is running
};

// The location kind of an entry that has none (no directory node and no kind).
constexpr int noLocationKind = 9;

struct TLDInventoryEntry {
    TLDInventoryEntry() = default;
    explicit TLDInventoryEntry(TLDInventory* owner) : inventory(owner) {}
    TLDInventoryEntry(const TLDInventoryEntry&) = delete;
    TLDInventoryEntry& operator=(const TLDInventoryEntry&) = delete;

    // Fills the header fields from a loaded main sub-file, or clears them for
    // null; a name left empty becomes the last component of path.
    void setFromSubFile(TLDSubFile* subFile);
    // Empties the name and header texts, sets the kind to none and the flags
    // to false; path, modTime, state and dirCache stay.
    void clearHeaderInfo();
    // The header load job, run on a worker thread: reads the header of the file
    // at path into a temporary header-only file and takes its information, or
    // clears it when the file cannot be read. The state is left to the GUI thread.
    void loadHeader();

    // The kind of the directory node when there is one, else locationKind.
    int getKind() const;
    // The modification time the entry is compared with: the archive's for an
    // entry of a zipped location (the whole archive goes stale together),
    // else the file's on disk (0 when it cannot be read).
    void getCurrentModTime(int64_t& out) const;
    // True (state current) when the recorded time equals the current one;
    // otherwise the current time is recorded, the state becomes pending and
    // the answer is false. Any difference counts, an older time too.
    bool checkUpToDate();

    // One entry of the cache file, whose lines are UTF-8 text (a cache holds
    // a quarter million of them; only the fields are decoded). readFromLines
    // reads from lines[pos] on, moving pos past the entry (a line beyond the
    // end reads as empty and does not move it); writeToLines appends the
    // entry's lines to text, each ended by "\n".
    void readFromLines(const std::vector<std::string_view>& lines, int& pos);
    void writeToLines(std::string& text) const;

    TLDInventory* inventory = nullptr;   // owner, not owned
    int state = iesPending;
    TWideString path;               // full path with "/" separators
    int64_t modTime = 0;
    TWideString name;               // relative to the location root, "\" separators
    TWideString description;
    TWideString category;
    TWideString fileType;
    TWideStringList keywords;
    TLDDirCache* dirCache = nullptr;  // root node of the location holding the file; not owned
    int locationKind = noLocationKind;  // used when there is no dirCache
    bool hasOtherLines = false;
    bool isAlias = false;
    bool isShortcut = false;
    bool isPhysicalColour = false;
    bool isHidden = false;
};
