/*
 * Asks the user to pick one of several options and answers its index. execute runs the whole
 * course: it builds the dialog, sets the title, adds the options and then either applies a
 * scripted answer or shows the box modally. Both ways end in the same state, a radio button
 * switched on and "Select" pressed, which chosenIndex reads back. The window names given to the
 * controls are the handles the scripted way finds them by, so they must stay in step with
 * scriptedChoice.
 */
#include "app/dialogs/kit/choice_dlg.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>

#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int choiceBorder = 5;
constexpr int choiceMinWidth = 500;
// The option column is wider than the title by this, an option than its text.
constexpr int choiceTitleMargin = 100;
constexpr int choiceOptionMargin = 30;

// The text recorded for a scripted answer: the message and the options.
TWideString askedText(const TWideString& message, const TWideStringList& options)
{
    // The message "Unit" with the options "mm" and "inch" gives "Unit: mm | inch"; without options
    // the message stands alone.
    TWideString text = message;
    for (int i = 0; i < options.count(); i++) text += TWideString(i ? " | " : ": ") + options[i];
    return text;
}

std::string numberedName(const char* prefix, int number) { return prefix + std::to_string(number); }

// The answer's option is switched on and "Select" pressed, as the user does;
// an option the dialog does not show chooses nothing.
int scriptedChoice(TScriptedAnswers& script, TChoiceDlg& dialog, const TWideString& message,
                   const TWideStringList& options)
{
    TScriptedAnswer answer;
    // The title and the asked text go along with the request for an answer. An answer with a
    // button other than "select" counts as a cancel.
    if (!script.take("choice", wx2str(dialog.GetTitle()), askedText(message, options), answer) ||
        answer.button != "select") {
        return -1;
    }
    // The scripted value counts from 0 while the window names count from 1: "2" switches on
    // ID_RADIOBUTTON3, the third option.
    const int index = TWideString(answer.value, true).toInt(-1);
    if (index < 0 || !setScriptedControl(&dialog, numberedName("ID_RADIOBUTTON", index + 1), "1")) return -1;
    // The press runs the button's own handler, which sets the flag tested next. The dialog is not
    // modal here, so the flag and not a return code tells that the choice was made.
    setScriptedControl(&dialog, "ID_BUTTON1", "press");
    return dialog.selectPressed() ? dialog.chosenIndex() : -1;
}

}  // namespace

TChoiceDlg::TChoiceDlg(wxWindow* parent, wxWindowID id)
    : wxDialog(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id")
{
    mainSizer = new wxFlexGridSizer(0, 1, 0, 0);
    // Held by the sizer, so that every fit keeps it.
    mainSizer->SetMinSize(wxSize(choiceMinWidth, -1));
    optionSizer = new wxBoxSizer(wxVERTICAL);
    mainSizer->Add(optionSizer, 1, wxALL | wxEXPAND, choiceBorder);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // This button has an id of its own, so the toolkit does not close the dialog for it; the
    // handler bound below does. "Cancel" carries wxID_CANCEL, which wxDialog handles itself, for
    // Escape too.
    selectButton = new wxButton(this, wxNewId(), wxGetTranslation("Select"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTON1");
    selectButton->SetToolTip(wxGetTranslation("Choose selected option"));
    selectButton->SetDefault();
    cancelButton = new wxButton(this, wxID_CANCEL, wxGetTranslation("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTON2");
    cancelButton->SetToolTip(wxGetTranslation("Cancel action (choose none)"));
    buttons->Add(selectButton, 1, wxALL | wxALIGN_CENTER, choiceBorder);
    buttons->Add(cancelButton, 1, wxALL | wxALIGN_CENTER, choiceBorder);
    mainSizer->Add(buttons, 1, wxALIGN_CENTER | wxFIXED_MINSIZE, choiceBorder);
    setDialogSizer(this, mainSizer);
    selectButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        selected = true;
        // EndModal may only be called during a modal run, and a scripted answer presses the button
        // without one.
        if (IsModal()) EndModal(wxID_OK);
    });
    refitOnEachShow(*this);
    setWindowIcon(this);
}

void TChoiceDlg::buildOptions(const TWideString& message, const TWideStringList& options,
                              const TWideStringList* hints, int preset)
{
    const int n = options.count();
    // Without options not even the message is added, and chosenIndex then answers -1.
    if (n <= 0) return;
    // An option is always chosen, so that Enter never reads as Cancel.
    const int selected = preset >= 0 && preset < n ? preset : 0;
    if (!message.isEmpty()) {
        optionSizer->Add(new wxStaticText(this, wxNewId(), str2wx(message), wxDefaultPosition, wxDefaultSize, 0,
                                          "ID_STATICTEXT1"),
                         1, wxALL | wxALIGN_CENTER_HORIZONTAL, choiceBorder);
    }
    // The width only grows along the loop. A title of 120 pixels starts it at 220; options of 150
    // and 300 pixels then get the minimum widths 220 and 330, and the column takes the widest.
    int width = GetTextExtent(GetTitle()).GetWidth() + choiceTitleMargin;
    for (int i = 0; i < n; i++) {
        const wxString text = str2wx(options[i]);
        // wxRB_GROUP on the first button opens the group that the following ones join, so that
        // switching one on switches the others off.
        auto* button = new wxRadioButton(this, wxNewId(), text, wxDefaultPosition, wxDefaultSize,
                                         i == 0 ? wxRB_GROUP : 0, wxDefaultValidator,
                                         numberedName("ID_RADIOBUTTON", i + 1));
        width = std::max(width, GetTextExtent(text).GetWidth() + choiceOptionMargin);
        button->SetMinSize(wxSize(width, -1));
        // The list of hints may be shorter than the options; those beyond its end get no tool tip.
        if (hints && i < hints->count()) button->SetToolTip(str2wx((*hints)[i]));
        optionSizer->Add(button, 1, wxALL, choiceBorder);
        if (i == selected) button->SetValue(true);
        optionButtons.add(button);
    }
    mainSizer->Fit(this);
}

int TChoiceDlg::chosenIndex() const
{
    // The buttons were added in option order, so the position in this array is the option's index.
    for (int i = 0; i < optionButtons.count; i++) {
        if (optionButtons[i]->GetValue()) return i;
    }
    return -1;
}

int TChoiceDlg::execute(wxWindow* parent, const TWideString& title, const TWideString& message,
                        const TWideStringList& options, const TWideStringList* hints, int preset)
{
    if (!toolkitCanShow("choice")) return -1;
    TChoiceDlg dialog(parent, wxID_ANY);
    // The title must be set before the options are built, since their minimum width is measured
    // from it.
    dialog.SetTitle(str2wx(title));
    dialog.buildOptions(message, options, hints, preset);
    // The dialog is fully built before the script is asked, so a scripted answer works on the same
    // controls as a user, but nothing is shown.
    if (TScriptedAnswers* script = activeScriptedAnswers()) return scriptedChoice(*script, dialog, message, options);
    if (dialog.ShowModal() != wxID_OK) return -1;
    return dialog.chosenIndex();
}
