// Names that reach envMan from outside: the command line and files dropped on
// the canvas share one routing.
#include "app/shell/env_manager.h"
#include "app/shell/session_host.h"
#include "base/file_utils.h"
#include "base/logger.h"
#include "base/path_utils.h"

namespace {

// The notice asking whether files without an LDraw extension are used anyway.
constexpr int nagMsgUnknownExtDrop = 4;

// Position in the option list that routeLDrawNames builds, so both values must follow the order of
// its options.add calls. It is also the starting choice there, used when no question is asked.
constexpr int dropChoiceOpen = 0;
constexpr int dropChoiceByRef = 1;

}  // namespace

// Appends to kept in the given order without clearing it. The result says only whether a name was
// reported as unreadable: empty names and names with control characters are left out without
// setting it, so a list of nothing but those gives false and adds nothing.
bool TEnvManager::keepRoutableNames(const TWideStringList& names, TWideStringList& kept)
{
    bool reported = false;
    for (int i = 0; i < names.count(); i++) {
        const TWideString& name = names[i];
        if (name.isEmpty()) continue;
        if (hasControlChars(name)) {
            logText(nullptr, logLevelWarning, "Refusing a file name with control characters.");
        } else if (!isRegularFile(name)) {
            showFileReadError(name);
            reported = true;
        } else {
            kept.add(name);
        }
    }
    return reported;
}

// Asks about unknown extensions at most once per call, at the first such name, and applies the
// answer to the later ones. With two unknown files among five, one question decides both, and the
// accepted ones keep their place among the LDraw names.
void TEnvManager::sortDroppedNames(const TWideStringList& names, TWideStringList& ldrawNames,
                                   TWideStringList& luaNames)
{
    bool asked = false;
    bool useUnknown = false;
    for (int i = 0; i < names.count(); i++) {
        const TWideString& name = names[i];
        if (hasLDrawExt(name)) {
            ldrawNames.add(name);
        } else if (hasLuaExt(name)) {
            luaNames.add(name);
        } else {
            if (!asked) {
                asked = true;
                useUnknown = runNagMsg(nagMsgUnknownExtDrop);
            }
            if (useUnknown) ldrawNames.add(name);
        }
    }
}

// True means the user agreed, even if setting the script then failed; that failure is only logged.
// Of several dropped scripts the last one is offered and the others are ignored.
bool TEnvManager::useDroppedScript(const TWideStringList& luaNames)
{
    if (luaNames.isEmpty() || !sessionHost || !sessionHost->hasCurrentSubFile()) return false;
    const TWideString& script = luaNames[luaNames.count() - 1];
    const std::string text = "Would you like to use \"" + script.toUTF8() +
                             "\" with the current session, replacing the current script if any.";
    if (runConfirm(TWideString("Confirm"), TWideString(text, true)) != answerYes) return false;
    if (!sessionHost->setCurrentScriptFile(script) && logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Could not make \"%s\" the script of the current sub-file.",
               script.toUTF8().c_str());
    }
    return true;
}

void TEnvManager::routeLDrawNames(const TWideStringList& names, bool isDrop)
{
    int choice = dropChoiceOpen;
    if (isDrop && sessionHost && sessionHost->hasCurrentSession()) {
        TWideStringList options;
        options.add(TWideString("Open the file(s)"));
        options.add(TWideString("Use file(s) by reference (like a sub model)"));
        choice = runChoice(TWideString("File drop"), TWideString("What would you like to do with the dropped file(s)?"),
                           options);
    }
    // The by-reference value can only come from the question above, which needs sessionHost, so
    // the pointer is not tested again here. Any answer other than the two options does nothing.
    if (choice == dropChoiceOpen) {
        for (int i = 0; i < names.count(); i++) openFileByName(names[i]);
    } else if (choice == dropChoiceByRef && !sessionHost->insertFilesByRef(names)) {
        logText(nullptr, logLevelError, "Could not use the dropped files by reference.");
    }
}

bool TEnvManager::dropFiles(const TWideStringList& names, bool isDrop)
{
    if (names.isEmpty()) return false;
    TWideStringList routable;
    // When no name is left because each was a missing file or a folder, the
    // user has been told already.
    if (keepRoutableNames(names, routable) && routable.isEmpty()) return true;
    // Has to come before sortDroppedNames, which has no case of its own for images.
    if (routable.count() == 1 && hasPNGExt(routable[0]) && sessionHost && sessionHost->currentSubFileIsData()) {
        sessionHost->setCurrentDataFromFile(routable[0]);
        return true;
    }
    TWideStringList ldrawNames;
    TWideStringList luaNames;
    sortDroppedNames(routable, ldrawNames, luaNames);
    // Offered before any file is opened, so the script goes to the sub-file that was current at
    // the drop.
    const bool scriptUsed = useDroppedScript(luaNames);
    if (!ldrawNames.isEmpty()) {
        routeLDrawNames(ldrawNames, isDrop);
    } else if (!scriptUsed) {
        runMessage(TWideString("Nothing to do."));
    }
    return true;
}
