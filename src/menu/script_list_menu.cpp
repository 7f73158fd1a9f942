#include "menu/script_list_menu.h"

#include "menu/menu_vocabulary.h"
#include "menu/static_menu.h"

namespace {

const std::vector<int> scriptsRebuildOn = {123, 124};

}  // namespace

TScriptListMenu::TScriptListMenu(TMenuItem* parent)
    : TDynamicMenu(miScripts, parent, scriptsRebuildOn, {}, defaultMenuMaxRows)
{
}

void TScriptListMenu::build()
{
    if (childCount() == 0) addMenuEntry(*this, {metAction, "scriptMan_showConsole", 0});
    clearChildren(1);
}
