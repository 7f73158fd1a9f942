#include "app/dialogs/flex/path_dlg_fields.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>


#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/wx_text.h"
#include "base/wide_string.h"

namespace {

constexpr int flexShownDecimals = 3;
constexpr int flexLengthDecimals = 15;
constexpr int flexColourBorder = 5;
// Codes above this are direct colours, which read best in hexadecimal.
constexpr unsigned flexLastDecimalColour = 0x1FFFFFF;
constexpr int flexHexDigits = 8;
constexpr int flexHexMode = 1;

}  // namespace

wxTextCtrl* makeFlexText(wxWindow* parent, const char* name, const char* tip)
{
    auto* text = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, name);
    text->SetToolTip(wxGetTranslation(tip));
    return text;
}

wxChoice* makeFlexChoice(wxWindow* parent, const char* name, const char* tip, const char* const* names, int count)
{
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, name);
    fillEnumChoice(choice, 0, names, count);
    choice->SetToolTip(wxGetTranslation(tip));
    return choice;
}

wxCheckBox* makeFlexCheck(wxWindow* parent, const char* label, const char* name, const char* tip)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, label ? wxGetTranslation(label) : wxString(), wxDefaultPosition,
                               wxDefaultSize, 0, wxDefaultValidator, name);
    box->SetToolTip(wxGetTranslation(tip));
    return box;
}

void intTextIO(wxTextCtrl* field, int& value, bool store)
{
    if (!store) {
        field->ChangeValue(wxString::Format("%d", value));
        return;
    }
    TWideString text = wx2str(field->GetValue());
    text.trim();
    value = text.toInt(0);
}

void threeDecimalsIO(wxTextCtrl* field, double& value, bool store)
{
    if (!store) {
        field->ChangeValue(str2wx(TWideString(value, flexShownDecimals, true, true)));
        return;
    }
    double read = 0;
    value = field->GetValue().Trim().Trim(false).ToCDouble(&read) ? read : 0;
}

void lengthTextIO(wxTextCtrl* field, TLength& value, bool store)
{
    if (!store) {
        field->ChangeValue(str2wx(value.toText(flexLengthDecimals, true, true, true)));
        return;
    }
    TWideString text = wx2str(field->GetValue());
    value.parse(text, TLength(value.unit, 0));
}

TColourCodeField::TColourCodeField(wxWindow* parent)
{
    field = makeFlexText(parent, "color", "Color code of color to use");
    hexBox = makeFlexCheck(parent, "Hexadecimal", "hexadecimal",
                           "Switch between decimal and hexadecimal display of color code");
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(field, 1, wxALL | wxEXPAND, flexColourBorder);
    sizer->Add(hexBox, 0, wxALL | wxALIGN_CENTER_VERTICAL, flexColourBorder);
    cells = sizer;
    hexBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { write(store()); });
}

void TColourCodeField::load(unsigned code)
{
    hexBox->SetValue(code > flexLastDecimalColour);
    write(code);
}

unsigned TColourCodeField::store() const { return wx2str(field->GetValue()).toUInt(0, hexShown); }

void TColourCodeField::write(unsigned code)
{
    hexShown = hexBox->GetValue();
    field->ChangeValue(str2wx(hexShown ? TWideString(code, flexHexMode, flexHexDigits) : TWideString(code)));
}

