#pragma once
// TMissingDepsList: the sub-files of a model that use missing files, each with
// the missing sub-files it uses, both in the order found and without repeats.
// The missing dependencies report reads it.
#include "base/grow_array.h"
#include "base/owning_array.h"

class TLDSubFile;

class TMissingDepsList {
public:
    struct TEntry {
        TLDSubFile* user;
        TGrowArray<TLDSubFile*> missing;
    };

    TMissingDepsList() = default;
    TMissingDepsList(const TMissingDepsList&) = delete;
    TMissingDepsList& operator=(const TMissingDepsList&) = delete;

    // Records that user uses the missing sub-file; true when the pair is new.
    // A null missing sub-file adds nothing.
    bool add(TLDSubFile* user, TLDSubFile* missing);
    // The entry of the user; null when it uses nothing missing.
    const TEntry* find(const TLDSubFile* user) const;
    int count() const { return entries.count; }
    const TEntry& operator[](int i) const { return *entries[i]; }

private:
    TOwningArray<TEntry> entries;
};
