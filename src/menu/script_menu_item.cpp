/*
 * Gives the rows of one script's menu their captions, hints and actions, chosen by kind. The kind
 * also tells which pointer is set: macro for a macro row, animation for an animation row, neither
 * for reload and open. A chosen macro or animation row first looks its pointer up in the manager's
 * present list for the script and does nothing when it is gone.
 */
#include "menu/script_menu_item.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/text_helpers.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/macro.h"
#include "script/macro_manager.h"
#include "script/script_env.h"

namespace {

// Compares addresses only and never follows item, which may point to something already deleted.
template <typename T>
bool stillListed(const std::vector<T*>& held, const T* item)
{
    return std::find(held.begin(), held.end(), item) != held.end();
}

}  // namespace

bool TScriptMenuItem::closesMenu() const { return true; }

TWideString TScriptMenuItem::getCaption() const
{
    switch (kind) {
    case mkScriptReload: return TWideString("Reload script");
    case mkScriptOpen: return TWideString("Open script");
    case mkScriptMacro: return macro->name;
    // Only animation rows may get here: the constructors leave animation null for the other kinds.
    default: return animation->name;
    }
}

TWideString TScriptMenuItem::getHint() const
{
    if (kind == mkScriptMacro) return macro->hint;
    // The animation's own hint is the script's text, not shown here.
    if (kind == mkScriptAnimation) {
        return TWideString(strFormat("Play the \"%s\" animation.", animation->name.toUTF8().c_str()), true);
    }
    // Reload and open rows are left; both name the script by its full file name.
    const std::string path = script->fileName.toUTF8();
    if (kind == mkScriptReload) return TWideString(strFormat("Reload the \"%s\" lua script.", path.c_str()), true);
    const char* format = "Open the \"%s\" lua script using the system's default .lua handler.";
    return TWideString(strFormat(format, path.c_str()), true);
}

bool TScriptMenuItem::choose(TMenuWin*)
{
    switch (kind) {
    case mkScriptReload: return script->restart();
    case mkScriptOpen: return envMan && envMan->openWithDefaultApp(script->fileName);
    case mkScriptMacro: return runMacro();
    default: return playAnimation();
    }
}

// The macro may have gone with its script's state since the row was made.
bool TScriptMenuItem::runMacro() { return macroMan && stillListed(macroMan->macrosOf(script), macro) && macro->run(); }

// Likewise the animation.
bool TScriptMenuItem::playAnimation()
{
    // The order matters: setCurrent gets the pointer only after the lookup has found it.
    return aniMan && stillListed(aniMan->animationsOf(script), animation) && aniMan->setCurrent(animation, true);
}
