// What the glTF document holds besides the meshes: materials from the
// template set, the texture images with their samplers, cameras and lights
// under the root node, and the step-key animation of the moving nodes.
#include <algorithm>
#include <cmath>

#include "base/quat.h"
#include "base/vec3d.h"
#include "export/export_camera_state.h"
#include "export/export_light_state.h"
#include "export/export_ref_state.h"
#include "export/gltf_color_override.h"
#include "export/gltf_export_options.h"
#include "export/gltf_exporter.h"
#include "export/gltf_template_set.h"
#include "export/gltf_template_values.h"
#include "library/ldraw_color.h"
#include "render/gl_texture.h"
#include "script/ani_manager.h"
#include "script/animation.h"

namespace {

// Collects cameras, lights and animation keys from recorded states and writes them, together with
// materials and textures, as glTF arrays. addCamera and addLight reduce a record to its first
// frame, while the placement methods work out a matrix for every frame. buildAnimation passes
// those matrices to addNodeKeys, which appends to three shared key lists and reserves accessor
// numbers; the lists then become buffer chunks. The animation has to be built after the meshes,
// since both draw on the same accessor count and chunk list, and before the document is written.
constexpr double glTfPi = 3.141592653589793;
constexpr double glTfHalfTurn = 180.0;
constexpr double degreesToRadians = glTfPi / glTfHalfTurn;
constexpr double cameraZNear = 0.1;
constexpr double cameraZFar = 10000.0;
constexpr double lightIntensity = 1.0;
constexpr double lightRange = -1.0;
// Stands in both cone angles of a light that is not a spot.
constexpr double noConeAngle = -1.0;
constexpr double widestSpotCone = glTfPi / 2.0;
// The inner cone of a spot light stays this far inside the outer one.
constexpr double innerConeShare = 0.999;
// Closer than this to the vertical, a light's X axis is taken from X instead.
constexpr double verticalLightLimit = 0.25;
constexpr int magLinear = 9729;
constexpr int minLinearMipmapLinear = 9987;
// The wrap modes glTF knows; any other (clamping to the border, the
// texture default) is written as clamping to the edge, its nearest one.
constexpr int wrapRepeat = 10497;
constexpr int wrapClampToEdge = 33071;
constexpr int wrapMirroredRepeat = 33648;
constexpr int lightTypeSpot = 1;
constexpr int keyTranslationAt = 12;
constexpr int keyVec3Components = 3;
constexpr int keyQuatComponents = 4;
constexpr int keyFloatBytes = 4;
constexpr int keyMatrixValues = 16;
// Each animated path takes one accessor for its times and one for its values.
constexpr int keyAccessorsPerPath = 2;

int glTfWrapMode(int mode)
{
    return mode == wrapRepeat || mode == wrapMirroredRepeat ? mode : wrapClampToEdge;
}

TVec3d stateVec(const std::array<double, 3>& v) { return {v[0], v[1], v[2]}; }

// Gives the value the track has in its first frame, or the fallback when the track is empty or its
// index is out of range. The result may refer to the fallback itself, so a caller that keeps the
// reference must keep the fallback alive.
template <class T>
const T& firstStateValue(const TStateValues<T>& values, const TStateTrack& track, const T& fallback)
{
    const std::vector<int> first = track.expand(1);
    if (first.empty() || first[0] < 0 || first[0] >= values.count()) return fallback;
    return values.values[static_cast<size_t>(first[0])];
}

// The value index of every frame, a repeat entry resolved.
template <class T>
std::vector<const T*> valuesPerFrame(const TStateValues<T>& values, const TStateTrack& track)
{
    std::vector<const T*> out;
    for (int index : track.expand()) {
        const bool known = index >= 0 && index < values.count();
        // Indices 0, -1, 1 give the first value twice and then the second. Null can stand only at
        // the start of the list, before any known index. The pointers lead into the record, which
        // must stay unchanged while they are used.
        out.push_back(known ? &values.values[static_cast<size_t>(index)] : (out.empty() ? nullptr : out.back()));
    }
    return out;
}

TMatrix orientationRows(const TVec3d& x, const TVec3d& y, const TVec3d& z)
{
    TMatrix m;
    m.setOriRows(x, y, z);
    return m;
}

// The rows X = up x Z, Y and Z = eye - look-at of a camera; Y is the up
// vector made square to Z, so the node's matrix has no shear.
TMatrix cameraOrientation(const TVec3d& eye, const TVec3d& lookAt, const TVec3d& up)
{
    // glTF cameras look along their negative Z axis, so Z points from the target back to the eye.
    // With the eye at (0, 0, 10), the target at the origin and up (0, 1, 0), the rows are the
    // plain X, Y and Z axes.
    const TVec3d z = (eye - lookAt).normalized();
    const TVec3d x = up.cross(z).normalized();
    return orientationRows(x, z.cross(x).normalized(), z);
}

// Builds axes with Z pointing from the target back to the light, because a punctual light shines
// along its negative Z. A light has no up vector, so the Y axis serves as one.
TMatrix lightOrientation(const TVec3d& position, const TVec3d& pointAt)
{
    const TVec3d z = (position - pointAt).normalized();
    TVec3d x = TVec3d(0.0, 1.0, 0.0).cross(z);
    TVec3d y;
    // Z and the Y axis both have length 1, so this length is the sine of the angle between them:
    // 0.25 is about 14.5 degrees. Nearer to the vertical the cross product gets too short to give
    // a steady direction. A light straight above its target has Z = (0, 1, 0) and gets Y = (0, 0,
    // -1) and X = (1, 0, 0).
    if (x.length() < verticalLightLimit) {
        y = z.cross(TVec3d(1.0, 0.0, 0.0)).normalized();
        x = y.cross(z).normalized();
    } else {
        x.normalize();
        y = z.cross(x).normalized();
    }
    return orientationRows(x, y, z);
}

// Compares exactly, without a tolerance, so that even the smallest movement keeps its own key.
bool sameKeyMatrix(const TMatrix& a, const TMatrix& b)
{
    for (int i = 0; i < keyMatrixValues; ++i) {
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

}  // namespace

// Finds a texture by address. The result numbers the texture, its image and its file alike; -1
// means no texture or one that is not exported.
int TGlTfExporter::textureIndex(const TGLTexture* texture) const
{
    if (!texture) return -1;
    for (size_t i = 0; i < textures.size(); ++i) {
        if (textures[i] == texture) return static_cast<int>(i);
    }
    return -1;
}

// The braces are added here, so a template holds only the lines inside the object. Each line has
// its placeholders filled before it is written.
void TGlTfExporter::writeTemplate(const TWideStringList& lines, const TGlTfTemplateValues& values)
{
    writer.open(L'{');
    for (int i = 0; i < lines.count(); ++i) writer.addLine(values.fill(lines[i]));
    writer.close(L'}');
}

// ---- Materials and textures ----

void TGlTfExporter::writeMaterials()
{
    if (materials.count() == 0) return;
    writer.openKey(TWideString("materials"), L'[');
    // The array position is the number that materials.add returned for the mesh primitives, so no
    // material may be skipped.
    for (int i = 0; i < materials.count(); ++i) {
        const TGlTfMaterial& material = materials[i];
        const int texture = textureIndex(material.texture);
        // A colour override replaces only the RGBA values; name and code still come from the
        // colour itself.
        const float* rgba = material.colorOverride ? material.colorOverride->rgba : material.color->mainRGBA;
        const TGlTfTemplateValues values =
            TGlTfTemplateValues::forMaterial(material.color->name, material.color->code, rgba, texture);
        writeTemplate(templates->materialTemplate(*material.color, texture >= 0), values);
    }
    writer.close(L']');
}

// Builds the names from the same base name and index as writeImageFiles, so each URI matches a
// file written later.
void TGlTfExporter::writeImages()
{
    if (textures.empty()) return;
    writer.openKey(TWideString("images"), L'[');
    const std::string baseName = expandedBaseName();
    for (size_t i = 0; i < textures.size(); ++i) {
        writer.open(L'{');
        writer.addKeyValue(TWideString("uri"),
                           TJsonWriter::quoted(TWideString(textureImageName(baseName, static_cast<int>(i)), true)));
        writer.close(L'}');
    }
    writer.close(L']');
}

void TGlTfExporter::writeSamplers()
{
    // Rebuilt on each call. The list also outlives this method: writeTextures searches it, and
    // writeFiles uses it to decide whether to show the texture notice.
    samplerTextures.clear();
    for (const void* item : textures) {
        const auto* texture = static_cast<const TGLTexture*>(item);
        // Textures for which findSamplerIndex already has a match share that sampler, so there can
        // be fewer samplers than textures.
        if (findSamplerIndex(samplerTextures, texture) < 0) samplerTextures.push_back(texture);
    }
    if (samplerTextures.empty()) return;
    writer.openKey(TWideString("samplers"), L'[');
    for (const TGLTexture* texture : samplerTextures) {
        writer.open(L'{');
        writer.addKeyInt(TWideString("magFilter"), magLinear);
        writer.addKeyInt(TWideString("minFilter"), minLinearMipmapLinear);
        writer.addKeyInt(TWideString("wrapS"), glTfWrapMode(texture->wrapS));
        writer.addKeyInt(TWideString("wrapT"), glTfWrapMode(texture->wrapT));
        writer.close(L'}');
    }
    writer.close(L']');
}

// Texture i takes image i as its source. The sampler lookup finds a match because writeSamplers
// added every texture that had none.
void TGlTfExporter::writeTextures()
{
    if (textures.empty()) return;
    writer.openKey(TWideString("textures"), L'[');
    for (size_t i = 0; i < textures.size(); ++i) {
        writer.open(L'{');
        writer.addKeyInt(TWideString("sampler"),
                         findSamplerIndex(samplerTextures, static_cast<const TGLTexture*>(textures[i])));
        writer.addKeyInt(TWideString("source"), static_cast<int>(i));
        writer.close(L'}');
    }
    writer.close(L']');
}

// ---- Cameras and lights ----

TMatrix TGlTfExporter::getNodeMatrix(const TMatrix& orientation, const double position[3]) const
{
    TMatrix m = orientation;
    // The export scale applies to the position only, so the axes keep their length and a
    // quaternion can be taken from the matrix.
    for (int i = 0; i < keyVec3Components; ++i) m.m[keyTranslationAt + i] = position[i] * glTfOptions.scale;
    m.mulRotateAB(true, glTfHalfTurn, 1.0, 0.0, 0.0);
    return m;
}

// Element f of the result is the placement in frame f, which addNodeKeys turns into a time. The
// list is as long as the shortest of the three tracks.
std::vector<TMatrix> TGlTfExporter::cameraPlacements(const TExportCameraState& record) const
{
    const auto eyes = valuesPerFrame(record.eyes, record.eyeTrack);
    const auto lookAts = valuesPerFrame(record.lookAts, record.lookAtTrack);
    const auto ups = valuesPerFrame(record.ups, record.upTrack);
    std::vector<TMatrix> out;
    for (size_t f = 0; f < eyes.size() && f < lookAts.size() && f < ups.size(); ++f) {
        // A missing value can occur only from the first frame on, so this leaves the list empty
        // and the node gets no channels.
        if (!eyes[f] || !lookAts[f] || !ups[f]) break;
        const TMatrix orientation = cameraOrientation(stateVec(*eyes[f]), stateVec(*lookAts[f]), stateVec(*ups[f]));
        out.push_back(getNodeMatrix(orientation, eyes[f]->data()));
    }
    return out;
}

// Works like cameraPlacements, with two tracks instead of three: the list ends with the shorter
// one and stays empty if either has no value in its first frame.
std::vector<TMatrix> TGlTfExporter::lightPlacements(const TExportLightState& record) const
{
    const auto positions = valuesPerFrame(record.positions, record.positionTrack);
    const auto pointAts = valuesPerFrame(record.pointAts, record.pointAtTrack);
    std::vector<TMatrix> out;
    for (size_t f = 0; f < positions.size() && f < pointAts.size(); ++f) {
        if (!positions[f] || !pointAts[f]) break;
        const TMatrix orientation = lightOrientation(stateVec(*positions[f]), stateVec(*pointAts[f]));
        out.push_back(getNodeMatrix(orientation, positions[f]->data()));
    }
    return out;
}

int TGlTfExporter::addCamera(const TExportCameraState& record)
{
    TGlTfCamera camera;
    // A viewport height of zero or less counts as 1, which keeps the division below defined.
    const int height = glTfOptions.viewportHeight > 0 ? glTfOptions.viewportHeight : 1;
    camera.aspectRatio = static_cast<double>(glTfOptions.viewportWidth) / height;
    const std::vector<int> projection = record.projectionTrack.expand(1);
    // Index 0 in the first frame means orthographic; an empty track gives a perspective camera.
    camera.orthographic = !projection.empty() && projection[0] == 0;
    camera.zfar = cameraZFar;
    if (!camera.orthographic) {
        const double fov = firstStateValue(record.fovs, record.fovTrack, 0.0) * degreesToRadians;
        // For 45 degrees and a 4:3 viewport this is atan(1 / 1.333), about 36.9 degrees. At 100
        // degrees the tangent is negative, so the line below takes over and gives about 83.6
        // degrees.
        camera.yfov = std::atan(std::tan(fov) / camera.aspectRatio);
        // A field of view of a right angle or more has no such tangent: the
        // vertical angle of the same view is taken instead.
        if (!(camera.yfov > 0.0)) camera.yfov = 2.0 * std::atan(std::tan(fov / 2.0) / camera.aspectRatio);
        camera.znear = cameraZNear;
    } else {
        const double width = firstStateValue(record.widths, record.widthTrack, 0.0);
        const double height2 = firstStateValue(record.heights, record.heightTrack, 0.0);
        camera.xmag = width;
        camera.ymag = height2;
        // Cuts one extent down so that xmag / ymag equals the aspect ratio. A width of 200 and a
        // height of 100 become 133.3 by 100 at 4:3, and 200 by 80 at 2.5. The test for a positive
        // height also prevents a division by zero.
        if (height2 > 0.0 && camera.aspectRatio > width / height2)
            camera.ymag = width / camera.aspectRatio;
        else
            camera.xmag = height2 * camera.aspectRatio;
        const std::array<double, 3> none{};
        camera.znear = (stateVec(firstStateValue(record.eyes, record.eyeTrack, none)) -
                        stateVec(firstStateValue(record.lookAts, record.lookAtTrack, none)))
                           .length();
    }
    cameras.push_back(camera);
    return static_cast<int>(cameras.size()) - 1;
}

int TGlTfExporter::addLight(const TExportLightState& record)
{
    TGlTfLight light;
    // Needs a name of its own: the reference on the next line may point to it, which a temporary
    // would not survive.
    const std::array<float, 4> white{1.0f, 1.0f, 1.0f, 1.0f};
    const std::array<float, 4>& colour = firstStateValue(record.colours, record.colourTrack, white);
    std::copy(colour.begin(), colour.end(), light.color);
    light.type = firstStateValue(record.types, record.typeTrack, 0);
    light.intensity = lightIntensity;
    light.range = lightRange;
    light.innerConeAngle = light.outerConeAngle = noConeAngle;
    if (light.type == lightTypeSpot) {
        // glTF wants 0 <= inner < outer <= a right angle.
        const double outer = firstStateValue(record.outers, record.outerTrack, 0.0) * degreesToRadians;
        // An outer angle of zero, below zero or above 90 degrees is replaced by the full right
        // angle.
        light.outerConeAngle = outer > 0.0 && outer <= widestSpotCone ? outer : widestSpotCone;
        const double inner = firstStateValue(record.inners, record.innerTrack, 0.0) * degreesToRadians;
        // With inner and outer both at 30 degrees, inner becomes 29.97, which keeps it strictly
        // smaller. The upper limit is positive by now, as clamp requires.
        light.innerConeAngle = std::clamp(inner, 0.0, light.outerConeAngle * innerConeShare);
    }
    lights.push_back(light);
    return static_cast<int>(lights.size()) - 1;
}

void TGlTfExporter::writeCameras()
{
    if (cameras.empty()) return;
    writer.openKey(TWideString("cameras"), L'[');
    for (size_t i = 0; i < cameras.size(); ++i) {
        const TGlTfCamera& c = cameras[i];
        writeTemplate(templates->cameraTemplate(c.orthographic),
                      TGlTfTemplateValues::forCamera(static_cast<int>(i), c.orthographic, c.aspectRatio, c.xmag,
                                                     c.ymag, c.yfov, c.znear, c.zfar));
    }
    writer.close(L']');
}

void TGlTfExporter::writeExtensions()
{
    if (!includesLights() || lights.empty()) return;
    // The nodes' lights are read only by a reader told that the file uses
    // the extension.
    writer.openKey(TWideString("extensionsUsed"), L'[');
    writer.nextItem();
    writer.addLine(TJsonWriter::quoted(TWideString("KHR_lights_punctual")));
    writer.close(L']');
    writer.openKey(TWideString("extensions"), L'{');
    writer.openKey(TWideString("KHR_lights_punctual"), L'{');
    writer.openKey(TWideString("lights"), L'[');
    for (size_t i = 0; i < lights.size(); ++i) {
        const TGlTfLight& l = lights[i];
        // The template depends on the light's type. Position i in the array is the number that
        // addLight returned and that a node's extension refers to.
        writeTemplate(templates->lightTemplate(l.type),
                      TGlTfTemplateValues::forLight(static_cast<int>(i), l.color, l.type, l.intensity, l.range,
                                                    l.innerConeAngle, l.outerConeAngle));
    }
    writer.close(L']');
    writer.close(L'}');
    writer.close(L'}');
}

// ---- Animation ----

std::vector<TMatrix> TGlTfExporter::refPlacements(const TExportRefState& record) const
{
    std::vector<TMatrix> out;
    for (const TMatrix* placement : valuesPerFrame(record.placements, record.placementTrack)) {
        // As with cameras, a missing value means that the track has none from its first frame, so
        // the result is empty.
        if (!placement) break;
        out.push_back(*placement);
    }
    return out;
}

void TGlTfExporter::buildAnimation()
{
    timeKeys.clear();
    translationKeys.clear();
    rotationKeys.clear();
    for (size_t n = 0; n < nodes.size(); ++n) {
        // Nodes without a recorded state do not move and get no channels.
        const TExportState* record = nodes[n].stateRecord;
        if (!record) continue;
        const int node = static_cast<int>(n);
        // The kind decides which record type the cast below may assume, so the two must be changed
        // together.
        if (record->kind == TExportState::skReference)
            addNodeKeys(node, refPlacements(static_cast<const TExportRefState&>(*record)));
        else if (record->kind == TExportState::skCamera && nodes[n].useTRS)
            addNodeKeys(node, cameraPlacements(static_cast<const TExportCameraState&>(*record)));
        else if (record->kind == TExportState::skLight && nodes[n].useTRS)
            addNodeKeys(node, lightPlacements(static_cast<const TExportLightState&>(*record)));
    }
    const struct {
        std::vector<float>& keys;
        TGlTfBufferChunk::TKind kind;
        int components;
        int& chunk;
    } lists[] = {{timeKeys, TGlTfBufferChunk::ckTimes, 1, timesChunk},
                 {translationKeys, TGlTfBufferChunk::ckTranslations, keyVec3Components, translationsChunk},
                 {rotationKeys, TGlTfBufferChunk::ckRotations, keyQuatComponents, rotationsChunk}};
    // Each list becomes a single chunk shared by all nodes. An empty list adds none, because a
    // buffer view must not have zero length.
    for (const auto& list : lists) {
        if (list.keys.empty()) continue;
        list.chunk = static_cast<int>(chunks.size());
        addChunk().initKeys(list.keys, list.kind, list.components, binSize);
    }
    // The chunk numbers are known only now, after all keys are collected, so the views are filled
    // in last. Times serve both paths; the values depend on the path.
    for (TGlTfChannel& channel : channels) {
        channel.inputView = timesChunk;
        channel.outputView = channel.path == TGlTfChannel::cpTranslation ? translationsChunk : rotationsChunk;
    }
}

void TGlTfExporter::addNodeKeys(int node, const std::vector<TMatrix>& placements)
{
    if (placements.empty()) return;
    const TAnimation* animation = aniMan ? aniMan->getCurrent() : nullptr;
    // Without an animation, or with a rate that is not positive, one frame lasts one second; this
    // also prevents a division by zero.
    const int rate = animation && animation->getFPS() > 0 ? animation->getFPS() : 1;
    TGlTfChannel translation;
    translation.path = TGlTfChannel::cpTranslation;
    translation.node = node;
    // A node takes four consecutive numbers. If the count stands at 10, translation gets 10 and
    // 11, rotation gets 12 and 13, and the next node starts at 14. writeAccessors must write them
    // in this order.
    translation.inputAccessor = accessorCount;
    translation.outputAccessor = accessorCount + 1;
    // Offsets are the bytes already in the lists before this node's keys. After five earlier keys
    // they are 20 for times, 60 for translations and 80 for rotations.
    translation.inputOffset = static_cast<int>(timeKeys.size()) * keyFloatBytes;
    translation.outputOffset = static_cast<int>(translationKeys.size()) * keyFloatBytes;
    // The copy takes over the node and the time offset, so both paths read the same times through
    // separate accessors.
    TGlTfChannel rotation = translation;
    rotation.path = TGlTfChannel::cpRotation;
    rotation.inputAccessor = accessorCount + keyAccessorsPerPath;
    rotation.outputAccessor = rotation.inputAccessor + 1;
    rotation.outputOffset = static_cast<int>(rotationKeys.size()) * keyFloatBytes;
    accessorCount += 2 * keyAccessorsPerPath;
    // Frames beyond the animation's length are dropped, but at least one remains, so a channel has
    // a key at time 0.
    const size_t frames = std::min(placements.size(), static_cast<size_t>(std::max(frameCount, 1)));
    for (size_t f = 0; f < frames; ++f) {
        // An unchanged frame needs no key, because STEP interpolation holds the last one until the
        // next. With another interpolation this would turn pauses into slow movement.
        if (f > 0 && sameKeyMatrix(placements[f], placements[f - 1])) continue;
        const TMatrix& m = placements[f];
        TQuat q;
        q.setFromMatrixNorm(m);
        // Times are in seconds: frame 15 at 30 frames per second gives 0.5.
        timeKeys.push_back(static_cast<float>(static_cast<double>(f) / rate));
        for (int i = 0; i < keyVec3Components; ++i) translationKeys.push_back(static_cast<float>(m.m[keyTranslationAt + i]));
        for (double component : {q.x, q.y, q.z, q.w}) rotationKeys.push_back(static_cast<float>(component));
        translation.keyCount++;
    }
    // The count was kept on the translation only, so it is copied after the loop; both paths have
    // one key per stored time.
    rotation.keyCount = translation.keyCount;
    channels.push_back(translation);
    channels.push_back(rotation);
}

void TGlTfExporter::writeAnimations()
{
    writer.openKey(TWideString("animations"), L'[');
    writer.open(L'{');
    const TAnimation* animation = aniMan ? aniMan->getCurrent() : nullptr;
    writer.addKeyValue(TWideString("name"), TJsonWriter::quoted(animation ? animation->name : TWideString()));
    writer.openKey(TWideString("channels"), L'[');
    // Channel i uses sampler i, which works because both arrays are written from the same list in
    // the same order. These samplers belong to the animation and have nothing to do with the
    // texture samplers.
    for (size_t i = 0; i < channels.size(); ++i) {
        writer.open(L'{');
        writer.addKeyInt(TWideString("sampler"), static_cast<int>(i));
        writer.openKey(TWideString("target"), L'{');
        writer.addKeyInt(TWideString("node"), channels[i].node);
        const bool moves = channels[i].path == TGlTfChannel::cpTranslation;
        writer.addKeyValue(TWideString("path"), TJsonWriter::quoted(TWideString(moves ? "translation" : "rotation")));
        writer.close(L'}');
        writer.close(L'}');
    }
    writer.close(L']');
    writer.openKey(TWideString("samplers"), L'[');
    for (const TGlTfChannel& channel : channels) {
        writer.open(L'{');
        writer.addKeyInt(TWideString("input"), channel.inputAccessor);
        writer.addKeyInt(TWideString("output"), channel.outputAccessor);
        writer.addKeyValue(TWideString("interpolation"), TJsonWriter::quoted(TWideString("STEP")));
        writer.close(L'}');
    }
    writer.close(L']');
    writer.close(L'}');
    writer.close(L']');
}
