#pragma once
// TGlTfExportDlg: the settings of the glTF export of the view or of an
// animation: the template set, fake seams and scale, the light and camera
// nodes, the viewport whose aspect the cameras take, and the destination
// block.
#include "app/dialogs/export/export_dlg_frame.h"
#include "app/dialogs/export/seam_fields.h"

class TGlTfExportDlgRecord;
class wxCheckBox;
class wxChoice;

class TGlTfExportDlg : public TExportDlgFrame {
public:
    static bool execute(wxWindow* parent, TGlTfExportDlgRecord& options);
    static const char* title() { return "glTF export options"; }

    TGlTfExportDlg(wxWindow* parent, TGlTfExportDlgRecord* options);

protected:
    void controlsIO(bool store) override;

private:
    // The template folder's sub-folders, the record's one selected, else
    // "default", else the first.
    void loadTemplates();

    TGlTfExportDlgRecord* options;
    wxChoice* templateName = nullptr;
    TSeamFields seams;
    wxCheckBox* inclLights = nullptr;
    wxCheckBox* inclCams = nullptr;
    wxTextCtrl* viewportWidth = nullptr;
    wxTextCtrl* viewportHeight = nullptr;
};
