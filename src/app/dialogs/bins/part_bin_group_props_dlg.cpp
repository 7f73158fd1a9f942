/*
 * Lets the user edit the properties of one part bin group in a modal dialog. propsIO is the single
 * mapping between the controls and a TPartBinGroupProps: loadFromGroup uses it to fill the
 * controls, onAccept and shownText to read them back. The group itself is changed only through
 * applyProps on Accept, which may refuse, or apply with problems; in both cases the dialog stays
 * open. The "Current" button merely fills in the mascot field.
 */
#include "app/dialogs/bins/part_bin_group_props_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/dialogs/bins/part_bin_display_filter.h"
#include "app/dialogs/bins/part_bin_group_props.h"
#include "app/dialogs/bins/part_bin_group_props_target.h"
#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int propsBorder = 5;
const int propsCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
constexpr int captionWidth = 250;
constexpr int descriptionWidth = 500;
constexpr int pictureWidth = 150;
// Upper end of the ID field, whose lower end is 0.
constexpr int maxGroupId = 100000;
constexpr int rulesMinWidth = 400;
constexpr int rulesMinHeight = 200;
// Caption, description, picture, sorting and source; another row in buildOptions needs a higher
// count here, since the grid is made with fixed rows and columns.
constexpr int optionRows = 5;
// Pairs of a caption and a choice: the seven switches take three rows, the last with a single
// pair.
constexpr int overridePairsPerRow = 3;

// The names the group files use, by value.
constexpr int sortKeyCount = 5;
// The position is the value kept in sortOn, so 2 means "description"; reordering would change the
// meaning of stored numbers.
const char* const sortKeyTexts[sortKeyCount] = {"none", "name", "description", "id", "timeStamp"};
constexpr int sourceInvCount = 2;
// The position is the value of sourceInv.
const char* const sourceInvTexts[sourceInvCount] = {"parts", "templates"};

// By inclusion switch, in the record's order.
const char* const overrideCaptions[pbinCount] = {"Official", "Unofficial", "Templates", "Alias",
                                                 "Shortcuts", "Colored",   "Hidden"};

// Shown after the properties were applied, not instead of applying them.
const char* const applyWarning =
    "There were warnings and or errors while applying the new properties, please check the log for details.";
const char* const notInGroupQuestion =
    "The current working part is not an item in the current part bin group, use it anyway?";

// A bare label: it has no window name because nothing reads it back or looks for it.
void addPropsCaption(wxWindow* parent, wxSizer* sizer, const char* caption)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 0, propsCellFlags, propsBorder);
}

wxTextCtrl* addPropsField(wxWindow* parent, wxSizer* sizer, const char* name, int width)
{
    wxTextCtrl* field = makeNamedField(parent, name, nullptr, width);
    sizer->Add(field, 0, propsCellFlags, propsBorder);
    return field;
}

wxCheckBox* addPropsBox(wxWindow* parent, wxSizer* sizer, const char* caption, const char* name)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, name);
    sizer->Add(box, 0, propsCellFlags, propsBorder);
    return box;
}

// Each item carries its value as client data.
wxChoice* addPropsChoice(wxWindow* parent, wxSizer* sizer, const char* name, const char* const* texts, int count)
{
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, name);
    fillEnumChoice(choice, 0, texts, count);
    sizer->Add(choice, 0, propsCellFlags, propsBorder);
    return choice;
}

// One rule a line; blank lines hold no rule.
void rulesIO(wxTextCtrl* field, TWideStringList& rules, bool store)
{
    if (store) {
        // The flag stands for the handling of lines: an empty line in the field adds no rule.
        rules.setText(wx2str(field->GetValue()), true);
        return;
    }
    TWideString text;
    rules.toText(text);
    // Replaces the whole field without sending a text event.
    field->ChangeValue(str2wx(text));
}

}  // namespace

// Returns false when the toolkit can't show a dialog. The controls must be loaded before the run,
// because shownText() reads them for the arguments of that call.
bool TPartBinGroupPropsDlg::execute(wxWindow* parent, TPartBinGroupPropsTarget& group)
{
    if (!toolkitCanShow("dialog")) return false;
    TPartBinGroupPropsDlg dialog(parent, group);
    dialog.loadFromGroup();
    return runPagedDialog(dialog, title(), dialog.shownText(), dialog.acceptButton, dialog.accepted);
}

