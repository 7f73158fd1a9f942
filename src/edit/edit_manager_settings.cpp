// The editing preferences of main.cfg: the "editing" group, the licence
// texts, the stepping sets, the stored session states and the options of the
// move-to-new-sub-model command, read and written by one routine in the
// order the file keeps them; and the operations that change one setting.
#include <algorithm>
#include <utility>

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_setting_event.h"
#include "edit/editor_views.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// These limits hold wherever a field of view enters: the environment's default, the value in the
// file and the number typed by the user all pass through clampFOV, so 0 turns into 1 and 200 into
// 120.
constexpr double minHorFOV = 1.0;
constexpr double maxHorFOV = 120.0;
constexpr int fovDecimals = 4;
constexpr int matrixDecimals = 6;
// Setting codes of channel 65 that only this file posts.
constexpr int settingHorFOV = 11;
constexpr int settingXorGridLines = 13;
const char* const statePrefix = "state=";
const char* const moveSteppingGroup = "moveStepping";
const char* const rotateSteppingGroup = "rotateStepping";
// Put into the licence list only when a load finds no licence lines in the file; a list the user
// has shortened is not topped up from here.
const char* const defaultLicenses[] = {
    "Free for non-commercial use.",
    "CC BY-SA 4.0, see LICENSE.md",
    "Licenced under CC BY 2.0 and CC BY 4.0 : see CAreadme.txt",
    "Licenced under CC BY 4.0 : see CAreadme.txt",
    "Not redistributable : see NonCAreadme.txt",
};
// Indexed by partInfoPanelFontSize, so the order must stay: the default value 2 picks "normal".
// The count 3 is passed by hand in settingsIO and has to follow any change here.
const char* const infoFontSizeNames[] = {"small", "medium", "normal"};

double clampFOV(double value) { return std::clamp(value, minHorFOV, maxHorFOV); }

// The default step rotation: the LDraw numbers 0 0 0 0.707 0 0.707 0.354
// 0.866 -0.354 -0.612 0.5 0.612.
TMatrix defaultStepRotation()
{
    TMatrix m;
    // The first three numbers are the position, the other nine the rotation row by row. They are
    // rounded to three decimals, so the rows are only nearly of unit length: the first gives
    // 0.707² + 0.707² = 0.9997.
    m.set(0, 0, 0, 0.707, 0, 0.707, 0.354, 0.866, -0.354, -0.612, 0.5, 0.612);
    return m;
}

TIniLineGroup& settingsLineGroup(TIniFile& file, const char* name)
{
    // The cast fits because a group of the line kind is asked for. The result is dereferenced
    // untested, so this relies on getGroup answering a group for any name, where holdsLines has to
    // reckon with null.
    return *static_cast<TIniLineGroup*>(file.getGroup(TWideString(name), TIniGroup::lineGroup));
}

// Whether the file has the line group with a line in it; nothing is made.
bool holdsLines(const TIniFile& file, const char* name)
{
    const auto* group = static_cast<const TIniLineGroup*>(file.findGroup(TWideString(name), TIniGroup::lineGroup));
    // A group that is present but empty counts the same as a missing one.
    return group && !group->lines.isEmpty();
}

// The list's texts each prefixed with "state=" in the group, and back.
void sessionStateIO(TIniLineGroup& group, TWideStringList& list, bool load)
{
    const TWideString prefix(statePrefix);
    if (!load) {
        group.lines.clear();
        // An empty text is still written, as the bare prefix, so the entries keep their positions;
        // restoreSessionState finds a window's text by position alone.
        for (int i = 0; i < list.count(); i++) group.lines.add(prefix + list[i]);
        return;
    }
    list.clear();
    for (int i = 0; i < group.lines.count(); i++) {
        TWideString text = group.lines[i];
        // A line without the prefix is taken whole instead of being dropped, which also keeps the
        // later entries in place: "state=abc" and "abc" both load as "abc".
        if (text.startsWith(prefix)) text = text.subStr(prefix.length());
        list.add(text);
    }
}

const TWideStringList& envDefaults(bool move)
{
    // Static because the function returns a reference, which must still be valid after the return
    // when there is no environment.
    static const TWideStringList none;
    if (!appEnv) return none;
    return move ? appEnv->defEditMoveStepping : appEnv->defEditRotateStepping;
}

// Without an environment the answer is 0, and no stored version of 0 or more lies below that, so
// offerNewSteppingDefaults then offers nothing.
int envSteppingVersion() { return appEnv ? appEnv->defEditSteppingVersion : 0; }

