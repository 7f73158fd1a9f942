/*
 * Moves values between text fields and the numbers of an export record, one call per field and
 * direction. Showing uses ChangeValue, which raises no text event, so loading a dialog doesn't
 * look like typing.
 */
#include "app/dialogs/export/export_dlg_fields.h"

#include <wx/textctrl.h>

#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int rgbDigits = 6;
constexpr int hashHexMode = 3;

}  // namespace

TWideString trimmedField(const wxTextCtrl* field)
{
    TWideString text = wx2str(field->GetValue());
    text.trim();
    return text;
}

void intFieldIO(wxTextCtrl* field, int& value, bool store)
{
    if (store) value = trimmedField(field).toInt(0);
    else field->ChangeValue(str2wx(TWideString(value)));
}

void doubleFieldIO(wxTextCtrl* field, double& value, int decimals, bool store)
{
    if (store) value = trimmedField(field).toDouble(0.0);
    else field->ChangeValue(str2wx(TWideString(value, decimals, true, true)));
}

void rgbFieldIO(wxTextCtrl* field, unsigned& value, bool store)
{
    if (!store) {
        field->ChangeValue(str2wx(TWideString(value, hashHexMode, rgbDigits)));
        return;
    }
    TWideString text = trimmedField(field);
    bool hex = false;
    // At most one prefix is removed, since a hit sets hex and stops further matches. "#255"
    // becomes 0x255, which is 597, while plain "255" stays 255.
    for (const char* prefix : {"#", "0x", "x"}) {
        if (!hex && text.startsWith(prefix, true)) {
            text.del(0, static_cast<int>(std::char_traits<char>::length(prefix)));
            hex = true;
        }
    }
    value = text.toUInt(0, hex);
}
