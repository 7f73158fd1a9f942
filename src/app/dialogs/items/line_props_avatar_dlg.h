#pragma once
// TAvatarPropsDlg: the page of an !AVATAR line: "category", "description",
// the "orientation" (the nine LDraw values) and the mascot "part". An
// orientation that is not nine numbers, or a text with a line break, is
// refused.
#include "app/dialogs/items/line_props_dlg.h"

class TLDAvatarMetaLine;

class TAvatarPropsDlg : public TLinePropsDlg {
public:
    TAvatarPropsDlg(wxWindow* parent, TLDAvatarMetaLine* avatar, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    bool validateValues() override;
    void applyValues() override;

private:
    wxTextCtrl* categoryText = nullptr;
    wxTextCtrl* descriptionText = nullptr;
    wxTextCtrl* orientationText = nullptr;
    wxTextCtrl* partText = nullptr;
};
