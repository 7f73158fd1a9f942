/*
 * Works the controls of a dialog from words of text: each helper changes a control's state and
 * then sends the event that a user's action would have caused, since setters such as
 * wxChoice::SetSelection raise none. runPagedDialog takes answers from the active script, splits
 * each value with scriptedFieldWords and gives the words one by one to a step. The default step
 * cuts name=value and calls setScriptedControl, which picks the helper by the control's run-time
 * type. The dialog's accept handler reports back through the accepted reference, which the loop
 * tests before it takes another answer.
 */
#include "app/dialogs/kit/scripted_controls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>

#include "app/dialogs/kit/dlg_control_values.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "base/logger.h"

namespace {

void sendCommand(wxWindow* control, wxEventType type, int selection)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(selection);
    // ProcessEvent runs the handlers before it returns, so whatever they enable, disable or fill
    // in is in place when the next word is worked.
    control->GetEventHandler()->ProcessEvent(event);
}

// The user leaves the field once the text is typed.
void leaveField(wxWindow* control)
{
    // Sent by hand because a dialog that is not shown never gives its fields the real focus to
    // lose.
    wxFocusEvent event(wxEVT_KILL_FOCUS, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

bool isIndex(const std::string& value)
{
    // Digits only: a sign, a blank or an empty text is refused, so the conversions that follow do
    // not turn words into 0.
    return !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
}

bool selectChoice(wxChoice* choice, const std::string& value)
{
    // The text is tried first, with case respected, and the index only when no item has that text.
    // With the items "10", "20" and "1", the value "1" selects the third item, while "0" matches
    // no text and selects the first.
    int at = choice->FindString(wxString::FromUTF8(value), true);
    if (at == wxNOT_FOUND && isIndex(value)) at = std::atoi(value.c_str());
    if (at < 0 || at >= int(choice->GetCount())) return false;
    choice->SetSelection(at);
    sendCommand(choice, wxEVT_CHOICE, at);
    return true;
}

bool selectListRow(wxListCtrl* list, const std::string& value)
{
    // -1 stands for a value that is no index and fails the range check below.
    const long row = isIndex(value) ? std::atol(value.c_str()) : -1;
    if (row < 0 || row >= list->GetItemCount()) return false;
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    wxListEvent event(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    event.SetEventObject(list);
    // Handlers read the row from the event, not from the list, so it has to be filled in here.
    event.m_itemIndex = row;
    list->GetEventHandler()->ProcessEvent(event);
    return true;
}

bool selectListBoxRow(wxListBox* list, const std::string& value)
{
    const int row = isIndex(value) ? std::atoi(value.c_str()) : -1;
    if (row < 0 || row >= int(list->GetCount())) return false;
    list->SetSelection(row);
    sendCommand(list, wxEVT_LISTBOX, row);
    return true;
}

// A whole number, which the control keeps within its range.
bool setSpinValue(wxSpinCtrl* spin, const std::string& value)
{
    // One leading minus is set aside for the digit test: "-5" passes, "-" leaves an empty text and
    // is refused, and so is "+5".
    const bool negative = !value.empty() && value[0] == '-';
    if (!isIndex(negative ? value.substr(1) : value)) return false;
    spin->SetValue(std::atoi(value.c_str()));
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetEventObject(spin);
    // Read back from the control, so that the event carries the value it settled on rather than
    // the one in the script.
    event.SetPosition(spin->GetValue());
    spin->GetEventHandler()->ProcessEvent(event);
    return true;
}

bool turnToPage(wxNotebook* pages, const std::string& caption)
{
    for (size_t i = 0; i < pages->GetPageCount(); i++) {
        // The caption must match exactly; when two pages share one, the first is taken.
        if (pages->GetPageText(i).utf8_string() != caption) continue;
        // Read before the page is turned, because the event reports the page that was left.
        const int before = pages->GetSelection();
        pages->SetSelection(i);
        // Told once, whether or not the toolkit told it already.
        wxBookCtrlEvent event(wxEVT_NOTEBOOK_PAGE_CHANGED, pages->GetId(), int(i), before);
        event.SetEventObject(pages);
        pages->GetEventHandler()->ProcessEvent(event);
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> scriptedFieldWords(const std::string& value)
{
    // A quote switches quoting on or off anywhere in a word and is itself dropped, so name="two
    // words" x gives the words name=two words and x. An unclosed quote runs to the end of the
    // value.
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (size_t i = 0; i < value.size(); i++) {
        const char c = value[i];
        if (c == '"') {
            quoted = !quoted;
            // Set by the quote itself, so that "" yields an empty word instead of none.
            inWord = true;
        } else if (c == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            // The escape works inside and outside quotes; a backslash before any other character
            // stays as written.
            word += '\n';
            inWord = true;
            i++;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

bool setScriptedControl(wxWindow* root, const std::string& name, const std::string& value)
{
    wxWindow* control = wxWindow::FindWindowByName(wxString::FromUTF8(name), root);
    // IsEnabled also looks at the parents, so a control on a disabled panel is refused too.
    if (!control || !control->IsEnabled()) return false;
    // Tested before wxChoice because the toolkit derives wxComboBox from wxChoice on some
    // platforms; in the other order a free text would be refused there as an unknown item.
    if (auto* combo = dynamic_cast<wxComboBox*>(control)) {
        combo->SetValue(wxString::FromUTF8(value));
        leaveField(combo);
        return true;
    }
    if (auto* choice = dynamic_cast<wxChoice*>(control)) return selectChoice(choice, value);
    if (dynamic_cast<wxButton*>(control)) return pressScripted(control);
    if (auto* list = dynamic_cast<wxListCtrl*>(control)) return selectListRow(list, value);
    if (auto* list = dynamic_cast<wxListBox*>(control)) return selectListBoxRow(list, value);
    if (auto* pages = dynamic_cast<wxNotebook*>(control)) return turnToPage(pages, value);
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(control)) return setSpinValue(spin, value);
    // The kinds not handled above are left to setControlValue, whose refusal is passed on.
    if (!setControlValue(root, name, value)) return false;
    if (dynamic_cast<wxTextCtrl*>(control)) leaveField(control);
    return true;
}

bool typeScriptedText(wxTextCtrl* field, const std::string& text)
{
    if (!field || !field->IsEnabled()) return false;
    field->SetValue(wxString::FromUTF8(text));
    leaveField(field);
    return true;
}

bool switchScripted(wxWindow* control, bool on)
{
    if (!control || !control->IsEnabled()) return false;
    if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
        box->SetValue(on);
        sendCommand(box, wxEVT_CHECKBOX, on);
        return true;
    }
    auto* radio = dynamic_cast<wxRadioButton*>(control);
    // A radio button cannot be switched off by itself; the user picks another one of its group.
    if (!radio || !on) return false;
    radio->SetValue(true);
    sendCommand(radio, wxEVT_RADIOBUTTON, 1);
    return true;
}

bool pressScripted(wxWindow* button)
{
    // An event sent directly would reach the handlers of a disabled button as well, so this test
    // is what holds it back.
    if (!button || !button->IsEnabled()) return false;
    sendCommand(button, wxEVT_BUTTON, 0);
    return true;
}

bool runPagedDialog(wxDialog& dialog, const char* title, const TWideString& shown, wxButton* accept,
                    const bool& accepted)
{
    return runPagedDialog(dialog, title, shown, accept, accepted, [&dialog](const std::string& word) {
        // Cut at the first equals sign, so expr=a=b gives the control expr the text a=b; a word
        // without one is refused.
        const size_t equals = word.find('=');
        return equals != std::string::npos &&
               setScriptedControl(&dialog, word.substr(0, equals), word.substr(equals + 1));
    });
}

bool runPagedDialog(wxDialog& dialog, const char* title, const TWideString& shown, wxButton* accept,
                    const bool& accepted, const TScriptedWordStep& step)
{
    TScriptedAnswers* script = activeScriptedAnswers();
    // Both are needed: the dialog must have ended with OK and its accept handler must have set
    // accepted.
    if (!script) return dialog.ShowModal() == wxID_OK && accepted;
    // accepted changes while the accept button's handler runs. If the handler refuses "accept
    // width=abc", the next round takes "accept width=10" on the same dialog, where the controls
    // keep what earlier words set. The loop cannot run on forever, because take fails once the
    // queue is empty.
    while (!accepted) {
        TScriptedAnswer answer;
        if (!script->take("dialog", TWideString(title), TWideString(), answer, shown)) return false;
        // Discarding may follow changes whose effect outlives the dialog.
        const bool accepting = answer.button == "accept";
        if (!accepting && answer.button != "discard") return false;
        for (const std::string& word : scriptedFieldWords(answer.value)) {
            // The first refused word ends the dialog: the words before it stay applied, the later
            // ones are not worked and accept is not pressed.
            if (step(word)) continue;
            // Loudly, as every unusable answer: an unattended run has no one to see the dialog.
            script->failures++;
            const std::string problem =
                "Scripted answers: \"" + word + "\" sets no control of the dialog \"" + title + "\".";
            std::fprintf(stderr, "vornik: %s\n", problem.c_str());
            logText(nullptr, logLevelError, problem.c_str());
            return false;
        }
        if (!accepting) return false;
        // A disabled button cannot be pressed: the user tries again.
        pressScripted(accept);
    }
    return true;
}
