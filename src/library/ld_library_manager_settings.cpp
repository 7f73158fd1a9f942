// The library settings in main.cfg: the "LDraw" key group, the line groups of
// the manager's lists, the copy and paste defaults and the clean-up templates.
// One routine reads (load) and writes them, so keys, order and defaults are
// written down once.
#include <algorithm>

#include "base/file_utils.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "base/logger.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_environment.h"
#include "library/ld_library_manager.h"
#include "library/ld_renderer.h"

namespace {

constexpr int maxThreadCount = 25;
// These three serve both as key defaults and as the set validateVertexCounts falls back to, so
// they must pass its check themselves: 250000 and 2500000 both lie below 5000000.
constexpr int defVCntWarn = 250000;
constexpr int defVCntAutoDisable = 2500000;
constexpr int defVCntLimit = 5000000;
// A template's group is named by this prefix plus the template name: "fileCleanUpTemplate_Basic"
// holds the template "Basic".
const char* const cleanUpGroupPrefix = "fileCleanUpTemplate_";
const TVec4f defStaticEdgeCol(0.3f, 0.3f, 0.3f, 1.0f);

TIniKeyList& keyGroup(TIniFile& file, const char* name) { return file.getKeyGroup(TWideString(name))->keys; }

TIniLineGroup& lineGroup(TIniFile& file, const char* name)
{
    // The cast relies on getGroup answering a group of the kind asked for.
    return *static_cast<TIniLineGroup*>(file.getGroup(TWideString(name), TIniGroup::lineGroup));
}

TWideString key(const char* name) { return TWideString(name); }

// The vertex count limits only make sense together: a warning or an
// auto-disable count above the limit, or no limit, brings all three back.
void validateVertexCounts(int& warn, int& autoDisable, int& limit)
{
    // A negative warning count becomes 0, which passes the check below. A negative limit becomes 0
    // too, but a limit of 0 fails it and resets all three.
    if (warn < 0) warn = 0;
    if (limit < 0) limit = 0;
    // Both counts are held against the limit, not against each other. With warn 300000,
    // autoDisable 0 and limit 200000 the warning exceeds the limit, so the result is 250000,
    // 2500000 and 5000000.
    const bool consistent =
        limit > 0 && (warn == 0 || warn <= limit) && (autoDisable == 0 || autoDisable <= limit);
    if (consistent) return;
    warn = defVCntWarn;
    autoDisable = defVCntAutoDisable;
    limit = defVCntLimit;
}

void partInvExtIO(TWideStringList& partInvExt, TIniKeyList& keys, bool load)
{
    TWideString joined;
    // The current list is joined before the direction is looked at, because on load it is the
    // default handed to strIO, and on save it is the value.
    partInvExt.join(joined, TWideString(","));
    if (!load) {
        keys.strIO(false, key("partInvExt"), joined, joined);
        return;
    }
    TWideString text;
    keys.strIO(true, key("partInvExt"), text, joined);
    partInvExt.split(text, TWideString(","), true, -1, false, false);
}

// Decides whether a path read from the settings joins the list. Entries are checked only against
// those accepted before them, so of two that clash the earlier line stays. An empty path or a
// duplicate is dropped silently, an overlap with a warning that names both paths.
bool acceptSearchPath(const TLDSearchPathList& searchPaths, const TLDSearchPath& entry)
{
    if (entry.path.isEmpty() || !searchPaths.isUniqueOfKind(entry, false, -1)) return false;
    TWideString other;
    if (!searchPaths.overlapsAny(&entry, false, &other, -1)) return true;
    if (logAdmits(logLevelWarning)) {
        logMsg(nullptr, logLevelWarning, "Skipping base location \"%s\", it overlaps with previous read base location \"%s\".",
               entry.path.toUTF8().c_str(), other.toUTF8().c_str());
    }
    return false;
}

void searchPathsIO(TLDSearchPathList& searchPaths, TIniLineGroup& group, bool load)
{
    if (!load) {
        group.lines.clear();
        for (const TLDSearchPath* entry : searchPaths) group.lines.add(entry->toSettingsText());
        return;
    }
    searchPaths.clear();
    for (int i = 0; i < group.lines.count(); i++) {
        auto entry = std::make_unique<TLDSearchPath>();
        entry->parseLine(group.lines[i]);
        if (acceptSearchPath(searchPaths, *entry)) searchPaths.add(std::move(entry));
    }
    const TWideString mainLibrary = TLDEnvironment::currentDefaults().mainLibrary;
    // This also covers a group whose lines were all refused, not just an empty one. Without a main
    // library in the environment defaults the list stays empty.
    if (searchPaths.isEmpty() && !mainLibrary.isEmpty()) {
        searchPaths.add(std::make_unique<TLDSearchPath>(spkOff, mainLibrary));
    }
}

void ldConfigEntriesIO(TWideStringList& ldConfigEntries, TIniLineGroup& group, bool load)
{
    if (!load) {
        group.linesIO(false, ldConfigEntries);
        return;
    }
    ldConfigEntries.clear();
    for (int i = 0; i < group.lines.count(); i++) ldConfigEntries.addUnique(group.lines[i]);
    // The group's lines decide here, so the "auto->" entry for the default configuration file is
    // added only when the settings hold no line at all.
    if (group.lines.isEmpty()) {
        const TWideString defConfig = TLDEnvironment::currentDefaults().configFile;
        ldConfigEntries.add(TWideString("auto->") + defConfig);
    }
}

void themeNamesIO(TWideStringList& themeNames, TIniLineGroup& group, bool load)
{
    if (!load) {
        group.linesIO(false, themeNames);
        return;
    }
    // Names are added to those already in the list, which is not cleared first. Trimming comes
    // before the uniqueness test, so names that differ only in outer blanks count as one.
    for (int i = 0; i < group.lines.count(); i++) {
        TWideString name = group.lines[i];
        name.trim();
        if (!name.isEmpty()) themeNames.addUnique(name);
    }
}

void recentFilesIO(TWideStringList& recentFiles, bool checkHisFiles, TIniLineGroup& group, bool load)
{
    if (!load) {
        group.linesIO(false, recentFiles);
        return;
    }
    recentFiles.clear();
    // The limit counts accepted entries, not lines: a missing or repeated file uses up no place,
    // and later lines can still fill the list.
    for (int i = 0; i < group.lines.count() && recentFiles.count() < TLDLibraryManager::maxRecentFiles; i++) {
        const TWideString& name = group.lines[i];
        // With checkHisFiles off the disk is not asked, and files that no longer exist stay
        // listed.
        if (checkHisFiles && !fileExists(name.toUTF8())) continue;
        recentFiles.addUnique(name);
    }
}

}  // namespace

