#pragma once
// THintsPropsDlg: the page of the HINTS meta: the fake seam mode ("fakeSeam":
// def, yes, no) and the part bin orientation correction ("binOri", the nine
// LDraw values), with "Reset ori" ("resetOri"), which shows the identity.
// An orientation that is not nine numbers is refused.
#include "app/dialogs/items/line_props_dlg.h"

class TVNKHintsMetaLine;

class THintsPropsDlg : public TLinePropsDlg {
public:
    THintsPropsDlg(wxWindow* parent, TVNKHintsMetaLine* hints, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void onResetBinOri(wxCommandEvent& event);

    wxChoice* fakeSeamChoice = nullptr;
    wxTextCtrl* binOriText = nullptr;
};
