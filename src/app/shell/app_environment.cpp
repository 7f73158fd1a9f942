/*
 * Works out which folders the program uses and which defaults it starts with. The constructor
 * derives appDir and fills the built-in lists; locateEnvConfig picks a configuration file, and
 * loadEnvConfig lays its values over the defaults and turns the folder texts into paths. The
 * constructor has to set appDir first, because both later steps build on it. After that the object
 * holds settings: setLogLevel and setNextGuiTemplate announce changes on the event hub, and the
 * nag arrays record which questions are settled.
 */
#include "app/shell/app_environment.h"

#include <wx/stdpaths.h>

#include <iterator>

#include "app/shell/library_environment.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/file_utils.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "base/program_version.h"
#include "base/user_environment.h"
#include "ldraw/lines/ld_vocabulary.h"

TAppEnvironment* appEnv = nullptr;

// This table and userFolderKeys share one index, so a folder added to one needs its key at the
// same place in the other. The name makes the default "<appDir>/name"; the key is looked up in the
// "paths" group.
const char* const userFolderNames[ufCount] = {"colorBin", "donors",  "examples", "glTF",   "gui",
                                              "partBin",  "povray",  "scripts",  "shadow", "templates"};
const char* const userFolderKeys[ufCount] = {"colorBinDir", "donorsDir",  "examplesDir", "glTFCfgDir", "guiDir",
                                             "partBinDir",  "povCfgDir",  "scriptsDir",  "shadowDir",  "templatesDir"};

namespace {

// The base name the installation's own configuration file is named after.
const char* const defaultCfgBaseName = "Vornik";
// Ends with a slash because findEnvConfig joins the base name to it directly.
const char* const etcFolder = "/etc/";

// The folders of the layout that are not user folders, in the order of the
// "paths" group, with their defaults.
enum TLayoutFolder : int { lfSeeds = 0, lfResources, lfLog, lfCfg, lfCount };
// Keys and defaults both follow the order of TLayoutFolder.
const char* const layoutFolderKeys[lfCount] = {"seedsDir", "resourcesDir", "logDir", "cfgDir"};
const char* const layoutFolderDefaults[lfCount] = {"<appDir>/seeds", "<appDir>/resources", "<appDir>/logs",
                                                   "<appDir>/config"};

// At most this many lines of the configuration's about-box groups are taken.
constexpr int maxWebsiteLines = 6;
constexpr int maxDisclaimerLines = 3;

// Lines alternate between a link and its description, so the count has to stay even.
const char* const defaultWebsites =
    "https://www.ldraw.org\nThe LDraw parts library and file format\n"
    "https://www.lua.org\nThe Lua scripting language";
const char* const defaultDisclaimers =
    "LEGO is a trademark of the LEGO Group, which does not sponsor, authorize or endorse this program.\n"
    "This program comes with no warranty; use it at your own risk.";

const char* const defaultMoveStepping[] = {
    "Fine->1,1,1, 5,5,5, 1",          "Small->5,4,5, 4,6,4, 5",        "Normal->10,8,10, 4,6,4, 10",
    "Large->20,24,20, 5,5,5, 20",     "Small sym->5,5,5, 5,5,5, 5",    "Normal sym->10,10,10, 5,5,5, 10",
    "Large sym->20,20,20, 5,5,5, 20", "Modulex->12.5,12.5,12.5,5,5,5,0.5"};
const char* const defaultRotateStepping[] = {"Fine->1,5",    "Small->5,3",   "Normal->15,3",
                                             "1/16->22.5,2", "1/12->30,3",   "Technic 3-4-5->asin 0.8,1"};

void setLines(TWideStringList& list, const char* const* lines, int count)
{
    list.clear();
    for (int i = 0; i < count; i++) list.add(TWideString(lines[i]));
}

void splitAboutText(TWideStringList& list, const char* text)
{
    list.clear();
    list.split(TWideString(text), TWideString("\n"), false, 0, true, false);
}

// The lines of a line group, or null when the file has none of that name.
const TWideStringList* groupLines(const TIniFile& file, const char* name)
{
    // The cast is unchecked, so the second argument must suit the group class: here 2 goes with
    // TIniLineGroup and 1 with TIniKeyGroup.
    const auto* group = static_cast<const TIniLineGroup*>(file.findGroup(TWideString(name), 2));
    return group ? &group->lines : nullptr;
}

void appendLines(TWideStringList& list, const TWideStringList* lines, int maxCount)
{
    if (!lines) return;
    for (int i = 0; i < lines->count() && i < maxCount; i++) list.add((*lines)[i]);
}

// The value of an environment variable for a path: trimmed, the home folder
// when it is empty or unset.
TWideString envVarForPath(const TWideString& name)
{
    TWideString value = getEnvVar(name);
    value.trim();
    return value.isEmpty() ? getSysFolder(0, false) : value;
}

// Replaces each {NAME} with the variable's value. With X set to "/opt", "{X}/a{Y}" becomes
// "/opt/a{Y}" and the search resumes at position 4, finding the next brace at 6. An opening brace
// without a closing one ends the work and stays in the text.
void expandEnvVars(TWideString& text)
{
    int pos = 0;
    for (;;) {
        const int open = text.findChar(L'{', pos);
        if (open < 0) return;
        const int close = text.findChar(L'}', open + 1);
        if (close < 0) return;
        const TWideString value = envVarForPath(text.subStr(open + 1, close - open - 1));
        text.del(open, close - open + 1);
        text.text.insert(static_cast<size_t>(open), value.text);
        // The search goes on behind the value: a value never expands again,
        // and a value shorter than its name skips no later variable.
        pos = open + value.length();
    }
}

}  // namespace

