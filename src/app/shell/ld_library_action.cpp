/*
 * Runs the library manager's commands and supplies their texts, all keyed by one action index. The
 * text table, execute, runOption and optionStateText share that numbering, so an entry that is
 * added or moved has to change in each of them. execute gives the indexes below 6 to a helper each
 * and passes the rest to runOption, which steps or flips a field of the manager. The list dialogs
 * edit a local list and store it only when the dialog returns true. State is reached through the
 * globals libMan, envMan and eventHub, which are tested for null before use.
 */
#include "app/shell/ld_library_action.h"

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/number_helpers.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/copy_paste_options.h"
#include "library/ld_editor_client.h"
#include "library/ld_environment.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path_list.h"

namespace {

// The row position is the action index: row 9, counted from 0, is the dithering option that case 9
// flips in runOption and shows in optionStateText. Leaving a row out still compiles, shifts the
// texts after it and leaves the last entry without any.
const TActionText libraryActionTexts[libraryActionCount] = {
    {"ldraw_configFilesDlg", "Configuration files ..", "", "Config",
     "Manage LDraw configuration (colour definition) files."},
    {"ldraw_templateLocsDlg", "User templates ..", "", "Config", "Manage user template locations."},
    {"ldraw_searchLocsDlg", "Search (library) paths ..", "", "Config", "Manage LDraw library/search location(s)."},
    {"file_clearRecent", "Clear list", "", "Files", "Clear the recent file list."},
    {"edit_copyPasteCfgDlg", "Copy paste defaults ..", "", "Config", "Manage the default copy paste behavior."},
    {"file_cleanShadow", "Cleanup shadow", "", "Files", "Clean and validate the shadow file library."},
    {"ldraw_toggleVertexProcessingMode", "Vertex processing", "", "Mesh",
     "Toggle vertex processing options, this controls the amount of work done on the raw LDraw file information "
     "before rendering."},
    {"ldraw_flipIseShadowFiles", "Shadow files", "", "Mesh",
     "Enable/disable loading of library shadow files, only applied on newly loaded files."},
    {"ldraw_flipCalcTrans", "Calculate missing transparent", "", "Colors",
     "Enable/disable calculating missing transparent colour number values, based on the solid version of those "
     "numbers (only applied at start up)."},
    {"ldraw_flipCalcDither", "Calculate missing dithered", "", "Colors",
     "Enable/disable calculating missing dithered colour number values, based on mixtures of the first 16 colours "
     "(only applied at start up)."},
    {"ldraw_toggleTransMethod", "Transparency method", "", "Rendering",
     "Toggle LDraw transparency method. Alpha blending should give the best result but it could be slow on large "
     "models."},
    {"ldraw_toggleEdges", "Draw edges", "", "Rendering", "Enable/disable the drawing of edges."},
    {"ldraw_toggleConEdges", "Draw conditional edges", "", "Rendering",
     "Enable/disable the drawing of conditional edges. (normal edges need to be enabled too for it to show)."},
    {"ldraw_toggleConEdgesMethod", "Conditional edges method", "", "Rendering",
     "Toggle LDraw edge line rendering method."},
    {"ldraw_flipUseStaticEdgeCol", "Static edge colour", "", "Rendering",
     "Enable/disable the use of a static colour for all edges."},
    {"ldraw_toggleAAKind", "Anti-alias", "", "Rendering", "Enable/disable anti-aliasing of all LDraw renderings."},
    {"ldraw_toggleSelIndicationMethod", "Selection indication", "", "Rendering",
     "Toggle the selected parts indication method.."},
    {"ldraw_flipLighting", "Lighting", "", "Rendering", "Enable/disable lighting."},
    {"ldraw_flipBFC", "Use BFC info if available", "", "Mesh",
     "Enable/disable the use of 'back face culling' information in LDraw files."},
    {"ldraw_flipUseTextures", "Textures", "", "Mesh",
     "Enable/disable the use of TEXMAP meta information in LDraw files (only applied when vertex mode is >none)."},
    {"ldraw_flipReportMissing", "Report missing files", "", "Files",
     "Enable/disable reporting of missing LDraw files (if any) after loading is done."},
    {"ldraw_flipDoTwoSidedTrans", "Two sided transparency", "", "Rendering",
     "Enable/disable dual sided rendering of transparent polygons."},
    {"ldraw_flipCheckHisFiles", "Check recent files", "", "Files",
     "Enable/disable check on existence of recently used files."},
};

// The first action with a state; the ones before are dialogs and commands.
constexpr int firstOptionAction = 6;

// The actions that open a dialog.
enum TDialogAction : int {
    // Index 3 has no name here because clearing the recent files opens no dialog; execute handles
    // it by its number.
    laConfigFiles = 0, laTemplateLocations = 1, laSearchPaths = 2, laCopyPasteDefaults = 4, laShadowCleanup = 5
};

// The standing answers, every question shown; they are written at shutdown.
bool editCopyPasteDefaults(TLDLibraryManager& manager)
{
    // A reference, not a local copy as in the list dialogs: the two calls below act on the
    // manager's own options even if the dialog then returns false or envMan is null.
    TCopyPasteOptions& options = manager.copyPasteOptions;
    options.setCopyEnabled(true);
    options.setPasteEnabled(true);
    return envMan && envMan->runCopyPasteCfgDlg(options, TLDEnvironment::copyPasteModeSettings);
}

// On "Accept" the library gathers and applies the configuration files of
// the new list at its next idle tick, so their colours are in use at once.
bool editConfigFiles(TLDLibraryManager& manager)
{
    // The dialog works on this separate list, so a refused dialog leaves the manager's entries as
    // they were.
    TWideStringList files;
    files.assignFrom(manager.ldConfigEntries);
    if (!envMan || !envMan->runConfigFilesDlg(files)) return false;
    manager.ldConfigEntries.assignFrom(files);
    // Storing the entries announces nothing by itself. This reset accompanies the gathering at the
    // next idle tick, so keep it together with the assignment, and after the early return, so that
    // a refused dialog drops nothing.
    manager.ldConfigSubFiles.reset();
    return true;
}

// The library opens its locations at start-up: the new list is used from
// the next start on, and kept with the settings at shutdown.
bool editSearchPaths(TLDLibraryManager& manager)
{
    TLDSearchPathList working;
    working.assign(manager.searchPaths);
    if (!envMan || !envMan->runSearchPathsDlg(working)) return false;
    // Nothing is reset or posted after the store, in contrast to the configuration files, because
    // the locations already open stay in use for this run.
    manager.searchPaths.assign(working);
    return true;
}

// Every run starts from the defaults; unsaved files keep a run over all
// shadow files from starting.
bool cleanShadowLibrary(TLDLibraryManager& manager)
{
    TShadowCleanupOptions options;
    const TLDEditorClient* editor = TLDEditorClient::current();
    // Without an editor client the second argument is false, the same as an editor with nothing
    // unsaved. The dialog fills the options that the run below receives, so it has to come first.
    if (!envMan || !envMan->runShadowCleanupDlg(options, editor && editor->hasUnsavedChanges())) return false;
    return manager.runShadowCleanup(options);
}

// Follows the same pattern as the search paths: edit a local list, store it on true, and return
// false both for a refused dialog and for a missing envMan. No event is posted, so users of the
// old folders are not told from here.
bool editTemplateLocations(TLDLibraryManager& manager)
{
    TWideStringList folders;
    folders.assignFrom(manager.templateLocations);
    if (!envMan || !envMan->runTemplateLocsDlg(folders)) return false;
    manager.templateLocations.assignFrom(folders);
    return true;
}

// A multi-valued option moves by step with wrap-around; only a change is
// stored and announced.
bool stepOption(TLDLibraryManager& manager, int& value, int count, int step, int setting)
{
    // With count 3, a step of 1 takes value 2 to 0, and a step of -1 takes 0 to 2. A step of 0 or
    // of a full round, such as 3, ends on the same value and so posts nothing.
    const int next = wrapIndex(value, step, count);
    if (next != value) {
        // Stored before the post, so that a receiver reading the option finds the new value.
        value = next;
        manager.postSettingChanged(setting);
    }
    // True also when the value stayed the same: the result says that the command was carried out,
    // not that something changed.
    return true;
}

// A flip has no direction, so the step never gets here, and since the value changes on each call
// the post needs no comparison.
bool flipOption(TLDLibraryManager& manager, bool& value, int setting)
{
    value = !value;
    manager.postSettingChanged(setting);
    return true;
}

bool clearRecentFiles(TLDLibraryManager& manager)
{
    // The list is emptied before the event goes out, so receivers that read it again find it
    // empty. Without an event hub it is still cleared, only unannounced. The event is a local
    // object, so its address is valid only until this function returns.
    manager.recentFiles.clear();
    TLDEvent event(hubChannelRecentFiles, nullptr, nullptr);
    if (eventHub) eventHub->post(&event);
    return true;
}

// Ties each option index to its field, its number of values and its setting number. The setting
// number is the index less 6 wherever one is given: index 14 posts 8. The value counts have to
// equal those in optionStateText; a larger one here would let an option step to a value that has
// no display name.
bool runOption(TLDLibraryManager& m, int index, int step)
{
    switch (index) {
    case 6: return stepOption(m, m.vertexProcessingMode, 3, step, 0);
    case 7: return flipOption(m, m.useShadowFiles, 1);
    case 8: return flipOption(m, m.calcMissingTransMaterial, 2);
    case 9: return flipOption(m, m.calcMissingDitheredMaterial, 3);
    case 10: return stepOption(m, m.transparencyMethod, 2, step, 4);
    case 11: return stepOption(m, m.drawEdges, 4, step, 5);
    case 12: return stepOption(m, m.drawConEdges, 4, step, 6);
    case 13: return m.cycleConEdgeMethod(step);
    // This option and the anti-alias one are stepped by the manager itself, which gets only the
    // step; no value count or setting number is passed from here.
    case 14: return flipOption(m, m.useStaticEdgeCol, 8);
    case 15: return m.cycleAAKind(step);
    case 16: return stepOption(m, m.selectionIndicationMethod, 2, step, 10);
    case 17: return flipOption(m, m.useLighting, 11);
    case 18: return flipOption(m, m.useBFC, 12);
    case 19: return flipOption(m, m.useTextures, 13);
    case 20: return flipOption(m, m.reportMissing, 14);
    case 21: return flipOption(m, m.doTwoSidedTrans, 15);
    case 22: return flipOption(m, m.checkHisFiles, 16);
    // execute handles 0 to 5 itself, so only an index outside 0 to 22 ends here.
    default: return false;
    }
}

// The display name of a table value; empty for a value outside the table.
TWideString displayName(const char* const* names, int count, int value)
{
    // The range test guards the array access: with count 3, the values -1 and 3 give an empty text
    // and names is not read.
    return TWideString(value >= 0 && value < count ? names[value] : "");
}

// Reads the same field that runOption changes for the index, so the two switches have to be kept
// in step. The commands below index 6 have no value and get an empty text.
TWideString optionStateText(const TLDLibraryManager& m, int index)
{
    switch (index) {
    case 6: return displayName(vertexProcessingDisplayNames, 3, m.vertexProcessingMode);
    case 7: return bool2EnabledStr(m.useShadowFiles);
    case 8: return bool2EnabledStr(m.calcMissingTransMaterial);
    case 9: return bool2EnabledStr(m.calcMissingDitheredMaterial);
    case 10: return displayName(transparencyMethodDisplayNames, 2, m.transparencyMethod);
    case 11: return displayName(edgeDrawDisplayNames, 4, m.drawEdges);
    case 12: return displayName(edgeDrawDisplayNames, 4, m.drawConEdges);
    case 13: return displayName(conEdgeMethodDisplayNames, 3, m.conEdgesRenderMethod);
    case 14: return bool2EnabledStr(m.useStaticEdgeCol);
    case 15: return displayName(antiAliasDisplayNames, 3, m.aaKind);
    case 16: return displayName(selectionIndicationDisplayNames, 2, m.selectionIndicationMethod);
    case 17: return bool2EnabledStr(m.useLighting);
    case 18: return bool2EnabledStr(m.useBFC);
    case 19: return bool2EnabledStr(m.useTextures);
    case 20: return bool2YesNoStr(m.reportMissing);
    case 21: return bool2EnabledStr(m.doTwoSidedTrans);
    case 22: return bool2EnabledStr(m.checkHisFiles);
    default: return TWideString();
    }
}

}  // namespace

