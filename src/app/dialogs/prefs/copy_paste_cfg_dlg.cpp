/*
 * Builds the ten question rows from static tables and moves each row's answer between its radio
 * buttons and the matching option. One row index ties everything together: the texts, the option
 * field, the controls and, counted from 1, the number used in scripted answers. Loading the
 * options also decides which rows are visible, and that visibility then limits what scripted
 * answers can reach and what the shown text reports. The mode only picks the title and the action
 * button's texts; it does not choose the rows.
 */
#include "app/dialogs/prefs/copy_paste_cfg_dlg.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <string>

#include "app/dialogs/kit/dialog_field_text.h"
#include "app/dialogs/prefs/options_dlg_run.h"
#include "app/shell/window_icon.h"
#include "library/copy_paste_options.h"
#include "library/ld_environment.h"

namespace {

constexpr int cpBorder = 5;
// The position in this list is the number kept in an option's mode: 0 for "Yes" up to 3 for
// "Never". Reordering the captions would change what stored modes mean, and the words and the tips
// below have to follow the same order.
constexpr const char* cpAnswerCaptions[TCopyPasteCfgDlg::answerCount] = {"Yes", "No", "Always", "Never"};
// Scripted answers and the shown text use these fixed words instead of the captions, so they read
// the same in every interface language.
constexpr const char* cpAnswerWords[TCopyPasteCfgDlg::answerCount] = {"yes", "no", "always", "never"};

struct TCpRowText {
    const char* question;
    const char* tips[TCopyPasteCfgDlg::answerCount];
};

// Entry i describes the option at entry i of the field table below; swapping entries in one table
// alone would store an answer under another question.
constexpr TCpRowText cpRowTexts[TCopyPasteCfgDlg::rowCount] = {
    {"The main line is not the first, move it to the top before placing on the clipboard?",
     {"Move mainline to top", "Don't change the order", "Always move mainline to top, don't ask again",
      "Never change the order, don't ask again"}},
    {"The selection has position information, remove this before placing it on the clipboard?",
     {"Remove position information", "Keep position information",
      "Always remove position information, don't ask again", "Never remove position information, don't ask again"}},
    {"The selection has rotation information, remove this before placing it on the clipboard?",
     {"Remove rotation information", "Keep rotation information",
      "Always remove rotation information, don't ask again", "Never remove rotation information, don't ask again"}},
    {"There are step instructions in the selection, remove these?",
     {"Remove step instructions", "Keep step instructions", "Always remove step instructions, don't ask again",
      "Never remove step instructions, don't ask again"}},
    {"There are invisible (non step) items in the selection, remove these?",
     {"Remove items", "Keep items", "Always remove these kind of items, don't ask again",
      "Never remove these kind of items, don't ask again"}},
    {"There is a non zero work orientation active, ignore this for paste?",
     {"Ignore the current work orientation", "Use the current work orientation",
      "Always ignore the current work orientation, don't ask again",
      "Never ignore the current work orientation, don't ask again"}},
    {"The main part on the clipboard has position information, remove this?",
     {"Remove postion information", "Keep postion information", "Always remove postion information, don't ask again",
      "Never remove postion information, don't ask again"}},
    {"The main part on the clipboard has rotation information, remove this?",
     {"Remove rotation information", "Keep rotation information",
      "Always remove rotation information, don't ask again", "Never remove rotation information, don't ask again"}},
    {"There are step instructions on the clipboard, remove these?",
     {"Remove step instructions", "Keep step instructions", "Always remove step instructions, don't ask again",
      "Never remove step instructions, don't ask again"}},
    {"There are invisible (non step) items on the clipboard, remove these?",
     {"Remove items", "Keep items", "Always remove these kind of items", "Never remove these kind of items"}},
};

// The options in the dialog's row order.
TCopyPasteOption TCopyPasteOptions::* const cpRowFields[TCopyPasteCfgDlg::rowCount] = {
    &TCopyPasteOptions::copyMoveMainLine,  &TCopyPasteOptions::copyCorPos,      &TCopyPasteOptions::copyCorOri,
    &TCopyPasteOptions::copyStripSteps,    &TCopyPasteOptions::copyStripNonVis, &TCopyPasteOptions::pasteIgnoreWrkOri,
    &TCopyPasteOptions::pasteCorPos,       &TCopyPasteOptions::pasteCorOri,     &TCopyPasteOptions::pasteStripSteps,
    &TCopyPasteOptions::pasteStripNonVis,
};

struct TCpModeText {
    const char* title;
    const char* action;
    const char* tip;
};

// Indexed directly by the mode, so the entries must stay in the order of the copyPasteMode values.
constexpr TCpModeText cpModeTexts[] = {
    {"Copy selection to clipboard", "Copy", "Copy the selection to the clipboard using the above options"},
    {"Paste from clipboard", "Paste", "Paste the contents of the clipboard into the model, using above options"},
    {"Copy paste options", "Accept", "Save changes and close this dialog"},
};

}  // namespace

bool TCopyPasteCfgDlg::execute(wxWindow* parent, TCopyPasteOptions& options, int mode)
{
    // The constructor uses the mode as an array index without a check of its own, so a value
    // outside the range is turned away here as if the dialog had been discarded.
    if (mode < TLDEnvironment::copyPasteModeCopy || mode > TLDEnvironment::copyPasteModeSettings) return false;
    return runOptionsDlg<TCopyPasteCfgDlg>(parent, options, mode);
}

