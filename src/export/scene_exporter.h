#pragma once
// TSceneExporter: the exports that write the source's faces as a scene file,
// in one of the scene formats (Collada or glTF).
#include "export/exporter.h"

class TSceneExportOptions;

class TSceneExporter : public TExporter {
public:
    // The options' kind picks the format.
    explicit TSceneExporter(const TSceneExportOptions& sceneOptions);

protected:
    bool exportTo(TExportSource& source, const std::string& fileName) override;

private:
    const TSceneExportOptions& sceneOptions;
};
