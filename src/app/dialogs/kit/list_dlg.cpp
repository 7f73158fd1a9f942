/*
 * Builds a list dialog, fills it and runs it modally, modelessly or by a scripted answer. A double
 * click leads to pickSelected, which turns the selected row into the object stored at the same
 * index and passes it to the callback. Ownership depends on the path: run destroys the dialog
 * after a modal or scripted run, while a modeless one is destroyed from allowClose.
 */
#include "app/dialogs/kit/list_dlg.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int listBorder = 5;
constexpr int listListWidth = 600;
constexpr int listListHeight = 400;

// The answer works the built dialog, which is never shown: "pick <row>"
// double clicks the row and then accepts, "accept" and "discard" press their
// buttons. A row the list does not have picks nothing and closes nothing.
void runScripted(TScriptedAnswers& script, TListDlg& dialog, const TWideString& title, const TWideStringList& items)
{
    TScriptedAnswer answer;
    // The first row serves as the text the script is asked about, or an empty text for an empty
    // list. Without an answer no button is pressed.
    if (!script.take("list", title, items.count() ? items[0] : TWideString(), answer)) return;
    if (answer.button == "pick") {
        if (!setScriptedControl(&dialog, "listBox", answer.value)) return;
        // Selecting a row from code sends no double click, so the event is made here and sent
        // through the list's handler to reach the bound pickSelected. The row has to be selected
        // beforehand, since pickSelected asks the list and not the event.
        wxCommandEvent doubleClick(wxEVT_LISTBOX_DCLICK, dialog.list->GetId());
        doubleClick.SetEventObject(dialog.list);
        doubleClick.SetInt(TWideString(answer.value, true).toInt(0));
        dialog.list->GetEventHandler()->ProcessEvent(doubleClick);
    } else if (answer.button != "accept") {
        setScriptedControl(&dialog, "wxID_CANCEL", "press");
        return;
    }
    setScriptedControl(&dialog, "button", "press");
}

}  // namespace

TListDlg::TListDlg(wxWindow* parent, const TWideString& title, const TPick& pick)
    : TSimpleDlg(parent, title, !pick), callback(pick)
{
}

bool TListDlg::run(wxWindow* parent, const TWideString& title, const TWideStringList& items, bool modal,
                   const TPick& pick)
{
    if (!toolkitCanShow("list")) return false;
    auto* dialog = new TListDlg(parent, title, pick);
    dialog->createContent();
    dialog->addButtons();
    dialog->setItems(items);
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        runScripted(*script, *dialog, title, items);
        // The result is read before Destroy, after which the dialog must not be used.
        const bool accepted = dialog->endedWith == wxID_OK;
        // Closed or not, no one is left to work it.
        dialog->Destroy();
        // A modeless run reports true whatever the script answered, as it does when the dialog is
        // really shown.
        return !modal || accepted;
    }
    if (!modal) {
        dialog->Show();
        return true;
    }
    const bool accepted = dialog->ShowModal() == wxID_OK;
    dialog->Destroy();
    return accepted;
}

void TListDlg::createContent()
{
    TSimpleDlg::createContent();
    list = new wxListBox(this, wxNewId(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                         wxLB_EXTENDED | wxLB_HSCROLL, wxDefaultValidator, "listBox");
    list->SetMinSize(wxSize(listListWidth, listListHeight));
    mainColumn->Add(list, 1, wxALL | wxEXPAND, listBorder);
    list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { pickSelected(); });
}

bool TListDlg::allowClose()
{
    // A modeless list has no one to destroy it but itself.
    if (!IsModal()) Destroy();
    return true;
}

void TListDlg::setItems(const TWideStringList& items)
{
    // Freezing holds back repainting until all rows are in.
    list->Freeze();
    for (int i = 0; i < items.count(); i++) list->Append(str2wx(items[i]));
    list->Thaw();
    // Row n belongs to objects[n]. The rows are appended while the objects are collected afresh,
    // so the two agree when the list starts out empty, as it does in run.
    objects.clear();
    if (!callback) return;
    for (int i = 0; i < items.count(); i++) objects.push_back(items.getObject(i));
}

void TListDlg::pickSelected()
{
    wxArrayInt selected;
    // The list allows extended selection, so the selection is fetched as an array, and its first
    // entry counts. Without a callback or a selection a double click does nothing.
    if (!callback || list->GetSelections(selected) == 0) return;
    const size_t row = static_cast<size_t>(selected[0]);
    if (row < objects.size()) callback(objects[row]);
}