TAppEnvironment::TAppEnvironment(const TWideString& exeFolder)
{
    // The library reaches the dialogs, folders and defaults through the shell's implementation.
    TLibraryEnvironment::install();
    // Keeps everything up to the last slash: "/opt/app/" stays whole, while "/opt/app" would yield
    // "/opt/", so the caller has to pass the trailing slash. Without any slash appDir stays empty.
    const int slash = exeFolder.findLastOf(TWideString("/\\"));
    if (slash >= 0) {
        appDir = exeFolder.subStr(0, slash + 1);
        appDir.fixDir(true, false);
    }
    // Serves until loadEnvConfig sets the configured folder.
    resourcesDir = appDir + TWideString("resources/");
    // The stepping lists get their defaults only here. loadEnvConfig does not restore them, so a
    // second load without stepping groups keeps what the first one read.
    setLines(defEditMoveStepping, defaultMoveStepping, std::size(defaultMoveStepping));
    setLines(defEditRotateStepping, defaultRotateStepping, std::size(defaultRotateStepping));
    splitAboutText(websites, defaultWebsites);
    splitAboutText(disclaimers, defaultDisclaimers);
    resetMainCfgDefaults();
}

// The first existing candidate wins. For "/opt/app/editor" with etcDir "/etc/", the order is
// "/opt/app/editor.cfg", "/etc/editor.cfg", then the default base name in appDir and in etcDir. A
// renamed program can thus have its own configuration and still fall back to the common one.
TWideString findEnvConfig(const TWideString& exePath, const TWideString& appDir, const TWideString& etcDir)
{
    TWideString beside = exePath;
    beside.setExt(TWideString("cfg"));
    const TWideString baseName = extractFileBaseName(exePath);
    const TWideString cfgExt(".cfg");
    TWideStringList candidates;
    candidates.add(beside);
    candidates.add(etcDir + baseName + cfgExt);
    // A program that bears the default name has these places covered by the first two candidates.
    if (baseName.compare(defaultCfgBaseName) != 0) {
        candidates.add(appDir + TWideString(defaultCfgBaseName) + cfgExt);
        candidates.add(etcDir + TWideString(defaultCfgBaseName) + cfgExt);
    }
    for (int i = 0; i < candidates.count(); i++) {
        if (fileExists(candidates[i].toUTF8())) return candidates[i];
    }
    return TWideString();
}

TWideString TAppEnvironment::locateEnvConfig() const
{
    const TWideString exePath = getExePath();
    // An empty answer is valid input for loadEnvConfig, which then works from the defaults.
    if (exePath.isEmpty()) return TWideString();
    return findEnvConfig(exePath, appDir, TWideString(etcFolder));
}

// Collects the folder texts first and expands them last, so defaults and configured values go
// through the same macros. A missing or unreadable file is no failure; false means that a folder
// text did not give a valid path. The folders before the failing one are then already replaced and
// the later ones are not, so the set must not be used as a whole.
bool TAppEnvironment::loadEnvConfig(const TWideString& path)
{
    TWideString folders[lfCount];
    for (int i = 0; i < lfCount; i++) folders[i] = TWideString(layoutFolderDefaults[i]);
    TWideString userFolderTexts[ufCount];
    for (int i = 0; i < ufCount; i++) userFolderTexts[i] = TWideString("<appDir>/") + TWideString(userFolderNames[i]);
    // Set anew on each load, since the file's lines are appended and would otherwise pile up.
    splitAboutText(websites, defaultWebsites);
    splitAboutText(disclaimers, defaultDisclaimers);

    TIniFile file;
    if (!path.isEmpty() && isRegularFile(path) && file.loadFromFile(path)) {
        readEnvConfigGroups(file, folders, userFolderTexts);
    }
    // Expanded first, so logDir is set even when one of the other folders fails.
    if (!expandPathMacros(folders[lfLog], logDir)) return false;
    if (!expandPathMacros(folders[lfCfg], cfgDir)) return false;
    if (!expandPathMacros(folders[lfSeeds], seedsDir)) return false;
    if (!expandPathMacros(folders[lfResources], resourcesDir)) return false;
    for (int i = 0; i < ufCount; i++) {
        if (!expandPathMacros(userFolderTexts[i], userFolders[i])) return false;
    }
    return true;
}

