#pragma once
// TManualMoveInput: what the "Manual movement" dialog shows and the user
// typed: three fields holding either the selection's new position or a
// movement vector, both in the coordinates of the session's editing grid.
// The session fills it before the dialog runs and turns the accepted fields
// into a movement afterwards.

#include "app/dialogs/kit/dialog_field_text.h"

class TManualMoveInput {
public:
    // The selection's position in grid coordinates (zero when it gives none)
    // shown as the new position with the sub-file's decimals.
    void load(const TVec3d& position, int fieldDecimals);
    // Switching the mode converts the fields so that they keep describing
    // the same target.
    void setNewPosition(bool on);
    // The accepted movement in grid coordinates.
    TVec3d movement() const;

    TVec3d selPos;
    int decimals = 0;
    bool newPosition = true;
    TVectorFields fields;
};
