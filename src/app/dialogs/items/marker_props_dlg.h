#pragma once
// TMarkerPropsDlg: "Marker/ selection properties", the dialog of a main
// selected marker: its name, whether it is temporary (never saved) or static
// (saved with the file), and its absolute placement; the rest of the
// selection moves with it. "Accept" hands everything to the session as one
// undo step.
#include "app/dialogs/items/item_props_dlg.h"

struct TItemPropsRecord;
class wxRadioButton;
class wxTextCtrl;

class TMarkerPropsDlg : public TItemPropsDlg {
public:
    // Builds, loads and runs the dialog on the record; true when accepted.
    static bool execute(wxWindow* parent, TItemPropsRecord& record);

    explicit TMarkerPropsDlg(wxWindow* parent);
    void loadValues(TItemPropsRecord& record);

private:
    bool accept() override;

    wxTextCtrl* nameCtrl = nullptr;
    wxRadioButton* tempRadio = nullptr;
    wxRadioButton* staticRadio = nullptr;
    TItemPropsRecord* record = nullptr;
};