// Overwrites the caller's texts in place. Each lookup passes the present text as its fallback, so
// a key the file lacks keeps the default. Macros are still unexpanded at this point.
void TAppEnvironment::readEnvConfigGroups(const TIniFile& file, TWideString folders[], TWideString userFolderTexts[])
{
    if (const auto* paths = static_cast<const TIniKeyGroup*>(file.findGroup(TWideString("paths"), 1))) {
        for (int i = 0; i < lfCount; i++) {
            folders[i] = paths->keys.getValue(TWideString(layoutFolderKeys[i]), folders[i]);
        }
        for (int i = 0; i < ufCount; i++) {
            userFolderTexts[i] = paths->keys.getValue(TWideString(userFolderKeys[i]), userFolderTexts[i]);
        }
    }
    if (const auto* options = static_cast<const TIniKeyGroup*>(file.findGroup(TWideString("options"), 1))) {
        const TIniKeyList& keys = options->keys;
        readOnly = keys.getBool(TWideString("readOnly"), readOnly);
        useSeeds = keys.getBool(TWideString("useSeeds"), useSeeds);
        // Unlike the options around them, this one and the next fall back to false, not to their
        // present value, so a load without the keys switches them off.
        seedOptions.alwaysCheckAll = keys.getBool(TWideString("alwaysCheckAll"), false);
        seedOptions.ignoreExcludes = keys.getBool(TWideString("ignoreExcludes"), false);
        useSingleInstance = keys.getBool(TWideString("useSingleInstance"), useSingleInstance);
        titlePostFix = keys.getValue(TWideString("titlePostFix"), titlePostFix);
        titlePostFix.trim();
        altIconName = keys.getValue(TWideString("altIconName"), altIconName);
    }
    // The file adds to the built-in lines. With 4 of those and 5 from the file the count is 9, and
    // the last line is repeated to make 10.
    appendLines(websites, groupLines(file, "websites"), maxWebsiteLines);
    // Every link needs its description line.
    if (websites.count() % 2 != 0) websites.add(websites[websites.count() - 1]);
    appendLines(disclaimers, groupLines(file, "disclaimers"), maxDisclaimerLines);
    if (const auto* defaults = static_cast<const TIniKeyGroup*>(file.findGroup(TWideString("defaults"), 1))) {
        // A copy, so the IO calls below cannot alter the file, which is const here.
        TIniKeyList keys = defaults->keys;
        // Each setting is passed both as the target and as its own default, so a missing key
        // leaves the value it already has.
        keys.strIO(true, TWideString("ipcIDStr"), ipcIDStr, ipcIDStr);
        keys.strIO(true, TWideString("defMainLib"), defMainLib, defMainLib);
        keys.strIO(true, TWideString("defConfigLDR"), defConfigLDR, defConfigLDR);
        keys.strIO(true, TWideString("defLibZip"), defLibZip, defLibZip);
        keys.strIO(true, TWideString("defLibCSL"), defLibCSL, defLibCSL);
        keys.enumIO(true, TWideString("defLDrawAAKind"), defLDrawAAKind, antiAliasNames,
                    static_cast<int>(std::size(antiAliasNames)), defLDrawAAKind, true);
        keys.boolIO(true, TWideString("defLDrawCalcDither"), defLDrawCalcDither, defLDrawCalcDither);
        keys.boolIO(true, TWideString("defLDrawCalcTrans"), defLDrawCalcTrans, defLDrawCalcTrans);
        keys.boolIO(true, TWideString("defEditPartSnap"), defEditPartSnap, defEditPartSnap);
        keys.boolIO(true, TWideString("defEditAutoGrid"), defEditAutoGrid, defEditAutoGrid);
        keys.doubleIO(true, TWideString("defEditHorFOV"), defEditHorFOV, defEditHorFOV, 3, true, true);
        keys.intIO(true, TWideString("defEditSteppingVersion"), defEditSteppingVersion, defEditSteppingVersion);
        // Done after reading, so names written with backslashes in the file match the forward
        // slashes used for paths elsewhere.
        for (TWideString* name : {&defConfigLDR, &defMainLib, &defLibZip, &defLibCSL}) name->replaceChar(L'\\', L'/');
    }
    const TWideStringList* move = groupLines(file, "defEditMoveStepping");
    // A group with lines replaces the whole list instead of adding to it; an empty group leaves
    // the built-in steps, so the list cannot end up empty through the file.
    if (move && move->count() > 0) {
        defEditMoveStepping.clear();
        defEditMoveStepping.addStrings(*move);
    }
    const TWideStringList* rotate = groupLines(file, "defEditRotateStepping");
    if (rotate && rotate->count() > 0) {
        defEditRotateStepping.clear();
        defEditRotateStepping.addStrings(*rotate);
    }
}