// Fills a stepping list from the source lines; sets whose caption comes out
// empty are dropped. Answers how many sets the list holds.
template <class TList, class TSet>
int parseSteppingLines(TList& list, const TWideStringList& lines)
{
    // Appends without clearing, and the count answered covers the whole list, so steppingIO
    // empties the list before the first pass.
    for (int i = 0; i < lines.count(); i++) {
        auto set = std::make_unique<TSet>();
        set->fromText(lines[i]);
        if (!set->getCaption().isEmpty()) list.add(std::move(set));
    }
    return list.count;
}

// One stepping group: read from the file, or from the environment's defaults
// when they were accepted or the group is empty; written one set per line.
template <class TList, class TSet>
void steppingIO(TList& list, TIniLineGroup& group, bool load, bool useEnvDefaults, bool move)
{
    if (!load) {
        group.lines.clear();
        for (int i = 0; i < list.count; i++) group.lines.add(list[i]->toText());
        return;
    }
    // The condition is the whole "or" expression: accepted defaults win over the file's lines, and
    // an empty group falls back to the defaults even when nothing was offered.
    const TWideStringList& source = useEnvDefaults || group.lines.isEmpty() ? envDefaults(move) : group.lines;
    // With neither file lines nor defaults the list keeps the sets it already has instead of being
    // emptied.
    if (source.isEmpty()) return;
    list.clear();
    // A group whose lines all come out without a caption would leave no set to step with, so the
    // defaults are parsed as a second try. The list is still empty then, so nothing is doubled.
    if (parseSteppingLines<TList, TSet>(list, source) == 0) parseSteppingLines<TList, TSet>(list, envDefaults(move));
}

// The view background allows XOR grid lines only when it is pure black.
bool viewBackgroundIsBlack()
{
    // Without a theme the background counts as not black, which turns XOR grid lines off.
    if (!guiTheme) return false;
    const auto& c = guiTheme->colors.editor_BG;
    // The comparison is exact: a background of 0.01 in one component already rules the XOR lines
    // out.
    return c.x == 0.0f && c.y == 0.0f && c.z == 0.0f;
}

}  // namespace

// The values set here double as the fallbacks of a load: settingsIO passes the present value of
// nearly every field as the default for a missing key. Hence this has to run before the file is
// read, not after.
void TEditManager::resetToDefaults()
{
    // Without an environment the present angle is kept, only brought into range.
    horFOV = clampFOV(appEnv ? appEnv->defEditHorFOV : horFOV);
    // None yet: the first open dialog starts in the user's documents.
    lastFileOpenDir = TWideString();
    lastUsedPovInclDir = TWideString();
    defAuthor = TWideString();
    defUser = TWideString();
    defUserIsLDraw = true;
    defAddNameTag = false;
    defLicense = TWideString();
    sfHeaderDlgShowKind = 0;
    inverseMouseWheel = false;
    rotationMode = 0;
    panningMode = 0;
    useHotTracking = true;
    useXorGridLines = true;
    mapKeyMove2Screen = true;
    mapKeyRotate2Screen = true;
    zoomMode = 1;
    editPinVisMode = 0;
    partInfoPanelFontSize = 2;
    compassShowAbs = true;
    newSesOptionsInitKind = nsLast;
    leftViewAngleIsDef = true;
    allowPartEdit = false;
    autoShadowHeaderGen = false;
    showSnapInfo = false;
    // A fresh configuration starts with the environment's current stepping sets.
    defSteppingVersion = envSteppingVersion();
    defStepRotOri = defaultStepRotation();
    shadowHeaderCfg.setDefaults();
    // settingsIO refills this list without setting the two modes itself, so they must be in force
    // before it adds texts and searches for defLicense.
    licenses.sorted = true;
    licenses.ignoreCase = true;
}

