#pragma once
// TFormDlg: the options dialog of a TDlgForm: one labelled control a field
// (text entry, several-line entry, check box or choice, each window named
// after its field's key) and the buttons "OK" and "Cancel".
class wxWindow;
struct TDlgForm;

class TFormDlg {
public:
    // True when closed with OK; only then do the fields get the values shown.
    // With scripted answers the answer "dialog accept|discard" under the
    // form's name decides and the values stay as they are.
    static bool execute(wxWindow* parent, TDlgForm& form);
};
