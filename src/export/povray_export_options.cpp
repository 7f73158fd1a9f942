/*
 * Holds the settings of the POV-Ray scene export and moves them to and from an ini file. cfgIO
 * runs the whole transfer: keysIO takes the single values, includesIO the include files, and a
 * load ends with check. The include files sit in one list whose object slots carry the insertion
 * point as a number cast to a pointer. addInclude and insertPointOf are the two ends of that cast
 * and have to change together.
 */
#include "export/povray_export_options.h"

#include <cstdint>

#include "app/dialogs/export/export_name_tables.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "base/ini_line_group.h"
#include "export/export_macros.h"

namespace {

// An include line: the file name, ":" and the insertion point's name.
constexpr wchar_t includeSeparator[] = L":";

// Finds the number for a point's name by a search through the table that includesIO writes from;
// -1 means the name is unknown.
int pointNamed(const TWideString& name)
{
    for (int point = 0; point < povInsertPointCount; point++) {
        if (name.compare(povInsertPointNames[point], true) == 0) return point;
    }
    return -1;
}

}  // namespace

TPovRayExportOptions::TPovRayExportOptions(bool animation) : TExportOptions(ekPovRay, animation)
{
    // setDefaults reads forAnimation, which the base constructor has to set first.
    setDefaults();
}

TWideString TPovRayExportOptions::getDefDstDir() const { return makeExportSubDir("-povExport"); }

TWideString TPovRayExportOptions::configFolder() const
{
    // Without an application environment the root is empty and the folder is relative, such as
    // "default/". The root is joined as it stands, so it has to bring its own final separator.
    const TWideString root = appEnv ? appEnv->userFolders[ufPovray] : TWideString();
    return root + cfgSubName + TWideString("/");
}

int TPovRayExportOptions::insertPointOf(int index) const
{
    // The slot is a number, never an address to follow. intptr_t has the width of a pointer, so
    // the cast to int comes as a second step.
    return static_cast<int>(reinterpret_cast<intptr_t>(inclFiles.getObject(index)));
}

void TPovRayExportOptions::addInclude(const TWideString& fileName, int insertPoint)
{
    // Point 0 is a null object, which alone would not keep the list's objects.
    inclFiles.setUseObjects(true);
    // Nothing is allocated for the slot and nothing has to be freed.
    inclFiles.add(fileName, 0, reinterpret_cast<void*>(static_cast<intptr_t>(insertPoint)));
}

void TPovRayExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    TExportOptions::keysIO(keys, load);
    // Here too the fields serve as their own defaults, so setDefaults or an earlier load decides
    // what a default is.
    keys.strIO(load, TWideString("cfgSubName"), cfgSubName, cfgSubName);
    keys.doubleIO(load, TWideString("assumedGamma"), assumedGamma, assumedGamma, fineDecimals, true, true);
    // A gamma of 0 or below renders nothing.
    if (load && assumedGamma <= 0.0) assumedGamma = defaultGamma;
    keys.boolIO(load, TWideString("doRadiosity"), doRadiosity, doRadiosity);
    keys.boolIO(load, TWideString("doRadiosityHQ"), doRadiosityHQ, doRadiosityHQ);
    keys.boolIO(load, TWideString("doFloor"), doFloor, doFloor);
    keys.boolIO(load, TWideString("doSky"), doSky, doSky);
    keys.boolIO(load, TWideString("doSeams"), doSeams, doSeams);
    keys.doubleIO(load, TWideString("seamSize"), seamSize, seamSize, fineDecimals, true, true);
    keys.boolIO(load, TWideString("doCorFOV"), doCorFOV, doCorFOV);
    keys.strIO(load, TWideString("texPreFix"), texPreFix, texPreFix);
    keys.strIO(load, TWideString("matPreFix"), matPreFix, matPreFix);
    keys.strIO(load, TWideString("sfPreFix"), sfPreFix, sfPreFix);
    keys.boolIO(load, TWideString("doIni"), doIni, doIni);
    keys.intIO(load, TWideString("imgWidth"), imgWidth, imgWidth);
    keys.intIO(load, TWideString("imgHeight"), imgHeight, imgHeight);
    keys.boolIO(load, TWideString("doAA"), doAA, doAA);
    keys.doubleIO(load, TWideString("aa"), aa, aa, aaDecimals, true, true);
}

void TPovRayExportOptions::includesIO(TWideStringList& lines, bool load)
{
    if (!load) {
        // The lines are rebuilt from nothing, so an include taken out of the options does not
        // linger in the file.
        lines.clear();
        for (int i = 0; i < inclFiles.count(); i++) {
            // The point indexes the name table unchecked, so addInclude must be given a number
            // from 0 to povInsertPointCount - 1.
            lines.add(inclFiles[i] + TWideString(includeSeparator) +
                      TWideString(povInsertPointNames[insertPointOf(i)]));
        }
        return;
    }
    inclFiles.clear();
    for (int i = 0; i < lines.count(); i++) {
        TWideStringList parts;
        parts.split(lines[i], TWideString(includeSeparator), true);
        // A line without a separator gives fewer than two parts and is passed over. So is one
        // whose point name is unknown; the lines after it still load.
        if (parts.count() < 2) continue;
        const int point = pointNamed(parts[1]);
        if (point >= 0) addInclude(parts[0], point);
    }
}

void TPovRayExportOptions::cfgIO(TIniFile& file, bool load, const TWideString& group)
{
    keysIO(file.getKeyGroup(group)->keys, load);
    // The cast relies on the kind asked for in the same call, lineGroup.
    auto* includes = static_cast<TIniLineGroup*>(file.getGroup(group + TWideString("Incl"), TIniGroup::lineGroup));
    includesIO(includes->lines, load);
    // Runs after the keys and the includes are both in. Saving skips it, so writing a file changes
    // no option.
    if (load) check(nullptr);
}

void TPovRayExportOptions::checkOwnFields()
{
    // configFolder appends the final "/" itself, so the name must not bring one.
    cfgSubName.fixDir(false, true);
    if (seamSize < 0.0) seamSize = 0.0;
}

void TPovRayExportOptions::setDefaults()
{
    TExportOptions::setDefaults();
    inclFiles.clear();
    texPreFix = TWideString("ldTex");
    matPreFix = TWideString("ldMat");
    sfPreFix = TWideString("sf_");
    cfgSubName = TWideString("default");
    imgWidth = defaultImageWidth;
    imgHeight = defaultImageHeight;
    assumedGamma = defaultGamma;
    aa = defaultAa;
    seamSize = defaultSeamSize;
    doFloor = true;
    doSky = false;
    // An animation starts without radiosity and with an .ini file, as its frame range is written
    // there; a still starts the other way round.
    doRadiosity = !forAnimation;
    doRadiosityHQ = false;
    doIni = forAnimation;
    doAA = true;
    doSeams = true;
    doCorFOV = true;
    askOverwrite = true;
}

bool TPovRayExportOptions::execDialog(TExportDlgView* view)
{
    // Without an environment manager the result is false, and no dialog is run.
    return envMan && envMan->runPovRayExportDlg(*this, view);
}
