#pragma once
// One word of a scripted answer to the preference dialogs that list things:
// "name=value" sets the named control as scripted answers do; a button's
// name alone presses it, as a click does.
#include <wx/button.h>
#include <wx/dialog.h>

#include <string>

#include "app/dialogs/kit/scripted_controls.h"

inline bool workScriptedDialogWord(wxDialog& dialog, const std::string& word)
{
    const size_t equals = word.find('=');
    if (equals != std::string::npos) {
        return setScriptedControl(&dialog, word.substr(0, equals), word.substr(equals + 1));
    }
    return pressScripted(dynamic_cast<wxButton*>(wxWindow::FindWindowByName(wxString::FromUTF8(word), &dialog)));
}
