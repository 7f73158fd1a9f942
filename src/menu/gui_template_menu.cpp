/*
 * Builds the colour reload action and a dash, then a row for each folder directly inside the
 * user's GUI folder, in the order the file system returns them.
 */
#include "menu/gui_template_menu.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/shell/app_environment.h"
#include "base/hub_channel.h"
#include "menu/gui_template_menu_item.h"
#include "menu/menu_vocabulary.h"
#include "menu/static_menu.h"

TGuiTemplateMenu::TGuiTemplateMenu(TMenuItem* parent)
    : TDynamicMenu(miGuiTemplate, parent, {}, {hubChannelEnvSetting}, allMenuRows)
{
}

bool TGuiTemplateMenu::isStatic() const { return true; }

void TGuiTemplateMenu::build()
{
    clearChildren(0);
    addMenuEntry(*this, {metAction, "envMan_reloadColors", 0});
    addMenuEntry(*this, {metDash, nullptr, 0});
    if (!appEnv || appEnv->userFolders[ufGui].isEmpty()) return;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception, which leaves just the fixed rows.
    for (const auto& entry : std::filesystem::directory_iterator(appEnv->userFolders[ufGui].toUTF8(), error)) {
        if (!entry.is_directory(error)) continue;
        addChild(std::make_unique<TGuiTemplateMenuItem>(TWideString(entry.path().filename().string(), true), this));
    }
}
