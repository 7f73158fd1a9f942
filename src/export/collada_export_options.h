#pragma once
// TColladaExportOptions: the Collada document of the view; it gathers neither
// cameras nor lights and has no template folder.
#include "export/template_export_options.h"

class TColladaExportOptions : public TTemplateExportOptions {
public:
    TColladaExportOptions();

    bool execDialog(TExportDlgView* view) override;
    bool includesCameras() const override { return false; }
    bool includesLights() const override { return false; }
    TWideString getDefDstDir() const override;
    TWideString getTemplateDir() const override { return TWideString(); }
};
