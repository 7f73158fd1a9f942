#pragma once
// TSnapGenProps: the edited values of a SNAP_GEN meta, the numbers of its
// bounding volume as text (without the kind word).
#include "snap/snap_scalable_props.h"

class TSnapGenProps : public TSnapScalableProps {
public:
    // Gives the numbers the count the kind needs, sizes not above 0 the
    // default, and drops a scale kind the volume does not allow.
    void normalize() override;

    int gender = sgMale;          // TSnapGender
    int boundKind = sbkSphere;    // TSnapBoundKind
    int match = smShape;          // TSnapMatchKind
    int placementKind = spAbs;    // TSnapPlacementKind
    TWideString boundNumbers;
};
