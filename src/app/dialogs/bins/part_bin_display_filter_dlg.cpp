/*
 * Builds the modal display filter dialog and moves settings between its controls and a filter
 * record. filterIO is the one mapping for both directions: without a record it works on the edited
 * filter's own text and record, with one it leaves the text alone. Accept stores into the filter,
 * refreshes it and ends the dialog. The options menu goes through runOption, which loads or
 * replaces the program-wide default, or copies the controls to many levels. Control arrays and
 * caption tables share the record's enum order, so a new kind or switch must be added to each of
 * them.
 */
#include "app/dialogs/bins/part_bin_display_filter_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>

#include "app/dialogs/bins/part_bin_display_filter.h"
#include "app/dialogs/bins/part_bin_display_filter_overrides.h"
#include "app/dialogs/bins/part_bin_filter_target.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/app_environment.h"
#include "app/shell/window_icon.h"
#include "base/logger.h"

namespace {

constexpr int filterBorder = 5;
constexpr int testColumns = 3;
constexpr int testRows = 2;

// What a control needs besides its type: its window name, and the caption and tip, which are
// looked up in the translations when the control is made.
struct TControlText {
    const char* name;
    const char* caption;
    const char* tip;
};

// By match kind: or, and, partial, exact.
const TControlText kindTexts[pbmkCount] = {
    {"ID_RADIOBUTTON1", "Match any of the words in the given text  (OR)",
     "Items will be included if they have at least one word from the given text in them (OR function)"},
    {"ID_RADIOBUTTON2", "Match all words in the given text  (AND)",
     "Items will be included if they have all words given in the text in them (AND function)"},
    {"ID_RADIOBUTTON5", "Exact (partial) match only", "Items will be included if they contain the whole given text"},
    {"ID_RADIOBUTTON3", "Exact (full phrase) match only",
     "Items will be included if they exactly match the whole given text"},
};
// The radio buttons in layout order, by match kind.
constexpr int kindLayout[pbmkCount] = {pbmkOr, pbmkAnd, pbmkPartial, pbmkExact};

// In the order of testBoxes and of the arguments of setTests; filterIO relies on the position
// alone.
const TControlText testTexts[4] = {
    {"ID_CHECKBOX1", "Name", "Include items when it's (file)name matches the query"},
    {"ID_CHECKBOX2", "Description", "Include items when it's description matches the query"},
    {"ID_CHECKBOX3", "Keywords", "Include items when one of it's keywords matches the query"},
    {"ID_CHECKBOX9", "Update tag", "Include items when it's update tag matches the query"},
};

// Indexed by TPartBinInclusion, like inclusionBoxes. The numbers in the window names do not follow
// that order, so they cannot serve as an index.
const TControlText inclusionTexts[pbinCount] = {
    {"ID_CHECKBOX4", "Official parts", "Include official part library items"},
    {"ID_CHECKBOX5", "Unofficial parts", "Include unofficial part library items"},
    {"ID_CHECKBOX6", "Templates", "Include template library items"},
    {"ID_CHECKBOX7", "Alias parts", "Include alias (moved etc) part items"},
    {"ID_CHECKBOX10", "Shortcuts", "Include shortcut part items"},
    {"ID_CHECKBOX8", "Color parts", "Include physical color part items"},
    {"ID_CHECKBOX11", "Hidden", "Include hidden (sub) parts"},
};

// Indexed by TPartBinFilterOption; the position of a caption decides which action its entry runs.
const char* const optionCaptions[pbfoCount] = {"Load default", "Set as default", "Apply to all filters of current bin",
                                               "Apply to all filters", "Apply to all and use as default"};
// Both the button's caption and the title under which a scripted choice is asked for, so the two
// stay the same.
constexpr char optionsTitle[] = "Options ...";

wxCheckBox* addBox(wxWindow* parent, wxSizer* sizer, const TControlText& text)
{
    auto* box = new wxCheckBox(parent, wxWindow::NewControlId(), wxGetTranslation(text.caption), wxDefaultPosition,
                               wxDefaultSize, 0, wxDefaultValidator, text.name);
    box->SetToolTip(wxGetTranslation(text.tip));
    sizer->Add(box, 0, wxALL, filterBorder);
    return box;
}

wxButton* addButton(wxWindow* parent, wxSizer* sizer, int id, const char* name, const char* caption, const char* tip)
{
    auto* button = new wxButton(parent, id, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, name);
    button->SetToolTip(wxGetTranslation(tip));
    sizer->Add(button, 0, wxALL | wxALIGN_CENTER_VERTICAL, filterBorder);
    return button;
}

}  // namespace

