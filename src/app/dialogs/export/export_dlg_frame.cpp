/*
 * Runs the export settings dialogs around a record that the caller owns. A derived constructor
 * adds its rows, calls initFrame to load them and layOutGrid to add the buttons; run then drives
 * the dialog by user or by script. Export and Close first store the controls through controlsIO,
 * and both end through endWith, whose code run turns into its result. Export also has to pass
 * exportAccepted, and the dialog stays open when it doesn't.
 */
#include "app/dialogs/export/export_dlg_frame.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <string>

#include "app/dialogs/export/export_dlg_fields.h"
#include "app/dialogs/export/export_dlg_record.h"
#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/logger.h"

namespace {

// A word that works no control of the dialog fails the answers loudly: an
// unattended run has no one to see the dialog.
void reportUnusedWord(TScriptedAnswers& script, const std::string& word, const wxString& title)
{
    script.failures++;
    const std::string problem =
        "Scripted answers: \"" + word + "\" sets no control of the dialog \"" + title.utf8_string() + "\".";
    std::fprintf(stderr, "vornik: %s\n", problem.c_str());
    logText(nullptr, logLevelError, problem.c_str());
}

}  // namespace

// No control exists yet and a virtual call from here would not reach the derived controlsIO, so
// loading is left to initFrame.
TExportDlgFrame::TExportDlgFrame(wxWindow* parent, const char* title, TExportDlgRecord* record)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "exportOptions"),
      record(record)
{
}

TExportDlgFrame::TDestinationLook TExportDlgFrame::standardLook(int smallButtonWidth)
{
    constexpr int folderWidth = 500;
    constexpr int baseNameWidth = 200;
    return {"Destination",
            "?",
            "Destination folder.",
            "Browse for a foldername.",
            "Def",
            "Basename of generated file(s).",
            folderWidth,
            baseNameWidth,
            smallButtonWidth};
}

wxFlexGridSizer* TExportDlgFrame::makeGrid()
{
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    return grid;
}

wxStaticText* TExportDlgFrame::addRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxSizer* cell,
                                      const char* labelTip)
{
    auto* text = new wxStaticText(parent, wxID_ANY, wxGetTranslation(label));
    if (labelTip) text->SetToolTip(wxGetTranslation(labelTip));
    grid->Add(text, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    grid->Add(cell, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    return text;
}

wxStaticText* TExportDlgFrame::addRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxWindow* cell,
                                      const char* labelTip)
{
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    // The box gives a single control the same border that multi-control cells set on their own
    // items; the sizer overload then adds the row.
    box->Add(cell, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    return addRow(parent, grid, label, box, labelTip);
}

wxCheckBox* TExportDlgFrame::makeCheck(wxWindow* parent, const char* caption, const char* name, const char* tip)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, name);
    box->SetToolTip(wxGetTranslation(tip));
    return box;
}

wxTextCtrl* TExportDlgFrame::makeText(wxWindow* parent, const char* name, const char* tip, int width)
{
    // wxWidgets reads -1 as the default size, so a width of 0 or less leaves the choice to the
    // toolkit.
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width > 0 ? width : -1, -1),
                                 0, wxDefaultValidator, name);
    if (tip) field->SetToolTip(wxGetTranslation(tip));
    return field;
}

// Creates the fields that destinationIO, initFrame and run use without a null test, so it has to
// be called before them.
void TExportDlgFrame::addDestinationRows(wxWindow* parent, wxFlexGridSizer* grid, const TDestinationLook& look)
{
    const wxSize small(look.smallButtonWidth, -1);
    dstDir = makeText(parent, "dstDir", look.folderTip, look.folderWidth);
    wxButton* browse = makeNamedButton(parent, wxID_ANY, "...", "browseDstDir", look.browseTip);
    wxButton* defDir = makeNamedButton(parent, wxID_ANY, look.defDirCaption, "defDstDir",
                                       "Set the default (dynamic) destination folder.");
    browse->SetMinSize(small);
    defDir->SetMinSize(small);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    folderRow->Add(dstDir, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    folderRow->Add(browse, 0, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    folderRow->Add(defDir, 0, wxALL | wxALIGN_CENTER, cellBorder);
    addRow(parent, grid, look.folderLabel, folderRow, look.folderLabelTip);

    baseName = makeText(parent, "baseName", look.baseNameTip, look.baseNameWidth);
    wxButton* defName =
        makeNamedButton(parent, wxID_ANY, "def", "defBaseName", "Set the default (dynamic) basename.");
    defName->SetMinSize(small);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(baseName, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    nameRow->Add(defName, 0, wxALL | wxALIGN_CENTER, cellBorder);
    addRow(parent, grid, "Basename", nameRow);

    fps = makeText(parent, "fps", "Alternative FPS to use if set to >0.");
    fpsLabel = addRow(parent, grid, "Override fps", fps);

    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onBrowseDstDir(); });
    // Both default buttons change just the field. The record gets the text at the next store, so
    // leaving by the window's close box drops it.
    defDir->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { dstDir->ChangeValue(str2wx(record->getDefDstDir())); });
    defName->Bind(wxEVT_BUTTON,
                  [this](wxCommandEvent&) { baseName->ChangeValue(str2wx(record->getDefBaseName())); });
}

