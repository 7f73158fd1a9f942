#pragma once
// TWorkPartList: the distinct parts and line kinds of a set of lines.
#include "base/owning_array.h"
#include "edit/work_part.h"

class TWorkPartList : public TOwningArray<TWorkPart> {
public:
    // -1 when a descriptor already matches the line; otherwise the index of a
    // new descriptor made from it.
    int addUnique(TLDLine* line);
};
