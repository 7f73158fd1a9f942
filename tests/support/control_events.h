#pragma once
// Working a dialog's controls from a test as a user's click does: the control
// changes, and its own event runs the dialog's handler.
#include <wx/button.h>
#include <wx/radiobut.h>

namespace vornik::test {

inline void click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

inline void choose(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
}

}  // namespace vornik::test
