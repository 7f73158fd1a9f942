/*
 * Edits a placement matrix and an optional selection centre in text fields. The constructor builds
 * the controls; loadData remembers the caller's values and writes them to the fields, and
 * readPlacement and readCustomCentre later rebuild the values from the texts, so the fields are
 * the working state. Each edit of an orientation field runs the matrix check again and shows or
 * hides the warning. readPlacement needs loadData first, as it starts from the matrix stored
 * there.
 */
#include "app/pos_ori_panel.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/dialog_field_text.h"
#include "app/wx_text.h"

namespace {

constexpr int panelBorder = 5;
constexpr int placementFieldWidth = 90;
// One caption and three number fields make a row.
constexpr int placementColumns = 4;
constexpr int orientationRows = 3;
// The matrix entries in the order of an LDraw line's a ... i.
constexpr std::array<int, 9> ldrawOrder = {0, 4, 8, 1, 5, 9, 2, 6, 10};
// ldrawOrder walks the matrix by rows while m is stored by columns: the field in row r and column
// c is entry c * 4 + r, so row 1, column 2 (field 5) is entry 9. The translation fills entries 12
// to 14.
constexpr std::array<int, 3> positionEntries = {12, 13, 14};
const char* const warningTip =
    "A negative determinant causes mirroring, a non orthogonal determinant causes scaling. Both situations will "
    "result in 'non realistic' part usage and will also affect rendering quality.";

wxTextCtrl* addPlacementField(wxWindow* parent, wxSizer* grid, const std::string& name, const char* tip)
{
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(placementFieldWidth, -1), 0,
                                 wxDefaultValidator, name);
    field->SetToolTip(wxGetTranslation(tip));
    grid->Add(field, 0, wxALL | wxEXPAND, panelBorder);
    return field;
}

void addPlacementLabel(wxWindow* parent, wxSizer* grid, const char* caption)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 0, wxALL | wxALIGN_CENTER_VERTICAL,
              panelBorder);
}

}  // namespace

TPosOriPanel::TPosOriPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                       wxTAB_TRAVERSAL, "posOriPanel")
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    warning = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "warning");
    warning->SetForegroundColour(*wxRED);
    warning->SetToolTip(wxGetTranslation(warningTip));
    column->Add(warning, 0, wxALL, panelBorder);
    auto* grid = new wxFlexGridSizer(placementColumns, 0, 0);
    addPlacementLabel(this, grid, "Position");
    static const char* const positionNames[3] = {"posX", "posY", "posZ"};
    static const char* const positionTips[3] = {"X position", "Y position", "Z position"};
    for (size_t i = 0; i < position.size(); i++) position[i] = addPlacementField(this, grid, positionNames[i], positionTips[i]);
    static const char* const rowCaptions[orientationRows] = {"Orientation", "", ""};
    for (int row = 0; row < orientationRows; row++) {
        // The empty captions fill the first cell of the second and third row, which keeps the nine
        // fields in columns under each other.
        addPlacementLabel(this, grid, rowCaptions[row]);
        for (int column = 0; column < orientationRows; column++) {
            const size_t at = size_t(row * orientationRows + column);
            // Names run from oriA to oriI; row 1, column 2 gives 5 and thus oriF.
            orientation[at] = addPlacementField(this, grid, std::string("ori") + char('A' + at), "Orientation matrix entry");
        }
    }
    column->Add(grid, 0);
    customCentre = new wxCheckBox(this, wxID_ANY, wxGetTranslation("Use custom selection center:"), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "customCenter");
    customCentre->SetToolTip(
        wxGetTranslation("Acustom  selection center is used to manipulate the selection using a different origin."));
    column->Add(customCentre, 0, wxALL, 2 * panelBorder);
    auto* centreRow = new wxFlexGridSizer(placementColumns, 0, 0);
    addPlacementLabel(this, centreRow, "Center");
    static const char* const centreNames[3] = {"centerX", "centerY", "centerZ"};
    for (size_t i = 0; i < centreFields.size(); i++) {
        centreFields[i] = addPlacementField(this, centreRow, centreNames[i], positionTips[i]);
    }
    column->Add(centreRow, 0);
    // Unticked, the centre goes back to the selection's own.
    customCentre->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        // Typed numbers are dropped here; ticking the box leaves the fields as they are.
        if (!customCentre->GetValue()) showCentre(loadedCentre);
        updateCentreEnabling();
        event.Skip();
    });
    SetSizerAndFit(column);
    for (wxTextCtrl* field : orientation) {
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            updateWarning();
            event.Skip();
        });
    }
    // Hidden before the size is worked out again, so the panel starts without room for the
    // warning.
    warning->Hide();
    GetSizer()->SetSizeHints(this);
}

