/*
 * Copies a clean-up options record into radio buttons and check boxes, lets the user change them,
 * and copies them back once a run is confirmed. The check boxes, their texts and the record's
 * flags are tied together by one index, TShadowBox, so loading, storing and describing them are
 * plain loops. onStart tests a temporary record and sets started; execute writes to the caller's
 * record only after that.
 */
#include "app/dialogs/library/shadow_cleanup_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "ldraw/documents/shadow_cleanup_options.h"

namespace {

constexpr int scBorder = 5;
const int scCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
// Used twice: as a notice before the dialog opens, and as the reason when onStart refuses a run
// over all files.
const char* const unsavedText =
    "There are open files with changes, please save them first or enable 'Loaded files'.";

// The check boxes in the record's order, after loadedOnly.
enum TShadowBox : int {
    // The order is more than cosmetic: the constructor lays out sbCheckDescr to sbCheckContent as
    // one block, and onStart counts sbForceFormat to sbCheckContent as checks. A new value placed
    // inside these ranges joins them.
    sbOfficialOnly, sbForceFormat, sbForceDescr, sbCheckDescr, sbCheckAuthor, sbCheckLicense, sbCheckHistory,
    sbCheckMoved, sbCheckUseful, sbCheckLibrary, sbCheckContent, sbSaveChanged, sbUpdateContributing, sbRegenMetas,
    sbCount
};

// The header sizes boxes without seeing the enum, so this stops the build when a box is added in
// one place only.
static_assert(sbCount == TShadowCleanupDlg::boxCount);

struct TShadowBoxText {
    const char* caption;
    const char* name;
    const char* tip;
};
// Indexed by TShadowBox. A missing entry would still compile and leave null texts at the end, so
// this table must be extended together with the enum.
const TShadowBoxText shadowBoxTexts[sbCount] = {
    {"Official files only", "officialOnly", "Limit processing to official library content."},
    {"Force official format", "forceFormat", "Forces the official line order/spacing."},
    {"Force description", "forceDescr", "Forces the official description format."},
    {"Description", "checkDescr", "Description must be set and in the official format."},
    {"Author", "checkAuthor", "Author must be \"Vornik Shadow Library\","},
    {"License", "checkLicense", "License must be \"CC BY-SA 4.0\"."},
    {"History", "checkHistory",
     "One or more history lines must be set. Will also check for various unwanted/missing content."},
    {"Moved", "checkMoved", "Shadows files should be attached to 'real' mesh data."},
    {"Useful", "checkUseful", "A shadow should contribute something useful."},
    {"Library", "checkLibrary", "Check official repo offical/unofficial shadow content rules."},
    {"Content", "checkContent", "Official files should only contain approved line types."},
    {"Save changed files", "saveChanged", "Save a shadow file if the cleaner changed something."},
    {"Update CONTRIBUTING.md", "updateContributing", "Generate/update the ID and group sections."},
    {"Regenerate Vornik metas", "regenMetas", "Reformat Vornik meta to flush properties set to their default."},
};

// The record's flags after loadedOnly, in the order of the boxes.
bool* shadowFlags(TShadowCleanupOptions& o, int box)
{
    // The table holds addresses inside o and is therefore built anew on each call. The returned
    // pointer is valid as long as o is, and box must lie from 0 to sbCount - 1.
    bool* const flags[sbCount] = {&o.officialOnly, &o.forceFormat,  &o.forceDescription, &o.checkDescr,
                                  &o.checkAuthor,  &o.checkLicense, &o.checkHistory,     &o.checkMoved,
                                  &o.checkUseful,  &o.checkLibrary, &o.checkContent,     &o.saveChanged,
                                  &o.updateContributing, &o.regenMetas};
    return flags[box];
}

void tellShadow(const char* text)
{
    if (envMan) envMan->runMessage(TWideString(text), TWideString("Message"));
}

}  // namespace

// The notice comes before the toolkit check, so it is given even when no dialog can be shown. On
// false the options are unchanged.
bool TShadowCleanupDlg::execute(TShadowCleanupOptions& options, bool unsavedChanges)
{
    if (unsavedChanges) tellShadow(unsavedText);
    if (!toolkitCanShow("dialog")) return false;
    TShadowCleanupDlg dialog(nullptr, unsavedChanges);
    // The controls must be loaded before shownText is called, as that text is read from them.
    dialog.optionsIO(options, false);
    if (!runPagedDialog(dialog, title(), dialog.shownText(), dialog.startButton, dialog.started)) return false;
    // onStart read the controls into a record of its own, so they are read again here, while the
    // dialog object still exists.
    dialog.optionsIO(options, true);
    return true;
}

