#pragma once
// TSnapClpProps: the edited values of a SNAP_CLP meta.
#include "snap/snap_scalable_props.h"

class TSnapClpProps : public TSnapScalableProps {
public:
    // A radius or length not above 0 becomes the default.
    void normalize() override;

    double radius = 6;
    double length = 8;
    bool center = false;
    bool slide = true;
};
