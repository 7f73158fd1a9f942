/*
 * Shows a colour code in decimal or hexadecimal and reads it back in the base it was written in.
 * write alone sets hexShown, together with the text, so the two always agree even while the box
 * has already changed. The box's handler refers to this object, which must therefore stay in place
 * as long as the box can send events.
 */
#include "app/dialogs/kit/colour_code_field.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/wx_text.h"
#include "base/wide_string.h"

namespace {

constexpr int colourFieldBorder = 5;
// Codes above this are direct colours, which read best in hexadecimal.
constexpr unsigned lastDecimalColour = 0x1FFFFFF;
constexpr int colourHexDigits = 8;
constexpr int colourHexMode = 1;

}  // namespace

TColourCodeField::TColourCodeField(wxWindow* parent)
{
    field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "color");
    field->SetToolTip(wxGetTranslation("Color code of color to use"));
    hexBox = new wxCheckBox(parent, wxID_ANY, wxGetTranslation("Hexadecimal"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "hexadecimal");
    hexBox->SetToolTip(wxGetTranslation("Switch between decimal and hexadecimal display of color code"));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(field, 1, wxALL | wxEXPAND, colourFieldBorder);
    sizer->Add(hexBox, 0, wxALL | wxALIGN_CENTER_VERTICAL, colourFieldBorder);
    cells = sizer;
    // The box has already changed here, but store still reads by the old hexShown: "16" is read as
    // decimal 16, then written as "00000010".
    hexBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { write(store()); });
}

void TColourCodeField::load(unsigned code)
{
    // Set before write, which takes the base from the box. SetValue sends no event, so the handler
    // does not run on the old text.
    hexBox->SetValue(code > lastDecimalColour);
    write(code);
}

unsigned TColourCodeField::store() const { return wx2str(field->GetValue()).toUInt(0, hexShown); }

void TColourCodeField::write(unsigned code)
{
    hexShown = hexBox->GetValue();
    field->ChangeValue(str2wx(hexShown ? TWideString(code, colourHexMode, colourHexDigits) : TWideString(code)));
}
