#pragma once
// TSceneExporter: the exports that write the source's faces as a scene file,
// in one of the scene formats (Collada or glTF).
#include "export/exporter.h"

class TTemplateExportOptions;

class TSceneExporter : public TExporter {
public:
    // The options' kind picks the format.
    explicit TSceneExporter(const TTemplateExportOptions& sceneOptions);

protected:
    bool exportTo(TExportSource& source, const std::string& fileName) override;

private:
    const TTemplateExportOptions& sceneOptions;
};
