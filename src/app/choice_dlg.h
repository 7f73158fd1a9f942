#pragma once
// TChoiceDlg: the pick-one dialog: a message above a list of options, the
// description of the selected option (when descriptions are given) below it,
// and the buttons "Select" and "Cancel".
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class wxWindow;

class TChoiceDlg {
public:
    // The index of the selected option, -1 on Cancel or when no option was
    // selected; preset (when it names an option) starts selected.
    // descriptions may be null; otherwise row i describes option i.
    static int execute(wxWindow* parent, const TWideString& title, const TWideString& message,
                       const TWideStringList& options, const TWideStringList* descriptions, int preset);
};
