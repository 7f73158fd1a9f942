/*
 * Maps one integer, the command index, to an operation of editMan, to a state text and to an
 * enabled flag, each through a switch of its own. The execute method splits the indexes at
 * firstPreference: lower ones go to runFileCommand, the rest to runPreference, which changes a
 * setting of the manager. getStateText reads the same settings back through preferenceState. No
 * setting is stored here, so the manager's members are the single source for what is shown. A new
 * command needs its enum entry, its text row and its switch cases kept in step.
 */
#include "edit/edit_manager_action.h"

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/number_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_setting_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

// The command indexes the code refers to by name.
enum TManagerCommand : int {
    // The value is also the row number in managerTexts and the offset of the command id, so both
    // orders must agree. Counting from mcNew = 0, mcSnapInfo comes out as 18 and has id 60018; an
    // entry inserted before it would shift that id and the later ones.
    mcNew = 0, mcNewModel, mcOpen, mcReload, mcSave, mcSaveAs, mcSaveAll, mcClose, mcCloseAll, mcCloseUnchanged,
    mcClean, mcHorFOV, mcShadowHeaderCfg, mcGridCfg, mcNewSrcWin, mcDefFPS, mcResetDefStepOri, mcSampleDefStepOri,
    mcSnapInfo, mcXorGridLines, mcHotTracking, mcInverseMouse, mcMapKeyMove, mcMapKeyRotate, mcZoomMode,
    mcInfoFontSize, mcCompassShowAbs, mcNewSesInitKind, mcLeftViewAngle, mcPinVisMode, mcAllowPartEdit,
    mcAutoShadowHeader, mcRotationMode, mcPanningMode
};
// The preferences start here; they have a state.
constexpr int firstPreference = mcSnapInfo;

// Rows are found by position: row 24, edit_toggleZoomMode, belongs to mcZoomMode = 24. The size is
// fixed by editManagerActionCount, so one row too many fails to compile, while a missing row only
// leaves an empty entry at the end.
const TActionText managerTexts[editManagerActionCount] = {
    {"file_new", "New ..", "", "File", "Start a new item in a new file."},
    {"file_newModel", "New model", "CTRL+N", "File", "Start a new model in a new file."},
    {"file_open", "Open ..", "CTRL+O", "File", "Load a LDraw file from disk."},
    {"file_reload", "Reload", "F05", "File", "Reload the current file."},
    {"file_save", "Save", "CTRL+S", "File", "Save the file containing the current subfile to disk."},
    {"file_saveAs", "Save as ..", "", "File",
     "Save the file containing the current mode to disk using a different name."},
    {"file_saveAll", "Save all", "CTRL+SHIFT+S", "File", "Save all open files (and thus all LDraw content)."},
    {"file_close", "Close", "CTRL+W", "File", "Close the file currently being edited."},
    {"file_closeAll", "Close all", "", "File", "Close all files currently being edited."},
    {"file_closeAllNonChg", "Close unchanged", "", "File", "Close all unchanged files currently being edited."},
    {"file_clean", "Clean-up ..", "", "File",
     "Clean up the current (mpd) file, can also be used for OMR preparations."},
    {"render_horFOV", "Horizontal FOV ..", "", "Config", "Change the horizontal field of view used for editor views."},
    {"edit_autoShadowHeaderGenCfg", "Shadow header options ..", "", "Config",
     "Configure auto shadow header generation options."},
    {"edit_gridCfgDlg", "Grid stepping ..", "", "Config", "Manage the grid configuration."},
    {"srcWin_new", "New source window", "", "Windows", "Open a new source window."},
    {"edit_animationDefFPS", "Default fps", "", "Config", "Manage the default frame rate for all animations."},
    {"edit_resetDefStepOri", "Reset default step rotation", "", "Config",
     "Reset the default step to the hard coded default."},
    {"edit_sampleDefStepOri", "Sample default step rotation", "", "Config",
     "Use the current editing view orientation as the default step rotation."},
    {"render_flipSnapInfo", "Show active snap info", "F11", "Config",
     "Enable/disable visible (LQ) snap info in the part bins and editing views, only useful for part "
     "editing/reviewing."},
    {"edit_flipXORGridLine", "XOR grid lines", "", "Config",
     "Enable/disable grid line visibility improvement (only available when background is black)."},
    {"edit_flipHotTracking", "In editors", "", "Config",
     "Enable/disable hot tracking in the editors (The OpenGL option will override this)."},
    {"edit_flipInverseMouse", "Inverse mouse wheel", "", "Config",
     "Invert the scroll wheel (zooming) in editing views."},
    {"edit_flipMapKeyMove2Screen", "Map 'arrow key moves' to screen", "", "Config",
     "Enable/disable camera corrections while mutating the selection using the arrow keys."},
    {"edit_flipMapKeyRotate2Screen", "Map keyboard insert part rotations to screen", "", "Config",
     "Enable/disable camera corrections while rotating new parts using the arrow keys."},
    {"edit_toggleZoomMode", "Zoom to", "", "Config", "Toggle the used scroll wheel zoom method."},
    {"edit_togglePartInfoPanelFontSize", "Part info font size", "", "Config",
     "Toggle the font size of the little position information panel in editing views."},
    {"edit_flipCompassShowAbs", "Show abs axis's in compass", "", "Config",
     "Enable/disable rendering of the absolute world space axises when the gird is non abs."},
    {"edit_toggleNewSesOptionsInitKind", "New session init", "", "Config",
     "Toggle the default state used for new sessions and their editing windows."},
    {"edit_flipLeftViewAngleIsDef", "Default perspective view angle", "", "Config",
     "Toggle the starting perspective view angle for new editing window sessions."},
    {"edit_toggle3DPinVisMode", "3D Editpin visibility", "", "Config",
     "Toggle the rendering method of the 3D (perspective) editing pin."},
    {"edit_flipAllowPartEdit", "Part (shadow) editing", "", "Config",
     "Enable/disable part (shadow) editing, enable with caution."},
    {"edit_flipAutoShadowHeaderGen", "Auto shadow header", "", "Config",
     "Enable/disable auto shadow file header generation."},
    {"edit_toggleRotationMode", "Rotation", "", "Config", "Rotation input method."},
    {"edit_togglePanningMode", "Panning", "", "Config", "Panning input method."},
};

