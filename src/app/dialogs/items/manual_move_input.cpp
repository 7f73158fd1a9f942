/*
 * Converts the dialog's three text fields between an absolute position and an offset from selPos
 * as the mode changes.
 */
#include "app/dialogs/items/manual_move_input.h"

void TManualMoveInput::load(const TVec3d& position, int fieldDecimals)
{
    selPos = position;
    decimals = fieldDecimals;
    newPosition = true;
    writeVectorFields(fields, selPos, decimals);
}

void TManualMoveInput::setNewPosition(bool on)
{
    if (on == newPosition) return;
    newPosition = on;
    const TVec3d shown = readVectorFields(fields);
    // With selPos 10 0 0, a shown position 15 0 0 becomes the vector 5 0 0.
    writeVectorFields(fields, on ? shown + selPos : shown - selPos, decimals);
}

TVec3d TManualMoveInput::movement() const
{
    const TVec3d shown = readVectorFields(fields);
    return newPosition ? shown - selPos : shown;
}
