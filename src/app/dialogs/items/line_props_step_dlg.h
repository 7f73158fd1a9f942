#pragma once
// TStepPropsDlg: the page of a STEP or ROTSTEP line: the step type and the
// three rotation angles in degrees ("type", "angleX", "angleY", "angleZ").
// A right click offers "Copy angles" and "Paste angles" (the three angles as
// one clipboard text, the step type kept). "Sample view" ("sample") takes the
// angles from the last used editing view (a normal or END step becoming an
// absolute one), "Apply to view" ("apply") turns that view to the rotation
// the step would give; neither changes the line. Angles outside -360 to 360,
// which a ROTSTEP cannot hold, are refused.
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
    // The rotation in force before this line, and the default one.
    void rotationBefore(TMatrix& previous, TMatrix& def) const;
    void onSampleView(wxCommandEvent& event);
    void onApplyToView(wxCommandEvent& event);
    void onAngleMenu(wxContextMenuEvent& event);
    void onCopyAngles(wxCommandEvent& event);
    void onPasteAngles(wxCommandEvent& event);

    wxChoice* typeChoice = nullptr;
    wxTextCtrl* angleXText = nullptr;
    wxTextCtrl* angleYText = nullptr;
    wxTextCtrl* angleZText = nullptr;
    wxMenu angleMenu;
};
