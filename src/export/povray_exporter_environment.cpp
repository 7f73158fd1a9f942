// The POV-Ray scene's surroundings: global settings, floor and sky from the
// configuration, and the lights and cameras of the view or animation.
#include "export/export_camera_state.h"
#include "export/export_light_state.h"
#include "export/export_output_camera_state.h"
#include "export/povray_export_options.h"
#include "export/povray_exporter.h"

namespace {

// Light kinds as the scene's own #if compares them. Any other number matches neither branch in
// writeLight, which leaves a plain point light.
constexpr int spotKind = 1;
constexpr int parallelKind = 2;

// The single value of a list, null when it has several.
template <class T, size_t n>
const T* single(const TStateValues<std::array<T, n>>& list)
{
    // An empty list gives null too, so a null alone does not mean the value changes; the channel
    // id decides that. The pointer leads into the list and is good only as long as the record
    // lives.
    return list.values.size() == 1 ? list.values.front().data() : nullptr;
}

// With several values this returns the first, which never reaches the scene: such a property has a
// channel, and numStateExpr then writes the lookup instead.
double singleNumber(const TStateValues<double>& list) { return list.values.empty() ? 0.0 : list.values.front(); }

// The on/off value of a track that never changes.
bool firstValue(const TStateTrack& track) { return !track.entries.empty() && track.entries.front() > 0; }

}  // namespace

// No switch name is passed, so the file's content stands in the scene unconditionally, unlike the
// floor and the sky.
void TPovRayExporter::writeGlobalSettings()
{
    writeCfgSection("Global settings", pipBeforeGlobalSettings, nullptr, "globalSettings.pov",
                    pipAfterGlobalSettings);
}

void TPovRayExporter::writeFloor() { writeCfgSection("Floor", pipBeforeFloor, "doFloor", "floor.pov", pipAfterFloor); }

void TPovRayExporter::writeSky() { writeCfgSection("Sky", pipBeforeSky, "doSky", "sky.pov", pipAfterSky); }

// The order is fixed: the "before" includes stand outside the #if and ahead of the copied file, so
// they take effect even when the switch is off. The switch itself must be declared earlier in the
// scene, because POV-Ray evaluates the #if as it parses.
void TPovRayExporter::writeCfgSection(const char* title, TPovInsertPoint before, const char* switchName,
                                      const char* file, TPovInsertPoint after)
{
    out.addSectionTitle(title, '=');
    addInsertionPoint(before, beforePointBlanks, "", 0);
    if (switchName) out.addLine(std::string("#if (") + switchName + ")", 1);
    addCfgFileContent(file);
    if (switchName) out.addLine("#end", -1);
    addInsertionPoint(after, afterPointBlanks, "", 0);
}

void TPovRayExporter::writeLights()
{
    out.addSectionTitle("Lights", '=');
    for (const TExportLightState* light : lightStates) writeLight(*light);
    out.addBlankLines(1);
}

// Writes one light_source that covers every state the light takes. A property with channel id -1
// becomes a constant, the others a lookup by frame. The enabling #if encloses the whole statement,
// so in a frame where the light is off the scene has no such light at all.
void TPovRayExporter::writeLight(const TExportLightState& light)
{
    const TChannels& ids = channelsOf(&light);
    const std::string pointAt = vecStateExpr(single(light.pointAts), ids[slPointAt]);
    out.addLine("#if (" + boolStateExpr(firstValue(light.enabledTrack), ids[slEnabled]) + ")", 1);
    out.addLine("light_source {", 1);
    out.addLine(vecStateExpr(single(light.positions), ids[slPosition]));
    out.addLine("color srgb " + colStateExpr(single(light.colours), ids[slColour]));
    out.addBlankLines(1);
    const double kind = light.types.values.empty() ? 0 : light.types.values.front();
    // The kind is put into a local and tested by POV-Ray, not here, because it may differ between
    // frames. With kind 2 the light gets "parallel" and its point_at; with 0 neither branch
    // applies.
    out.addLocal("kind", numStateExpr(ids[slType], kind));
    out.addLine("#if (kind=" + std::to_string(spotKind) + ")", 1);
    out.addLine("spotlight");
    out.addLine("radius " + numStateExpr(ids[slInner], singleNumber(light.inners)));
    out.addLine("falloff " + numStateExpr(ids[slOuter], singleNumber(light.outers)));
    out.addLine("point_at " + pointAt);
    out.addBranchLine("#elseif (kind=" + std::to_string(parallelKind) + ")");
    out.addLine("parallel");
    out.addLine("point_at " + pointAt);
    out.addLine("#end", -1);
    out.addBlankLines(1);
    out.addLine("#if (" + boolStateExpr(firstValue(light.shadowTrack), ids[slShadow]) + ")", 1);
    out.addLine("shadowless");
    out.addLine("#end", -1);
    out.addBlankLines(1);
    out.addLine("media_attenuation off");
    out.addLine("media_interaction on");
    out.addCharLine('}', -1);
    out.addLine("#end", -1);
    out.addBlankLines(1);
}