wxSizer* TExportDlgFrame::makeButtonRow(const char* exportTip)
{
    exportButton = makeNamedButton(this, wxID_ANY, "Export", "export", exportTip);
    wxButton* close =
        makeNamedButton(this, wxID_ANY, "Close", "close", "Close the export dialog (settings will be saved).");
    wxButton* defaults = makeNamedButton(this, wxID_ANY, "Defaults", "defaults", "Load default settings.");
    // Enter presses Export unless the focused control handles the key itself.
    exportButton->SetDefault();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : {exportButton, close, defaults}) row->Add(button, 1, wxALL | wxALIGN_CENTER, cellBorder);
    exportButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onExport(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onClose(); });
    defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onDefaults(); });
    return row;
}

void TExportDlgFrame::layOutGrid(wxFlexGridSizer* grid, const char* exportTip)
{
    auto* root = new wxFlexGridSizer(1, 0, 0);
    root->Add(grid, 0, wxALIGN_CENTER);
    root->Add(makeButtonRow(exportTip), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    setDialogSizer(this, root);
    refitOnEachShow(*this);
    setWindowIcon(this);
}

// Meant to be called from a derived controlsIO, so that the destination travels in the same
// direction and at the same moment as the kind's own fields.
void TExportDlgFrame::destinationIO(bool store)
{
    textFieldIO(dstDir, record->dstDir, store);
    textFieldIO(baseName, record->baseName, store);
    intFieldIO(fps, record->fps, store);
}

void TExportDlgFrame::initFrame(bool animation)
{
    controlsIO(false);
    fpsLabel->Show(animation);
    fps->Show(animation);
    // A hidden field takes no scripted value either.
    fps->Enable(animation);
    if (!animation) record->fps = 0;
}

void TExportDlgFrame::endWith(int code)
{
    // The code is kept in endCode because a scripted run has no modal loop to end, and run watches
    // this value instead. It must not be 0, which means still running.
    endCode = code;
    if (IsModal()) EndModal(code);
}

void TExportDlgFrame::onBrowseDstDir()
{
    TWideString folder;
    // A picker that returns false, or no environment manager at all, leaves the field's text
    // alone. The picker starts from the text in the field, which may not be stored yet.
    if (envMan && envMan->runFolderDlg(TWideString(browseTitle()), browseStart(wx2str(dstDir->GetValue())), folder)) {
        dstDir->ChangeValue(str2wx(folder));
    }
}

bool TExportDlgFrame::exportAccepted()
{
    TWideString message;
    // The check has three outcomes: false shows the message and refuses, true with an empty
    // message accepts, and true with a message asks it as a question. Without an environment
    // manager nobody can answer, so the question counts as refused.
    if (!record->check(&message)) {
        if (envMan) envMan->runMessage(message);
        return false;
    }
    if (message.isEmpty()) return true;
    return envMan && envMan->runConfirm(TWideString("Confirm"), message) == TEnvManager::answerYes;
}

void TExportDlgFrame::onExport()
{
    // The check reads the record, not the controls, so the store has to come first. A refused
    // export therefore still leaves the edited values in the record.
    controlsIO(true);
    // The check's corrections show at the next opening.
    if (exportAccepted()) endWith(wxID_OK);
}

void TExportDlgFrame::onClose()
{
    // Closing skips the check, so the record may hold values that an export would refuse or
    // correct.
    controlsIO(true);
    endWith(wxID_CLOSE);
}

void TExportDlgFrame::onDefaults()
{
    // The record is reset before the controls are reloaded from it, which discards edits not yet
    // stored. The defaults remain in the record even if the window's close box is used afterwards.
    record->setDefaults();
    controlsIO(false);
}

bool TExportDlgFrame::run()
{
    TScriptedAnswers* script = activeScriptedAnswers();
    // The window's close box ends the loop with wxID_CANCEL and Close with wxID_CLOSE, so both
    // give false.
    if (!script) return ShowModal() == wxID_OK;
    endCode = 0;
    // Taken once before the loop, so later answers are still recorded with the texts the dialog
    // opened with.
    const TWideString shown = wx2str(dstDir->GetValue()) + TWideString(" ") + wx2str(baseName->GetValue());
    // Each pass uses one answer. When Export is refused, endCode stays 0 and the next answer gets
    // a try, much as a user would correct the fields and press again; the loop gives up when no
    // answer can be taken.
    while (endCode == 0) {
        TScriptedAnswer answer;
        if (!script->take("dialog", wx2str(GetTitle()), TWideString(), answer, shown)) return false;
        const bool accepting = answer.button == "accept";
        if (!accepting && answer.button != "discard") return false;
        for (const std::string& word : scriptedFieldWords(answer.value)) {
            // The word splits at its first equals sign: "fps=25" gives the name "fps" and the
            // value "25", and a value may itself contain "=". A word without one, or one that
            // follows a word which already ended the dialog, such as "fps=25" after "close=", is
            // reported and ends the run as not accepted.
            const size_t equals = word.find('=');
            if (endCode != 0 || equals == std::string::npos ||
                !setScriptedControl(this, word.substr(0, equals), word.substr(equals + 1))) {
                reportUnusedWord(*script, word, GetTitle());
                return false;
            }
        }
        // Discarding is the window's close box: nothing more is stored.
        if (endCode == 0 && !accepting) return false;
        // Skipped when a word such as "close=" has already ended the dialog, because a press would
        // store again and could replace the end code.
        if (endCode == 0) pressScripted(exportButton);
    }
    return endCode == wxID_OK;
}
