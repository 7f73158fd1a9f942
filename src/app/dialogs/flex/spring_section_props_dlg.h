#pragma once
// TSpringSectionPropsDlg ("Spring section properties"): the dialog of a main
// selected SPRING_SECTION: its number of windings and its share of the
// spring's length (0 winds it tightly). A section has no placement, so the
// dialog has no placement panel. "Accept" hands both values back as one undo
// step; nothing changes while it is open. Scripted answers name the fields
// "windingCnt" and "proportion".
#include "app/dialogs/flex/spring_props_dlg_records.h"
#include "app/dialogs/items/item_props_dlg.h"

class wxTextCtrl;

class TSpringSectionPropsDlg : public TItemPropsDlg {
public:
    // Builds, loads and runs the dialog on the record; true when accepted.
    static bool execute(wxWindow* parent, TSpringSectionDlgRecord& record);

    explicit TSpringSectionPropsDlg(wxWindow* parent);
    void loadData(TSpringSectionDlgRecord& record);

private:
    bool accept() override;

    wxTextCtrl* windingsCtrl = nullptr;
    wxTextCtrl* proportionCtrl = nullptr;
    TSpringSectionDlgRecord* record = nullptr;
};
