#pragma once
// TSimpleDlg: the base of the dialogs built at run time: content in one
// column, then a row with "Accept" and, optionally, "Discard". Subclasses
// build their content in createContent and decide in the hooks whether the
// dialog may end.
#include <wx/dialog.h>

#include "base/wide_string.h"

class wxBoxSizer;

class TSimpleDlg : public wxDialog {
public:
    // Without Discard the dialog gets a resizable border; with it a fixed size.
    TSimpleDlg(wxWindow* parent, const TWideString& title, bool hasDiscard);

    // Makes mainColumn; subclasses add their controls after calling it.
    virtual void createContent();
    // Whether a close request (the close box) may end the dialog.
    virtual bool allowClose();
    // Whether "Accept" / "Discard" may end the dialog.
    virtual bool onAccept();
    virtual bool onDiscard();

    // Builds the button row and finishes the layout; after createContent.
    void addButtons();
    // The buttons' work: the hook decides, then a modal dialog ends with OK
    // (Cancel), a modeless one is asked to close.
    void onAcceptButton(wxCommandEvent& event);
    void onDiscardButton(wxCommandEvent& event);

    bool hasDiscard;
    wxBoxSizer* mainColumn = nullptr;
    // wxID_OK once "Accept", wxID_CANCEL once "Discard" ended the dialog;
    // 0 while they did not.
    int endedWith = 0;

private:
    void onCloseRequest(wxCloseEvent& event);
    void end(int code);
};
