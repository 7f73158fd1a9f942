#pragma once
// TTexMapPropsDlg: the page of a !TEXMAP START or NEXT line: the projection
// "kind", the "image", the three control points ("point1" to "point3", each
// "x y z" in one field), the two angles ("angle1", "angle2") and the "gloss"
// image. A point that is not three numbers, an angle that is no number and
// an image name the line cannot write are refused.
#include "app/dialogs/items/line_props_dlg.h"
#include "ldraw/lines/tex_map_props.h"

class TLDTexMapMetaLine;

class TTexMapPropsDlg : public TLinePropsDlg {
public:
    TTexMapPropsDlg(wxWindow* parent, TLDTexMapMetaLine* texMap, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void exchange(TTexMapProps& props, bool store);

    wxChoice* kindChoice = nullptr;
    wxTextCtrl* imageText = nullptr;
    wxTextCtrl* point1Text = nullptr;
    wxTextCtrl* point2Text = nullptr;
    wxTextCtrl* point3Text = nullptr;
    wxTextCtrl* angle1Text = nullptr;
    wxTextCtrl* angle2Text = nullptr;
    wxTextCtrl* glossText = nullptr;
};