// Gives false at once when the toolkit can't show a dialog. The filter is loaded before the run,
// as the text describing the dialog is taken from the controls while the call's arguments are
// evaluated.
bool TPartBinDisplayFilterDlg::execute(wxWindow* parent, TPartBinFilterTarget& filter)
{
    if (!toolkitCanShow("dialog")) return false;
    TPartBinDisplayFilterDlg dialog(parent, filter);
    dialog.filterIO(true, nullptr);
    // With the old text selected, the first typed character replaces it.
    dialog.textField->SelectAll();
    return runPagedDialog(dialog, title(), dialog.shownText(), dialog.acceptButton, dialog.accepted);
}

TPartBinDisplayFilterDlg::TPartBinDisplayFilterDlg(wxWindow* parent, TPartBinFilterTarget& filter)
    : wxDialog(parent, wxWindow::NewControlId(), wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "wxID_ANY"),
      filter(filter)
{
    buildControls();
    setWindowIcon(this);
    Centre(wxBOTH);
}

void TPartBinDisplayFilterDlg::buildControls()
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    auto* textRow = new wxBoxSizer(wxHORIZONTAL);
    textRow->Add(new wxStaticText(this, wxWindow::NewControlId(), wxGetTranslation("text"), wxDefaultPosition,
                                  wxDefaultSize, 0, "ID_STATICTEXT1"),
                 0, wxALL | wxALIGN_CENTER_VERTICAL, filterBorder);
    textField = new wxTextCtrl(this, wxWindow::NewControlId(), wxString(), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "ID_TEXTCTRL1");
    textField->SetToolTip(wxGetTranslation("Enter the text to filter on"));
    textRow->Add(textField, 1, wxALL | wxEXPAND, filterBorder);
    root->Add(textRow, 0, wxEXPAND, 0);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* kindBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Match kind"));
    for (const int kind : kindLayout) {
        const TControlText& text = kindTexts[kind];
        // Only the first button opens a group; the ones created after it join that group, so
        // choosing one clears the others. Creation order therefore matters, and no other radio
        // button may come in between.
        const long style = kind == kindLayout[0] ? wxRB_GROUP : 0;
        // Stored by kind rather than by position, so changing kindLayout moves the buttons without
        // touching filterIO.
        kindButtons[kind] = new wxRadioButton(kindBox->GetStaticBox(), wxWindow::NewControlId(),
                                              wxGetTranslation(text.caption), wxDefaultPosition, wxDefaultSize,
                                              style, wxDefaultValidator, text.name);
        kindButtons[kind]->SetToolTip(wxGetTranslation(text.tip));
        kindBox->Add(kindButtons[kind], 0, wxALL | wxALIGN_LEFT, filterBorder);
    }
    left->Add(kindBox, 0, wxALL | wxEXPAND, filterBorder);
    auto* testBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Match on"));
    auto* testGrid = new wxFlexGridSizer(testRows, testColumns, 0, 0);
    // Four boxes in three columns: the first row holds name, description and keywords, the second
    // the update tag.
    for (int i = 0; i < 4; i++) testBoxes[i] = addBox(testBox->GetStaticBox(), testGrid, testTexts[i]);
    testBox->Add(testGrid, 0, wxEXPAND, 0);
    left->Add(testBox, 0, wxALL | wxEXPAND, filterBorder);
    middle->Add(left, 0, wxEXPAND, 0);
    auto* inclusionBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Include"));
    for (int which = 0; which < pbinCount; which++) {
        inclusionBoxes[which] = addBox(inclusionBox->GetStaticBox(), inclusionBox, inclusionTexts[which]);
    }
    middle->Add(inclusionBox, 1, wxALL | wxEXPAND, filterBorder);
    root->Add(middle, 1, wxEXPAND, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Has an id of its own rather than wxID_OK, so the toolkit does not close the dialog by itself
    // and onAccept decides.
    acceptButton = addButton(this, buttons, wxWindow::NewControlId(), "ID_BUTTON1", "Accept", "Apply changes and close");
    acceptButton->SetDefault();
    // wxID_CANCEL needs no handler here: the toolkit's own handling ends the dialog, and accepted
    // stays false.
    addButton(this, buttons, wxID_CANCEL, "wxID_CANCEL", "Discard", "Close without saving changes");
    buttons->AddStretchSpacer(1);
    wxButton* options = addButton(this, buttons, wxWindow::NewControlId(), "ID_BUTTON3", optionsTitle,
                                  "Manage default options and general option related stuff");
    root->Add(buttons, 0, wxEXPAND, 0);

    // Reserves a run of consecutive ids, one for each entry, so that an id minus the first one is
    // the option: the third entry has firstOptionId + 2 and gives pbfoApplyToBin.
    firstOptionId = wxWindow::NewControlId(pbfoCount);
    for (int option = 0; option < pbfoCount; option++) {
        // Separators set apart the two entries about the default, the two that apply to levels,
        // and the one that does both.
        if (option == pbfoApplyToBin || option == pbfoApplyToAllAsDefault) optionsMenu.AppendSeparator();
        optionsMenu.Append(firstOptionId + option, wxGetTranslation(optionCaptions[option]));
    }
    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAccept(); });
    options->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onOptions(); });
    // Bound to the menu itself, so a pick from the popup and the event made in onOptions end in
    // the same handler.
    optionsMenu.Bind(wxEVT_MENU, [this](wxCommandEvent& event) { runOption(event.GetId() - firstOptionId); });
    SetSizerAndFit(root);
}

