#pragma once
// TMirrorInfoPropsDlg: the page of the MIRROR_INFO meta: the base flip axis
// ("baseFlip"), how the counterpart is found ("counterpartKind": self, auto,
// static) and its name ("counterpart"), the mirror centre ("center", "x y z"),
// the orientation correction ("orientation", nine values) and "inheritable",
// with "Reset ori" ("resetOri"). A name makes the counterpart static and a
// static one without a name is the part itself. A centre or orientation that
// is not three or nine numbers is refused.
#include "app/dialogs/items/line_props_dlg.h"

class TVNKMirrorInfoMetaLine;

class TMirrorInfoPropsDlg : public TLinePropsDlg {
public:
    TMirrorInfoPropsDlg(wxWindow* parent, TVNKMirrorInfoMetaLine* mirror, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void onResetMirrorOri(wxCommandEvent& event);

    wxChoice* baseFlipChoice = nullptr;
    wxChoice* counterpartKindChoice = nullptr;
    wxTextCtrl* counterpartText = nullptr;
    wxTextCtrl* centerText = nullptr;
    wxTextCtrl* orientationText = nullptr;
    wxCheckBox* inheritableCheck = nullptr;
};
