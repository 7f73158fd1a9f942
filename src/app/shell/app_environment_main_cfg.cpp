// main.cfg: one routine reads and writes every group in the same order, so
// that both directions walk the same keys.
#include "app/shell/app_environment.h"

#include <algorithm>
#include <vector>

#include "app/shell/main_cfg_sections.h"
#include "base/file_utils.h"
#include "base/ini_damaged_lines.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/own_text_file.h"
#include "base/set_aside_files.h"
#include "base/wide_string_list.h"

namespace {

// Moves the program's settings between the fields and main.cfg by way of mainCfgStore. mainCfgIO
// clears the store, fills it from the file when loading, then lets the group routines run over it;
// the same calls serve both directions, with load deciding which way values flow. When saving, the
// filled store is written out last. A new setting therefore needs one call in a group routine, not
// separate read and write code.
const char* const mainCfgName = "main.cfg";
const char* const answerKeySuffix = "Answer";

// Drops the damaged lines, and the cut last line of a file cut short; whether
// any was dropped.
bool dropDamagedLines(TWideStringList& lines, bool cutShort)
{
    std::vector<bool> damaged = iniDamagedLines(lines);
    if (cutShort && !damaged.empty()) damaged.back() = true;
    for (int i = lines.count() - 1; i >= 0; i--) {
        if (damaged[size_t(i)]) lines.del(i);
    }
    return std::find(damaged.begin(), damaged.end(), true) != damaged.end();
}

TIniKeyList& keyGroup(TIniFile& store, const char* name)
{
    return store.getKeyGroup(TWideString(name))->keys;
}

}  // namespace

bool TAppEnvironment::loadMainCfgStore(const TWideString& path, TLogSection& section)
{
    const TOwnTextShape shape = examineOwnTextFile(path);
    if (!shape.exists) {
        logOwnFileNotRead(&section, path);
        return false;
    }
    if ((shape.fault != otfNone && shape.fault != otfCutShort) || shape.size == 0) {
        // The program writes every group it has: nothing of it is left.
        setAsideDamagedFile(path, shape.size == 0 && shape.fault == otfNone ? emptyFileReason
                                                                              : ownTextFaultText(shape.fault));
        return false;
    }
    TWideStringList lines;
    if (!lines.loadFromFile(path)) {
        logText(&section, logLevelError, "Could not open or read from file.");
        // An existing file that cannot be read does not count as a first start. The store stays
        // empty and the group routines run over it all the same.
        return true;
    }
    if (dropDamagedLines(lines, shape.fault == otfCutShort)) {
        setAsideDamagedFile(path, shape.fault == otfCutShort ? ownTextFaultText(otfCutShort) : brokenLinesReason);
    }
    // The lines were taken into memory before the file was set aside, so the undamaged ones still
    // reach the store.
    mainCfgStore.addLines(lines);
    return true;
}

void TAppEnvironment::generalCfgIO(TIniFile& store, bool load)
{
    mainWinState.cfgIO(keyGroup(store, "general"), TWideString("windowState"), load);

    TIniKeyList& log = keyGroup(store, "log");
    log.enumIO(load, TWideString("level"), level, logLevelNames, logLevelCount, logLevelInfo);
    log.intIO(load, TWideString("keepCount"), keepCount, 3);

    TIniKeyList& gui = keyGroup(store, "guiTemplate");
    if (load) {
        gui.strIO(true, TWideString("name"), guiTemplateName, TWideString("default"));
        // Both names agree after a load. If the user then picks another template, only
        // nextGuiTemplateName changes, the running one stays in use, and the next save stores the
        // new choice.
        nextGuiTemplateName = guiTemplateName;
    } else {
        // A template chosen during the run is the one of the next start.
        gui.strIO(false, TWideString("name"), nextGuiTemplateName, TWideString("default"));
    }

    // The cast is unchecked: it relies on this getGroup call handing back a line group, not a key
    // group.
    auto* fonts = static_cast<TIniLineGroup*>(store.getGroup(TWideString("userFontLocations"), 2));
    fonts->linesIO(load, userFontLocations);
    if (load) {
        for (int i = 0; i < userFontLocations.count(); i++) userFontLocations[i].fixDir(true, true);
    }
}

void TAppEnvironment::nagMsgStateIO(TIniFile& store, bool load)
{
    TIniKeyList& keys = keyGroup(store, "nagMsgState");
    for (int id = 0; id < nagMsgCount; id++) {
        // A notice with an empty key is not stored, so its state lasts only for the run.
        if (*nagMsgKeys[id] == '\0') continue;
        const TWideString key(nagMsgKeys[id]);
        keys.boolIO(load, key, nagShow[id], true);
        // A question switched off keeps its answer, a cancel included; a
        // file without the answer of a plain question switched it off proceeding.
        if (nagMsgKinds[id] != nmkNote) {
            // The default answer depends on the kind: true for nmkQuestion, false for the other
            // kinds that are not notes.
            keys.boolIO(load, key + TWideString(answerKeySuffix), nagAnswer[id], nagMsgKinds[id] == nmkQuestion);
        }
    }
}

void TAppEnvironment::mainCfgIO(bool load)
{
    if (!load && readOnly) return;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, load ? "Main config file load"
                                                                       : "Main config file save");
    const TWideString path = cfgDir + TWideString(mainCfgName);
    if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Using file \"%s\".", path.toUTF8().c_str());
    bool firstStart = false;
    if (load) {
        // Fields and store are both emptied of earlier values first, so a repeated load cannot mix
        // old settings with those of the file.
        resetMainCfgDefaults();
        mainCfgStore.clear();
        firstStart = !loadMainCfgStore(path, section);
    } else {
        mainCfgStore.clear();
        if (!cfgDirOk) {
            logText(&section, logLevelWarning, "Could not write file, its target location is not available.");
            return;
        }
    }
    // The groups are walked even when nothing could be read; firstStart then tells the managers'
    // routines that no usable main.cfg was found.
    generalCfgIO(mainCfgStore, load);
    runManagerCfgSections(mainCfgStore, load, firstStart);
    if (TMainCfgRoutine filter = mainCfgSectionRoutine(mcsPartBinFilter)) filter(mainCfgStore, load, firstStart);
    nagMsgStateIO(mainCfgStore, load);
    if (load) {
        // The level is known only after generalCfgIO, so messages logged earlier in the load still
        // follow the previous level.
        if (logger) logger->setLevel(level);
    } else if (!mainCfgStore.saveToFile(path, "\n")) {
        logText(&section, logLevelError, "Could not open or write to file.");
    }
}
