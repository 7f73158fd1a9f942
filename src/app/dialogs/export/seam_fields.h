#pragma once
// The fake seams row the Collada and glTF dialogs share: the check box and
// the seam width, and the scale from LDraw units to the file's units.
#include "base/wide_string.h"

class TTemplateExportDlgRecord;
class wxCheckBox;
class wxFlexGridSizer;
class wxTextCtrl;
class wxWindow;

struct TSeamFields {
    static constexpr int seamDecimals = 3;
    static constexpr int scaleDecimals = 6;

    wxCheckBox* doSeams = nullptr;
    wxTextCtrl* seamSize = nullptr;
    wxTextCtrl* scale = nullptr;

    // The "Fake seams" row.
    void addSeamRow(wxWindow* parent, wxFlexGridSizer* grid);
    // The "Scale" row.
    void addScaleRow(wxWindow* parent, wxFlexGridSizer* grid);
    void fieldsIO(TTemplateExportDlgRecord& record, bool store);
};
