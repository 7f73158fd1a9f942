/*
 * Builds the common dialog frame and carries a press of "Accept" through to the closing of the
 * dialog. A derived dialog adds its rows, calls finishLayout, loads its values and is then run,
 * either modally or on scripted answers. Both ways pass through onAccept, which asks the derived
 * accept and sets the accepted flag only when it agrees; run answers true only with that flag set.
 * For dialogs that edit an item record, applyRecord moves the placement panel's state into the
 * record and calls its apply.
 */
#include "app/dialogs/items/item_props_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/dialog_field_text.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/logger.h"

namespace {

constexpr int frameBorder = 5;
constexpr int mainColumns = 2;
constexpr int frameRows = 3;
// A scripted word that chooses an item of the placement's clipboard menu.
const char* const menuWordPrefix = "menu=";

}  // namespace

TItemPropsDlg::TItemPropsDlg(wxWindow* parent, const char* title, bool withPlacement, bool withMainBox)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "itemProps"),
      title(title)
{
    // One column with room for three items: the main box or the content set in its place, the
    // placement, and the buttons.
    auto* top = new wxFlexGridSizer(frameRows, 1, 0, 0);
    if (withMainBox) {
        auto* mainBox = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation("Main"));
        mainGrid = newMainGrid();
        mainBox->Add(mainGrid, 1, wxEXPAND);
        top->Add(mainBox, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, frameBorder);
    }

    if (withPlacement) {
        auto* placementBox = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation("Position and orientation"));
        posOriPanel = new TPosOriPanel(placementBox->GetStaticBox());
        placementBox->Add(posOriPanel, 1, wxALL | wxALIGN_CENTER, frameBorder);
        top->Add(placementBox, 1, wxALL | wxEXPAND, frameBorder);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // An id other than wxID_OK keeps wxDialog's built-in handling from closing the dialog before
    // accept has agreed. The discard button does use wxID_CANCEL, so the built-in handling closes
    // the dialog for it and for Escape.
    acceptButton = new wxButton(this, wxID_ANY, wxGetTranslation("Accept"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "accept");
    acceptButton->SetDefault();
    acceptButton->SetToolTip(wxGetTranslation("Apply changes and close"));
    auto* discard = new wxButton(this, wxID_CANCEL, wxGetTranslation("Discard"), wxDefaultPosition, wxDefaultSize,
                                 0, wxDefaultValidator, "discard");
    discard->SetToolTip(wxGetTranslation("Close without saving changes"));
    buttons->Add(acceptButton, 0, wxALL, frameBorder);
    buttons->Add(discard, 0, wxALL, frameBorder);
    top->Add(buttons, 0, wxALIGN_CENTER_VERTICAL);
    buttonRow = buttons;
    SetSizer(top);
    setWindowIcon(this);
    acceptButton->Bind(wxEVT_BUTTON, &TItemPropsDlg::onAccept, this);
}

// Needs mainGrid, which comes from the constructor's main box or from addBareMainGrid; it is null
// until one of them has made it.
void TItemPropsDlg::addMainRow(const char* label, wxWindow* control)
{
    mainGrid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(label)), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                  frameBorder);
    mainGrid->Add(control, 1, wxALL | wxEXPAND, frameBorder);
}

void TItemPropsDlg::addMainRow(const char* label, wxSizer* controls)
{
    mainGrid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(label)), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                  frameBorder);
    mainGrid->Add(controls, 1, wxEXPAND);
}

void TItemPropsDlg::setContent(wxSizer* content)
{
    // The constructor has already added the buttons, so index 0 places the content above them; a
    // second call would land above the first.
    GetSizer()->Insert(0, content, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, frameBorder);
}

void TItemPropsDlg::addBareMainGrid()
{
    mainGrid = newMainGrid();
    setContent(mainGrid);
}

wxFlexGridSizer* TItemPropsDlg::newMainGrid()
{
    // The row count is left open, so each added pair of label and control starts a new row; column
    // 1, the controls, takes the spare width.
    auto* grid = new wxFlexGridSizer(mainColumns, 0, 0);
    grid->AddGrowableCol(1);
    return grid;
}

