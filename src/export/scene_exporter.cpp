#include "export/scene_exporter.h"

#include "base/logger.h"
#include "export/collada_writer.h"
#include "export/export_scene.h"
#include "export/export_source.h"
#include "export/gltf_writer.h"
#include "export/template_export_options.h"

TSceneExporter::TSceneExporter(const TTemplateExportOptions& sceneOptions)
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
    // The dialog's "Export" checked the record.
    switch (sceneOptions.kind) {
    case ekCollada: return writeColladaFile(fileName, scene, sceneOptions.scale);
    case ekGlTf: return writeGlTfFile(fileName, scene, sceneOptions.scale);
    default: return false;
    }
}