TPartBinGroupPropsDlg::TPartBinGroupPropsDlg(wxWindow* parent, TPartBinGroupPropsTarget& group)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "partBinGroupProps"),
      group(group)
{
    // The sections are stacked in the order they are built, which is also the order the Tab key
    // follows.
    auto* root = new wxBoxSizer(wxVERTICAL);
    buildOptions(root);
    buildOverrides(root);

    auto* rulesBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Rules"));
    rulesField = new wxTextCtrl(rulesBox->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxHSCROLL | wxVSCROLL, wxDefaultValidator, "rules");
    rulesField->SetMinSize(wxSize(rulesMinWidth, rulesMinHeight));
    rulesBox->Add(rulesField, 1, wxALL | wxEXPAND, propsBorder);
    // The only section with a share of the spare height: when the user enlarges the dialog, the
    // rules grow and the rest keeps its height.
    root->Add(rulesBox, 1, wxALL | wxEXPAND, propsBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // No wxID_OK here, as the toolkit would then end the dialog by itself, even when onAccept has
    // to keep it open.
    acceptButton = makeNamedButton(this, wxID_ANY, "Accept", "accept", "Apply changes and close");
    acceptButton->SetDefault();
    buttons->Add(acceptButton, 0, wxALL, propsBorder);
    // The toolkit ends the dialog for wxID_CANCEL, so no handler is bound and accepted stays
    // false.
    buttons->Add(makeNamedButton(this, wxID_CANCEL, "Discard", "discard", "Close without saving changes"), 0, wxALL,
                 propsBorder);
    root->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAccept(); });
    // Comes after all sections are in place, since it takes the dialog's smallest size from its
    // contents.
    SetSizerAndFit(root);
    setWindowIcon(this);
    Centre(wxBOTH);
}

void TPartBinGroupPropsDlg::buildOptions(wxSizer* root)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Options"));
    // Controls inside the frame are made as children of the static box, as the toolkit wants for a
    // static box sizer.
    wxWindow* parent = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(optionRows, 2, 0, 0);
    // The captions keep their width and the column with the fields takes the spare one.
    grid->AddGrowableCol(1);

    addPropsCaption(parent, grid, "Caption");
    // Each grid line has two cells, so the fields of a line share one row sizer in the second
    // cell; without it the mascot's caption would slip into the next cell.
    auto* captionRow = new wxBoxSizer(wxHORIZONTAL);
    captionField = addPropsField(parent, captionRow, "caption", captionWidth);
    grid->Add(captionRow, 1, wxEXPAND);

    addPropsCaption(parent, grid, "Description");
    auto* descriptionRow = new wxBoxSizer(wxHORIZONTAL);
    descriptionField = addPropsField(parent, descriptionRow, "description", descriptionWidth);
    grid->Add(descriptionRow, 1, wxEXPAND);

    addPropsCaption(parent, grid, "Picture");
    auto* pictureRow = new wxBoxSizer(wxHORIZONTAL);
    pictureField = addPropsField(parent, pictureRow, "picture", pictureWidth);
    addPropsCaption(parent, pictureRow, "Mascot");
    mascotField = addPropsField(parent, pictureRow, "mascot", pictureWidth);
    wxButton* current = makeNamedButton(parent, wxID_ANY, "Current", "current", "Use the current working part.");
    pictureRow->Add(current, 0, propsCellFlags, propsBorder);
    grid->Add(pictureRow, 1, wxEXPAND);

    addPropsCaption(parent, grid, "Sorting");
    auto* sortRow = new wxBoxSizer(wxHORIZONTAL);
    sortChoice = addPropsChoice(parent, sortRow, "sortOn", sortKeyTexts, sortKeyCount);
    descendingBox = addPropsBox(parent, sortRow, "Descending", "sortDesc");
    caseBox = addPropsBox(parent, sortRow, "Case insensitive", "sortCaseInSens");
    addPropsCaption(parent, sortRow, "ID");
    // The toolkit's own width: its spin buttons need more than a narrow field leaves them.
    idSpin = new wxSpinCtrl(parent, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, maxGroupId,
                            0, "id");
    sortRow->Add(idSpin, 0, propsCellFlags, propsBorder);
    grid->Add(sortRow, 1, wxEXPAND);

    addPropsCaption(parent, grid, "Source");
    auto* sourceRow = new wxBoxSizer(wxHORIZONTAL);
    sourceChoice = addPropsChoice(parent, sourceRow, "sourceInv", sourceInvTexts, sourceInvCount);
    grid->Add(sourceRow, 1, wxEXPAND);

    box->Add(grid, 1, wxEXPAND, 0);
    root->Add(box, 0, wxALL | wxEXPAND, propsBorder);
    // The handler may hold this: the button is a child of the dialog and goes away with it.
    current->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onCurrent(); });
}

