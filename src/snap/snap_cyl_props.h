#pragma once
// TSnapCylProps: the edited values of a SNAP_CYL meta, its sections as the
// text of the "secs" key.
#include "snap/snap_grid.h"
#include "snap/snap_scalable_props.h"

class TSnapCylProps : public TSnapScalableProps {
public:
    // Repairs the grid and every section word (unknown or misplaced shapes
    // become R, sizes not above 0 the default), completes the last section
    // and keeps a repeated shape from scaling.
    void normalize() override;

    int gender = sgMale;   // TSnapGender
    int caps = scOne;      // TSnapCaps
    bool center = false;
    bool slide = false;
    TSnapGrid grid;
    TWideString secs;
};
