#pragma once
// TAuthorPropsDlg: the page of an "Author:" line: the full name ("author"),
// the user name ("user") and whether it is an LDraw.org account ("ldraw"),
// with "Set def user" and "Use def user" ("setDef", "useDef"), which store the
// page's person as the user's default or fill the page from it.
#include "app/dialogs/items/line_props_dlg.h"

class TLDAuthorMetaLine;

class TAuthorPropsDlg : public TLinePropsDlg {
public:
    TAuthorPropsDlg(wxWindow* parent, TLDAuthorMetaLine* author, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void onSetDefAuthor(wxCommandEvent& event);
    void onUseDefAuthor(wxCommandEvent& event);

    wxTextCtrl* authorText = nullptr;
    wxTextCtrl* userText = nullptr;
    wxCheckBox* ldrawCheck = nullptr;
};
