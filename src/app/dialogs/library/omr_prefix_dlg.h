#pragma once
// TOmrPrefixDlg: the "OMR File prefix" dialog. It builds the sub-file name
// prefix of the Official Model Repository's naming rules from a set number
// and a set name: "1234-1 - Police station - ". Either part may be left out;
// empty fields give an empty prefix.
#include <wx/dialog.h>

#include "base/wide_string.h"

class wxButton;
class wxTextCtrl;

class TOmrPrefixDlg : public wxDialog {
public:
    // True, with the prefix rebuilt from the fields, when accepted.
    static bool execute(wxWindow* parent, TWideString& prefix);
    static const char* title() { return "OMR File prefix"; }

    explicit TOmrPrefixDlg(wxWindow* parent);
    // Load: the prefix split into the fields; store: rebuilt from them.
    void prefixIO(TWideString& prefix, bool store);
    // The two fields, recorded with a scripted answer.
    TWideString shownText() const;

    wxButton* acceptButton = nullptr;
    bool accepted = false;

private:
    wxTextCtrl* setNumber = nullptr;
    wxTextCtrl* setName = nullptr;
};