void TPosOriPanel::loadData(const TMatrix& placement, int fieldDecimals, const TVec3d& centre, bool custom,
                            bool allowCustom)
{
    loaded = placement;
    // Needed before showCentre below, which formats with it.
    decimals = fieldDecimals;
    loadedCentre = centre;
    allowCustomCentre = allowCustom;
    customCentre->SetValue(custom);
    showCentre(centre);
    updateCentreEnabling();
    // ChangeValue sends no text event, so the check does not run on a half-filled matrix but once,
    // at the end.
    for (size_t i = 0; i < position.size(); i++) {
        position[i]->ChangeValue(str2wx(numberFieldText(placement.m[positionEntries[i]], decimals)));
    }
    for (size_t i = 0; i < orientation.size(); i++) {
        orientation[i]->ChangeValue(str2wx(numberFieldText(placement.m[ldrawOrder[i]], decimals)));
    }
    updateWarning();
}

TMatrix TPosOriPanel::readPlacement() const
{
    // Entries 3, 7, 11 and 15 have no field and keep their loaded values; the other twelve come
    // from the texts.
    TMatrix out = loaded;
    for (size_t i = 0; i < position.size(); i++) {
        out.m[positionEntries[i]] = numberFieldValue(wx2str(position[i]->GetValue()));
    }
    for (size_t i = 0; i < orientation.size(); i++) {
        out.m[ldrawOrder[i]] = numberFieldValue(wx2str(orientation[i]->GetValue()));
    }
    return out;
}

wxString TPosOriPanel::warningText() const
{
    TWideString text;
    if (readPlacement().checkOri(text)) return wxString();
    return wxGetTranslation(str2wx(text));
}

// Show answers whether the visibility changed, so the refit runs when the warning appears, goes
// away or is shown with any text; a warning that stays hidden leaves the dialog's size alone.
void TPosOriPanel::updateWarning()
{
    const wxString text = warningText();
    warning->SetLabel(text);
    // The panel and its dialog take the size of what is shown.
    if (warning->Show(!text.empty()) || !text.empty()) {
        GetSizer()->SetSizeHints(this);
        if (wxWindow* top = wxGetTopLevelParent(this)) {
            top->Layout();
            top->Fit();
        }
    }
    Layout();
}

// out is filled even when the box is unticked; the result tells whether the box is ticked.
bool TPosOriPanel::readCustomCentre(TVec3d& out) const
{
    TVectorFields texts;
    for (size_t i = 0; i < centreFields.size(); i++) texts[i] = wx2str(centreFields[i]->GetValue());
    out = readVectorFields(texts);
    return customCentre->GetValue();
}

void TPosOriPanel::showCentre(const TVec3d& centre)
{
    TVectorFields texts;
    writeVectorFields(texts, centre, decimals);
    for (size_t i = 0; i < centreFields.size(); i++) centreFields[i]->ChangeValue(str2wx(texts[i]));
}

void TPosOriPanel::updateCentreEnabling()
{
    // A tick survives while custom centres are not allowed, but box and fields are then all
    // disabled.
    customCentre->Enable(allowCustomCentre);
    for (wxTextCtrl* field : centreFields) field->Enable(allowCustomCentre && customCentre->GetValue());
}
