#pragma once
// TTextViewDlg: lines of text, read-only, in a resizable dialog with a
// "Close" button; modal, or left open beside the main window. However it is
// closed, a viewer is destroyed: a modeless one at the toolkit's next idle
// time, a modal one when its run ends.
#include <wx/dialog.h>

#include "base/wide_string.h"
#include "base/wide_string_list.h"

class wxButton;
class wxFlexGridSizer;
class wxTextCtrl;

class TTextViewDlg : public wxDialog {
public:
    // A new viewer of the lines (one line feed between two, none after the
    // last) with the title; modal runs it until it is closed, otherwise it is
    // shown and the call returns at once. Always true.
    static bool execute(wxWindow* parent, const TWideStringList& lines, const TWideString& title, bool modal);

    TTextViewDlg(wxWindow* parent, wxWindowID id);

    // The text the viewer shows for the lines.
    static TWideString viewText(const TWideStringList& lines);

private:
    void onClose(wxCloseEvent& event);

    wxButton* closeButton = nullptr;
    wxFlexGridSizer* mainSizer = nullptr;
    wxTextCtrl* textCtrl = nullptr;
};