// Loading and saving share each call, so a key cannot be read under one name and written under
// another. The order matters inside too: defLicense is read before the licence list that must
// contain it, and the stepping version before the lists that depend on it. Saving is not free of
// side effects: it can raise defSteppingVersion and renews lastSessionState.
void TEditManager::settingsIO(TIniFile& file, bool load, bool freshCfg)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString("editing"))->keys;
    const auto K = [](const char* name) { return TWideString(name); };
    // The field is both the target and the fallback, the pattern of most calls below: a missing
    // key leaves the value as it was. The file may hold any number, so the clamp has to follow the
    // read.
    keys.doubleIO(load, K("horFOV"), horFOV, horFOV, fovDecimals, true, true);
    horFOV = clampFOV(horFOV);
    keys.strIO(load, K("lastFileOpenDir"), lastFileOpenDir, lastFileOpenDir);
    keys.strIO(load, K("lastUsedPovInclDir"), lastUsedPovInclDir, lastUsedPovInclDir);
    keys.strIO(load, K("defAuthor"), defAuthor, defAuthor);
    keys.strIO(load, K("defUser"), defUser, defUser);
    keys.boolIO(load, K("defUserIsLDraw"), defUserIsLDraw, defUserIsLDraw);
    keys.boolIO(load, K("defAddNameTag"), defAddNameTag, defAddNameTag);
    keys.strIO(load, K("defLicense"), defLicense, defLicense);
    // Enumerations are kept as names from a table indexed by the value, so the table's order and
    // count must match the enumeration, while the numbers themselves never reach the file.
    keys.enumIO(load, K("sfHeaderDlgShowKind"), sfHeaderDlgShowKind, headerDlgShowKindCodeNames,
                headerDlgShowKindCount, sfHeaderDlgShowKind);
    // The colour is stored by its code, 0 standing in when there is no work colour. On load the
    // present colour's code is the fallback, and without a library the pointer stays as it is.
    unsigned colourCode = workColor ? workColor->code : 0;
    keys.uintIO(load, K("lastUsedColor"), colourCode, colourCode);
    // Made when the library's colours are not read yet, as at the editor's start.
    if (load && libMan) workColor = libMan->getColor(static_cast<int>(colourCode), true);
    keys.boolIO(load, K("inverseMouseWheel"), inverseMouseWheel, inverseMouseWheel);
    keys.enumIO(load, K("rotationMode"), rotationMode, rotationModeCodeNames, rotationModeCount, rotationMode);
    keys.enumIO(load, K("panningMode"), panningMode, panningModeCodeNames, panningModeCount, panningMode);
    keys.boolIO(load, K("useHotTracking"), useHotTracking, useHotTracking);
    keys.boolIO(load, K("useXorGridLines"), useXorGridLines, useXorGridLines);
    // A stored "on" must give way when the present background is not black. Saving writes the flag
    // as it stands.
    if (load) checkXorGridLines();
    keys.boolIO(load, K("mapKeyMove2Screen"), mapKeyMove2Screen, mapKeyMove2Screen);
    keys.boolIO(load, K("mapKeyRotate2Screen"), mapKeyRotate2Screen, mapKeyRotate2Screen);
    keys.enumIO(load, K("zoomMode"), zoomMode, zoomModeCodeNames, zoomModeCount, zoomMode);
    keys.enumIO(load, K("3DEditPinVisMode"), editPinVisMode, editPinVisModeCodeNames, editPinVisModeCount,
                editPinVisMode);
    keys.enumIO(load, K("partInfoPanelFontSize"), partInfoPanelFontSize, infoFontSizeNames, 3, partInfoPanelFontSize);
    keys.boolIO(load, K("compassShowAbs"), compassShowAbs, compassShowAbs);
    keys.enumIO(load, K("newSesOptionsInitKind"), newSesOptionsInitKind, newSesOptionsInitKindCodeNames,
                newSesOptionsInitKindCount, newSesOptionsInitKind);
    keys.boolIO(load, K("leftViewAngleIsDef"), leftViewAngleIsDef, leftViewAngleIsDef);
    keys.boolIO(load, K("allowPartEdit"), allowPartEdit, allowPartEdit);
    keys.boolIO(load, K("autoShadowHeaderGen"), autoShadowHeaderGen, autoShadowHeaderGen);
    keys.boolIO(load, K("showSnapInfo"), showSnapInfo, showSnapInfo);
    // A copy is needed because the fallback is passed by pointer: pointing at defStepRotOri itself
    // would make the target of the read its own default.
    const TMatrix stepRotation = defStepRotOri;
    keys.matrixIO(load, K("defStepRotOri"), defStepRotOri, &stepRotation, false, matrixDecimals, true, true);
    shadowHeaderCfg.settingsIO(file, load);

    TIniLineGroup& licenceGroup = settingsLineGroup(file, "Licenses");
    if (load) {
        licenses.clear();
        for (int i = 0; i < licenceGroup.lines.count(); i++) licenses.add(licenceGroup.lines[i]);
        // The built-in texts step in only for an empty list. The user's default licence is added
        // afterwards if it is not among them, so an empty group with an own default licence ends
        // up with six entries.
        if (licenses.isEmpty()) {
            for (const char* text : defaultLicenses) licenses.add(TWideString(text));
        }
        if (!defLicense.isEmpty() && licenses.indexOf(defLicense) < 0) licenses.add(defLicense);
    } else {
        licenceGroup.linesIO(false, licenses);
        // A declined offer leaves the version low. Raising it on saving keeps the question from
        // coming back at the next load: with 2 in the field and 3 in the environment, 3 is
        // written. The maximum also keeps a higher number from being lowered.
        defSteppingVersion = std::max(defSteppingVersion, envSteppingVersion());
    }
    // An existing main.cfg without the key predates the versions: the new
    // defaults are offered; a fresh one starts with the current sets.
    const int missingVersion = load && !freshCfg ? 0 : defSteppingVersion;
    keys.intIO(load, K("defSteppingVersion"), defSteppingVersion, missingVersion);
    // The version must have been read by now. Saving never asks, since the test of load comes
    // first, and the one answer covers both the move and the rotate sets.
    const bool newDefaults = load && offerNewSteppingDefaults(holdsLines(file, moveSteppingGroup) ||
                                                              holdsLines(file, rotateSteppingGroup));

    steppingIO<TMoveSteppingList, TMoveSteppingSet>(moveSteppingSets, settingsLineGroup(file, moveSteppingGroup),
                                                    load, newDefaults, true);
    steppingIO<TRotateSteppingList, TRotateSteppingSet>(rotateSteppingSets,
                                                        settingsLineGroup(file, rotateSteppingGroup), load,
                                                        newDefaults, false);
    sessionStateIO(settingsLineGroup(file, "editingSessionDefState"), defSessionState, load);
    // Taken just before writing, so the file gets the state at the moment of saving. With no
    // session open the list is left alone, and the last known state is written again.
    if (!load) storeSessionState(lastSessionState);
    sessionStateIO(settingsLineGroup(file, "editingSessionLastState"), lastSessionState, load);
    const std::pair<TExportOptions*, const char*> exportGroups[] = {{&openGLExportOptions, "viewOpenGLExport"},
                                                                     {&povExportOptions, "viewPovExport"},
                                                                     {&colladaExportOptions, "viewColladaExport"},
                                                                     {&glTfExportOptions, "viewGlTfExportOptions"},
                                                                     {&aniOpenGLExportOptions, "aniOpenGLExport"},
                                                                     {&aniPovExportOptions, "aniPovExport"},
                                                                     {&aniGlTfExportOptions, "aniGlTfExport"}};
    for (const auto& [options, group] : exportGroups) options->cfgIO(file, load, TWideString(group));

    // The options the move-to-new-sub-file command asks with.
    TMoveSel2NewSfOptions& moveOptions = moveSel2NewSfOptions;
    TIniKeyList& moveKeys = file.getKeyGroup(TWideString("moveSel2NewSfOptionsDlg"))->keys;
    moveKeys.boolIO(load, K("doMPD"), moveOptions.doMPD, moveOptions.doMPD);
    // When enumIO answers false the placement is set to the relative position, so an earlier
    // choice does not linger.
    if (!moveKeys.enumIO(load, K("placement"), moveOptions.placement, newSubModelPlacementCodeNames,
                         newSubModelPlacementCount, mspRelativePosition)) {
        moveOptions.placement = mspRelativePosition;
    }
}

