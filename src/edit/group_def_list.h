#pragma once
// TGroupDefList: the GROUP_DEF metas of one sub-file's header, in header order.
// The list does not own the lines.
#include <cstdint>

#include "base/grow_array.h"

class TVNKGroupDefMetaLine;

class TGroupDefList : public TGrowArray<TVNKGroupDefMetaLine*> {
public:
    // Index of the definition with the local id, or -1.
    int indexOfLid(int localId) const;
    // Index of the definition with the global id, or -1.
    int indexOfGid(uint64_t globalId) const;
};
