#include "app/dialogs/items/ref_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int colourRowBorder = 5;
// Codes above this are direct colours, which read best in hexadecimal.
constexpr unsigned lastDecimalColour = 0x1FFFFFF;
constexpr int hexDigits = 8;
constexpr int hexMode = 1;

}  // namespace

TLDRefPropsDlg::TLDRefPropsDlg(wxWindow* parent) : TItemPropsDlg(parent, "Reference / selection properties")
{
    nameCtrl = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              "reference");
    nameCtrl->SetToolTip(wxGetTranslation("Name of part to be placed at given location"));
    addMainRow("Reference", nameCtrl);
    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    colorCtrl = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "color");
    colorCtrl->SetToolTip(wxGetTranslation("Color code of color to use"));
    hexCheck = new wxCheckBox(this, wxID_ANY, wxGetTranslation("Hexadecimal"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "hexadecimal");
    hexCheck->SetToolTip(wxGetTranslation("Switch between decimal and hexadecimal display of color code"));
    colourRow->Add(colorCtrl, 1, wxALL | wxEXPAND, colourRowBorder);
    colourRow->Add(hexCheck, 0, wxALL | wxALIGN_CENTER_VERTICAL, colourRowBorder);
    addMainRow("Color number", colourRow);
    finishLayout();
    hexCheck->Bind(wxEVT_CHECKBOX, &TLDRefPropsDlg::onHexToggle, this);
    nameCtrl->SetFocus();
}

bool TLDRefPropsDlg::execute(wxWindow* parent, TItemPropsRecord& record)
{
    // Destroyed on leaving, as a dialog run modally on the stack would be.
    auto dialog = std::unique_ptr<TLDRefPropsDlg, void (*)(TLDRefPropsDlg*)>(
        new TLDRefPropsDlg(parent), [](TLDRefPropsDlg* shown) { shown->Destroy(); });
    dialog->loadValues(record);
    return dialog->run();
}

void TLDRefPropsDlg::loadValues(TItemPropsRecord& shown)
{
    record = &shown;
    shownName = shown.name;
    nameCtrl->ChangeValue(str2wx(shown.name));
    unsigned code = shown.colour;
    hexCheck->SetValue(code > lastDecimalColour);
    colorIO(code, false);
    posOriPanel->loadData(shown);
    finishLayout();
}

void TLDRefPropsDlg::colorIO(unsigned& code, bool fromControl)
{
    if (fromControl) {
        code = wx2str(colorCtrl->GetValue()).toUInt(0, hexShown);
        return;
    }
    hexShown = hexCheck->GetValue();
    colorCtrl->ChangeValue(str2wx(hexShown ? TWideString(code, hexMode, hexDigits) : TWideString(code)));
}

void TLDRefPropsDlg::onHexToggle(wxCommandEvent&)
{
    unsigned code = 0;
    colorIO(code, true);
    colorIO(code, false);
}

bool TLDRefPropsDlg::accept()
{
    if (!record) return true;
    colorIO(record->colour, true);
    record->name = wx2str(nameCtrl->GetValue());
    return applyRecord(*record);
}