// Channel 65 setting codes of the flipped and cycled preferences.
enum TPreferenceCode : int {
    // These numbers are independent of the command indexes: mcPanningMode is command 33 but posts
    // code 4. Reordering the commands must therefore leave them alone. The three preferences that
    // runPreference changes through a setter have no code here.
    pcInverseMouse = 0, pcMapKeyMove = 1, pcMapKeyRotate = 2, pcZoomMode = 3, pcPanningMode = 4,
    pcRotationMode = 5, pcNewSesInitKind = 6, pcLeftViewAngle = 7, pcAllowPartEdit = 8, pcAutoShadowHeader = 9,
    pcInfoFontSize = 14, pcCompassShowAbs = 15, pcPinVisMode = 16
};

// A stored mode value is a position in its list, so reordering the words changes what an existing
// value is shown as.
const char* const zoomModeStates[] = {"center", "cursor", "selection or cursor", "selection or center"};
const char* const fontSizeStates[] = {"Small", "Medium", "Normal"};
const char* const newSesInitStates[] = {"Last used state", "Default state"};
const char* const pinVisStates[] = {"Automatic", "Always solid", "Always transparent"};
const char* const rotationModeStates[] = {"LMB/RMB", "Shift+MMB"};
const char* const panningModeStates[] = {"Shift+LMB/RMB", "MMB"};
// Each count must equal the length of its list, since it bounds both the cycling and the lookup;
// twoValues serves the three lists with two entries. A count that is too large would let
// preferenceState read beyond the end of a list.
constexpr int zoomModeValues = 4;
constexpr int fontSizeValues = 3;
constexpr int twoValues = 2;
constexpr int pinVisValues = 3;

// The upper bound is exclusive: 33 is the last valid index.
bool isValidIndex(int index) { return index >= 0 && index < editManagerActionCount; }

// The reference points at a member of m, so the flip lands in the manager itself. The member
// changes before the post, so a listener that reads it finds the new value.
bool flipPreference(TEditManager& m, bool& value, int code)
{
    value = !value;
    m.postSettingChanged(code);
    return true;
}

// A cycled value that comes out unchanged is neither stored nor announced.
bool cyclePreference(TEditManager& m, int& value, int count, int step, int code)
{
    // The step may be negative, and count keeps the result inside the value's list. With zoomMode
    // at 1 and a step of 1 the result is 2, which is stored and posted as code 3.
    const int next = wrapIndex(value, step, count);
    if (next == value) return true;
    value = next;
    m.postSettingChanged(code);
    return true;
}

