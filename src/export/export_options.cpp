/*
 * Keeps the destination and frame rate of an export, moves them to and from the settings and
 * builds the file name from them. The fields keep their placeholders; exportPath expands them for
 * one document at a time.
 */
#include "export/export_options.h"

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "base/path_utils.h"
#include "export/export_macros.h"

namespace {

// Indexed by TExportKind.
constexpr const char* kindExtensions[ekCount] = {".png", ".pov", ".dae", ".gltf"};

// Before the destination was a folder and a base name, the settings held the
// exported file's full name; a group that has only that keeps naming it.
void takeOldFileName(TIniKeyList& keys, TWideString& dstDir, TWideString& baseName)
{
    const TWideString oldKey("fileName");
    if (keys.keys.indexOf(TWideString("dstDir")) >= 0) return;
    const TWideString fileName = keys.getValue(oldKey, TWideString());
    if (fileName.isEmpty()) return;
    dstDir = extractFileDir(fileName, true);
    baseName = extractFileBaseName(fileName);
}

}  // namespace

// forAnimation belongs to the virtual base, so it cannot stand in the initialiser list.
TExportOptions::TExportOptions(TExportKind kind, bool animation) : kind(kind) { forAnimation = animation; }

const char* TExportOptions::fileExtension() const { return kindExtensions[kind]; }

TWideString TExportOptions::getDefDstDir() const { return TWideString(fileDirMacro) + TWideString("/"); }

TWideString TExportOptions::getDefBaseName() const { return TWideString(fileBaseNameMacro); }

TWideString TExportOptions::exportPath(const TLDSubFile* subFile) const
{
    // Nothing is put between folder and base name, so dstDir has to end with its separator. The
    // defaults turn "/m/car.ldr" into "/m/car.png" for an image.
    return expandExportMacros(dstDir, subFile) + expandExportMacros(baseName, subFile) + TWideString(fileExtension());
}

void TExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    // Has to come before the reads below, which fall back on the fields' present values: an old
    // "/out/car.png" then survives as folder and base name. Saving drops the old key.
    if (load) takeOldFileName(keys, dstDir, baseName);
    else keys.delKey(TWideString("fileName"));
    keys.strIO(load, TWideString("dstDir"), dstDir, dstDir);
    keys.strIO(load, TWideString("baseName"), baseName, baseName);
    if (forAnimation) keys.intIO(load, TWideString("fps"), fps, fps);
}

bool TExportOptions::check(TWideString* message)
{
    // Runs first, so that what a kind changes here still passes the common checks.
    checkOwnFields();
    dstDir.fixDir(true, true);
    const char* problem = nullptr;
    if (dstDir.isEmpty()) problem = "A destination folder must be given.";
    else if (baseName.isEmpty()) problem = "Base name is mandatory.";
    if (problem) {
        if (message) *message = TWideString(problem);
        return false;
    }
    // Reached only when nothing was refused; a refusal leaves fps as it was.
    if (!forAnimation || fps < 0) fps = 0;
    return true;
}

void TExportOptions::setDefaults()
{
    dstDir = getDefDstDir();
    baseName = getDefBaseName();
    fps = 0;
}

void TExportOptions::cfgIO(TIniFile& file, bool load, const TWideString& group)
{
    keysIO(file.getKeyGroup(group)->keys, load);
    if (load) check(nullptr);
}