// Must create all 14 boxes, as optionsIO and shownText use each pointer without a test: one under
// Process, two under Headers, eight under Check and three under Options.
TShadowCleanupDlg::TShadowCleanupDlg(wxWindow* parent, bool unsavedChanges)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "shadowCleanup"),
      unsavedChanges(unsavedChanges)
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2);
    auto caption = [&](const char* text) {
        grid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(text)), 0, scCellFlags, scBorder);
    };
    auto box = [&](wxSizer* row, int index) {
        const TShadowBoxText& text = shadowBoxTexts[index];
        boxes[index] = new wxCheckBox(this, wxID_ANY, wxGetTranslation(text.caption), wxDefaultPosition,
                                      wxDefaultSize, 0, wxDefaultValidator, text.name);
        boxes[index]->SetToolTip(wxGetTranslation(text.tip));
        row->Add(boxes[index], 0, scCellFlags, scBorder);
    };
    auto radio = [&](wxSizer* row, const char* text, const char* name, const char* tip, long style) {
        auto* button = new wxRadioButton(this, wxID_ANY, wxGetTranslation(text), wxDefaultPosition, wxDefaultSize,
                                         style, wxDefaultValidator, name);
        button->SetToolTip(wxGetTranslation(tip));
        row->Add(button, 0, scCellFlags, scBorder);
        return button;
    };

    caption("Process");
    auto* process = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP opens a group here and the next button joins it, so one of the two excludes the
    // other.
    allFiles = radio(process, "All files", "allFiles", "Load/process all shadow files.", wxRB_GROUP);
    loadedFiles = radio(process, "Loaded files", "loadedFiles",
                        "Process only shadow files which are already loaded into memory.", 0);
    box(process, sbOfficialOnly);
    grid->Add(process);
    caption("Headers");
    auto* headers = new wxBoxSizer(wxHORIZONTAL);
    box(headers, sbForceFormat);
    box(headers, sbForceDescr);
    grid->Add(headers);
    caption("Check");
    // Two rows of four cells hold exactly the eight boxes from sbCheckDescr to sbCheckContent.
    auto* checks = new wxGridSizer(2, 4, 0, 0);
    for (int index = sbCheckDescr; index <= sbCheckContent; index++) box(checks, index);
    grid->Add(checks);
    caption("Options");
    auto* extras = new wxGridSizer(2, 2, 0, 0);
    box(extras, sbSaveChanged);
    // The order on screen differs from the enum here, which is harmless because each box is stored
    // under its own index.
    box(extras, sbRegenMetas);
    box(extras, sbUpdateContributing);
    grid->Add(extras);
    root->Add(grid, 1, wxALL | wxEXPAND, scBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The neutral id keeps the toolkit from closing the dialog by itself; onStart decides. The
    // other button has wxID_CANCEL, which wxDialog handles without a Bind.
    startButton = makeNamedButton(this, wxID_ANY, "Start", "start", "Start processing");
    buttons->Add(startButton, 1, wxALL, scBorder);
    buttons->Add(makeNamedButton(this, wxID_CANCEL, "Close", "close", "Do nothing"), 1, wxALL, scBorder);
    root->Add(buttons, 0, wxEXPAND);
    startButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onStart(); });
    refitOnEachShow(*this);
    SetSizerAndFit(root);
    setWindowIcon(this);
    Centre(wxBOTH);
}

// One method for both directions keeps loading and storing in step. On loading, both radio buttons
// are set explicitly so that exactly one matches loadedOnly.
void TShadowCleanupDlg::optionsIO(TShadowCleanupOptions& options, bool store)
{
    if (store) {
        options.loadedOnly = loadedFiles->GetValue();
    } else {
        loadedFiles->SetValue(options.loadedOnly);
        allFiles->SetValue(!options.loadedOnly);
    }
    for (int index = 0; index < sbCount; index++) checkBoxIO(boxes[index], *shadowFlags(options, index), store);
}

// Works on a temporary record, so a refused start changes nothing outside the dialog and leaves it
// open.
void TShadowCleanupDlg::onStart()
{
    TShadowCleanupOptions chosen;
    optionsIO(chosen, true);
    bool checks = false;
    // The two force options count as checks as well. A run with just saveChanged or regenMetas
    // ticked is refused, as those lie outside the range.
    for (int index = sbForceFormat; index <= sbCheckContent; index++) checks = checks || *shadowFlags(chosen, index);
    if (!checks) {
        tellShadow("Please select one or more checks to perform.");
        return;
    }
    // Unsaved changes block only a run over all files; with "Loaded files" chosen it goes ahead.
    // The flag is the one given to the constructor and is not refreshed while the dialog is open.
    if (!chosen.loadedOnly && unsavedChanges) {
        tellShadow(unsavedText);
        return;
    }
    started = true;
    // EndModal must not be called on a dialog that is not modal; started tells the outcome in both
    // cases.
    if (IsModal()) EndModal(wxID_OK);
}

// Gives name=value words in box order, for example "allFiles=1 officialOnly=0 forceFormat=1" and
// so on. Only the radio button that is set is named.
TWideString TShadowCleanupDlg::shownText()
{
    std::string text = loadedFiles->GetValue() ? "loadedFiles=1" : "allFiles=1";
    for (int index = 0; index < sbCount; index++) {
        text += std::string(" ") + shadowBoxTexts[index].name + (boxes[index]->GetValue() ? "=1" : "=0");
    }
    return TWideString(text, true);
}
