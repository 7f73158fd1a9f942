// TEnvManager: the order in which unhandled keys reach the providers, and
// the hot key file main.hkc.
#include <algorithm>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_man_action.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "base/file_utils.h"
#include "base/ini_file.h"
#include "base/log_main_context.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/own_text_file.h"
#include "base/set_aside_files.h"
#include "library/ld_library_manager.h"

namespace {

const char* const hotKeyFileName = "main.hkc";

}  // namespace

// Each action starts with its default key, so the list is usable before loadHotKeys runs. The
// library handler looks at libMan on each key press, so the library manager may be created later
// than this call.
void TEnvManager::createOwnActions()
{
    ownActions = std::make_unique<TActionList>(true, true, this);
    for (int i = 0; i < envManActionCount; i++) {
        auto* action = new TEnvManAction(envManActionIndexes[i]);
        action->hotKey = action->getDefHotKey();
        ownActions->add(action);
    }
    hotKeyHandlers[hkpEnvMan] = [this](TInputEvent& event) { ownActions->dispatchHotKey(event); };
    hotKeyHandlers[hkpLibrary] = [](TInputEvent& event) {
        if (libMan) libMan->handleHotKey(event);
    };
}

// Replaces whatever handler the provider had. An empty handler switches the provider off, since
// dispatchHotKey skips it.
void TEnvManager::setHotKeyHandler(int provider, THotKeyHandler handler)
{
    if (provider < 0 || provider >= hkpCount) {
        logMsg(logMainContext, logLevelError, "Unknown hot key provider %d.", provider);
        return;
    }
    hotKeyHandlers[provider] = std::move(handler);
}

// The provider number is the priority: lower ones are asked first, and the first to set
// event.handled ends the round.
void TEnvManager::dispatchHotKey(TInputEvent& event)
{
    for (const THotKeyHandler& handler : hotKeyHandlers) {
        if (event.handled) return;
        if (handler) handler(event);
    }
}

// No separator is added, so cfgDir must already end with one. An empty result means there is no
// configuration folder, and callers must test for it before any file access.
TWideString TEnvManager::hotKeyFilePath() const
{
    if (!appEnv || appEnv->cfgDir.isEmpty()) return TWideString();
    return appEnv->cfgDir + TWideString(hotKeyFileName);
}

bool TEnvManager::mayWriteHotKeyFile() const { return appEnv && !appEnv->readOnly; }

bool TEnvManager::hotKeyFileIO(const TWideString& path, bool load)
{
    const std::string pathText = path.toUTF8();
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s hot key file \"%s\".",
                        load ? "Loading" : "Saving", pathText.c_str());
    if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Using file \"%s\".", pathText.c_str());
    // Starts empty for saving too, so the written file holds just what the lists put into it;
    // entries of an older file are not merged in.
    TIniFile file;
    if (load) {
        // On a failed read the lists have not been touched yet, so the caller decides about the
        // defaults.
        if (!file.loadFromFile(path)) {
            logOwnFileNotRead(&section, path);
            return false;
        }
        for (TActionList* list : actionLists) list->hotKeysIO(file, true);
        return true;
    }
    for (TActionList* list : actionLists) list->hotKeysIO(file, false);
    if (!file.saveToFile(path, "\n")) {
        logText(&section, logLevelError, "Could not open or write to file.");
        return false;
    }
    return true;
}

void TEnvManager::loadHotKeys()
{
    const TWideString path = hotKeyFilePath();
    if (path.isEmpty()) {
        // Without a configuration folder the defaults are all there is.
        for (TActionList* list : actionLists) list->resetHotKeys();
        return;
    }
    // What is no text is set aside, to be replaced by the defaults; a file
    // whose last line has no line end is one edited by hand, and read.
    const TOwnTextShape shape = examineOwnTextFile(path);
    if (shape.exists && shape.fault != otfNone && shape.fault != otfCutShort) {
        setAsideDamagedFile(path, ownTextFaultText(shape.fault));
    }
    // Tested after the setting aside: a damaged file that was moved away counts as missing here,
    // so the defaults are applied and a new file is written. One that is still in place but cannot
    // be read gives existed true and loaded false: the defaults apply in memory and the file is
    // not overwritten.
    const bool existed = fileExists(path.toUTF8());
    const bool loaded = hotKeyFileIO(path, true);
    // Both are needed: without a file the defaults must be set and saved, whatever the load
    // returned.
    if (loaded && existed) return;
    for (TActionList* list : actionLists) list->resetHotKeys();
    // A file that could not be set aside (a read-only installation) stays
    // as it is.
    if (!existed && mayWriteHotKeyFile()) hotKeyFileIO(path, false);
}

// Gives false without trying when there is no configuration folder or the environment is
// read-only.
bool TEnvManager::saveHotKeys()
{
    const TWideString path = hotKeyFilePath();
    return !path.isEmpty() && mayWriteHotKeyFile() && hotKeyFileIO(path, false);
}

// Fills out with the actions of the group's lists, ordered by category; what it held before is
// dropped. The category is fetched once per action and kept beside it for the sort. Actions
// registered as B1, A1, B2 in categories B, A, B come out as A1, B1, B2.
void TEnvManager::collectGroupActions(int group, TActionList& out) const
{
    out.clear();
    struct TRanked {
        TWideString category;
        TAction* action;
    };
    std::vector<TRanked> ranked;
    for (const TActionList* list : actionLists) {
        if (list->getHotKeyGroup() != group) continue;
        for (TAction* action : list->actions) {
            TRanked one{TWideString(), action};
            action->getCategory(one.category);
            ranked.push_back(one);
        }
    }
    // Stable: within a category the registration order stays.
    std::stable_sort(ranked.begin(), ranked.end(), [](const TRanked& a, const TRanked& b) {
        return a.category.compare(b.category, true) < 0;
    });
    for (const TRanked& one : ranked) out.actions.add(one.action);
}
