/*
 * Builds the seam and scale rows of an export dialog and moves their values between the controls
 * and the record. Each row method creates its controls as children of the given parent, keeps
 * pointers to them and adds a caption and a field cell to the caller's grid. fieldsIO works
 * through those pointers, so both rows have to be added before it runs.
 */
#include "app/dialogs/export/seam_fields.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/export/export_dlg_fields.h"
#include "app/dialogs/export/export_dlg_frame.h"
#include "app/dialogs/export/template_export_dlg_record.h"
#include "app/dialogs/kit/dlg_control_io.h"

namespace {

constexpr int seamWidthField = 40;
constexpr int scaleField = 90;

void addLabel(wxWindow* parent, wxFlexGridSizer* grid, const char* label)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(label)), 1, wxALL, TExportDlgFrame::cellBorder);
}

}  // namespace

void TSeamFields::addSeamRow(wxWindow* parent, wxFlexGridSizer* grid)
{
    addLabel(parent, grid, "Fake seams");
    doSeams = TExportDlgFrame::makeCheck(parent, "Enable", "doSeams",
                                         "Fakes seams inbetween bricks by scaling them slightly.");
    seamSize = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(seamWidthField, -1), 0,
                              wxDefaultValidator, "seamSize");
    seamSize->SetToolTip(wxGetTranslation("Width of the seams."));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(doSeams, 0, wxALL | wxALIGN_CENTER, TExportDlgFrame::cellBorder);
    row->Add(seamSize, 0, wxALL | wxALIGN_CENTER, TExportDlgFrame::cellBorder);
    // The check box and the width share one nested sizer, so the row takes two grid cells, as the
    // scale row does.
    grid->Add(row, 1);
}

void TSeamFields::addScaleRow(wxWindow* parent, wxFlexGridSizer* grid)
{
    addLabel(parent, grid, "Scale");
    scale = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(scaleField, -1), 0,
                           wxDefaultValidator, "scale");
    scale->SetToolTip(wxGetTranslation("File units per LDraw unit."));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(scale, 0, wxALL | wxALIGN_CENTER_VERTICAL, TExportDlgFrame::cellBorder);
    grid->Add(row, 1);
}

// With store false the controls are filled from the record, with store true they are read back.
// The scale has more decimals than the seam because its default, 0.0004, would round to 0.000 at
// three places.
void TSeamFields::fieldsIO(TTemplateExportDlgRecord& record, bool store)
{
    checkBoxIO(doSeams, record.doSeams, store);
    doubleFieldIO(seamSize, record.seamSize, seamDecimals, store);
    doubleFieldIO(scale, record.scale, scaleDecimals, store);
}
