#pragma once
// TSceneExporter: the exports that write the source's faces as one scene
// file, in one of the scene formats (Collada or glTF), after the frame is
// gathered. An existing file is replaced only when the user says so.
#include "export/exporter.h"

class TTemplateExportOptions;

class TSceneExporter : public TExporter {
public:
    // The options' kind picks the format.
    explicit TSceneExporter(const TTemplateExportOptions& sceneOptions);

protected:
    std::string getLogName(bool forAnimation) const override;
    TWideString getCaption(bool animation) const override;
    // Neither format writes an animation yet.
    const int* getSupportedProps() const override;
    bool finish(bool& cancelled) override;

private:
    const TTemplateExportOptions& sceneOptions;
};
