#include "menu/script_menu_item.h"

#include <string>

#include "app/shell/env_manager.h"
#include "base/text_helpers.h"
#include "script/macro.h"
#include "script/macro_manager.h"
#include "script/script_env.h"

bool TScriptMenuItem::closesMenu() const { return true; }

TWideString TScriptMenuItem::getCaption() const
{
    if (kind == mkScriptReload) return TWideString("Reload script");
    if (kind == mkScriptOpen) return TWideString("Open script");
    return macro ? macro->name : TWideString();
}

TWideString TScriptMenuItem::getHint() const
{
    const std::string path = script ? script->fileName.toUTF8() : std::string();
    if (kind == mkScriptReload) return TWideString(strFormat("Reload the \"%s\" lua script.", path.c_str()), true);
    if (kind == mkScriptOpen) {
        const char* format = "Open the \"%s\" lua script using the system's default .lua handler.";
        return TWideString(strFormat(format, path.c_str()), true);
    }
    return macro ? macro->hint : TWideString();
}

bool TScriptMenuItem::choose(TMenuWin*)
{
    if (kind == mkScriptReload) return script->restart();
    if (kind == mkScriptOpen) return envMan && envMan->openWithDefaultApp(script->fileName);
    // The macro may have gone with its script's state since the row was made.
    if (!macro || !macroMan) return false;
    for (TMacro* held : macroMan->macrosOf(script)) {
        if (held == macro) return macro->run();
    }
    return false;
}
