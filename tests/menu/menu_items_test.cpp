// What the rows of the menus show and do: the submenu arrow with the key of
// the menu's open action, action rows whose state changes elsewhere, headings
// that do not widen their menu, value rows that are current already, and the
// GUI template rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/app_environment.h"
#include "menu/action_menu_item.h"
#include "menu/caption_menu_item.h"
#include "menu/gui_template_menu_item.h"
#include "menu/menu_fixture.h"
#include "menu/menu_vocabulary.h"
#include "menu/sub_menu_item.h"
#include "support/test_data.h"

namespace {

using vornik::test::MenuFixture;
using vornik::test::TScopedGlobal;

class MenuItemsTest : public MenuFixture {
protected:
    // The labels a row gets when its menu is measured.
    static std::string keyLabel(TMenuItem* row)
    {
        int caption = 0;
        int key = 0;
        row->measure(menuItemFont(), caption, key);
        return row->hotKeyLabel.text.toUTF8();
    }
};

TEST_F(MenuItemsTest, SubmenuRowsEndInTheArrowAfterTheOpenKey)
{
    TMenuItem* views = menus->findMenuById(miEditViews);
    TMenuItem* exportRow = menus->findMenuById(miViewExport, views);
    ASSERT_NE(exportRow, nullptr);
    // The built-in face has no U+25BA.
    EXPECT_EQ(keyLabel(exportRow), ">");
    menus->menuOpenActions->findById(menuOpenActionBase + miViewExport)->setHotKey(34);
    EXPECT_EQ(keyLabel(exportRow), "[alt+e] >");
    EXPECT_EQ(exportRow->getHint().toUTF8(), "Export the current view into a 3rd party format. [alt+e]");
    // A leaf without a key shows nothing in the key column.
    TMenuItem* leaf = views->child(0);
    EXPECT_EQ(keyLabel(leaf), "");
}

TEST_F(MenuItemsTest, ActionRowsFollowStateChangesMadeElsewhere)
{
    TMenuItem* gui = menus->findMenuById(miGUI);
    TMenuWin* win = menus->openMenuWin(gui, 100, 700, true);
    TMenuItem* barRow = gui->child(4);
    ASSERT_EQ(barRow->getCaption().toUTF8(), "Show menu bar (Yes)");
    EXPECT_FALSE(barRow->closesMenu());
    const int width = win->rect.width;
    // The hot key or a script flips the setting; the open window shows it.
    env.findAction(TWideString("menuMan_flipShowMenuBar"))->execute(1);
    EXPECT_EQ(barRow->captionLabel.text.toUTF8(), "Show menu bar (No)");
    EXPECT_TRUE(win->redrawPending);
    EXPECT_LE(win->rect.width, width);
}

TEST_F(MenuItemsTest, HeadingsDoNotWidenTheirMenu)
{
    struct TPlainMenu : TMenuItem {
        TPlainMenu() : TMenuItem(mkSubMenu, nullptr) {}
        TWideString getCaption() const override { return TWideString("M"); }
    } menu;
    menu.dirty = false;
    menu.addChild(std::make_unique<TActionMenuItem>(addAction("short_name"), &menu));
    const int narrow = menu.measureRows(menuItemFont());
    menu.addChild(std::make_unique<TCaptionMenuItem>(TWideString(std::string(200, 'W').c_str()), &menu));
    EXPECT_EQ(menu.measureRows(menuItemFont()), narrow);
    EXPECT_FALSE(menu.child(1)->isSelectable());
    EXPECT_FALSE(menu.child(1)->choose(nullptr));
}

TEST_F(MenuItemsTest, GuiTemplateRowsChooseTheNextTemplateAndTellWhenItDiffers)
{
    vornik::test::TempDir dir;
    for (const char* name : {"default", "dark"}) std::filesystem::create_directories(dir / name);
    TAppEnvironment environment{TWideString("/nowhere/")};
    environment.userFolders[ufGui] = TWideString(dir.path().string() + "/", true);
    environment.guiTemplateName = TWideString("default");
    environment.nextGuiTemplateName = TWideString("dark");
    TScopedGlobal<TAppEnvironment> useEnvironment(appEnv, &environment);

    TMenuItem* templates = menus->findMenuById(miGuiTemplate);
    templates->buildIfDirty();
    ASSERT_EQ(templates->childCount(), 4);
    const auto row = [&](const char* name) -> TGuiTemplateMenuItem* {
        for (int i = 2; i < templates->childCount(); i++) {
            TMenuItem* entry = templates->child(i);
            if (entry->getCaption().toUTF8() == name) return static_cast<TGuiTemplateMenuItem*>(entry);
        }
        return nullptr;
    };
    ASSERT_NE(row("dark"), nullptr);
    // Already chosen: nothing happens.
    EXPECT_TRUE(row("dark")->isCurrent());
    EXPECT_FALSE(row("dark")->choose(nullptr));
    // Back to the one in use: the choice changes, no message.
    EXPECT_TRUE(row("default")->choose(nullptr));
    EXPECT_EQ(environment.nextGuiTemplateName.toUTF8(), "default");
    EXPECT_TRUE(env.messages.empty());
    EXPECT_TRUE(row("dark")->choose(nullptr));
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0], "The \"dark\" template will be used the next time you start Vornik.");
}

}  // namespace
