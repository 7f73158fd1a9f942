#pragma once
// TSnapFgrProps: the edited values of a SNAP_FGR meta, its finger widths as
// the text of the "seq" key.
#include "snap/snap_scalable_props.h"

class TSnapFgrProps : public TSnapScalableProps {
public:
    // A radius not above 0 becomes the default; widths not above 0 are
    // dropped (none left: the default widths when applied).
    void normalize() override;

    int genderOffset = sgMale;   // TSnapGender of the first finger
    double radius = 6;
    TWideString seq;
    bool center = true;
};
