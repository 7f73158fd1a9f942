#pragma once
// TManualMoveDlg: the modal "Manual movement" dialog: the selection's new
// position or a movement vector, typed in grid coordinates.
class TManualMoveInput;
class wxWindow;

class TManualMoveDlg {
public:
    // Shows the loaded input; true, with the input holding the fields as
    // accepted, when closed with "Accept". A scripted answer works it word
    // by word: "position" and "vector" choose the mode, anything else is
    // typed into the next field.
    static bool execute(wxWindow* parent, TManualMoveInput& input);
};
