#pragma once
// TSelCenterDlg: the modal "Selection center" dialog: whether the selection
// uses a custom centre, whether it is static, and where it lies.
class TSelCentreInput;
class wxWindow;

class TSelCenterDlg {
public:
    // Shows the loaded input; true, with the input holding the dialog's
    // state as accepted, when closed with "Accept". A scripted answer works
    // it word by word: "custom", "nocustom", "static", "nostatic", "grid",
    // "main", the "Use ..." offers "useSelection", "useOrigin",
    // "useCentre"; anything else is typed into the next field.
    static bool execute(wxWindow* parent, TSelCentreInput& input);
};
