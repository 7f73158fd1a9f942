#include "app/dialogs/items/line_props_dlg.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/window_icon.h"
#include "base/matrix.h"
#include "base/text_helpers.h"
#include "ldraw/lines/ld_line.h"

namespace {

constexpr int rowBorder = 5;
const wxSize textMinSize(360, 60);
constexpr int placementDecimals = 6;

wxString toToolkit(const TWideString& text)
{
    return wxString::FromUTF8(text.toUTF8().c_str());
}

// Position, then the three axes, one row each.
TWideString placementText(const TMatrix& m)
{
    return TWideString(strFormat("Position: %.*f %.*f %.*f\nX axis: %.*f %.*f %.*f\nY axis: %.*f %.*f %.*f\n"
                                 "Z axis: %.*f %.*f %.*f",
                                 placementDecimals, m.m[12], placementDecimals, m.m[13], placementDecimals, m.m[14],
                                 placementDecimals, m.m[0], placementDecimals, m.m[1], placementDecimals, m.m[2],
                                 placementDecimals, m.m[4], placementDecimals, m.m[5], placementDecimals, m.m[6],
                                 placementDecimals, m.m[8], placementDecimals, m.m[9], placementDecimals, m.m[10]),
                       true);
}

}  // namespace

TLinePropsDlg::TLinePropsDlg(wxWindow* parent, const TWideString& caption, TLDLine* line,
                             TEditManagerSession* session)
    : wxDialog(parent, wxID_ANY, toToolkit(caption), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog"),
      line(line), session(session)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    pages = new wxNotebook(this, wxID_ANY);
    column->Add(pages, 1, wxALL | wxEXPAND, rowBorder);
    TWideString written;
    line->writeLineText(written, true, true);
    addTextPage("Main", "Line", written);
    if (const TMatrix* placement = line->getPosOri()) addTextPage("Position and orientation", "Placement", placementText(*placement));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* accept = new wxButton(this, wxID_OK, "Accept");
    accept->SetToolTip("Apply changes and close");
    auto* discard = new wxButton(this, wxID_CANCEL, "Discard");
    discard->SetToolTip("Close without saving changes");
    buttons->Add(accept, 0, wxALL, rowBorder);
    buttons->Add(discard, 0, wxALL, rowBorder);
    column->Add(buttons, 0, wxALIGN_RIGHT);
    SetSizer(column);
    setWindowIcon(this);
    accept->Bind(wxEVT_BUTTON, &TLinePropsDlg::onAccept, this);
}

wxPanel* TLinePropsDlg::addTextPage(const char* title, const char* label, const TWideString& text)
{
    auto* page = new wxPanel(pages);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(new wxStaticText(page, wxID_ANY, label), 0, wxALL, rowBorder);
    auto* value = new wxTextCtrl(page, wxID_ANY, toToolkit(text), wxDefaultPosition, textMinSize,
                                 wxTE_MULTILINE | wxTE_READONLY);
    rows->Add(value, 1, wxALL | wxEXPAND, rowBorder);
    page->SetSizer(rows);
    pages->AddPage(page, title);
    return page;
}

void TLinePropsDlg::buildKindPage(const char* title)
{
    TWideString description;
    line->getDescription(description);
    addTextPage(title, "Description", description);
}

bool TLinePropsDlg::runModal()
{
    loadHook();
    layoutHook();
    GetSizer()->SetSizeHints(this);
    if (ShowModal() != wxID_OK) return false;
    applyHook();
    return true;
}

void TLinePropsDlg::loadHook() {}
void TLinePropsDlg::layoutHook() {}
bool TLinePropsDlg::validateHook() { return true; }
void TLinePropsDlg::applyHook() {}

// A page that refuses its values keeps the dialog open; it told the user why.
void TLinePropsDlg::onAccept(wxCommandEvent&)
{
    if (validateHook()) EndModal(wxID_OK);
}
