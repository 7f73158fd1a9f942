#pragma once
// TGlTfExportOptions: the glTF file set of the view or of an animation, with
// its cameras and lights as the user wants them.
#include "app/dialogs/export/gltf_export_dlg_record.h"
#include "export/template_export_options.h"

class TGlTfExportOptions : public TTemplateExportOptions, public TGlTfExportDlgRecord {
public:
    explicit TGlTfExportOptions(bool forAnimation);

    void keysIO(TIniKeyList& keys, bool load) override;
    // The viewport size stays as the user last set it.
    void setDefaults() override;
    bool execDialog(TExportDlgView* view) override;
    bool includesCameras() const override { return inclCams; }
    bool includesLights() const override { return inclLights; }
    TWideString getDefDstDir() const override;
    // The environment's glTF configuration folder.
    TWideString getTemplateDir() const override;

    // The exporter asks before it replaces an output file.
    bool askOverwrite = true;
};