// Each call names a key, its field and its default, and load picks the direction. The corrections
// of values run only on load; a save writes the fields as they stand.
void TLDLibraryManager::settingsIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = keyGroup(file, "LDraw");
    // The defaults for calculated colours and anti-aliasing come from the environment instead of
    // being constants.
    const TLDInstallDefaults defaults = TLDEnvironment::currentDefaults();
    const bool envCalcTrans = defaults.calcTrans;
    const bool envCalcDither = defaults.calcDither;
    const int envAAKind = defaults.aaKind;

    keys.intIO(load, key("defThreadCount"), defThreadCount, 0);
    // A stored 40 becomes 25 and a stored -3 becomes 0.
    if (load) defThreadCount = std::clamp(defThreadCount, 0, maxThreadCount);
    keys.intIO(load, key("modelFileDecCnt"), modelFileDecCnt, 6);
    keys.intIO(load, key("partFileDecCnt"), partFileDecCnt, 8);
    keys.intIO(load, key("snapMetaDecCnt"), snapMetaDecCnt, 8);
    keys.intIO(load, key("clipBoardDecCnt"), clipBoardDecCnt, 8);
    keys.boolIO(load, key("calcMissingTransMaterial"), calcMissingTransMaterial, envCalcTrans);
    keys.boolIO(load, key("calcMissingDitheredMaterial"), calcMissingDitheredMaterial, envCalcDither);
    // After the name table come the number of names and the default index, so a table that grows
    // needs its count changed here too.
    keys.enumIO(load, key("transparencyMethod"), transparencyMethod, transparencyMethodNames, 2, 1);
    keys.boolIO(load, key("doTwoSidedTrans"), doTwoSidedTrans, false);
    keys.enumIO(load, key("drawEdges"), drawEdges, edgeDrawNames, 4, 1);
    keys.enumIO(load, key("drawConEdges"), drawConEdges, edgeDrawNames, 4, 1);
    keys.enumIO(load, key("conEdgesRenderMethod"), conEdgesRenderMethod, conEdgeMethodNames, 3, 1);
    keys.boolIO(load, key("useStaticEdgeCol"), useStaticEdgeCol, false);
    keys.enumIO(load, key("aaKind"), aaKind, antiAliasNames, 3, envAAKind);
    keys.vec4fIO(load, key("staticEdgeCol"), staticEdgeCol, &defStaticEdgeCol, true, 3, true, true);
    keys.enumIO(load, key("selectionIndicationMethod"), selectionIndicationMethod, selectionIndicationNames, 2, 1);
    keys.boolIO(load, key("useLighting"), useLighting, true);
    keys.boolIO(load, key("useBFC"), useBFC, true);
    keys.boolIO(load, key("useTextures"), useTextures, true);
    keys.doubleIO(load, key("edgeMaxVisEditScrWidthMul"), edgeMaxVisEditScrWidthMul, 3.5, 3, true, true);
    keys.doubleIO(load, key("edgeMaxVisPartBinScrWidthMul"), edgeMaxVisPartBinScrWidthMul, 7.0, 3, true, true);
    keys.boolIO(load, key("reportMissing"), reportMissing, false);
    keys.enumIO(load, key("vertexProcessingMode"), vertexProcessingMode, vertexProcessingNames, 3, 2);
    keys.intIO(load, key("vpmPotVCntWarn"), vpmPotVCntWarn, defVCntWarn);
    keys.intIO(load, key("vpmPotVCntAutoDisable"), vpmPotVCntAutoDisable, defVCntAutoDisable);
    keys.intIO(load, key("vpmPotVCntLimit"), vpmPotVCntLimit, defVCntLimit);
    partInvExtIO(partInvExt, keys, load);
    keys.boolIO(load, key("useShadowFiles"), useShadowFiles, true);
    // Both checks may change several fields at once, so they have to follow the reading of all of
    // them: a key read later would overwrite the corrected value. validateConEdgeMethod, for one,
    // can set drawConEdges as well as the method to 0.
    if (load) {
        validateVertexCounts(vpmPotVCntWarn, vpmPotVCntAutoDisable, vpmPotVCntLimit);
        // Before the platform check nothing is known of the shaders; the check
        // itself validates the method then.
        if (TLDRenderer::isPlatformUsable()) validateConEdgeMethod();
    }

    searchPathsIO(searchPaths, lineGroup(file, "LDrawPaths"), load);
    ldConfigEntriesIO(ldConfigEntries, lineGroup(file, "LDrawMaterial"), load);
    lineGroup(file, "userTemplateLocations").linesIO(load, templateLocations);
    themeNamesIO(themeNames, lineGroup(file, "themeNames"), load);
    // Must be read before the recent files, since recentFilesIO takes the flag by value and
    // filters with it.
    keys.boolIO(load, key("checkHisFiles"), checkHisFiles, true);
    recentFilesIO(recentFiles, checkHisFiles, lineGroup(file, "recentFiles"), load);
    copyPasteOptions.settingsIO(keyGroup(file, "CopyPaste"), load);
    // The "LDraw" keys go along because the name of the default template is stored there, while
    // each template has a group of its own.
    cleanUpTemplatesIO(file, keys, load);
}

