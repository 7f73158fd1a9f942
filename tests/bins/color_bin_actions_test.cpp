// The colour bin's commands: their identifiers and names, which need a
// colour bin window, and what the tab and hot tracking commands do.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "bins/color_bin_global_action.h"
#include "bins/color_bin_group_link_item.h"
#include "bins/color_bin_list_page.h"
#include "bins/color_bin_menu_group.h"
#include "bins/color_bin_view.h"
#include "bins/color_bin_win_action.h"
#include "color_bin_fixture.h"
#include "support/scoped_global.h"

namespace {

using ColorBinActions = vornik::test::ColorBinFixture;

// Finds the bin's commands by name and drives them against the fixture's manager, so the checks go
// through getId, isEnabled, execute and the hint calls just as a caller would. The lookup takes
// the first exact match and returns null for an unknown name; the pointer still belongs to the
// list. What a command answers depends on shared state set beforehand: the manager's active view
// and, for hints, the window under the pointer in envMan.
TAction* byName(const TActionList& list, const char* name)
{
    for (int i = 0; i < list.count(); ++i) {
        TWideString actionName;
        list[i]->getName(actionName);
        if (actionName == TWideString(name)) return list[i];
    }
    return nullptr;
}

TEST_F(ColorBinActions, IdentifiersAreUniqueAndNamesAndKeysFollowTheTables)
{
    std::set<int> ids;
    // One set serves all three lists, so an identifier used in two different lists fails as well
    // as one repeated within a list.
    for (const TActionList* list : {&bins.globalActions, bins.winActions.get(), bins.menuActions.get()}) {
        for (int i = 0; i < list->count(); ++i) EXPECT_TRUE(ids.insert((*list)[i]->getId()).second);
    }
    // Compares the whole set, so adding, dropping or renumbering a command fails until this list
    // follows. The gap at 43002 and 43003 is part of the expectation.
    EXPECT_EQ(ids, (std::set<int>{40000, 40001, 41000, 41001, 41002, 41003, 41004, 41005, 41006, 42000, 42001,
                                  42002, 42003, 42004, 42005, 43000, 43001, 43004, 43005, 43006, 43007}));
    struct TCase {
        const char* name;
        const char* key;
    };
    for (const TCase& c : {TCase{"colBin_favAdd", "F"}, TCase{"colBin_favRemove", "SHIFT+F"},
                           TCase{"colBinWin_grpNavUp", "ESC"}, TCase{"colBinWin_viewSel3", "3"},
                           TCase{"colBinWin_close", ""}}) {
        TAction* action = byName(*bins.winActions, c.name);
        ASSERT_NE(action, nullptr) << c.name;
        // An empty key in the table stands for noHotKey, so colBinWin_close must have no default
        // key.
        EXPECT_EQ(action->getDefHotKey(), *c.key ? str2HotKey(TWideString(c.key)) : noHotKey) << c.name;
    }
}

TEST_F(ColorBinActions, WindowCommandsWaitForAWindowAndTabsSwitch)
{
    TAction* close = byName(*bins.winActions, "colBinWin_close");
    TAction* view2 = byName(*bins.winActions, "colBinWin_viewSel2");
    TAction* back = byName(*bins.winActions, "colBinWin_grpNavUp");
    EXPECT_FALSE(close->isEnabled());
    EXPECT_FALSE(view2->isEnabled());
    EXPECT_TRUE(back->execute(1)) << "going back without a window does nothing";

    TColorBinView view(false);
    bins.setActiveView(&view);
    EXPECT_TRUE(close->isEnabled());
    ASSERT_TRUE(view2->isEnabled());
    EXPECT_TRUE(view2->execute(1));
    // Views count from zero while command names count from one: viewSel2 selects index 1.
    EXPECT_EQ(view.curView, 1);
    EXPECT_FALSE(view2->execute(1)) << "the tab shown already";

    // The list keys scroll the list page the window shows.
    TAction* last = byName(*bins.menuActions, "colBinMenu_scrollPageLast");
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->isEnabled()) << "the tab shows no page";
    TColorBinMenuGroup menu(TWideString("menu"), nullptr, cbgkMenu);
    for (int i = 0; i < 10; ++i) menu.items.add(std::make_unique<TColorBinGroupLinkItem>(&menu, &menu));
    view.views[1]->pushGroup(&menu);
    // The cast is unchecked and relies on pushGroup having put a list page on top for this menu.
    auto* page = static_cast<TColorBinListPage*>(view.views[1]->top());
    page->layout(200, 100);
    ASSERT_TRUE(last->isEnabled());
    EXPECT_TRUE(last->execute(1));
    // Position 6 belongs to ten links laid out at 200 by 100; changing either number changes the
    // expected end.
    EXPECT_EQ(page->scrollBar.position, 6);
    EXPECT_FALSE(last->execute(1)) << "at the end already";
    // The view was declared before the menu and so outlives it; this call comes while both still
    // exist.
    view.beforeReleaseGL();

    TAction* flip = byName(bins.globalActions, "colBin_flipHotTracking");
    ASSERT_NE(flip, nullptr);
    TWideString state;
    flip->getStateText(state);
    EXPECT_EQ(state, TWideString("Enabled"));
    EXPECT_TRUE(flip->execute(1));
    flip->getStateText(state);
    EXPECT_EQ(state, TWideString("Disabled"));
    // Counts over the whole test, so the window, tab and scroll commands above must send nothing
    // on this channel.
    EXPECT_EQ(binEvents.count(hubChannelCommonOption), 1);
}

TEST_F(ColorBinActions, ATabsHintNamesTheGroupItShowsInTheWindowUnderThePointer)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    TColorBinMenuGroup menu(TWideString("menu"), nullptr, cbgkMenu);
    menu.caption = TWideString("Reds");
    TColorBinView pointed(false);
    TColorBinView active(false);
    bins.setActiveView(&active);
    pointed.views[1]->pushGroup(&menu);
    env.hotWin = &pointed;
    TAction* view2 = byName(*bins.winActions, "colBinWin_viewSel2");
    // Makes the default key the current one, which the tab's hint shows as [2].
    view2->setHotKey(view2->getDefHotKey());

    EXPECT_EQ(pointed.getHint(1).toUTF8(), "Change current view to #2 (Reds). [2]");
    EXPECT_TRUE(pointed.getHint(0).isEmpty()) << "the current tab has no hint";
    TWideString hint;
    // Asked directly, the command describes the active window, whose second tab had no group
    // pushed, so Reds is missing although the pointer is over the other window.
    view2->getHint(hint);
    EXPECT_EQ(hint.toUTF8(), "Change current view to #2.") << "the active window's tab shows nothing";
    pointed.beforeReleaseGL();
    active.beforeReleaseGL();
}

}  // namespace
