#pragma once
// TLDInventory: the parts or the templates inventory, one entry per file,
// sorted by path. It is kept in a plain-text cache file between runs; at
// start-up the cache is read, checked against the current listing, and only
// the headers of new or changed files are loaded again on the worker threads.
#include <cstdint>
#include <vector>

#include "base/wide_string.h"
#include "base/wide_string_list.h"

struct TLDInventoryEntry;

// The library manager's two inventories, by their index.
enum TLDInventoryIndex : int { liiParts = 0, liiTemplates = 1 };

class TLDInventory {
public:
    // Empty, lastHeaderLoad the current time.
    TLDInventory();
    TLDInventory(const TLDInventory&) = delete;
    TLDInventory& operator=(const TLDInventory&) = delete;
    ~TLDInventory();

    int count() const { return entries.count(); }
    TLDInventoryEntry* getEntry(int index) const;
    // Deletes every entry.
    void clear();

    // Reads the cache file (GUI thread). No file at the path: true, nothing
    // changes. Otherwise the entries are replaced by the file's; false, with
    // the inventory left empty, when it cannot be read or has another version.
    bool readCacheFile(const TWideString& path);
    // Drops the queued header loads, then writes every entry; with
    // clearChanged a successful write clears changed.
    bool writeCacheFile(const TWideString& path, bool clearChanged);
    // Validates the entries against a listing (names with their directory
    // nodes as objects; for templates temporary nodes that are deleted here):
    // new and stale files are appended to stale, for a header load, files no
    // longer listed are removed. True when none is stale. Touches no other
    // object of the library, so it may run on a worker for an inventory that
    // no other thread sees yet.
    bool revalidate(TWideStringList& files, bool isTemplates, std::vector<TLDInventoryEntry*>& stale);
    // Takes over the entries and the state of an inventory validated apart;
    // this one's entries are deleted, the other is left empty.
    void takeOver(TLDInventory& validated);
    // The end of a header batch: a changed inventory takes the current time
    // as lastHeaderLoad; loading is cleared.
    void finishHeaderBatch();

    // The first entry, in list order, whose name equals the text, exactly or
    // ignoring case; null when none.
    TLDInventoryEntry* findByName(const TWideString& text, bool ignoreCase) const;
    // The same on the description.
    TLDInventoryEntry* findByDescription(const TWideString& text, bool ignoreCase) const;
    // Appends each non-empty category (keyword) that list does not hold yet,
    // and its lower-cased copy to lowerList when given; clear empties both first.
    void collectCategories(TWideStringList& list, TWideStringList* lowerList, bool clear) const;
    void collectKeywords(TWideStringList& list, TWideStringList* lowerList, bool clear) const;

    bool changed = false;   // the entries differ from the cache file
    bool loading = false;   // header loads of this inventory are under way
    // Sorted by path (case-sensitive); each item's object is its owned entry.
    TWideStringList entries{true, true, false};
    int64_t lastHeaderLoad;  // seconds since the epoch

private:
    // The index of the entry of the path, -1 when none; hint is where it
    // probably stands.
    int findKey(const TWideString& key, int hint) const;
    // Adds an entry under its path.
    void addEntry(TLDInventoryEntry* entry);
    // Whether the path sorts after the last entry.
    bool followsLastEntry(const TWideString& path) const;
    // Adds the entries made by a revalidation at once: one sort instead of an
    // insertion each.
    void addEntries(const TGrowArray<TLDInventoryEntry*>& added);
    // Deletes the entries still unseen by the revalidation; true when any was.
    bool sweepUnseen();
};
