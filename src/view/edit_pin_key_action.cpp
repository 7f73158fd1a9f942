/*
 * Supplies the identity, default key and behaviour of hotkey actions that rotate or move the
 * selection, or move its centre, in an edit view. An action is a pair of numbers: mode picks the
 * name prefix and default key row, while index picks the suffix, hint, category and operation.
 * Mode plays no part in execution, so the same index does the same work in each mode. isEnabled
 * stores the current view, and execute then works on that stored view.
 */
#include "view/edit_pin_key_action.h"

#include "app/shell/hot_key.h"
#include "edit/edit_manager_session.h"
#include "view/edit_view.h"
#include "view/view_action_target.h"

namespace {

const char* const pinKeyPrefixes[editPinKeyModeCount] = {"editWinPinRot_", "editWinPinMov_", "editWinPinCen_"};
// The order is shared with the hints and default key columns, and execute does arithmetic on it:
// positive comes before negative in each pair, and pairs run horizontal, vertical, dead or X, Y,
// Z. Reordering one table alone would mismatch names, hints and keys.
const char* const pinKeySuffixes[editPinKeyActionCount] = {
    "rotPos", "rotNeg", "movHorPos", "movHorNeg", "movVerPos", "movVerNeg", "movDeadPos",
    "movDeadNeg", "cenHorPos", "cenHorNeg", "cenVerPos", "cenVerNeg", "cenDeadPos", "cenDeadNeg"};
const char* const pinKeyHints[editPinKeyActionCount] = {
    "Positive rotation on current plane.",
    "Negative rotation on current plane.",
    "Positive movement on the current horizontal plane axis.",
    "Negative movement on the current horizontal plane axis.",
    "Positive movement on the current vertical plane axis.",
    "Negative movement on the current vertical plane axis.",
    "Positive movement on the current dead plane axis.",
    "Negative movement on the current dead plane axis.",
    "Positive selection centre movement on the X-axis.",
    "Negative selection centre movement on the X-axis.",
    "Positive selection centre movement on the Y-axis.",
    "Negative selection centre movement on the Y-axis.",
    "Positive selection centre movement on the Z-axis.",
    "Negative selection centre movement on the Z-axis.",
};
// The default keys per mode; empty: none.
const char* const pinKeyDefaults[editPinKeyModeCount][editPinKeyActionCount] = {
    {"RIGHT", "LEFT", "CTRL+RIGHT", "CTRL+LEFT", "CTRL+UP", "CTRL+DOWN", "", "", "", "", "", "", "", ""},
    {"CTRL+RIGHT", "CTRL+LEFT", "RIGHT", "LEFT", "UP", "DOWN", "", "", "", "", "", "", "", ""},
    {"", "", "CTRL+RIGHT", "CTRL+LEFT", "CTRL+UP", "CTRL+DOWN", "", "", "RIGHT", "LEFT", "UP", "DOWN", "", ""},
};

constexpr int rotateCommands = 2;
constexpr int firstMove = 2;
constexpr int firstCentreMove = 8;
constexpr int movesPerKind = 6;

}  // namespace

void TEditPinKeyAction::getName(TWideString& out) const
{
    // Mode 1 with index 2 gives "editWinPinMov_movHorPos".
    out = TWideString(pinKeyPrefixes[mode]);
    out += TWideString(pinKeySuffixes[index]);
}

int TEditPinKeyAction::getDefHotKey() const
{
    const char* key = pinKeyDefaults[mode][index];
    return *key ? str2HotKey(TWideString(key)) : noHotKey;
}

void TEditPinKeyAction::getCaption(TWideString& out) const { out = TWideString("?"); }
void TEditPinKeyAction::getHint(TWideString& out) const { out = TWideString(pinKeyHints[index]); }

void TEditPinKeyAction::getCategory(TWideString& out) const
{
    // Indices 0 and 1 are rotation, 2 to 7 movement, and 8 to 13 centre.
    out = TWideString(index < rotateCommands ? "Rotation" : index < firstCentreMove ? "Movement" : "Center");
}

bool TEditPinKeyAction::isEnabled() const
{
    view = currentEditView();
    return view != nullptr;
}

bool TEditPinKeyAction::execute(int)
{
    if (!view || !view->session || !view->session->hasSelection()) return false;
    if (index < rotateCommands) return view->keyRotateSel(index == 0 ? 1 : -1);
    // Folds both move groups onto 0 to 5, where half the value is the axis and an odd value means
    // negative. Index 11 gives (11 - 2) % 6 = 3, so axis 1, negative.
    const int move = (index - firstMove) % movesPerKind;
    int counts[3] = {0, 0, 0};
    // The arrows follow the screen when the edit manager's setting asks.
    if (!view->keyMoveDir(move / 2, move % 2 == 1, false, counts)) return false;
    return index >= firstCentreMove ? view->keyMoveCentre(counts) : view->keyMoveSel(counts);
}
