#pragma once
// TLDLineList: the lines of one file in file order, owned by the list.
//
// Lines made by a loader have their storage in the loader's arena (see
// TLineArena) and hand it back there when deleted, so the list deletes every
// line the same way. Taking lines out of the list (removeAt, clear and the
// other edits of the array) hands them to the caller: editing keeps removed
// lines in its undo steps, which delete them in turn.
#include "base/grow_array.h"

class TLDLine;

class TLDLineList : public TGrowArray<TLDLine*> {
public:
    TLDLineList() = default;
    TLDLineList(const TLDLineList&) = delete;
    TLDLineList& operator=(const TLDLineList&) = delete;
    // Deletes the lines still listed.
    ~TLDLineList() override { deleteAll(); }

    // Deletes every listed line; the list is left empty.
    void deleteAll();
};
