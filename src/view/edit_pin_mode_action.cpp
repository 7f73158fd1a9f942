#include "view/edit_pin_mode_action.h"

#include "app/shell/hot_key.h"
#include "view/edit_view.h"
#include "view/view_action_target.h"

namespace {

const char* const pinModeNames[editPinModeActionCount] = {"editWin_editPinModeRot", "editWin_editPinModeMov",
                                                   "editWin_editPinModeCenMov"};
const char* const pinModeKeys[editPinModeActionCount] = {"R", "M", ""};
const char* const pinModeCaptions[editPinModeActionCount] = {"Rotate", "Move", "Center move"};
const char* const pinModeHints[editPinModeActionCount] = {"Set editing pin in rotate mode", "Set editing pin in move mode",
                                                   "Set editing pin in selection center move mode"};

}  // namespace

void TEditPinModeAction::getName(TWideString& out) const { out = TWideString(pinModeNames[index]); }
int TEditPinModeAction::getDefHotKey() const { return *pinModeKeys[index] ? str2HotKey(TWideString(pinModeKeys[index])) : noHotKey; }
void TEditPinModeAction::getCaption(TWideString& out) const { out = TWideString(pinModeCaptions[index]); }
void TEditPinModeAction::getHint(TWideString& out) const { out = TWideString(pinModeHints[index]); }
void TEditPinModeAction::getCategory(TWideString& out) const { out = TWideString("Keyboard state"); }

bool TEditPinModeAction::isEnabled() const
{
    view = currentEditView();
    return view != nullptr;
}

bool TEditPinModeAction::execute(int) { return view && view->setKbEditMode(index); }
