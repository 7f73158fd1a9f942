#pragma once
// The number fields of the export dialogs, one routine for both directions:
// store reads the field's text into the value, otherwise the value is shown.
// A text that is no number is stored as 0; no value is range-checked here,
// the record's check does that at "Export".
#include "base/wide_string.h"

class wxTextCtrl;

void intFieldIO(wxTextCtrl* field, int& value, bool store);
// Shown with at most the decimals, trailing zeros dropped.
void doubleFieldIO(wxTextCtrl* field, double& value, int decimals, bool store);
// 0xRRGGBB shown as "#" and six upper-case hexadecimal digits; read as
// hexadecimal after "#", "x" or "0x", otherwise as a decimal number.
void rgbFieldIO(wxTextCtrl* field, unsigned& value, bool store);
// The text with its outer blanks, tabs and line ends removed.
TWideString trimmedField(const wxTextCtrl* field);
