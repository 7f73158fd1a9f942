#pragma once
// TGlTfExportDlgRecord: the glTF export's settings beyond the template ones,
// as its dialog edits them.
#include "app/dialogs/export/template_export_dlg_record.h"

class TGlTfExportDlgRecord : public virtual TTemplateExportDlgRecord {
public:
    static constexpr int defaultViewportWidth = 1920;
    static constexpr int defaultViewportHeight = 1080;

    // The folder whose sub-folders are the template sets offered.
    virtual TWideString getTemplateDir() const = 0;

    // The viewport whose aspect the exported cameras take; kept for the
    // program's run only.
    int viewportWidth = defaultViewportWidth;
    int viewportHeight = defaultViewportHeight;
    bool inclCams = true;
    bool inclLights = true;
};
