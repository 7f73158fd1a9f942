#pragma once
// TManualRotationDlg: the modal "Manual rotation " dialog: one page per
// rotation method, a page of advanced options for the rotation centre, and
// whether the rotation discards the main item's orientation first.
class TManualRotationInput;
class wxWindow;

class TManualRotationDlg {
public:
    // Shows the loaded input; true, with the input holding the dialog's
    // state as accepted, when closed with "Accept". A scripted answer works
    // it word by word: "plane", "rpy", "vector", "matrix" and "advanced"
    // turn to a page, "override", "nooverride", "model", "main", "absolute"
    // and "noabsolute" set the options; anything else is typed into the
    // next field of the page shown.
    static bool execute(wxWindow* parent, TManualRotationInput& input);
};
