#pragma once
// TLDZipIndex: the entries of a zip archive's central directory, sorted by
// name ignoring case (A-Z only, as TWideString compares). The names lie in one
// block of UTF-8 text and each entry is a fixed-size record, so building the
// index allocates a handful of times however many entries the archive holds;
// lookups are binary searches over that block.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/wide_string.h"
#include "library/ld_zip_entry.h"

class TLDZipIndex {
public:
    // Indexes the directory's records (in archive order): nameOf(entry, name)
    // gives the record's index name ("/" separators, no trailing "/", UTF-8)
    // in the scratch string name, and may mend the record; a record it
    // answers false for is left out. False when the names outgrow the index
    // (it then holds those before). The records' raw names are not kept.
    template <class NameOf>
    bool build(std::vector<TLDZipEntry>&& entries, NameOf nameOf);

    int count() const { return static_cast<int>(records.size()); }
    std::string_view nameBytes(int index) const;
    // The name as wide text; the caller's to keep.
    TWideString name(int index) const;
    const TLDZipEntry& entry(int index) const { return directory[records[static_cast<size_t>(index)].entry]; }

    // The first index whose name does not sort before key (count() when none).
    int lowerBound(std::string_view key) const;
    // The first index whose name equals key ignoring case, -1 when none.
    int find(std::string_view key) const;
    int find(const TWideString& key) const;
    // The first index at or behind `from` whose name does not start with
    // prefix ignoring case.
    int skipPrefix(int from, std::string_view prefix) const;

    // The UTF-8 form of a name to look up; false when it holds a character
    // beyond Unicode, which no indexed name holds.
    static bool toKey(const TWideString& name, std::string& key);
    // Negative, zero or positive as a sorts before, with or after b.
    static int compareFolded(std::string_view a, std::string_view b);
    static bool startsWithFolded(std::string_view text, std::string_view prefix);

private:
    void start(std::vector<TLDZipEntry>&& entries);
    bool add(uint32_t position, std::string_view name);
    // Orders the entries by name ignoring case, names of the same key in
    // archive order.
    void sort();

    // Small, so that sorting moves little memory.
    struct TRecord {
        uint64_t key = 0;    // eight folded bytes of the name from where sort() has got to
        uint32_t nameOffset = 0;
        uint32_t nameLength = 0;
        uint32_t entry = 0;  // position in directory
        uint32_t rank = 0;   // bytes of the name in key; nine when it goes on
    };
    // Sorts the records whose names agree ignoring case in their first depth
    // bytes; pushes the groups that agree in eight more bytes too.
    struct TGroup {
        size_t first;
        size_t last;
        size_t depth;
    };
    // scratch: room for a group while it is distributed.
    void sortGroup(const TGroup& group, std::vector<TGroup>& pending, std::vector<TRecord>& scratch);
    // Sorts records[first, last) by key and rank, keeping the order of records alike.
    void radixSort(size_t first, size_t last, std::vector<TRecord>& scratch);
    std::vector<TLDZipEntry> directory;
    std::string names;
    std::vector<TRecord> records;
};

template <class NameOf>
bool TLDZipIndex::build(std::vector<TLDZipEntry>&& entries, NameOf nameOf)
{
    start(std::move(entries));
    std::string name;
    bool complete = true;
    for (size_t position = 0; complete && position < directory.size(); position++) {
        if (nameOf(directory[position], name)) complete = add(static_cast<uint32_t>(position), name);
    }
    sort();
    // The names live in `names` now: nothing points into the archive's
    // memory, which its owner may let go once the index is built.
    for (TLDZipEntry& entry : directory) entry.rawName = {};
    return complete;
}
