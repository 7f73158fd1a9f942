#pragma once
// TGroupPropsDlg: "Group / selection properties", the dialog of a group the
// selection holds: its name, the grouping layers it is a group on ("1,2,3")
// and the placement of its main item; the whole selection moves with it.
// "Accept" refuses a name another group of the session already has and keeps
// the dialog open; otherwise it hands everything to the session as one undo
// step. The end groups of a flexible part keep their name and layers.
#include "app/dialogs/items/item_props_dlg.h"

struct TItemPropsRecord;
class wxTextCtrl;

class TGroupPropsDlg : public TItemPropsDlg {
public:
    // Builds, loads and runs the dialog on the record; true when accepted.
    static bool execute(wxWindow* parent, TItemPropsRecord& record);

    explicit TGroupPropsDlg(wxWindow* parent);
    void loadValues(TItemPropsRecord& record);

private:
    bool accept() override;

    wxTextCtrl* nameCtrl = nullptr;
    wxTextCtrl* layersCtrl = nullptr;
    TItemPropsRecord* record = nullptr;
};
