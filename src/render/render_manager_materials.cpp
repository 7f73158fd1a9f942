// The render materials: defaults, the GL state of the current one, and the
// user's tuning in material.cfg.
#include <GL/glew.h>

#include <algorithm>

#include "base/file_utils.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/vec4f.h"
#include "render/render_host.h"
#include "render/render_manager.h"

// The order is that of the material indices. The names also form the group names in material.cfg,
// so renaming one cuts it off from the user's saved tuning.
const char* const renderMaterialNames[renderMaterialCount] = {
    "plain", "plastic", "chrome", "pearl", "rubber", "matteMetal", "metal", "fabric"};

namespace {

// material.cfg keeps the shininess as a part of GL's largest.
constexpr float maxShininess = 128.0f;
constexpr int materialDecimals = 3;

// Index 2, "chrome", gives "ldrawChrome". The index is not checked here; materialIO does so before
// it calls.
TWideString materialGroupName(int index)
{
    TWideString name(renderMaterialNames[index]);
    name.upFirst();
    return TWideString("ldraw") + name;
}

}  // namespace

void TRenderManager::setMaterialDefaults(int index)
{
    if (index < 0 || index >= renderMaterialCount) return;
    materials[index] = defaultRenderMaterials[index];
}

// Sends the values as they are now, without comparing to the last material, so a changed material
// reaches GL only when it is applied again.
void TRenderManager::applyMaterial(int index)
{
    if (index < 0 || index >= renderMaterialCount) return;
    curMaterial = index;
    const TRenderMaterial& material = materials[index];
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material.shininess);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular);
}

void TRenderManager::loadMaterials()
{
    TRenderHost* host = renderHost();
    const TWideString folder = host ? host->configDir() : TWideString();
    if (folder.isEmpty()) return;
    const TWideString path = folder + TWideString("material.cfg");
    if (!fileExists(path.toUTF8())) return;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Loading material definition file \"%s\"",
                        path.toUTF8().c_str());
    TIniFile file;
    if (!file.loadFromFile(path)) {
        logText(&section, logLevelError, "Could not open or read from file.");
        // With the file emptied, the loop below still runs, but it finds no keys and the materials
        // keep their values.
        file.clear();
    }
    for (int i = 0; i < renderMaterialCount; i++) materialIO(file, true, i);
}

void TRenderManager::materialIO(TIniFile& file, bool load, int index)
{
    if (index < 0 || index >= renderMaterialCount) return;
    TRenderMaterial& material = materials[index];
    TIniKeyList& keys = file.getKeyGroup(materialGroupName(index))->keys;
    const TWideString specularKey("matSpec");
    TVec4f specular(material.specular[0], material.specular[1], material.specular[2], material.specular[3]);
    if (load) {
        // Three numbers mean an opaque specular colour; a missing key keeps it.
        const TWideString text = keys.getValue(specularKey, TWideString());
        if (!text.isEmpty()) {
            // The fourth number defaults to 1 rather than to the current one, so "0.5 0.5 0.5"
            // becomes opaque even if the material was not.
            const TVec4f def(specular.x, specular.y, specular.z, 1.0f);
            specular = text.toVec4f(true, &def);
        }
    } else {
        keys.vec4fIO(false, specularKey, specular, nullptr, true, materialDecimals, true, true);
    }
    material.specular[0] = specular.x;
    material.specular[1] = specular.y;
    material.specular[2] = specular.z;
    material.specular[3] = specular.w;
    // A shininess of 64 is kept as 0.5. The current part is also the default, so a missing key
    // gives the same shininess back.
    float shine = material.shininess / maxShininess;
    keys.floatIO(load, TWideString("matShine"), shine, shine, materialDecimals, true, true);
    // Clamped because GL accepts only 0 to 128: a part of 1.5 becomes 1 and so 128. A save skips
    // this line and leaves the material's shininess as it was.
    if (load) material.shininess = std::clamp(shine, 0.0f, 1.0f) * maxShininess;
    keys.floatIO(load, TWideString("matColMul"), material.colorMul, material.colorMul, materialDecimals, true, true);
}
