#pragma once
// TSnapInfoAxial: what the cylinder, clip and finger items share: a shape of
// a length along the item's axis that starts at the origin or is centred on
// it, whose extent, pairing and snapped placement follow from that length
// and the max radius. Hundredths; integer halving truncates towards zero.
#include "snap/snap_info.h"

class TSnapInfoAxial : public TSnapInfo {
public:
    TSnapInfoAxial(int kind, int idIndex, int groupIndex, const TMatrix& placement, bool centred)
        : TSnapInfo(kind, idIndex, groupIndex, placement), centred(centred)
    {
    }

    // X and Z across the max radius, Y from the end to the start, in LDraw units.
    void getBoundingShape(TBoundingBox& box) const override;
    bool matchShape(const TSnapSweepRegion& region, TSnapMatchContext& context,
                    TSnapMatchContext& best) const override;
    bool calcSnapMatrix(TSnapMatchContext& context, TMatrix& result) const override;
    int getStartOffset() const override;
    int getEndOffset() const override;
    int getRefOffset(bool flipped) const override;

    bool centred;
};

// A length or radius times a scale factor, truncated.
inline int snapScaled(int value, double factor) { return static_cast<int>(value * factor); }
