#pragma once
// TTextViewDlg: a read-only text, one row per line, with a "Close" button.
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class wxWindow;

class TTextViewDlg {
public:
    // Shows the lines until the user closes the dialog.
    static void execute(wxWindow* parent, const TWideStringList& lines, const TWideString& caption);
};
