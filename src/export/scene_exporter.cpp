#include "export/scene_exporter.h"

#include "base/logger.h"
#include "export/collada_writer.h"
#include "export/export_scene.h"
#include "export/export_source.h"
#include "export/gltf_writer.h"
#include "export/scene_export_options.h"

TSceneExporter::TSceneExporter(const TSceneExportOptions& sceneOptions)
    : TExporter(&sceneOptions), sceneOptions(sceneOptions)
{
}

bool TSceneExporter::exportTo(TExportSource& source, const std::string& fileName)
{
    TExportScene scene;
    if (!source.gatherScene(scene) || scene.empty()) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError, "%s", "Nothing to export, the scene has no faces.");
        }
        return false;
    }
    TSceneExportOptions checked = sceneOptions;
    checked.checkValues();
    switch (checked.kind) {
    case ekCollada: return writeColladaFile(fileName, scene, checked.scale);
    case ekGlTf: return writeGlTfFile(fileName, scene, checked.scale);
    default: return false;
    }
}
