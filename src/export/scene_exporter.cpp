#include "export/scene_exporter.h"

#include "base/logger.h"
#include "export/collada_writer.h"
#include "export/export_scene.h"
#include "export/export_source.h"
#include "export/export_text.h"
#include "export/gltf_writer.h"
#include "export/scene_export_options.h"

namespace {

constexpr int noAnimatedKinds[] = {epCount};

}  // namespace

TSceneExporter::TSceneExporter(const TSceneExportOptions& sceneOptions)
    : TExporter(&sceneOptions, false), sceneOptions(sceneOptions)
{
}

std::string TSceneExporter::getLogName(bool) const
{
    return sceneOptions.kind == ekCollada ? "Collada export" : "glTF export";
}

TWideString TSceneExporter::getCaption(bool) const { return TWideString(getLogName(false), true); }

const int* TSceneExporter::getSupportedProps() const { return noAnimatedKinds; }

bool TSceneExporter::finish(bool& cancelled)
{
    TExportScene scene;
    if (!source->gatherScene(scene) || scene.empty()) {
        errorText = TWideString("Nothing to export, the scene has no faces.");
        return false;
    }
    TSceneExportOptions checked = sceneOptions;
    checked.checkValues();
    const std::string text = checked.kind == ekCollada ? colladaDocument(scene, checked.scale, utcTimeStamp())
                                                       : glTfDocument(scene, checked.scale);
    const std::string fileName = checked.fileName.toUTF8();
    if (writeTextFile(text, fileName, true)) {
        if (logAdmits(logLevelInfo)) {
            logMsg(logContext(), logLevelInfo, "\"%s\" successfully exported.", fileName.c_str());
        }
        return true;
    }
    if (!errorText.isEmpty()) return false;
    if (logAdmits(logLevelInfo)) {
        logMsg(logContext(), logLevelInfo, "Export to \"%s\" not run, the existing file is kept.", fileName.c_str());
    }
    cancelled = true;
    return true;
}
