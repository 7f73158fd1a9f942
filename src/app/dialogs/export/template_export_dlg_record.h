#pragma once
// TTemplateExportDlgRecord: what the Collada and glTF exports share as their
// dialogs edit it: the template set and the fake seams between the parts.
#include "app/dialogs/export/export_dlg_record.h"

class TTemplateExportDlgRecord : public virtual TExportDlgRecord {
public:
    static constexpr double defaultSeamSize = 0.3;
    // One LDraw unit is 0.4 mm; scenes are written in metres by default.
    static constexpr double defaultScale = 0.0004;

    TWideString templateName;           // a sub-folder of the exporter's template folder
    bool doSeams = true;                // parts are scaled down slightly so that gaps show
    double seamSize = defaultSeamSize;  // total width of a seam in LDraw units
    double scale = defaultScale;        // file units per LDraw unit
};
