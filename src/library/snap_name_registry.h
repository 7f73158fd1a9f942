#pragma once
// TSnapNameRegistry: a process-wide list of the names that snap metas give
// their "ID" and "group" keys. A meta stores the index of its name; entries are
// never removed, so an index means the same (name, owner) pair for the whole
// run. Metas are read on worker threads, so every access holds the mutex.
#include <mutex>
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
    // and whose owner is the owner; a new entry when there is none.
    int intern(const TWideString& text, const void* owner);
    // The entry's text; empty for an index out of range.
    TWideString getText(int index) const;
    // Appends the texts at the indices, in the order of the indices; indices
    // out of range are skipped.
    void getNames(TWideStringList& out, const TGrowArray<int>& indices) const;

private:
    mutable std::mutex mutex;
    TWideStringList names;
    std::vector<const void*> owners;   // one per name
};

// The registries behind the "ID" and the "group" keys.
extern TSnapNameRegistry snapIdRegistry;
extern TSnapNameRegistry snapGroupRegistry;

// getNames of the ID and of the group registry.
void getSnapIdNames(TWideStringList& out, const TGrowArray<int>& indices);
void getSnapGroupNames(TWideStringList& out, const TGrowArray<int>& indices);