TCopyPasteCfgDlg::TCopyPasteCfgDlg(wxWindow* parent, int mode)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id")
{
    const TCpModeText& texts = cpModeTexts[mode];
    SetTitle(wxGetTranslation(texts.title));
    // The extra grid row is for the action and "Discard" buttons.
    auto* grid = new wxFlexGridSizer(rowCount + 1, 2, 0, 0);
    for (int i = 0; i < rowCount; i++) {
        TRow& row = rows[i];
        row.question = new wxStaticText(this, wxID_ANY, wxGetTranslation(cpRowTexts[i].question));
        grid->Add(row.question, 1, wxALL | wxALIGN_CENTER_VERTICAL, cpBorder);
        // A panel for each row keeps its four radio buttons apart from those of the other rows and
        // lets a single Show call hide them together.
        row.panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        auto* answers = new wxFlexGridSizer(1, answerCount, 0, 0);
        for (int a = 0; a < answerCount; a++) {
            // Only the first button carries wxRB_GROUP, which starts a group that the next three
            // join, so picking one answer clears the others of that row.
            row.answers[a] = new wxRadioButton(row.panel, wxID_ANY, wxGetTranslation(cpAnswerCaptions[a]),
                                               wxDefaultPosition, wxDefaultSize, a == 0 ? wxRB_GROUP : 0);
            row.answers[a]->SetToolTip(wxGetTranslation(cpRowTexts[i].tips[a]));
            answers->Add(row.answers[a], 1, wxALL | wxALIGN_CENTER, cpBorder);
        }
        row.panel->SetSizer(answers);
        grid->Add(row.panel, 1, wxALL, cpBorder);
    }
    auto* buttons = new wxFlexGridSizer(1, 4, 0, 0);
    action = new wxButton(this, wxID_ANY, wxGetTranslation(texts.action));
    action->SetToolTip(wxGetTranslation(texts.tip));
    action->SetDefault();
    buttons->Add(action, 1, wxALL | wxALIGN_CENTER, cpBorder);
    auto* discard = new wxButton(this, wxID_CANCEL, wxGetTranslation("Discard"));
    discard->SetToolTip(wxGetTranslation("Close this dialog, do nothing"));
    buttons->Add(discard, 1, wxALL | wxALIGN_CENTER, cpBorder);
    grid->Add(buttons, 1, wxALIGN_CENTER_VERTICAL, 0);
    // The action button has no standard id that would close the dialog, so it ends the modal loop
    // itself. "Discard" carries wxID_CANCEL, which wxDialog already handles.
    action->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    // The rows shown are known only once loaded: the size follows them.
    refitOnEachShow(*this);
    SetSizerAndFit(grid);
    setWindowIcon(this);
    // This minimum is measured with all ten rows visible; loading the options lifts it again.
    SetMinSize(GetSize());
}

// Storing takes the index of the ticked button as the mode, and leaves the mode alone when none is
// ticked. Loading ticks the button for the mode and shows or hides the row. Hidden rows are loaded
// and stored as well, so their valid modes come back unchanged.
void TCopyPasteCfgDlg::rowIO(TRow& row, TCopyPasteOption& option, bool store)
{
    if (store) {
        for (int a = 0; a < answerCount; a++) {
            if (row.answers[a]->GetValue()) {
                option.mode = a;
                break;
            }
        }
        return;
    }
    // A mode outside 0 to 3 has no button, so the row's ticks are left as they are.
    if (option.mode >= 0 && option.mode < answerCount) row.answers[option.mode]->SetValue(true);
    row.question->Show(option.enabled);
    row.panel->Show(option.enabled);
}

void TCopyPasteCfgDlg::controlsIO(TCopyPasteOptions& options, bool store)
{
    for (int i = 0; i < rowCount; i++) rowIO(rows[i], options.*cpRowFields[i], store);
    // Only loading changes which rows are visible. The old minimum size has to go before Fit, or
    // the dialog could not shrink below the height of the full set of rows.
    if (!store) {
        // Hidden rows take no room.
        SetMinSize(wxDefaultSize);
        GetSizer()->Layout();
        Fit();
    }
}

// Words that do not fit are passed over without stopping the rest. For example "3=always" gives
// row index 2 and ticks its third button; an unknown answer word matches nothing and leaves the
// row as it was.
void TCopyPasteCfgDlg::applyScripted(const std::string& value)
{
    for (const std::string& word : scriptedWords(value)) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) continue;
        // Text that is no number makes atoi return 0, so the index becomes -1 and the word is
        // skipped, just as for row 0.
        const int at = std::atoi(word.substr(0, equals).c_str()) - 1;
        if (at < 0 || at >= rowCount || !rows[at].panel->IsShown()) continue;
        for (int a = 0; a < answerCount; a++) {
            if (word.substr(equals + 1) == cpAnswerWords[a]) rows[at].answers[a]->SetValue(true);
        }
    }
}

// Writes the form that applyScripted reads, such as "1=yes 4=never", leaving out hidden rows.
TWideString TCopyPasteCfgDlg::shownText() const
{
    std::string shown;
    for (int i = 0; i < rowCount; i++) {
        if (!rows[i].panel->IsShown()) continue;
        for (int a = 0; a < answerCount; a++) {
            if (!rows[i].answers[a]->GetValue()) continue;
            if (!shown.empty()) shown += " ";
            shown += std::to_string(i + 1) + "=" + cpAnswerWords[a];
        }
    }
    return TWideString(shown, true);
}
