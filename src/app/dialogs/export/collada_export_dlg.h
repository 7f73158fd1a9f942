#pragma once
// TColladaExportDlg: the settings of the Collada export of the view: fake
// seams, the scale and the destination block. Each opening first says that
// the export is incomplete.
#include "app/dialogs/export/export_dlg_frame.h"
#include "app/dialogs/export/seam_fields.h"

class TTemplateExportDlgRecord;

class TColladaExportDlg : public TExportDlgFrame {
public:
    static bool execute(wxWindow* parent, TTemplateExportDlgRecord& options);
    static const char* title() { return "Collada export options"; }

    TColladaExportDlg(wxWindow* parent, TTemplateExportDlgRecord* options);

protected:
    void controlsIO(bool store) override;

private:
    TTemplateExportDlgRecord* options;
    TSeamFields seams;
};