// Loading goes from the record to the controls, storing from the controls to the record. A null
// record stands for the filter's own text and record; a given one, such as the program-wide
// default, moves the settings without the text.
void TPartBinDisplayFilterDlg::filterIO(bool load, TPartBinDisplayFilter* record)
{
    if (!record) {
        if (load) {
            // ChangeValue sends no text event, unlike SetValue, so loading does not look like
            // typing.
            textField->ChangeValue(str2wx(filter.getText()));
        } else {
            // The text goes in before the record is filled below, so the filtering that setText
            // starts still sees the old settings; onAccept refreshes after both are stored.
            filter.setText(wx2str(textField->GetValue()));
        }
        record = &filter.getRecord();
    }
    // The overrides belong to the level's group, so they shape the boxes even when another record,
    // such as the default, is loaded.
    const TPartBinDisplayFilterOverrides* overrides = filter.getOverrides();
    if (load) {
        for (int kind = 0; kind < pbmkCount; kind++) kindButtons[kind]->SetValue(record->kind == kind);
        const bool tests[4] = {record->testName, record->testDescription, record->testKeywords,
                               record->testUpdateTag};
        for (int i = 0; i < 4; i++) testBoxes[i]->SetValue(tests[i]);
        for (int which = 0; which < pbinCount; which++) {
            // A forced switch shows its forced value and is greyed out. For example inclHid false
            // under pboForceTrue gives a ticked box that the user can't change, while pboNone
            // shows the record's value in an enabled box.
            const int override = overrides ? overrides->values[which] : pboNone;
            inclusionBoxes[which]->SetValue(forceByOverride(record->inclusion(which), override));
            inclusionBoxes[which]->Enable(isNotOverridden(override));
        }
        return;
    }
    // -1 means that no button was found on; the first one found wins.
    int kind = -1;
    for (const int candidate : {pbmkOr, pbmkAnd, pbmkExact, pbmkPartial}) {
        if (kind < 0 && kindButtons[candidate]->GetValue()) kind = candidate;
    }
    if (kind >= 0) {
        record->kind = kind;
    } else {
        // With no button on, the record keeps its kind and the rest is still stored.
        logMsg(nullptr, logLevelError,
               "Should not happen (%s), this should never happen and is probably caused by e.g. out of sync enum "
               "handling.",
               "TPartBinDisplayFilterDlg::filterIO (a)");
    }
    record->setTests(testBoxes[0]->GetValue(), testBoxes[1]->GetValue(), testBoxes[2]->GetValue(),
                     testBoxes[3]->GetValue());
    // Collected first because setInclusions takes the switches one by one; the enum names keep
    // each value with its argument.
    bool shown[pbinCount];
    for (int which = 0; which < pbinCount; which++) shown[which] = inclusionBoxes[which]->GetValue();
    record->setInclusions(shown[pbinOff], shown[pbinUnOff], shown[pbinTempl], shown[pbinAlias], shown[pbinShortCuts],
                          shown[pbinCol], shown[pbinHid]);
}

