/*
 * Keeps the field texts and turns them into a movement relative to selPos; load comes first, as it
 * sets selPos and decimals.
 */
#include "app/manual_move_input.h"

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
    // With selPos x at 10, a position of 15 becomes a vector of 5, and switching back gives 15.
    writeVectorFields(fields, on ? shown + selPos : shown - selPos, decimals);
}

TVec3d TManualMoveInput::movement() const
{
    const TVec3d shown = readVectorFields(fields);
    return newPosition ? shown - selPos : shown;
}

void TManualMoveInput::applyScripted(const std::string& value)
{
    size_t next = 0;
    for (const std::string& word : scriptedWords(value)) {
        if (word == "position" || word == "vector") {
            // A mode word converts the fields as they stand, so numbers after it are read in the
            // new mode.
            setNewPosition(word == "position");
        } else if (next < fields.size()) {
            fields[next++] = TWideString(word, true);
        }
    }
}
