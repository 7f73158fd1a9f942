#pragma once
// TPreviewPropsDlg: the page of a !PREVIEW line: the colour code ("colour"),
// the position ("position", "x y z") and the orientation ("orientation", the
// nine LDraw values). A colour that is no whole number, or a position or
// orientation that is not three or nine numbers, is refused.
#include "app/dialogs/items/line_props_dlg.h"

class TLDPreviewMetaLine;

class TPreviewPropsDlg : public TLinePropsDlg {
public:
    TPreviewPropsDlg(wxWindow* parent, TLDPreviewMetaLine* preview, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    wxTextCtrl* colourText = nullptr;
    wxTextCtrl* positionText = nullptr;
    wxTextCtrl* orientationText = nullptr;
};