// Only the cycled preferences use step; a flip comes out the same for 1 and -1. The first three
// cases call setters of the manager, so nothing is posted from here for them.
bool runPreference(TEditManager& m, int index, int step)
{
    switch (index) {
    case mcSnapInfo: m.setShowSnapInfo(!m.showSnapInfo); return true;
    case mcXorGridLines: m.setXorGridLines(!m.useXorGridLines); return true;
    case mcHotTracking: m.setUseHotTracking(!m.useHotTracking); return true;
    case mcInverseMouse: return flipPreference(m, m.inverseMouseWheel, pcInverseMouse);
    case mcMapKeyMove: return flipPreference(m, m.mapKeyMove2Screen, pcMapKeyMove);
    case mcMapKeyRotate: return flipPreference(m, m.mapKeyRotate2Screen, pcMapKeyRotate);
    case mcZoomMode: return cyclePreference(m, m.zoomMode, zoomModeValues, step, pcZoomMode);
    case mcInfoFontSize: return cyclePreference(m, m.partInfoPanelFontSize, fontSizeValues, step, pcInfoFontSize);
    case mcCompassShowAbs: return flipPreference(m, m.compassShowAbs, pcCompassShowAbs);
    case mcNewSesInitKind: return cyclePreference(m, m.newSesOptionsInitKind, twoValues, step, pcNewSesInitKind);
    case mcLeftViewAngle: return flipPreference(m, m.leftViewAngleIsDef, pcLeftViewAngle);
    case mcPinVisMode: return cyclePreference(m, m.editPinVisMode, pinVisValues, step, pcPinVisMode);
    case mcAllowPartEdit: return flipPreference(m, m.allowPartEdit, pcAllowPartEdit);
    case mcAutoShadowHeader: return flipPreference(m, m.autoShadowHeaderGen, pcAutoShadowHeader);
    case mcRotationMode: return cyclePreference(m, m.rotationMode, twoValues, step, pcRotationMode);
    case mcPanningMode: return cyclePreference(m, m.panningMode, twoValues, step, pcPanningMode);
    default: return false;
    }
}

// The result is that of the called operation, so false covers a cancelled dialog as well as a
// failure: mcOpen gives false when the user leaves the file dialog without a choice.
bool runFileCommand(TEditManager& m, int index)
{
    switch (index) {
    // The empty path stands for a new document. kindAsk leaves its kind open, while mcNewModel
    // fixes it at skModel.
    case mcNew: return m.openFile(TWideString(), TEditManager::kindAsk, nullptr) != nullptr;
    case mcNewModel: return m.openFile(TWideString(), skModel, nullptr) != nullptr;
    case mcOpen: return m.openFileDlg() != nullptr;
    case mcReload: return m.reloadCurFile(true);
    // With no current session saveSessionFile returns false. The null last argument marks a single
    // save rather than a run over several files, which lets saveFile ask about unsaved
    // dependencies.
    case mcSave: return m.saveSessionFile(m.curSession, false, nullptr);
    case mcSaveAs: return m.saveSessionFile(m.curSession, true, nullptr);
    case mcSaveAll: {
        bool cancelled = false;
        // With false as first argument the files are saved without a question for each. The result
        // tells whether there was anything to save.
        return m.saveAll(false, cancelled);
    }
    case mcClose: return m.closeCurFile(true);
    case mcCloseAll: return m.closeAllFiles(false);
    case mcCloseUnchanged: return m.closeAllFiles(true);
    case mcClean: return m.cleanupCurrentFile();
    case mcHorFOV: return m.askHorFOV();
    case mcShadowHeaderCfg: return m.editShadowHeaderCfg();
    case mcGridCfg: return m.runSteppingDlg();
    case mcDefFPS: return m.askDefaultFps();
    case mcResetDefStepOri: m.resetDefStepRotOri(true); return true;
    case mcSampleDefStepOri: return m.sampleDefStepRotOri();
    // A floating window whose bottom edge lies at the pointer.
    case mcNewSrcWin: return m.createSrcWin(false, true) != nullptr;
    default: return false;
    }
}

// The three flags are the ones saveFile tests before a plain save, so the Save command is greyed
// exactly where saveFile would find nothing to do. A null file counts as unchanged.
bool hasOwnOrShadowChanges(const TLDFile* file)
{
    return file && (file->needsSave || file->mainChanged || file->shadowChanged);
}

