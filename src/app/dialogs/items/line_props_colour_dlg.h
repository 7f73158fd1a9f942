#pragma once
// TColourPropsDlg: the page of a !COLOUR definition: "name", "code", the main
// and edge colours ("value", "edge", "#" and six hexadecimal digits), "alpha"
// and "luminance" ("#" and two digits), the "finish" and the material
// "params". Values the line cannot hold (a name that is not one word, a
// colour beyond #FFFFFF, an alpha beyond 255, a line break) are refused.
#include "app/dialogs/items/line_props_dlg.h"
#include "ldraw/lines/ldraw_colour_def.h"

class TLDColourMetaLine;

class TColourPropsDlg : public TLinePropsDlg {
public:
    TColourPropsDlg(wxWindow* parent, TLDColourMetaLine* colour, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    void exchange(TLDrawColourDef& def, bool store);

    wxChoice* finishChoice = nullptr;
    wxTextCtrl* nameText = nullptr;
    wxTextCtrl* codeText = nullptr;
    wxTextCtrl* valueText = nullptr;
    wxTextCtrl* edgeText = nullptr;
    wxTextCtrl* alphaText = nullptr;
    wxTextCtrl* luminanceText = nullptr;
    wxTextCtrl* paramsText = nullptr;
};
