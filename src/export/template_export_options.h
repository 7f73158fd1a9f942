#pragma once
// TTemplateExportOptions: what the Collada and glTF exports share: the
// template set they are written from and the fake seams between the parts.
#include "app/dialogs/export/template_export_dlg_record.h"
#include "export/export_options.h"

class TTemplateExportOptions : public TExportOptions, public virtual TTemplateExportDlgRecord {
public:
    static constexpr int seamSizeDecimals = 2;
    static constexpr int scaleDecimals = 6;

    TTemplateExportOptions(TExportKind kind, bool forAnimation) : TExportOptions(kind, forAnimation) {}

    void keysIO(TIniKeyList& keys, bool load) override;
    void setDefaults() override;
    // The folder that holds the exporter's template sets.
    virtual TWideString getTemplateDir() const = 0;

protected:
    // A negative seam width is none; a scale that is no positive finite
    // number is the default.
    void checkOwnFields() override;
};
