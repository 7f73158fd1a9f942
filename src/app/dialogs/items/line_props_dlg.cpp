/*
 * Builds the frame shared by the line property pages and runs it from loading to commit. The
 * constructor makes the sizers, the optional placement panel and the two standard buttons; a
 * subclass constructor then adds its rows and buttons through the helpers here. runModal calls the
 * subclass hooks, and onAccept sets the accepted flag that lets the values be applied. commitStep
 * is the way back to the editor: it joins the page's value with a changed placement and records
 * whether the editor took them.
 */
#include "app/dialogs/items/line_props_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/window_icon.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"

namespace {

constexpr int rowBorder = 5;
// The scripted word that chooses an item of the page's popup menu.
const char* const menuWord = "menu";
// The library's own default, for a run without a library.
constexpr int unknownPartFileDecimals = 8;

// Grid spans must be at least 1. addTextRow passes its span less one, so a given span of 1 arrives
// here as 0.
int atLeastOne(int span) { return span > 0 ? span : 1; }

// Turns the negative widths, fillCell (-2) among them, into -1, which wxWidgets reads as the
// default size.
wxSize widthOf(int width) { return wxSize(width >= 0 ? width : -1, -1); }

// The line as it is written, recorded with a scripted question.
TWideString shownLine(const TLDLine* line)
{
    TWideString written;
    line->writeLineText(written, true, true);
    return written;
}

}  // namespace

TLinePropsDlg::TLinePropsDlg(wxWindow* parent, const TWideString& title, TLDLine* line,
                             TEditManagerSession* session)
    : wxDialog(parent, wxID_ANY, str2wx(title), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog"),
      line(line), session(session)
{
    // Runs after the line member is set, since buildBase asks it for a placement. The hooks wait
    // for runModal, because a virtual call from this constructor would not reach the subclass.
    buildBase();
}

void TLinePropsDlg::buildBase()
{
    setWindowIcon(this);
    mainSizer = new wxBoxSizer(wxVERTICAL);
    wxSizer* container = mainSizer;
    // A line without a placement returns null here; its rows then go straight into mainSizer, and
    // posOriPanel stays null, which commitStep tests.
    if (const TMatrix* placement = line->getPosOri()) {
        auto* mainBox = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation("Main"));
        mainSizer->Add(mainBox, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, rowBorder);
        auto* placementBox = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation("Position and orientation"));
        mainSizer->Add(placementBox, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, rowBorder);
        posOriPanel = new TPosOriPanel(placementBox->GetStaticBox());
        placementBox->Add(posOriPanel, 1, wxALL | wxEXPAND, rowBorder);
        TItemPropsRecord shown;
        shown.placement = *placement;
        shown.decimals = fileDecimals();
        // Elements 12 to 14 of the matrix are its translation, so the centre shown is the line's
        // own position.
        shown.centre = TVec3d((*placement)[12], (*placement)[13], (*placement)[14]);
        // The centre belongs to the selection, which a line's dialog does not edit.
        shown.allowCustomCentre = false;
        posOriPanel->loadData(shown);
        container = mainBox;
    }
    propGrid = new wxGridBagSizer(0, 0);
    container->Add(propGrid, 1, wxEXPAND, rowBorder);
    buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    // The identifier is not wxID_OK, so the dialog's built-in OK handling stays out of the way and
    // onAccept alone decides whether to close.
    acceptButton = new wxButton(this, wxID_ANY, wxGetTranslation("Accept"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "accept");
    acceptButton->SetDefault();
    acceptButton->SetToolTip(wxGetTranslation("Apply and close"));
    buttonSizer->Add(acceptButton, 1, wxALL | wxALIGN_CENTER, rowBorder);
    // wxID_CANCEL gives this button the standard closing behaviour, also for Escape, without a
    // handler here; accepted stays false.
    auto* discard = new wxButton(this, wxID_CANCEL, wxGetTranslation("Discard"), wxDefaultPosition, wxDefaultSize,
                                 0, wxDefaultValidator, "discard");
    discard->SetToolTip(wxGetTranslation("Close and do nothing"));
    buttonSizer->Add(discard, 1, wxALL | wxALIGN_CENTER, rowBorder);
    mainSizer->Add(buttonSizer, 0, 0, rowBorder);
    acceptButton->Bind(wxEVT_BUTTON, &TLinePropsDlg::onAccept, this);
}

bool TLinePropsDlg::runModal()
{
    // Values are loaded before the layout, so the sizer measures filled controls. The sizer is
    // attached only now, when the subclass has added its rows.
    loadValues();
    SetSizer(mainSizer);
    mainSizer->SetSizeHints(this);
    Centre(wxBOTH);
    setInitialFocus();
    const std::string title(GetTitle().utf8_str());
    const auto word = [this](const std::string& scripted) { return applyScriptedWord(scripted); };
    // A run that was not accepted ends here, before applyValues can commit anything.
    if (!runPagedDialog(*this, title.c_str(), shownLine(line), acceptButton, accepted, word)) return false;
    applyValues();
    // Not the same as accepted: the result is false when the session refused the step, or when
    // applyValues made no commitStep call.
    return committed;
}

bool TLinePropsDlg::applyScriptedWord(const std::string& word)
{
    // Splits at the first '=', so \"name=a=b\" sets the control \"name\" to \"a=b\". A word
    // without '=' is turned down.
    const size_t equals = word.find('=');
    if (equals == std::string::npos) return false;
    const std::string name = word.substr(0, equals);
    std::string value = word.substr(equals + 1);
    if (name != menuWord) return setScriptedControl(this, name, value);
    // Blanks are restored for menu captions only: \"menu=Copy_angles\" looks for \"Copy angles\",
    // while a control's value keeps its underscores.
    std::replace(value.begin(), value.end(), '_', ' ');
    return chooseMenuItem(wxString::FromUTF8(value));
}

