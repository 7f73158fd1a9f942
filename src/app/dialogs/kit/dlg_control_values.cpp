/*
 * Applies "name=value" words to the controls below a window and makes the dialog react as to a
 * user. setControlValues splits the words and hands them in order to setControlValue, which picks
 * the handling by the control's class. Event handlers run before the next word is applied, so an
 * earlier word can enable the control a later one needs.
 */
#include "app/dialogs/kit/dlg_control_values.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace {

const char* const onText = "1";

// Delivers the control's own change event, as a click would.
void sendChange(wxWindow* control, wxEventType type, bool on)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(on ? 1 : 0);
    // ProcessEvent runs the handlers at once, and an unhandled command event travels up to the
    // parent windows, as after a click.
    control->GetEventHandler()->ProcessEvent(event);
}

}  // namespace

bool setControlValue(wxWindow* root, const std::string& name, const std::string& value)
{
    wxWindow* control = wxWindow::FindWindowByName(wxString::FromUTF8(name), root);
    // A user cannot change a disabled control either.
    if (!control || !control->IsEnabled()) return false;
    if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
        // SetValue sends the text event by itself; the check box and radio button below send none
        // and need sendChange.
        text->SetValue(wxString::FromUTF8(value));
        return true;
    }
    const bool on = value == onText;
    if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
        // A click always changes a box, so a box already in the wanted state gets no event and
        // still counts as set.
        if (box->GetValue() == on) return true;
        box->SetValue(on);
        sendChange(box, wxEVT_CHECKBOX, on);
        return true;
    }
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        // A user cannot switch a radio button off directly, only by choosing another one of its
        // group.
        if (!on) return false;
        radio->SetValue(true);
        sendChange(radio, wxEVT_RADIOBUTTON, true);
        return true;
    }
    return false;
}

bool setControlValues(wxWindow* root, const std::vector<std::string>& words, std::string& problem)
{
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        // Only the first "=" separates, so "title=a=b" sets the control "title" to "a=b". Words
        // applied before a failing one stay applied.
        if (equals == std::string::npos || !setControlValue(root, word.substr(0, equals), word.substr(equals + 1))) {
            problem = word;
            return false;
        }
    }
    return true;
}