void TLDLibraryManager::cleanUpTemplatesIO(TIniFile& file, TIniKeyList& keys, bool load)
{
    const TWideString prefix(cleanUpGroupPrefix);
    TWideString defName;
    if (!load) {
        // Without a default template the name stays empty. The default is stored by name, not
        // index, as the list is rebuilt on load.
        if (currentCleanUpTemplate >= 0) defName = cleanUpTemplates[currentCleanUpTemplate];
        keys.strIO(false, key("defFileCleanUpTemplate"), defName, TWideString());
        for (int i = 0; i < cleanUpTemplates.count(); i++) {
            auto* record = static_cast<TFileCleanupTemplate*>(cleanUpTemplates.getObject(i));
            record->settingsIO(file.getKeyGroup(prefix + cleanUpTemplates[i])->keys, false);
        }
        return;
    }
    // Drops the old records and the default index, so that templates absent from the file do not
    // linger.
    clearCleanUpTemplates();
    TFileCleanupTemplate record;
    for (int i = 0; i < file.count(); i++) {
        TIniKeyGroup* group = file.getKeyGroupAt(i);
        if (!group || !group->name.startsWith(prefix, true)) continue;
        record.settingsIO(group->keys, true);
        // The shared record is copied into the list. If two group names differ only in case, the
        // later group replaces the settings stored by the earlier one.
        storeCleanUpTemplate(group->name.subStr(prefix.length()), record);
    }
    // The name can be resolved only once all templates are in the list. One that is not found
    // gives -1, which leaves no default.
    keys.strIO(true, key("defFileCleanUpTemplate"), defName, TWideString());
    setDefaultCleanUpTemplate(cleanUpTemplates.indexOf(defName, true));
}