bool TLDLibraryAction::execute(int step)
{
    // The helpers take the manager by reference, so this is the one place that tests for it.
    if (!libMan) return false;
    TLDLibraryManager& manager = *libMan;
    switch (index) {
    case laConfigFiles: return editConfigFiles(manager);
    case laTemplateLocations: return editTemplateLocations(manager);
    case laSearchPaths: return editSearchPaths(manager);
    case laCopyPasteDefaults: return editCopyPasteDefaults(manager);
    case 3: return clearRecentFiles(manager);
    case laShadowCleanup: return cleanShadowLibrary(manager);
    default: return runOption(manager, index, step);
    }
}

// The index is passed on without a range check here; it has to be 0 to 22 to match a table row.
// Index 6, for example, has the id 20006.
TLDLibraryAction::TLDLibraryAction(int actionIndex)
    : TTextTableAction(actionIndex, libraryActionBase, libraryActionTexts)
{
}

// The limit has to stay at the first index that optionStateText has a case for.
bool TLDLibraryAction::hasState() const { return index >= firstOptionAction; }

void TLDLibraryAction::getStateText(TWideString& out) const
{
    // Without a manager the text is emptied, so the caller's earlier content does not linger.
    out = libMan ? optionStateText(*libMan, index) : TWideString();
}
