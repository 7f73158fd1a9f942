/*
 * Shows rows of text and reports a double-clicked row's object to a callback. run is the way in: a
 * scripted run answers without a window, otherwise the dialog is created, its list built by
 * createContent and then filled by setItems, in that order, since setItems writes to the list box.
 * A modal dialog is destroyed by run, a modeless one by allowClose.
 */
#include "app/list_dlg.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/scripted_answers.h"
#include "app/wx_text.h"

namespace {

constexpr int listBorder = 5;
constexpr int listListWidth = 600;
constexpr int listListHeight = 400;

bool runScripted(TScriptedAnswers& script, const TWideString& title, const TWideStringList& items, bool modal,
                 const TListDlg::TPick& pick)
{
    TScriptedAnswer answer;
    // With no answer in the script a modeless list counts as shown, a modal one as not accepted.
    if (!script.take("list", title, items.count() ? items[0] : TWideString(), answer)) return !modal;
    if (answer.button == "pick") {
        // -1 and rows past the end fail the range check below: with three items, 0 to 2 reach the
        // callback.
        const int row = TWideString(answer.value, true).toInt(-1);
        if (pick && row >= 0 && row < items.count()) pick(items.getObject(row));
        return true;
    }
    return !modal || answer.button == "accept";
}

}  // namespace

TListDlg::TListDlg(wxWindow* parent, const TWideString& title, const TPick& pick)
    : TSimpleDlg(parent, title, !pick), callback(pick)
{
}

bool TListDlg::run(wxWindow* parent, const TWideString& title, const TWideStringList& items, bool modal,
                   const TPick& pick)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) return runScripted(*script, title, items, modal, pick);
    if (!toolkitCanShow("list")) return false;
    auto* dialog = new TListDlg(parent, title, pick);
    dialog->createContent();
    dialog->addButtons();
    dialog->setItems(items);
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
    list->Freeze();
    for (int i = 0; i < items.count(); i++) list->Append(str2wx(items[i]));
    list->Thaw();
    // objects runs parallel to the rows, so a row number indexes both; without a callback it stays
    // empty.
    objects.clear();
    if (!callback) return;
    for (int i = 0; i < items.count(); i++) objects.push_back(items.getObject(i));
}

void TListDlg::pickSelected()
{
    wxArrayInt selected;
    if (!callback || list->GetSelections(selected) == 0) return;
    // Several rows may be selected in this list; the first reported one alone is handed on.
    const size_t row = static_cast<size_t>(selected[0]);
    if (row < objects.size()) callback(objects[row]);
}