void TPartBinGroupPropsDlg::buildOverrides(wxSizer* root)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Dislpay filter overrides"));
    wxWindow* parent = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(0, 2 * overridePairsPerRow, 0, 0);
    for (int which = 0; which < pbinCount; which++) {
        addPropsCaption(parent, grid, overrideCaptions[which]);
        // The control is named like the ini key of its switch and stored at the switch's index,
        // the same index propsIO uses for overrides.values.
        overrideChoices[which] =
            addPropsChoice(parent, grid, partBinInclusionKeys[which], partBinOverrideNames, pboCount);
    }
    box->Add(grid, 0, wxEXPAND, 0);
    root->Add(box, 0, wxALL | wxEXPAND, propsBorder);
}

// Starts from a fresh record that the group fills in; no copy is kept, so the controls are the
// only state being edited.
void TPartBinGroupPropsDlg::loadFromGroup()
{
    TPartBinGroupProps props;
    group.getProps(props);
    propsIO(props, false);
}

// store true reads the controls into props, false shows props in the controls. A new property
// needs its line here to be loaded, applied and described.
void TPartBinGroupPropsDlg::propsIO(TPartBinGroupProps& props, bool store)
{
    textFieldIO(captionField, props.caption, store);
    textFieldIO(descriptionField, props.description, store);
    textFieldIO(pictureField, props.picture, store);
    textFieldIO(mascotField, props.mascot, store);
    choiceDataIO(sortChoice, props.sortOn, store);
    checkBoxIO(descendingBox, props.sortDesc, store);
    checkBoxIO(caseBox, props.sortCaseInSens, store);
    if (store) {
        // The spin control holds a number itself, so no text has to be converted.
        props.id = idSpin->GetValue();
    } else {
        idSpin->SetValue(props.id);
    }
    choiceDataIO(sourceChoice, props.sourceInv, store);
    rulesIO(rulesField, props.rules, store);
    for (int which = 0; which < pbinCount; which++) {
        // The choices carry their values as client data, so what is stored is an override such as
        // pboForceTrue, not a position in the list.
        choiceDataIO(overrideChoices[which], props.overrides.values[which], store);
    }
}

void TPartBinGroupPropsDlg::onCurrent()
{
    TWideString refName;
    bool isItem = false;
    // Without a working part to name, the field stays as it is.
    if (!group.findWorkPart(refName, isItem)) return;
    // An item of the group is taken without a question. For another part the user has to answer
    // yes; with no environment manager nobody can be asked, which counts as no.
    if (!isItem && (!envMan || envMan->runConfirm(TWideString(), TWideString(notInGroupQuestion)) !=
                                   TEnvManager::answerYes)) {
        return;
    }
    // Changes only the field; the group gets the mascot with the other properties on Accept.
    mascotField->ChangeValue(str2wx(refName));
}

// Has three ends: refused, where nothing changes and the dialog stays; applied with problems,
// where it stays for another try; and applied cleanly, which alone sets accepted and closes it.
void TPartBinGroupPropsDlg::onAccept()
{
    // Read anew at each try, so corrections made after a warning are included.
    TPartBinGroupProps props;
    propsIO(props, true);
    bool problems = false;
    // A busy part bin takes nothing; the user tries again later.
    if (!group.applyProps(props, problems)) return;
    if (problems) {
        // Applied already; the dialog stays open for corrections.
        if (envMan) envMan->runMessage(TWideString(applyWarning));
        // Leaves accepted false; a later Discard closes the dialog but does not take back what was
        // applied.
        return;
    }
    accepted = true;
    // Ending a modal run is only valid while one is going on; otherwise accepted alone carries the
    // result.
    if (IsModal()) EndModal(wxID_OK);
}

// Reads the controls through propsIO, so it describes what Accept would apply, for example:
// caption="Bricks" sortOn=name sourceInv=parts rules=3.
TWideString TPartBinGroupPropsDlg::shownText()
{
    TPartBinGroupProps shown;
    propsIO(shown, true);
    std::string text = "caption=\"" + shown.caption.toUTF8() + "\"";
    // The range test guards the lookup; a value outside the table leaves its word out of the text.
    if (shown.sortOn >= 0 && shown.sortOn < sortKeyCount) text += std::string(" sortOn=") + sortKeyTexts[shown.sortOn];
    if (shown.sourceInv >= 0 && shown.sourceInv < sourceInvCount) {
        text += std::string(" sourceInv=") + sourceInvTexts[shown.sourceInv];
    }
    text += " rules=" + std::to_string(shown.rules.count());
    return TWideString(text, true);
}
