#pragma once
// TGeoLinePropsDlg: the page of an edge line, triangle, quad or conditional
// line, titled by the line's type: the colour code ("colour") and one row of
// X, Y and Z per point ("point1X" ... "point4Z"), with "Flip winding"
// ("flip"), which reverses the order of the points that make the winding
// (the two line points of a conditional line) in the fields. A colour code
// that is no whole number, or a coordinate that is no number, is refused.
#include <vector>

#include "app/dialogs/items/line_props_dlg.h"

class TLDGeoLine;

class TGeoLinePropsDlg : public TLinePropsDlg {
public:
    TGeoLinePropsDlg(wxWindow* parent, TLDGeoLine* geometry, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void onFlipWinding(wxCommandEvent& event);
    TLDGeoLine* geometry() const;

    wxTextCtrl* colourText = nullptr;
    // X, Y and Z of point k at 3k, 3k + 1 and 3k + 2.
    std::vector<wxTextCtrl*> pointTexts;
};
