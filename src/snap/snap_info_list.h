#pragma once
// TSnapInfoList: the snap information gathered for a sub-file with its render
// mesh; one record per snap point the matching can use.
#include "base/grow_array.h"

class TSnapInfo;

class TSnapInfoList {
public:
    TSnapInfoList() = default;
    TSnapInfoList(const TSnapInfoList&) = delete;
    TSnapInfoList& operator=(const TSnapInfoList&) = delete;
    ~TSnapInfoList();

    // Empties the list, deleting every item first when asked.
    void clear(bool deleteItems);

    TGrowArray<TSnapInfo*> items;
    bool ownsItems = true;
};
