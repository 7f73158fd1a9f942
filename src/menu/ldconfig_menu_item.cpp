/*
 * Names a configuration file by the last part of its label and opens it for editing.
 */
#include "menu/ldconfig_menu_item.h"

#include "edit/edit_manager.h"
#include "library/ld_library_manager.h"

TWideString TLDConfigMenuItem::getCaption() const { return label.subStr(label.findCharRev(L'/') + 1); }

TWideString TLDConfigMenuItem::getHint() const
{
    TWideString hint("Open session for \"");
    hint += label;
    hint += L'"';
    return hint;
}

bool TLDConfigMenuItem::activate()
{
    // The file may have been unloaded since the row was built, so its pointer is looked up before
    // newSession() receives it.
    if (!libMan || !editMan || !libMan->isLDConfigFile(subFile)) return false;
    return editMan->newSession(subFile, false) != nullptr;
}
