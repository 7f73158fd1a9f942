#pragma once
// THistoryPropsDlg: the page of a !HISTORY line: "date", "user", whether the
// user is an LDraw.org account ("ldraw") and the "comment", committed as
// typed, with "Set def user" and "Use def user" ("setDef", "useDef") for the
// user's default user name.
#include "app/dialogs/items/line_props_dlg.h"

class TLDHistoryMetaLine;

class THistoryPropsDlg : public TLinePropsDlg {
public:
    THistoryPropsDlg(wxWindow* parent, TLDHistoryMetaLine* history, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void onSetDefHistoryUser(wxCommandEvent& event);
    void onUseDefHistoryUser(wxCommandEvent& event);

    wxTextCtrl* dateText = nullptr;
    wxTextCtrl* userText = nullptr;
    wxTextCtrl* commentText = nullptr;
    wxCheckBox* ldrawCheck = nullptr;
};
