#pragma once
// TLDRefPropsDlg: "Reference / selection properties", the dialog of a main
// selected part reference: the referenced file's name, the colour number
// (shown in hexadecimal for direct colours, switchable by "Hexadecimal") and
// the main line's absolute placement; the rest of the selection moves with
// it. "Accept" hands everything to the session as one undo step.
#include "app/dialogs/items/item_props_dlg.h"

struct TItemPropsRecord;
class wxCheckBox;
class wxTextCtrl;

class TLDRefPropsDlg : public TItemPropsDlg {
public:
    // Builds, loads and runs the dialog on the record; true when accepted.
    static bool execute(wxWindow* parent, TItemPropsRecord& record);

    explicit TLDRefPropsDlg(wxWindow* parent);
    void loadValues(TItemPropsRecord& record);
    // Moves the colour code between the variable and the colour field, in
    // the base the field was last written in.
    void colorIO(unsigned& code, bool fromControl);

private:
    bool accept() override;
    void onHexToggle(wxCommandEvent& event);

    wxTextCtrl* nameCtrl = nullptr;
    wxTextCtrl* colorCtrl = nullptr;
    wxCheckBox* hexCheck = nullptr;
    TItemPropsRecord* record = nullptr;
    bool hexShown = false;
};
