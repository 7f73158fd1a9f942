/*
 * Puts a message and a list of check boxes into the column of a simple dialog. The constructor
 * makes the message as a child window; createContent then places it and adds the list, which
 * starts without entries and is null until that call.
 */
#include "app/dialogs/kit/check_list_dlg.h"

#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int checkListBorder = 5;
constexpr int checkListListWidth = 400;
constexpr int checkListListHeight = 200;

}  // namespace

TCheckListDlg::TCheckListDlg(wxWindow* parent, const TWideString& title, const TWideString& messageText)
    : TSimpleDlg(parent, title, true),
      message(new wxStaticText(this, wxID_ANY, str2wx(messageText), wxDefaultPosition, wxDefaultSize, 0,
                               "staticText"))
{
}

void TCheckListDlg::createContent()
{
    // The base content is built first. The message is added to mainColumn before the list, so it
    // stands above it.
    TSimpleDlg::createContent();
    mainColumn->Add(message, 0, wxALL | wxALIGN_CENTER, checkListBorder);
    checkList = new wxCheckListBox(this, wxNewId(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                   wxLB_EXTENDED | wxLB_HSCROLL, wxDefaultValidator, "listBox");
    checkList->SetMinSize(wxSize(checkListListWidth, checkListListHeight));
    mainColumn->Add(checkList, 1, wxALL | wxALIGN_CENTER, checkListBorder);
}
