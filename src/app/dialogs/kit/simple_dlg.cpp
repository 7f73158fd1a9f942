/*
 * Builds a dialog in steps that must keep their order: the constructor, then createContent, which
 * makes mainColumn, then addButtons, which puts the button row below the content, gives the column
 * to the window as its sizer and binds the events. A button's handler asks its virtual hook and,
 * if that agrees, goes through end, which records the code and closes. The close box goes through
 * onCloseRequest instead and leaves endedWith alone.
 */
#include "app/dialogs/kit/simple_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int simpleBorder = 5;

long styleFor(bool hasDiscard)
{
    const long fixed = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    return hasDiscard ? fixed : fixed | wxRESIZE_BORDER;
}

}  // namespace

TSimpleDlg::TSimpleDlg(wxWindow* parent, const TWideString& title, bool hasDiscard)
    : wxDialog(parent, wxID_ANY, str2wx(title), wxDefaultPosition, wxDefaultSize, styleFor(hasDiscard), "id"),
      hasDiscard(hasDiscard)
{
}

void TSimpleDlg::createContent() { mainColumn = new wxBoxSizer(wxVERTICAL); }

bool TSimpleDlg::allowClose() { return true; }

bool TSimpleDlg::onAccept() { return true; }

bool TSimpleDlg::onDiscard() { return true; }

void TSimpleDlg::addButtons()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* accept = new wxButton(this, wxNewId(), "Accept", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                "button");
    accept->SetDefault();
    row->Add(accept, 1, wxALL | wxALIGN_CENTER, simpleBorder);
    if (hasDiscard) {
        // With the id wxID_CANCEL the toolkit also lets the Escape key press this button.
        auto* discard = new wxButton(this, wxID_CANCEL, "Discard", wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "wxID_CANCEL");
        row->Add(discard, 1, wxALL | wxALIGN_CENTER, simpleBorder);
        discard->Bind(wxEVT_BUTTON, &TSimpleDlg::onDiscardButton, this);
    }
    mainColumn->Add(row, 0, 0, simpleBorder);
    SetSizer(mainColumn);
    Fit();
    mainColumn->SetSizeHints(this);
    Centre(wxBOTH);
    Bind(wxEVT_CLOSE_WINDOW, &TSimpleDlg::onCloseRequest, this);
    accept->Bind(wxEVT_BUTTON, &TSimpleDlg::onAcceptButton, this);
}

void TSimpleDlg::end(int code)
{
    endedWith = code;
    if (IsModal()) {
        EndModal(code);
    } else {
        // Not forced, so the request passes through onCloseRequest, where allowClose can still
        // refuse it.
        Close(false);
    }
}

void TSimpleDlg::onAcceptButton(wxCommandEvent&)
{
    if (onAccept()) end(wxID_OK);
}

void TSimpleDlg::onDiscardButton(wxCommandEvent&)
{
    if (onDiscard()) end(wxID_CANCEL);
}

void TSimpleDlg::onCloseRequest(wxCloseEvent& event)
{
    // A forced close cannot be vetoed and goes ahead whatever allowClose says.
    if (!allowClose() && event.CanVeto()) {
        event.Veto();
        return;
    }
    // The dialog's own close handling (ends a modal dialog as cancelled).
    event.Skip();
}
