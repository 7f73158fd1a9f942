#pragma once
// TCheckListDlg: a message above a list of check boxes, with "Accept" and
// "Discard".
#include "app/dialogs/kit/simple_dlg.h"

class wxCheckListBox;
class wxStaticText;

class TCheckListDlg : public TSimpleDlg {
public:
    TCheckListDlg(wxWindow* parent, const TWideString& title, const TWideString& message);

    void createContent() override;

    wxStaticText* message;
    wxCheckListBox* checkList = nullptr;
};
