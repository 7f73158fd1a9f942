/*
 * Binds three text rows, in mode order, to an action whose index is the keyboard edit mode it
 * hands to the view and compares with the view's own.
 */
#include "view/edit_pin_mode_action.h"

#include "view/edit_view.h"

namespace {

const TActionText pinModeTexts[editPinModeActionCount] = {
    {"editWin_editPinModeRot", "Rotate", "R", "Keyboard state", "Set editing pin in rotate mode"},
    {"editWin_editPinModeMov", "Move", "M", "Keyboard state", "Set editing pin in move mode"},
    {"editWin_editPinModeCenMov", "Center move", "", "Keyboard state", "Set editing pin in selection center move mode"},
};

}  // namespace

TEditPinModeAction::TEditPinModeAction(int mode) : TEditViewTableAction(mode, editPinModeActionBase, pinModeTexts) {}

bool TEditPinModeAction::execute(int) { return view && view->setKbEditMode(index); }

// The view is read after isEnabled() has answered true, so the order matters.
bool TEditPinModeAction::isCurrentValue() const { return isEnabled() && view->kbEditMode == index; }