// Answers whether the environment's stepping sets should replace the loaded ones. The version is
// raised only along with a yes; a refusal leaves it for settingsIO to raise when saving.
bool TEditManager::offerNewSteppingDefaults(bool ownPresets)
{
    const int version = envSteppingVersion();
    if (defSteppingVersion >= version) return false;
    // With no sets of the user's own in the file there is nothing to lose, so the new defaults are
    // taken without a question.
    if (ownPresets) {
        const TWideString question("A new default for grid stepping is available, would you like to use it?");
        // No environment manager means nobody can be asked, which counts as a refusal and keeps
        // the user's sets.
        if (!envMan || envMan->runConfirm(TWideString("Confirm"), question) != TEnvManager::answerYes) return false;
    }
    defSteppingVersion = version;
    return true;
}

// Entry 0 is the session's text and entry i + 1 that of the view in edit window i, the layout
// restoreSessionState reads back. Without a session the list is not touched, so a state stored
// earlier survives.
bool TEditManager::storeSessionState(TWideStringList& list)
{
    if (!curSession) return false;
    TWideString text;
    curSession->cfgIO(text, false);
    list.clear();
    list.add(text);
    TEditorViews* views = TEditorViews::current();
    for (TEditWin* win : editWins) {
        TWideString viewText;
        if (TEditView* view = views ? views->currentView(win) : nullptr) views->viewStateIO(view, viewText, false);
        // A window without a view adds an empty text, since leaving it out would shift the texts
        // of the windows after it.
        list.add(viewText);
    }
    return true;
}

