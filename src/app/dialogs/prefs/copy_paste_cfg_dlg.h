#pragma once
// TCopyPasteCfgDlg: the copy and paste options dialog: one row of answers
// ("Yes", "No", "Always", "Never") per reworking of copied or pasted lines.
// It runs for a copy (the copy questions that apply, "Copy"), for a paste
// (the paste questions that apply, "Paste") or to set the standing answers
// (all ten, "Accept").
#include <wx/dialog.h>

#include <array>
#include <string>

#include "base/wide_string.h"

class wxButton;
class wxPanel;
class wxRadioButton;
class wxStaticText;
class TCopyPasteOptions;
struct TCopyPasteOption;

class TCopyPasteCfgDlg : public wxDialog {
public:
    static constexpr int rowCount = 10;
    static constexpr int answerCount = 4;

    // The mode is one of TLDEnvironment's copyPasteMode values. True, with
    // every row's answer stored, when closed with the action button; otherwise the options stay as they were. The options' applies
    // flags choose the rows shown and are never written.
    static bool execute(wxWindow* parent, TCopyPasteOptions& options, int mode);
    // The name a scripted answer is given under.
    static const char* title() { return "Copy paste options"; }

    TCopyPasteCfgDlg(wxWindow* parent, int mode);
    void controlsIO(TCopyPasteOptions& options, bool store);
    // A scripted answer clicks answers: "<row>=yes|no|always|never", rows
    // counted from 1 in the dialog's order; hidden rows cannot be clicked.
    void applyScripted(const std::string& value);
    bool acceptRefused() const { return false; }
    // The rows shown, each "<row>=<answer>".
    TWideString shownText() const;

private:
    struct TRow {
        wxStaticText* question = nullptr;
        wxPanel* panel = nullptr;
        std::array<wxRadioButton*, answerCount> answers{};
    };
    void rowIO(TRow& row, TCopyPasteOption& option, bool store);

    std::array<TRow, rowCount> rows;
    wxButton* action = nullptr;
};
