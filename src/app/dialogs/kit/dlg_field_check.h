#pragma once
// TFieldCheck: what a dialog checks before it accepts its fields, so that a
// value its record cannot hold is refused with the reason instead of being
// stored as something else. Each check names the field by its caption; the
// first failure is kept, and refused() shows it in a "Message" box and puts
// the focus into that field, so the user sees what to mend and the dialog
// stays open.
#include <string>

#include "base/wide_string.h"

class wxTextCtrl;

class TFieldCheck {
public:
    // A number between low and high.
    void number(wxTextCtrl* field, const char* caption, double low, double high);
    // count numbers separated by blanks.
    void numbers(wxTextCtrl* field, const char* caption, int count);
    // A whole number between low and high, decimal or (with a "#" or "0x"
    // prefix) hexadecimal.
    void whole(wxTextCtrl* field, const char* caption, long long low, long long high);
    // One word: not empty, no blanks.
    void oneWord(wxTextCtrl* field, const char* caption);
    // A file name an LDraw line can hold: one line without double quotes.
    void fileName(wxTextCtrl* field, const char* caption);
    // Text that an LDraw line can hold: no line break.
    void oneLine(wxTextCtrl* field, const char* caption);
    void oneLine(const wxString& text, wxWindow* field, const char* caption);

    // The record cannot be changed at all, for the reason given.
    void readOnly(wxWindow* field, const char* reason);

    // True, after showing the reason, when a check failed.
    bool refused();
    const TWideString& reason() const { return problem; }

private:
    void fail(wxWindow* field, const std::string& text);

    wxWindow* failedField = nullptr;
    TWideString problem;
};
