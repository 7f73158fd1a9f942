#pragma once
// TCapPropsDlg: the dialog of a main selected PATH_CAP ("Path cap /
// selection properties") or SPRING_CAP ("Spring cap / selection
// properties"): the cap's part, its colour number (in hexadecimal for direct
// colours, switchable by "Hexadecimal"), the end it belongs to, a path cap's
// extra length ("mm" and "%" allowed) and whether the part is inlined, and
// the cap's absolute placement; the rest of the selection moves with it.
// "Accept" hands everything back as one undo step. Scripted answers name the
// controls "reference", "color", "hexadecimal", "group", "extraLen", "inline".
#include <memory>

#include "app/dialogs/flex/path_props_dlg_records.h"
#include "app/dialogs/items/item_props_dlg.h"

class TColourCodeField;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class TCapPropsDlg : public TItemPropsDlg {
public:
    static const char* titleOf(int capKind);
    // Builds, loads and runs the dialog on the record; true when accepted.
    static bool execute(wxWindow* parent, TCapDlgRecord& record);

    TCapPropsDlg(wxWindow* parent, int capKind);
    ~TCapPropsDlg() override;
    void loadData(TCapDlgRecord& record);

private:
    bool accept() override;

    wxTextCtrl* referenceCtrl = nullptr;
    std::unique_ptr<TColourCodeField> colour;
    wxChoice* groupCtrl = nullptr;
    wxStaticText* extraLenCaption = nullptr;
    wxTextCtrl* extraLenCtrl = nullptr;
    wxCheckBox* inlineCtrl = nullptr;
    TCapDlgRecord* record = nullptr;
};