// Copes with a list shorter than the present layout: with three windows and two entries, the first
// window gets list[1] and the other two an empty text. Surplus entries are ignored.
bool TEditManager::restoreSessionState(const TWideStringList& list)
{
    if (!curSession) return false;
    TWideString text = list.isEmpty() ? TWideString() : list[0];
    curSession->cfgIO(text, true);
    // Set after the load, so the origin ends as soUser whatever cfgIO did with it.
    curSession->settingsOrigin = soUser;
    TEditorViews* views = TEditorViews::current();
    for (int i = 0; views && i < editWins.count; i++) {
        TEditView* view = views->currentView(editWins[i]);
        // A window without a view is passed over, but its entry still counts, because the index
        // follows the windows and not the views.
        if (!view) continue;
        TWideString viewText = i + 1 < list.count() ? list[i + 1] : TWideString();
        views->viewStateIO(view, viewText, true);
    }
    return true;
}

void TEditManager::postSettingChanged(int settingCode)
{
    if (!eventHub) return;
    // The event lives on the stack, so a listener must not keep its address beyond the call.
    // Callers change the setting first, so listeners already read the new value.
    TEditSettingEvent event(hubChannelEditSetting, settingCode);
    eventHub->post(&event);
}

void TEditManager::resetDefStepRotOri(bool notify)
{
    defStepRotOri = defaultStepRotation();
    if (notify) postSettingChanged(escDefStepRotation);
}

// Answers false, with the rotation unchanged, when there is no active view or the user does not
// confirm.
bool TEditManager::sampleDefStepRotOri()
{
    TEditorViews* views = TEditorViews::current();
    TEditView* view = activeEditWin && views ? views->currentView(activeEditWin) : nullptr;
    if (!view) {
        if (envMan) envMan->runMessage(TWideString("Can not sample rotation without an active view."));
        return false;
    }
    const TWideString question("Are you sure you want to use a different default rotation\n"
                               "Existing ROTSTEP usage will evaluate in different results.\n"
                               "Things will also look different in tools like LDView and LPub.");
    if (!envMan || envMan->runConfirm(TWideString("Confirm"), question) != TEnvManager::answerYes) return false;
    TMatrix orientation;
    views->getViewOri(view, orientation, false);
    // A half turn about the x axis, which reverses y and z and leaves x alone. It is done on a
    // local copy, so defStepRotOri only ever takes the finished matrix.
    orientation.mulRotateAB(true, 180.0, 1.0, 0.0, 0.0);
    defStepRotOri = orientation;
    postSettingChanged(escDefStepRotation);
    return true;
}

// The answer tells whether the user confirmed the input, not whether the angle changed.
bool TEditManager::askHorFOV()
{
    double value = horFOV;
    if (!envMan || !envMan->runInput(value, TWideString("Horizontal field of view (degrees)"), TWideString("Input"))) {
        return false;
    }
    // Clamped before the comparison: with 120 in force, an input of 150 becomes 120 again and no
    // change is posted.
    value = clampFOV(value);
    if (value != horFOV) {
        horFOV = value;
        postSettingChanged(settingHorFOV);
    }
    return true;
}

void TEditManager::setXorGridLines(bool on)
{
    // Asking for XOR lines on another background than black is no error, it just means off. Since
    // the effective value is compared, switching on over a grey background while they are off
    // posts nothing.
    const bool effective = on && viewBackgroundIsBlack();
    if (effective == useXorGridLines) return;
    useXorGridLines = effective;
    postSettingChanged(settingXorGridLines);
}

bool TEditManager::xorGridLinesAvailable() { return viewBackgroundIsBlack(); }

// Only ever switches off, and posts no event, unlike setXorGridLines; a caller whose listeners
// need to know has to tell them itself.
void TEditManager::checkXorGridLines()
{
    if (useXorGridLines && !viewBackgroundIsBlack()) useXorGridLines = false;
}