// The correction files come first because the camera statements call corFOV, corOrthoWidth and
// corOrthoHeight, which must be defined by then.
void TPovRayExporter::writeCameras()
{
    out.addSectionTitle("Cameras", '=');
    addCfgFileBlock("corFOV.pov");
    addCfgFileBlock("corOrtho.pov");
    const bool several = cameraStates.size() > 1;
    if (several) {
        const TExportOutputCameraState* output =
            outputCameraState >= 0 ? static_cast<const TExportOutputCameraState*>(states[size_t(outputCameraState)].get())
                                   : nullptr;
        // Without an output camera record the id stays -1 and the index 0, so the first camera is
        // used in all frames.
        const int id = output ? channelsOf(output)[slIndex] : -1;
        const double index = output && !output->indices.values.empty() ? output->indices.values.front() : 0;
        // camOutputIdxOverride wins when it is 0 or more, for example 1 to render every frame with
        // the second camera; a negative value leaves the choice to the animation.
        out.addLine("#if (camOutputIdxOverride>=0)", 1);
        out.addDeclare("camOutputIdx", "camOutputIdxOverride");
        out.addBranchLine("#else");
        out.addDeclare("camOutputIdx", numStateExpr(id, index));
        out.addLine("#end", -1);
        out.addBlankLines(1);
    }
    for (size_t i = 0; i < cameraStates.size(); ++i) writeCamera(*cameraStates[i], static_cast<int>(i), several);
    out.addBlankLines(1);
}

// The index is the camera's position in cameraStates and is compared with camOutputIdx, so with
// several cameras at most one camera statement is active in a frame.
void TPovRayExporter::writeCamera(const TExportCameraState& camera, int index, bool several)
{
    const TChannels& ids = channelsOf(&camera);
    if (several) out.addLine("#if (camOutputIdx=" + std::to_string(index) + ")", 1);
    out.addLine("camera {", 1);
    bool perspective = false;
    bool orthographic = false;
    // The whole track is scanned, as the camera may switch projection during the animation. Only 1
    // and 0 count here; other entries are passed over. A track such as 1, 0 sets both flags and
    // yields both variants under an #if.
    for (int entry : camera.projectionTrack.entries) {
        if (entry == 1) perspective = true;
        if (entry == 0) orthographic = true;
    }
    if (perspective && orthographic) {
        out.addDeclare("isPerspective", boolStateExpr(true, ids[slProjection]));
        out.addLine("#if (isPerspective)", 1);
        writePerspective(camera);
        out.addBranchLine("#else");
        writeOrthographic(camera);
        out.addLine("#end", -1);
    } else if (perspective) {
        writePerspective(camera);
    } else if (orthographic) {
        writeOrthographic(camera);
    }
    // The order matters to POV-Ray: look_at turns the camera using the sky vector and the right
    // and up lengths set so far, so it has to come last.
    out.addLine("location " + vecStateExpr(single(camera.eyes), ids[slEye]));
    out.addLine("sky " + vecStateExpr(single(camera.ups), ids[slUp]));
    out.addLine("look_at " + vecStateExpr(single(camera.lookAts), ids[slLookAt]));
    out.addCharLine('}', -1);
    if (several) out.addLine("#end", -1);
    out.addBlankLines(1);
}

void TPovRayExporter::writePerspective(const TExportCameraState& camera)
{
    const TChannels& ids = channelsOf(&camera);
    out.addLine("perspective");
    out.addLine("angle corFOV(" + numStateExpr(ids[slFov], singleNumber(camera.fovs)) + ")");
    out.addLine("right -dstAspectRatio*x //minus because LDraw and OpenGL are right handed while POV-Ray is left handed.");
    out.addLine("up y");
}

void TPovRayExporter::writeOrthographic(const TExportCameraState& camera)
{
    const TChannels& ids = channelsOf(&camera);
    out.addLine("orthographic");
    // Both correction calls need both sizes, so locals hold them and a lookup by frame is written
    // only once for each.
    out.addLocal("orthoWidth", numStateExpr(ids[slWidth], singleNumber(camera.widths)));
    out.addLocal("orthoHeight", numStateExpr(ids[slHeight], singleNumber(camera.heights)));
    out.addLine("right -x*corOrthoWidth(orthoWidth, orthoHeight) //minus because LDraw and OpenGL are right handed "
                "while POV-Ray is left handed.");
    out.addLine("up y*corOrthoHeight(orthoWidth, orthoHeight)");
}