void TPartBinDisplayFilterDlg::onAccept()
{
    filterIO(false, nullptr);
    // Needed after the store, since writing through getRecord() changes the record without telling
    // the filter.
    filter.refresh(true);
    // Set before the dialog ends, and also when it is not modal, so isAccepted() tells the outcome
    // in both cases.
    accepted = true;
    if (IsModal()) EndModal(wxID_OK);
}

// With scripted answers the menu is a choice of its entries: the chosen one
// is picked from the menu as the user picks it.
void TPartBinDisplayFilterDlg::onOptions()
{
    // Without a script the real menu pops up, and its events reach runOption through the binding
    // on the menu.
    TScriptedAnswers* script = activeScriptedAnswers();
    if (!script) {
        PopupMenu(&optionsMenu);
        return;
    }
    TScriptedAnswer answer;
    if (!script->take("choice", TWideString(optionsTitle), TWideString(), answer)) return;
    // Any other button leaves the menu without a pick, as closing it would.
    if (answer.button != "select") return;
    // The answer's value is the entry's position from 0: "2" picks "Apply to all filters of
    // current bin". Positions past the last entry are ignored.
    const int option = std::atoi(answer.value.c_str());
    if (option < 0 || option >= pbfoCount || !optionsMenu.FindItem(firstOptionId + option)) return;
    // Sent through the menu rather than calling runOption directly, so the scripted way also
    // exercises the ids and the binding.
    wxCommandEvent pick(wxEVT_MENU, firstOptionId + option);
    pick.SetEventObject(&optionsMenu);
    optionsMenu.ProcessEvent(pick);
}

void TPartBinDisplayFilterDlg::runOption(int option)
{
    // Null while there is no environment; the two entries about the default then do nothing, but
    // the applying ones still work.
    TPartBinDisplayFilter* defaultRecord = appEnv ? &appEnv->defaultDisplayFilter : nullptr;
    switch (option) {
    case pbfoLoadDefault:
        // Fills only the controls; the filter itself changes when the user accepts.
        if (defaultRecord) filterIO(true, defaultRecord);
        break;
    case pbfoSetAsDefault:
        // Takes the settings as the controls show them, accepted or not, and leaves out the filter
        // text.
        if (defaultRecord) filterIO(false, defaultRecord);
        break;
    case pbfoApplyToBin:
        applyControls(false);
        break;
    case pbfoApplyToAll:
        applyControls(true);
        break;
    case pbfoApplyToAllAsDefault:
        applyControls(true);
        // Runs the other entry's action, so both set the default in the same way.
        runOption(pbfoSetAsDefault);
        break;
    default:
        break;
    }
}

void TPartBinDisplayFilterDlg::applyControls(bool allWindows)
{
    // A local record is filled from the controls, so neither the edited filter's text nor its
    // record is stored on the way; applyToLevels then hands copies to the levels.
    TPartBinDisplayFilter record;
    filterIO(false, &record);
    filter.applyToLevels(record, allWindows);
}

// Describes the controls, not the filter, for example: text="brick" kind=and. The words for the
// kinds are those of the ini keys.
TWideString TPartBinDisplayFilterDlg::shownText() const
{
    std::string shown = "text=\"" + wx2str(textField->GetValue()).toUTF8() + "\"";
    for (int kind = 0; kind < pbmkCount; kind++) {
        if (kindButtons[kind]->GetValue()) shown += std::string(" kind=") + partBinMatchKindNames[kind];
    }
    return TWideString(shown, true);
}