// Can be called repeatedly: dialogs call it after adding their rows and again after loading, when
// the sizes the controls ask for may have changed.
void TItemPropsDlg::finishLayout()
{
    GetSizer()->SetSizeHints(this);
    Fit();
    Centre(wxBOTH);
}

bool TItemPropsDlg::run()
{
    // Scripted answers are tested first, so a scripted run neither asks whether the toolkit can
    // show a dialog nor enters a modal loop.
    if (activeScriptedAnswers()) return runScripted();
    if (!toolkitCanShow("dialog")) return false;
    return ShowModal() == wxID_OK && accepted;
}

bool TItemPropsDlg::runScripted()
{
    TScriptedAnswers& script = *activeScriptedAnswers();
    // Each round uses up one answer. A refused accept leaves the flag false, so the next answer is
    // taken; the loop gives up when take yields none, when the button is not "accept", or when a
    // word fits nothing.
    while (!accepted) {
        TScriptedAnswer answer;
        if (!script.take("dialog", TWideString(title.c_str()), TWideString(), answer, shownName)) return false;
        if (answer.button != "accept") return false;
        std::string problem;
        if (!applyScriptedWords(scriptedWords(answer.value), problem)) {
            script.failures++;
            logMsg(nullptr, logLevelError, "Scripted answers: \"%s\" sets no control of the dialog \"%s\".",
                   problem.c_str(), title.c_str());
            return false;
        }
        // Pressed as a user presses it: through the button's own event.
        wxCommandEvent press(wxEVT_BUTTON, acceptButton->GetId());
        press.SetEventObject(acceptButton);
        acceptButton->GetEventHandler()->ProcessEvent(press);
    }
    return true;
}

// Stops at the first word that fails; the words before it have already changed their controls.
bool TItemPropsDlg::applyScriptedWords(const std::vector<std::string>& words, std::string& problem)
{
    for (const std::string& word : words) {
        bool used = false;
        if (word.rfind(menuWordPrefix, 0) == 0) {
            // The caption's blanks are written as underscores in the word.
            std::string caption = word.substr(std::string(menuWordPrefix).size());
            std::replace(caption.begin(), caption.end(), '_', ' ');
            used = chooseMenuItem(wxString::FromUTF8(caption));
        } else {
            // Set as a user sets it: the choices and combo boxes as well.
            const size_t equals = word.find('=');
            used = equals != std::string::npos &&
                   setScriptedControl(this, word.substr(0, equals), word.substr(equals + 1));
        }
        if (!used) {
            problem = word;
            return false;
        }
    }
    return true;
}

bool TItemPropsDlg::chooseMenuItem(const wxString& caption)
{
    return posOriPanel && posOriPanel->chooseMenuItem(caption);
}

// The record's placement and centre fields are overwritten before apply sees them and stay so
// after a refusal. A record without an apply counts as accepted.
bool TItemPropsDlg::applyRecord(TItemPropsRecord& record)
{
    if (!posOriPanel) return record.apply ? record.apply(record).isEmpty() : true;
    // A field still being edited counts as left.
    posOriPanel->readAll();
    record.placement = posOriPanel->posOri();
    record.customCentre = posOriPanel->customCentreTicked();
    record.centre = posOriPanel->centre();
    if (!record.apply) return true;
    const TWideString problem = record.apply(record);
    if (problem.isEmpty()) return true;
    if (envMan) envMan->runMessage(problem);
    return false;
}

// Borrows the record's apply so that commit runs inside applyRecord, after the placement has been
// read. The lambda holds commit by reference, so apply is cleared before returning; otherwise it
// would refer to a function that may be gone. An apply the record had before is lost.
bool TItemPropsDlg::applyPlacedWith(TItemPropsRecord& record, const std::function<void()>& commit)
{
    record.apply = [&commit](const TItemPropsRecord&) {
        if (commit) commit();
        return TWideString();
    };
    const bool applied = applyRecord(record);
    record.apply = nullptr;
    return applied;
}

void TItemPropsDlg::onAccept(wxCommandEvent&)
{
    if (!accept()) return;
    // Set before EndModal, because run checks it once ShowModal returns. In a scripted run the
    // dialog is not modal, so EndModal is skipped and the loop in runScripted ends on this flag.
    accepted = true;
    if (IsModal()) EndModal(wxID_OK);
}
