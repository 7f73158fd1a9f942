/*
 * Splits a file name prefix into a set number and a set name, lets the user edit them and joins
 * them again. execute loads the fields through prefixIO, runs the dialog and calls prefixIO once
 * more to store, but only after acceptance, so a discarded dialog leaves the caller's prefix as it
 * was.
 */
#include "app/dialogs/library/omr_prefix_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int omrBorder = 5;
constexpr int omrNameWidth = 350;
const int omrCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
// Stands between the parts and also closes a prefix that is not empty.
const TWideString omrSeparator(" - ");
// What is left of a closing separator once trimming has taken its last blank.
const TWideString omrTrailingDash(" -");

// Blanks, tabs and line breaks off both ends.
TWideString trimmedPart(const TWideString& text)
{
    TWideString trimmed = text;
    trimmed.trim();
    return trimmed;
}

void addOmrCaption(wxWindow* parent, wxSizer* grid, const char* caption)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 0, omrCellFlags, omrBorder);
}

}  // namespace

bool TOmrPrefixDlg::execute(wxWindow* parent, TWideString& prefix)
{
    if (!toolkitCanShow("dialog")) return false;
    TOmrPrefixDlg dialog(parent);
    // prefixIO takes a non-const reference for storing, so loading works on a copy.
    TWideString shown = prefix;
    dialog.prefixIO(shown, false);
    if (!runPagedDialog(dialog, title(), dialog.shownText(), dialog.acceptButton, dialog.accepted)) return false;
    dialog.prefixIO(prefix, true);
    return true;
}

TOmrPrefixDlg::TOmrPrefixDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "omrPrefix")
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    // The sizer fills its two columns in the order of the Add calls, so each caption must come
    // right before its field; the name field and its "(Optional)" note share one cell through
    // nameRow.
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(1);
    addOmrCaption(this, grid, "Set number");
    setNumber = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "setNumber");
    setNumber->SetToolTip(wxGetTranslation("Set number (e.g. 1234-1)"));
    grid->Add(setNumber, 0, omrCellFlags | wxEXPAND, omrBorder);
    addOmrCaption(this, grid, "Set name");
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    setName = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(omrNameWidth, wxDefaultCoord), 0,
                             wxDefaultValidator, "setName");
    setName->SetToolTip(wxGetTranslation("Set name (e.g. \"Police station\")"));
    nameRow->Add(setName, 1, omrCellFlags, omrBorder);
    nameRow->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("(Optional)")), 0, omrCellFlags, omrBorder);
    grid->Add(nameRow, 1, wxEXPAND);
    root->Add(grid, 1, wxEXPAND | wxALL, omrBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    acceptButton = makeNamedButton(this, wxID_ANY, "Accept", "accept", "Accept and apply");
    acceptButton->SetDefault();
    buttons->Add(acceptButton, 1, wxALL, omrBorder);
    buttons->Add(makeNamedButton(this, wxID_CANCEL, "Discard", "discard", "Close without saving changes"), 1, wxALL,
                 omrBorder);
    root->Add(buttons, 0, wxEXPAND);
    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The flag carries the result; EndModal is valid only while the dialog runs modally.
        accepted = true;
        if (IsModal()) EndModal(wxID_OK);
    });
    refitOnEachShow(*this);
    SetSizerAndFit(root);
    setWindowIcon(this);
    Centre(wxBOTH);
}

// Storing "1234-1" and "Police station" gives "1234-1 - Police station - ", a name alone gives
// "Police station - ", and two blank fields give an empty prefix.
void TOmrPrefixDlg::prefixIO(TWideString& prefix, bool store)
{
    TWideString number;
    TWideString name;
    if (store) {
        textFieldIO(setNumber, number, true);
        textFieldIO(setName, name, true);
        prefix = trimmedPart(number);
        name = trimmedPart(name);
        if (!name.isEmpty()) prefix += prefix.isEmpty() ? name : omrSeparator + name;
        if (!prefix.isEmpty()) prefix += omrSeparator;
        return;
    }
    // For "1234-1 - Police station - " the separator is found at 6, so the number is "1234-1" and
    // the name starts at 9. Trimming leaves "Police station -", and the dash is cut below.
    const int at = prefix.find(omrSeparator);
    if (at >= 0) {
        number = trimmedPart(prefix.subStr(0, at));
        name = trimmedPart(prefix.subStr(at + omrSeparator.length()));
    } else {
        // Without a separator the whole text counts as the name, and the number field is emptied.
        name = trimmedPart(prefix);
    }
    // The separator that closes a whole prefix is no part of the name.
    if (name.endsWith(omrTrailingDash)) name = trimmedPart(name.subStr(0, name.length() - omrTrailingDash.length()));
    textFieldIO(setNumber, number, false);
    textFieldIO(setName, name, false);
}

TWideString TOmrPrefixDlg::shownText() const
{
    return TWideString("setNumber=\"") + wx2str(setNumber->GetValue()) + TWideString("\" setName=\"") +
           wx2str(setName->GetValue()) + TWideString("\"");
}
