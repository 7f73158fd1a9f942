#pragma once
// TShadowCleanupDlg: the "Shadow Library Cleanup" dialog. It chooses which
// shadow files the clean-up processes (all, or those already loaded; only
// the official library's) and which corrections and checks it makes, and
// whether it saves what it corrected. "Start" refuses a run that checks
// nothing, and a run over all files while open files have unsaved changes.
#include <wx/dialog.h>

#include "base/wide_string.h"

struct TShadowCleanupOptions;
class wxButton;
class wxCheckBox;
class wxRadioButton;

class TShadowCleanupDlg : public wxDialog {
public:
    // True, with the options as the controls show them, after "Start".
    // unsavedChanges: whether open files have changes not yet saved; the
    // user is told once before the dialog opens.
    static bool execute(TShadowCleanupOptions& options, bool unsavedChanges);
    static const char* title() { return "Shadow Library Cleanup"; }

    TShadowCleanupDlg(wxWindow* parent, bool unsavedChanges);
    // Between the record and the controls; store: the controls into it.
    void optionsIO(TShadowCleanupOptions& options, bool store);
    // The options shown, recorded with a scripted answer.
    TWideString shownText();

    // The record's options after loadedOnly, each a check box.
    static constexpr int boxCount = 14;

    wxButton* startButton = nullptr;
    bool started = false;

private:
    void onStart();

    bool unsavedChanges;
    wxRadioButton* allFiles = nullptr;
    wxRadioButton* loadedFiles = nullptr;
    wxCheckBox* boxes[boxCount] = {};   // in the record's order
};