TWideString preferenceState(const TEditManager& m, int index)
{
    switch (index) {
    case mcSnapInfo: return bool2YesNoStr(m.showSnapInfo);
    case mcXorGridLines: return bool2YesNoStr(m.useXorGridLines);
    case mcHotTracking: return bool2EnabledStr(m.useHotTracking);
    case mcInverseMouse: return bool2YesNoStr(m.inverseMouseWheel);
    case mcMapKeyMove: return bool2YesNoStr(m.mapKeyMove2Screen);
    case mcMapKeyRotate: return bool2YesNoStr(m.mapKeyRotate2Screen);
    // A step of 0 moves nothing; wrapIndex is used here only to bring the stored number into the
    // range of the list before it serves as an array index.
    case mcZoomMode: return TWideString(zoomModeStates[wrapIndex(m.zoomMode, 0, zoomModeValues)]);
    case mcInfoFontSize: return TWideString(fontSizeStates[wrapIndex(m.partInfoPanelFontSize, 0, fontSizeValues)]);
    case mcCompassShowAbs: return bool2YesNoStr(m.compassShowAbs);
    case mcNewSesInitKind: return TWideString(newSesInitStates[wrapIndex(m.newSesOptionsInitKind, 0, twoValues)]);
    case mcLeftViewAngle: return TWideString(m.leftViewAngleIsDef ? "Left" : "Right");
    case mcPinVisMode: return TWideString(pinVisStates[wrapIndex(m.editPinVisMode, 0, pinVisValues)]);
    case mcAllowPartEdit: return bool2EnabledStr(m.allowPartEdit);
    case mcAutoShadowHeader: return bool2EnabledStr(m.autoShadowHeaderGen);
    case mcRotationMode: return TWideString(rotationModeStates[wrapIndex(m.rotationMode, 0, twoValues)]);
    case mcPanningMode: return TWideString(panningModeStates[wrapIndex(m.panningMode, 0, twoValues)]);
    default: return TWideString();
    }
}

}  // namespace

bool TEditManagerAction::execute(int step)
{
    if (!editMan || !isValidIndex(index)) return false;
    // Index 17 still runs as a command and 18 is the first preference. The step is dropped for
    // commands, which have no direction.
    return index >= firstPreference ? runPreference(*editMan, index, step) : runFileCommand(*editMan, index);
}

// The index is not checked here; execute, hasState and isEnabled each test it before use.
TEditManagerAction::TEditManagerAction(int actionIndex)
    : TTextTableAction(actionIndex, editManagerActionBase, managerTexts)
{
}

// Both tests are needed: an index of 34 passes the first but has no state.
bool TEditManagerAction::hasState() const { return index >= firstPreference && isValidIndex(index); }

// Without a manager or a state, out is left as the caller passed it, so it should hold a sensible
// text beforehand.
void TEditManagerAction::getStateText(TWideString& out) const
{
    if (!editMan || !hasState()) return;
    out = preferenceState(*editMan, index);
}

void TEditManagerAction::subscribeStateEvents(TEventListener* listener)
{
    switch (index) {
    case mcSnapInfo:
    case mcXorGridLines:
    case mcHotTracking:
    case mcInfoFontSize:
    case mcCompassShowAbs:
    case mcPinVisMode:
        // The subscription names only the channel, not a setting code, so a listener has to expect
        // posts about other settings too.
        hubSubscribe(listener, hubChannelEditSetting);
        break;
    default:
        break;
    }
}

bool TEditManagerAction::isEnabled() const
{
    if (!editMan || !isValidIndex(index)) return false;
    const TEditManager& m = *editMan;
    switch (index) {
    // Quiet, because asking whether a command is available must not bring up the busy message;
    // execute runs the same check aloud.
    case mcReload: return m.canReloadCurFile(true);
    case mcSave: return hasOwnOrShadowChanges(TEditManager::fileOf(m.curSession));
    // A session is enough here. Library files are turned away later, by saveFile, with a message
    // that explains why.
    case mcSaveAs: return m.curSession != nullptr;
    case mcClean: return m.canCleanUpCurFile();
    case mcSaveAll: return m.hasUnsavedChanges();
    case mcClose:
    case mcCloseAll:
    // This also gives false when there is no current session, so the close commands are greyed
    // then as well.
    case mcCloseUnchanged: return m.checkNotBusy(true);
    // Its hint says why it is greyed under any other background.
    case mcXorGridLines: return TEditManager::xorGridLinesAvailable();
    default: return true;
    }
}
