#pragma once
// TSnapNameRegistry: a process-wide list of the names that snap metas give
// their "ID" and "group" keys, each interned with its owner: the library file
// that holds the meta (by its case-folded library name), or none for files
// outside the library. A meta stores the index of its (name, owner) entry;
// entries are never removed, so an index means the same pair for the whole
// run. Metas are read on worker threads, so every access holds the mutex.
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/grow_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TSnapNameRegistry {
public:
    TSnapNameRegistry() = default;
    TSnapNameRegistry(const TSnapNameRegistry&) = delete;
    TSnapNameRegistry& operator=(const TSnapNameRegistry&) = delete;

    // The index of the entry whose text equals the text (A-Z case ignored)
    // and whose owner is the owner (empty: none); a new entry when there is none.
    int intern(const TWideString& text, const TWideString& owner);
    // The entry's text; empty for an index out of range.
    TWideString getText(int index) const;
    // Whether the entries carry the same name (A-Z case ignored), whatever
    // files they come from. Shadow files clear and pair the names that other
    // files use, so the names, not the (name, owner) pairs, decide.
    bool sameName(int index, int other) const;
    // With indices: appends the texts at the indices, in their order (indices
    // out of range are skipped). Without: appends the texts of every entry of
    // the owner (empty: none), in the order they were interned.
    void collectNames(const TWideString& owner, TWideStringList& out, const TGrowArray<int>* indices) const;

private:
    mutable std::mutex mutex;
    TWideStringList names;
    std::vector<std::wstring> owners;   // one per name
    // One per name: the index of the first entry of that name, of any owner.
    std::vector<int> nameKeys;
    std::unordered_map<std::wstring, int> byOwnerAndName;
    std::unordered_map<std::wstring, int> byName;
};

// The registries behind the "ID" and the "group" keys.
extern TSnapNameRegistry snapIdRegistry;
extern TSnapNameRegistry snapGroupRegistry;

class TLDFile;

// The owner under which the metas of the file intern their names: a library
// or template file by its case-folded library name (what its inventory entry
// is known by); none (empty) for every other file and for no file.
TWideString snapNameOwner(const TLDFile* file);

// collectNames of the ID and of the group registry.
void collectSnapIdNames(const TWideString& owner, TWideStringList& out, const TGrowArray<int>* indices);
void collectSnapGroupNames(const TWideString& owner, TWideStringList& out, const TGrowArray<int>* indices);
