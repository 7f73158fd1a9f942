#pragma once
// TLDSearchPathList: the configured search paths in search order, owned.
#include "base/owning_array.h"
#include "library/ld_search_path.h"

class TLDSearchPathList : public TOwningArray<TLDSearchPath> {
public:
    TLDSearchPathList() = default;
    TLDSearchPathList(const TLDSearchPathList&) = delete;
    TLDSearchPathList& operator=(const TLDSearchPathList&) = delete;

    // Replaces the entries by copies of the other list's.
    void assign(const TLDSearchPathList& other);

    // No other entry (skipIndex left out) of the same kind has the entry's path.
    bool isUniqueOfKind(const TLDSearchPath& entry, bool ignoreCase, int skipIndex) const;
    // No other entry, of any kind, has the path.
    bool isUniquePath(const TWideString& path, bool ignoreCase, int skipIndex) const;
    // The first other entry whose path begins the entry's path or, when that
    // entry is a folder, lies inside it; other (may be null) gets its path.
    bool findOverlap(const TLDSearchPath& entry, bool ignoreCase, TWideString* other, int skipIndex) const;
    // As findOverlap; false at once for no entry or a zipped one.
    bool overlapsAny(const TLDSearchPath* entry, bool ignoreCase, TWideString* other, int skipIndex) const;
    // The first entry in order that holds the name (in/out as containsFile).
    TLDSearchPath* findContaining(TWideString& name) const;
};
