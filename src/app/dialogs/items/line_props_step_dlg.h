#pragma once
// TStepPropsDlg: the page of a STEP or ROTSTEP line: the step type and the
// three rotation angles in degrees ("type", "angleX", "angleY", "angleZ").
// A right click offers "Copy angles" and "Paste angles" (the three angles as
// one clipboard text, the step type kept). Angles outside -360 to 360, which
// a ROTSTEP cannot hold, are refused.
#include <wx/menu.h>

#include "app/dialogs/items/line_props_dlg.h"
#include "ldraw/lines/ld_rot_step_info.h"

class TLDStepMetaLine;

class TStepPropsDlg : public TLinePropsDlg {
public:
    TStepPropsDlg(wxWindow* parent, TLDStepMetaLine* step, TEditManagerSession* session);

protected:
    bool chooseMenuItem(const wxString& caption) override;
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void exchange(TLDRotStepInfo& value, bool store);
    void onAngleMenu(wxContextMenuEvent& event);
    void onCopyAngles(wxCommandEvent& event);
    void onPasteAngles(wxCommandEvent& event);

    wxChoice* typeChoice = nullptr;
    wxTextCtrl* angleXText = nullptr;
    wxTextCtrl* angleYText = nullptr;
    wxTextCtrl* angleZText = nullptr;
    wxMenu angleMenu;
};