// Turns a folder text into a path. With appDir "/opt/app/", "<appDir>/logs" starts as
// "/opt/app/logs" and "<appSubDir>" stands for "app". out is overwritten even when the answer is
// false.
bool TAppEnvironment::expandPathMacros(const TWideString& folder, TWideString& out) const
{
    out = folder;
    out.trim();
    TWideString appDirBare = appDir;
    // Drops the trailing slash, since the texts bring their own after the macro; extractFileName
    // also needs the last folder's name at the end.
    if (!appDirBare.isEmpty()) appDirBare.delLast(1);
    const TWideString home = getSysFolder(0, false);
    out.replace(TWideString("<appSubDir>"), extractFileName(appDirBare));
    out.replace(TWideString("<appDir>"), appDirBare);
    out.replace(TWideString("<userAppDataDir>"), home);
    out.replace(TWideString("<userDocDir>"), home);
    // Runs after the macros, so a macro name inside a variable's value stays literal, and before
    // the slash conversion, so backslashes in a value are converted too.
    expandEnvVars(out);
    out.replaceChar(L'\\', L'/');
    // Refused before fixDir has a chance to turn the empty text into something else.
    if (out.isEmpty()) return false;
    out.fixDir(true, true);
    return out.isValidPath();
}

void TAppEnvironment::resetMainCfgDefaults()
{
    keepCount = 3;
    level = logLevelInfo;
    guiTemplateName = TWideString("default");
    // Starts equal to the current template, so choosing that one again counts as no change.
    nextGuiTemplateName = guiTemplateName;
    mainWinState.reset();
    for (int i = 0; i < nagMsgCount; i++) {
        // Every question is asked again after a reset, and stored answers are dropped.
        nagShow[i] = true;
        nagAnswer[i] = false;
    }
}

// The logger gets the level before the event goes out, so listeners already find it in force.
// Without a logger or hub the level is still stored; an unchanged level posts nothing.
void TAppEnvironment::setLogLevel(int newLevel)
{
    if (newLevel == level) return;
    level = newLevel;
    if (logger) logger->setLevel(newLevel);
    if (eventHub) {
        TEvent event(hubChannelEnvSetting);
        eventHub->post(&event);
    }
}

bool TAppEnvironment::setNextGuiTemplate(const TWideString& name)
{
    // Compares with the pending choice, not the template in use: going back to the current one
    // after picking another is a change and answers true. guiTemplateName is left alone.
    if (name.compare(nextGuiTemplateName) == 0) return false;
    nextGuiTemplateName = name;
    if (eventHub) {
        TEvent event(hubChannelEnvSetting);
        eventHub->post(&event);
    }
    return true;
}

// A null pointer leaves the file part out, while an empty name shows "[New file]". For "a.ldr" and
// the postfix "beta" the title reads "a.ldr - ", the program title, then " beta".
TWideString TAppEnvironment::getTitle(const TWideString* sessionFile) const
{
    TWideString title;
    if (sessionFile) {
        title = sessionFile->isEmpty() ? TWideString("[New file]") : *sessionFile;
        title += TWideString(" - ");
    }
    title += TWideString(vornik::programTitle(), true);
    if (!titlePostFix.isEmpty()) title += TWideString(" ") + titlePostFix;
    return title;
}

// Answers true when the question is settled and need not be shown. On false the caller has to ask,
// and answer has not been written.
bool TAppEnvironment::getNagAnswer(int id, bool& answer) const
{
    if (id == nagMsgNone) {
        answer = true;
        return true;
    }
    // A bad number is logged and settled as a refusal, so nothing is shown for it.
    if (id < 0 || id > nagMsgNone) {
        logOutOfSync("TAppEnvironment::getNagAnswer");
        answer = false;
        return true;
    }
    if (nagShow[id]) return false;
    // A note offers no choice, so it counts as agreed whatever was stored; other kinds repeat the
    // stored answer.
    answer = nagMsgKinds[id] == nmkNote || nagAnswer[id];
    return true;
}

void TAppEnvironment::storeNagAnswer(int id, bool answer, bool dontAskAgain)
{
    if (id < 0 || id >= nagMsgCount) return;
    // An answer given without the "don't ask again" mark holds for that one time and is not kept.
    if (!dontAskAgain) return;
    nagShow[id] = false;
    nagAnswer[id] = answer;
}

TWideString getExePath()
{
    // Includes the program's file name, from which findEnvConfig derives the configuration names.
    return TWideString(wxStandardPaths::Get().GetExecutablePath().utf8_string(), true);
}
