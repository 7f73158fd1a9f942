#pragma once
// TSnapInfo: one snap point gathered from a snap-info meta line under its
// placement: its meta kind, its ID and group names (registry indices, -1 for
// none) and its frame in the sub-file whose snap information holds it.
#include "base/matrix.h"

class TSnapInfo {
public:
    TSnapInfo(int metaId, int idIndex, int groupIndex, const TMatrix& placement)
        : metaId(metaId), idIndex(idIndex), groupIndex(groupIndex), placement(placement)
    {
    }
    virtual ~TSnapInfo() = default;

    int metaId;
    int idIndex;
    int groupIndex;
    TMatrix placement;
};
