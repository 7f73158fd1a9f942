/*
 * Turns the gathered faces into one text document, Collada or glTF by the options' kind, and
 * writes it to the output path. finish does the work in order: gather, format, write, then tell a
 * failed write from a declined one. The options are held by reference and must outlive the
 * exporter.
 */
#include "export/scene_exporter.h"

#include "base/logger.h"
#include "export/collada_writer.h"
#include "export/export_scene.h"
#include "export/export_source.h"
#include "export/export_text.h"
#include "export/gltf_writer.h"
#include "export/template_export_options.h"

namespace {

// The list holds epCount alone, so it names no property to animate.
constexpr int noAnimatedKinds[] = {epCount};

}  // namespace

TSceneExporter::TSceneExporter(const TTemplateExportOptions& sceneOptions)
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
    // The dialog's "Export" checked the record.
    const double scale = sceneOptions.scale;
    const std::string text = sceneOptions.kind == ekCollada ? colladaDocument(scene, scale, utcTimeStamp())
                                                            : glTfDocument(scene, scale);
    const std::string& fileName = outputPath;
    if (writeTextFile(text, fileName, true)) {
        if (logAdmits(logLevelInfo)) {
            logMsg(logContext(), logLevelInfo, "\"%s\" successfully exported.", fileName.c_str());
        }
        return true;
    }
    // A write that returned false with an error text has failed. Without one the existing file was
    // kept, which counts as a cancelled export and not as an error, hence true with cancelled set.
    if (!errorText.isEmpty()) return false;
    if (logAdmits(logLevelInfo)) {
        logMsg(logContext(), logLevelInfo, "Export to \"%s\" not run, the existing file is kept.", fileName.c_str());
    }
    cancelled = true;
    return true;
}
