#pragma once
// TNoticeDlg: the body of the standard "Notice" dialog: a message with one
// or two buttons (TNagMsgKind chooses them) and the check box with which the
// user asks not to be bothered again ("Don't ask again", "Don't show again"
// for a note). What is remembered is the GUI manager's business.
#include <wx/dialog.h>

#include "app/shell/notices.h"
#include "base/wide_string.h"

class TScriptedAnswers;
class wxButton;
class wxCheckBox;
class wxFlexGridSizer;
class wxStaticText;

class TNoticeDlg : public wxDialog {
public:
    // True exactly when the affirmative button closed the dialog; dontAsk
    // gets the box's state however it was closed. hint is the message's
    // tool tip.
    static bool execute(wxWindow* parent, const TWideString& message, const TWideString& hint,
                        const TWideString& title, int kind, bool& dontAsk);

    TNoticeDlg(wxWindow* parent, const TWideString& message, const TWideString& hint, const TWideString& title,
               int kind);

private:
    // The scripted answer works the buttons and the box.
    bool runScripted(TScriptedAnswers& script, int kind, bool& dontAsk);

    wxButton* proceedButton = nullptr;
    wxFlexGridSizer* mainSizer = nullptr;
    wxStaticText* messageLabel = nullptr;
    wxButton* cancelButton = nullptr;   // none for a note
    wxCheckBox* dontAskBox = nullptr;
    bool proceeded = false;
};
