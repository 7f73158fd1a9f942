#pragma once
// TSubfileDetachDlg: the modal "Subfiles detachment options" dialog: the
// folder the detached sub-files are written to, a prefix put in front of
// their names, and whether they leave the MPD file. Without a prefix the
// sub-files always leave it (the box is checked and disabled), so that no
// two files of the same name stay behind.
#include <wx/dialog.h>

#include <string>

#include "base/wide_string.h"

class wxButton;
class wxCheckBox;
class wxTextCtrl;

// The values the dialog edits; the caller keeps them between runs.
struct TSubfileDetachDlgValues {
    TWideString folder;
    TWideString prefix;
    bool remove = true;
};

class TSubfileDetachDlg : public wxDialog {
public:
    // True, with the values holding the trimmed texts and the box, when closed
    // with "Accept"; otherwise the values stay as they were.
    static bool execute(wxWindow* parent, TSubfileDetachDlgValues& values);
    static const char* title() { return "Subfiles detachment options"; }

    explicit TSubfileDetachDlg(wxWindow* parent);
    // Loading puts the texts in unchanged and then applies the box rule.
    void controlsIO(TSubfileDetachDlgValues& values, bool store);
    // A scripted answer works the controls word by word: "folder=<path>" and
    // "prefix=<text>" replace a text, "browse" presses "...", "remove" clicks
    // the box (when it is enabled).
    void applyScripted(const std::string& value);
    // What "Accept" does before the dialog may close: a folder that is no
    // folder or a prefix with ':', '?' or '*' is told and keeps it open.
    bool acceptRefused();
    TWideString shownText() const;

    TWideString getFolder() const;
    TWideString getPrefix() const;
    static bool isPrefixValid(const TWideString& prefix);

private:
    void updateRemoveState();
    void onBrowseFolder();

    wxTextCtrl* folder = nullptr;
    wxButton* browse = nullptr;
    wxTextCtrl* prefix = nullptr;
    wxCheckBox* remove = nullptr;
};