void TLinePropsDlg::onAccept(wxCommandEvent&)
{
    if (!validateValues()) return;
    accepted = true;
    // A scripted answer can press the button while no modal loop runs, and EndModal is valid only
    // inside one. The accepted flag then carries the result alone.
    if (IsModal()) EndModal(wxID_OK);
}

// ---- rows ----

void TLinePropsDlg::addToGrid(wxWindow* control, int column, int row, int columnSpan, int rowSpan, int width)
{
    const int expand = width == fillCell ? wxEXPAND : 0;
    // The helpers take column before row, but wxGBPosition and wxGBSpan want the row first, hence
    // the swap.
    propGrid->Add(control, wxGBPosition(row, column), wxGBSpan(atLeastOne(rowSpan), atLeastOne(columnSpan)),
                  wxALL | wxALIGN_CENTER_VERTICAL | expand, rowBorder);
}

wxStaticText* TLinePropsDlg::addLabel(int column, int row, const char* caption, int columnSpan, int rowSpan)
{
    auto* label = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(caption));
    addToGrid(label, column, row, columnSpan, rowSpan, -1);
    return label;
}

wxTextCtrl* TLinePropsDlg::addTextCtrl(int column, int row, const char* name, const char* tip, int width,
                                       int columnSpan, int rowSpan)
{
    auto* text = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, widthOf(width), 0,
                                wxDefaultValidator, name);
    if (tip) text->SetToolTip(wxString::FromUTF8(tip));
    addToGrid(text, column, row, columnSpan, rowSpan, width);
    return text;
}

wxTextCtrl* TLinePropsDlg::addTextRow(int column, int row, const char* caption, const char* name, const char* tip,
                                      int width, int columnSpan)
{
    addLabel(column, row, caption);
    // The label takes one column of the span: with column 0 and the default span of 2, the text
    // control lands in column 1 with span 1.
    return addTextCtrl(column + 1, row, name, tip, width, columnSpan - 1);
}

wxChoice* TLinePropsDlg::addChoiceRow(int column, int row, const char* name, const char* tip, int width,
                                      int columnSpan, int rowSpan)
{
    auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, widthOf(width), 0, nullptr, 0,
                                wxDefaultValidator, name);
    if (tip) choice->SetToolTip(wxString::FromUTF8(tip));
    addToGrid(choice, column, row, columnSpan, rowSpan, width);
    return choice;
}

wxChoice* TLinePropsDlg::addEnumChoiceRow(const char* const* names, int count, int column, int row,
                                          const char* name, const char* tip, int width, int columnSpan, int rowSpan)
{
    wxChoice* choice = addChoiceRow(column, row, name, tip, width, columnSpan, rowSpan);
    fillEnumChoice(choice, 0, names, count);
    return choice;
}

wxComboBox* TLinePropsDlg::addComboRow(int column, int row, const char* name, const char* tip, int width,
                                       int columnSpan, int rowSpan)
{
    auto* combo = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, widthOf(width), 0, nullptr,
                                 wxCB_DROPDOWN, wxDefaultValidator, name);
    if (tip) combo->SetToolTip(wxString::FromUTF8(tip));
    addToGrid(combo, column, row, columnSpan, rowSpan, width);
    return combo;
}

wxCheckBox* TLinePropsDlg::addCheckRow(int column, int row, const char* caption, const char* name, const char* tip,
                                       int width, int columnSpan, int rowSpan)
{
    const wxSize size = width >= 1 ? wxSize(width, -1) : wxDefaultSize;
    auto* box = new wxCheckBox(this, wxID_ANY, wxString::FromUTF8(caption), wxDefaultPosition, size, 0,
                               wxDefaultValidator, name);
    if (tip) box->SetToolTip(wxString::FromUTF8(tip));
    // Passes -1 instead of width, so a check box does not stretch even when fillCell was given.
    addToGrid(box, column, row, columnSpan, rowSpan, -1);
    return box;
}

int TLinePropsDlg::addButton(const char* caption, const char* name, const char* tip)
{
    auto* button = new wxButton(this, wxID_ANY, wxString::FromUTF8(caption), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, name);
    if (tip) button->SetToolTip(wxString::FromUTF8(tip));
    buttonSizer->Add(button, 1, wxALL | wxALIGN_CENTER, rowBorder);
    // wxWidgets picks the identifier for wxID_ANY; the page needs it to bind its handler to this
    // button.
    return button->GetId();
}

// ---- committing ----

int TLinePropsDlg::fileDecimals() const { return line->getDecimalCount(true); }

// Without a library manager the fixed fallback is used, so pages can call this in either case.
int TLinePropsDlg::partFileDecimals() { return libMan ? libMan->partFileDecCnt : unknownPartFileDecimals; }

// Called from applyValues, after validation. The placement part is optional, as a line may have
// none, and a null matrix tells commitLineProps that the line stays where it is.
void TLinePropsDlg::commitStep(const TLinePropsValue& value)
{
    const TMatrix* placement = line->getPosOri();
    TMatrix moved;
    if (posOriPanel && placement) {
        // A field still being edited counts as left.
        posOriPanel->readAll();
        moved = posOriPanel->posOri();
    }
    // Compares at the decimals the panel was loaded with. Without a panel, moved is not looked at.
    const bool wasMoved = posOriPanel && placement && !moved.sameAs(*placement, fileDecimals());
    committed = commitLineProps(session, line, value, wasMoved ? &moved : nullptr);
}
