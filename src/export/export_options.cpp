#include "export/export_options.h"

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"

namespace {

struct TExportKindTexts {
    const char* group;
    const char* extension;
    const char* dialog;
};

// Indexed by TExportKind.
constexpr TExportKindTexts kindTexts[ekCount] = {
    {"viewOpenGLExport", ".png", "OpenGL image export"},
    {"viewPovExport", ".pov", "POV-Ray export"},
    {"viewColladaExport", ".dae", "Collada export"},
    {"viewGlTfExportOptions", ".gltf", "glTF export"},
};

}  // namespace

const char* TExportOptions::groupName() const { return kindTexts[kind].group; }
const char* TExportOptions::fileExtension() const { return kindTexts[kind].extension; }
const char* TExportOptions::dialogName() const { return kindTexts[kind].dialog; }

bool TExportOptions::getPictureSize(int&, int&) const { return false; }
bool TExportOptions::takePictureSize(int, int) { return false; }
int TExportOptions::maxPictureSize() const { return 0; }
bool TExportOptions::getSceneScale(double&) const { return false; }
bool TExportOptions::takeSceneScale(double) { return false; }

void TExportOptions::cfgIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString(groupName()))->keys;
    keys.strIO(load, TWideString("fileName"), fileName, fileName);
    keysIO(keys, load);
    if (load) checkValues();
}
