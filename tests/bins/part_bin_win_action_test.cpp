// The part bin window's commands: the list's order, numbers and keys, which
// commands need a window, the switches and their notifications, the long
// hint of a tab, and locating a part in the tabs' group trees.
#include <memory>
#include <string>
#include <vector>

#include "app/shell/action_list.h"
#include "app/shell/hot_key.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_view_sel_action.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_win_action.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "part_bin_fixture.h"
#include "support/test_library.h"

namespace vornik::test {
namespace {

// Records the window notifications of one channel with their details.
class TDetailLog : public TEventListener {
public:
    // Logs from its construction on, so create it after any setup whose notifications should not
    // appear.
    explicit TDetailLog(int channel) { hubSubscribe(this, channel); }
    // The cast is unchecked: subscribe only to channels whose events are TPartBinWinEvent.
    void onEvent(TEvent* event) override { details.push_back(static_cast<TPartBinWinEvent*>(event)->detail); }
    std::vector<int> details;
};

// Tests write their group files first, then call start(), and only then use the helpers, which all
// go through the manager.
class PartBinWinActions : public PartBinFixture {
protected:
    // Searches the window list by name. An unknown name marks the test as failed but does not stop
    // it, and the first action is returned so that the reference stays valid; the list must
    // therefore not be empty.
    TAction& action(const std::string& name)
    {
        TActionList& list = *manager->winActions;
        for (int i = 0; i < list.count(); i++) {
            TWideString found;
            list[i]->getName(found);
            if (found.toUTF8() == name) return *list[i];
        }
        ADD_FAILURE() << "no action " << name;
        return *list[0];
    }
    std::string state(const std::string& name)
    {
        TWideString text;
        action(name).getStateText(text);
        return text.toUTF8();
    }
    // An active window whose first tab shows the group.
    TPartBinView& openWindow(TPartBinGroup* group)
    {
        // The fixture owns the window, and the reference returned is good until view is reset or
        // assigned again. The layout is worked out before the group is pushed.
        view = manager->newView(true);
        view->localRect = view->rect = TRect(0, 0, 400, 400);
        view->calcLayout();
        view->currentView().pushGroup(group);
        return *view;
    }
    // Loads the group by its file name without the extension. Tests compare the pointers of
    // repeated calls, so a name has to give the same group each time. Whether this call did the
    // loading is ignored.
    TPartBinGroup* group(const std::string& name)
    {
        bool loaded = false;
        return manager->loadGroupFile(TWideString(name, true), TWideString("shelf"), loaded, false, false);
    }

    std::unique_ptr<TPartBinView> view;
};

TEST_F(PartBinWinActions, TheWindowListHoldsItsCommandsInOrderWithTheirNumbersAndKeys)
{
    start();
    TActionList& list = *manager->winActions;
    // The window's own commands come first, then one for each of the six tabs, then eight for
    // navigation.
    ASSERT_EQ(list.count(), pbwaCount + 6 + 8);
    EXPECT_EQ(list.getHotKeyGroup(), hkgPartBinWin);
    struct Row {
        int position;
        const char* name;
        int id;
        const char* key;
    };
    // Ids run with the position inside each block: the first block starts at 51000, the tabs at
    // position 26 with 52000 and the navigation at position 32 with 53000. Position 31 is thus
    // 52005, the sixth tab. A command put in the middle shifts the numbers of those after it.
    const Row rows[] = {
        {0, "partBinWin_close", 51000, ""},        {2, "partBinWin_cellsInc", 51002, "+"},
        {3, "partBinWin_cellsDec", 51003, "-"},    {4, "partBinWin_filterOpen", 51004, "F03"},
        {8, "partBin_favAdd", 51008, "F"},         {10, "partBin_favDel", 51010, "SHIFT+F"},
        {13, "partBinWin_rotateResetCur", 51013, "R"}, {14, "partBinWin_rotateResetAll", 51014, "CTRL+R"},
        {17, "partBinWin_groupUp", 51017, "ESC"},  {18, "partBinWin_partIns", 51018, "INS"},
        {20, "partBinWin_edit", 51020, "E"},       {25, "partBinWin_flipCountDownHideZero", 51025, ""},
        {26, "partBinWin_viewSel1", 52000, "1"},   {31, "partBinWin_viewSel6", 52005, "6"},
        {32, "partBinWin_navUp", 53000, "UP"},     {37, "partBinWin_navPageDown", 53005, "PGDN"},
        {39, "partBinWin_navLast", 53007, "END"},
    };
    for (const Row& row : rows) {
        TAction& at = *list[row.position];
        TWideString name;
        at.getName(name);
        EXPECT_EQ(name.toUTF8(), row.name);
        EXPECT_EQ(at.getId(), row.id) << row.name;
        // An empty key text in the table stands for no default key.
        EXPECT_EQ(at.getDefHotKey(), *row.key ? str2HotKey(TWideString(row.key)) : noHotKey) << row.name;
    }
}

TEST_F(PartBinWinActions, WithoutAWindowTheWindowCommandsAreOffAndTheRestDoNothing)
{
    start();
    EXPECT_FALSE(action("partBinWin_cellsInc").isEnabled());
    EXPECT_FALSE(action("partBinWin_flipShowHelp").isEnabled());
    EXPECT_FALSE(action("partBinWin_viewSel3").isEnabled());
    EXPECT_FALSE(action("partBinWin_navDown").isEnabled());
    EXPECT_FALSE(action("partBinWin_edit").isEnabled());
    // With no window there is no flag to read, so the state is neither of the two switch texts.
    EXPECT_EQ(state("partBinWin_flipShowHelp"), "none");
    // going up and exporting are offered and do nothing
    EXPECT_TRUE(action("partBinWin_groupUp").isEnabled());
    // False from execute means that nothing was done.
    EXPECT_FALSE(action("partBinWin_groupUp").execute(1));
    EXPECT_TRUE(action("partBinWin_export").isEnabled());
    EXPECT_FALSE(action("partBinWin_export").execute(1));
    // the favourites need a work part
    EXPECT_FALSE(action("partBin_favAdd").isEnabled());
    // Clearing the favourites needs no part, so it stays on.
    EXPECT_TRUE(action("partBin_favClear").isEnabled());
}

TEST_F(PartBinWinActions, TheSwitchesFlipTheWindowsFlagsAndTellWhichIndicationChanged)
{
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\n3001.dat\n");
    start();
    TPartBinView& window = openWindow(group("root"));
    ASSERT_EQ(manager->activeView, &window);
    // Created after the window is open, so opening it leaves nothing in the log.
    TDetailLog indications(hubChannelPartBinWinIndication);
    struct Row {
        const char* name;
        // A pointer to member lets one loop read a different flag of the window for each row.
        bool TPartBinView::*flag;
        // Tells listeners which indication to refresh. The two countdown switches share 4.
        int detail;
        const char* onText;
        const char* offText;
    };
    const Row rows[] = {
        {"partBinWin_flipUnOffLbl", &TPartBinView::showUnOffLbl, 1, "Enabled", "Disabled"},
        {"partBinWin_flipTemplLbl", &TPartBinView::showTemplLbl, 2, "Enabled", "Disabled"},
        {"partBinWin_flipShowHelp", &TPartBinView::showHelp, 3, "Enabled", "Disabled"},
        {"partBinWin_flipCountDown", &TPartBinView::countDownActive, 4, "Enabled", "Disabled"},
        {"partBinWin_flipCountDownHideZero", &TPartBinView::countDownHideZero, 4, "Yes", "No"},
    };
    for (const Row& row : rows) {
        // The starting value is not assumed, only that the command turns it round.
        const bool before = window.*row.flag;
        indications.details.clear();
        ASSERT_TRUE(action(row.name).isEnabled());
        ASSERT_TRUE(action(row.name).execute(1));
        EXPECT_NE(window.*row.flag, before) << row.name;
        EXPECT_EQ(state(row.name), window.*row.flag ? row.onText : row.offText);
        // Comparing the whole list also proves that the command notified just once.
        EXPECT_EQ(indications.details, std::vector<int>{row.detail}) << row.name;
    }
    // the window going makes the commands lose it
    view.reset();
    EXPECT_EQ(manager->activeView, nullptr);
    EXPECT_FALSE(action("partBinWin_flipUnOffLbl").isEnabled());
}

TEST_F(PartBinWinActions, TheCommandsActOnTheActiveWindowsTabs)
{
    // An item with ".dat" is a part, one without it a link to another group file, here child.pbg.
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\n3001.dat\n3002.dat\n3003.dat\nchild\n");
    writeText("bins/shelf/child.pbg",
              "[options]\nkind=basic\ncaption=Little ones\ndescription=The small bricks\n\n\n<items>\n3005.dat\n");
    start();
    TPartBinView& window = openWindow(group("root"));
    // Views count from 0 and the commands from 1, so views[2] is the tab that viewSel3 selects.
    window.views[2]->pushGroup(group("child"));

    // the long hint of a tab names the group it shows
    TWideString hint;
    // The cast is needed because the helper returns the base type, and the long hint belongs to
    // the tab commands. The text in brackets is the group's description, not its caption "Little
    // ones".
    static_cast<TPartBinViewSelAction&>(action("partBinWin_viewSel3")).getLongHint(hint);
    EXPECT_EQ(hint.toUTF8(), "Change current view to #3 (The small bricks).");
    action("partBinWin_viewSel3").getHint(hint);
    EXPECT_EQ(hint.toUTF8(), "Change current view to #3.");
    // the window's tabs and filter buttons hint the same
    window.getHint(pbvhTabBase - 2, hint);
    EXPECT_EQ(hint.toUTF8(), "Change current view to #3 (The small bricks).");
    // The first tab is the current one, and its group has no description.
    window.getHint(pbvhTabBase, hint);
    EXPECT_TRUE(hint.isEmpty());
    window.getHint(pbvhDialogButton, hint);
    EXPECT_EQ(hint.toUTF8(), "Open the filter dialog for the current partbin view.");
    window.getHint(pbvhClearButton, hint);
    EXPECT_EQ(hint.toUTF8(), "Clear the filter text for the current view.");
    ASSERT_TRUE(action("partBinWin_viewSel3").execute(1));
    EXPECT_EQ(window.curView, 2);
    // The tab is current already, so the second call changes nothing and returns false. The next
    // line goes back to the first tab, on which the steps below rely.
    EXPECT_FALSE(action("partBinWin_viewSel3").execute(1));
    ASSERT_TRUE(action("partBinWin_viewSel1").execute(1));

    // a square window scrolls rows: the arrows across them are off
    EXPECT_TRUE(action("partBinWin_navDown").isEnabled());
    EXPECT_FALSE(action("partBinWin_navRight").isEnabled());

    // more and fewer cells a line
    const int zoom = window.zoom;
    EXPECT_TRUE(action("partBinWin_cellsInc").execute(1));
    EXPECT_EQ(window.zoom, zoom + 1);
    EXPECT_TRUE(action("partBinWin_cellsDec").execute(1));
    EXPECT_EQ(window.zoom, zoom);

    // the filter texts: the shown level's, then every level's
    window.views[2]->shownLevel()->filter->setText(TWideString("brick"));
    window.currentView().shownLevel()->filter->setText(TWideString("plate"));
    ASSERT_TRUE(action("partBinWin_filterClearCur").execute(1));
    EXPECT_TRUE(window.currentView().shownLevel()->filter->getText().isEmpty());
    EXPECT_EQ(window.views[2]->shownLevel()->filter->getText().toUTF8(), "brick");
    ASSERT_TRUE(action("partBinWin_filterClearAll").execute(1));
    EXPECT_TRUE(window.views[2]->shownLevel()->filter->getText().isEmpty());

    // the orientations: turned, handed to the other tabs, back to the default
    window.currentView().rotate(30.0, 1);
    // Keeps a copy of the matrix, so the resets below cannot change what the other tabs are
    // compared with.
    const TMatrix turned = window.currentView().orientation();
    ASSERT_TRUE(action("partBinWin_rotateUseForAll").execute(1));
    EXPECT_TRUE(window.views[4]->orientation().isNear(&turned, false, true, 1e-6));
    ASSERT_TRUE(action("partBinWin_rotateResetCur").execute(1));
    // Only the current tab returns to the default. The fifth keeps the turned orientation until
    // the command for all tabs runs.
    EXPECT_TRUE(window.currentView().orientation().isNear(&manager->defCellOri, false, true, 1e-6));
    EXPECT_TRUE(window.views[4]->orientation().isNear(&turned, false, true, 1e-6));
    ASSERT_TRUE(action("partBinWin_rotateResetAll").execute(1));
    EXPECT_TRUE(window.views[4]->orientation().isNear(&manager->defCellOri, false, true, 1e-6));

    // down into the child and up again
    window.currentView().pushGroup(group("child"));
    // The child lies on top of the root, at depth 2, so going up leaves the root alone.
    ASSERT_TRUE(action("partBinWin_groupUp").execute(1));
    EXPECT_EQ(window.currentView().depth(), 1);
    // no group of these kinds offers its properties
    EXPECT_FALSE(action("partBinWin_edit").isEnabled());
    // no cell under the pointer: nothing to insert
    EXPECT_FALSE(action("partBinWin_partIns").execute(1));
}

TEST_F(PartBinWinActions, LocatingAPartOpensTheGroupThatHoldsItAndClearsAFilterThatHidesIt)
{
    TTestLibrary parts;
    for (const char* name : {"3001", "3003", "3020", "3024"}) {
        // 3024 is put into the library but into no group, which gives the search a known part it
        // cannot find.
        parts.add(std::string("parts/") + name + ".dat", std::string("0 Part ") + name + "\n");
    }
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    parts.install(library);
    // Looks the part up in the library and returns its sub file, the form in which locate() takes
    // a part.
    auto known = [&](const char* name) {
        return library.getSubFile(TWideString(name), TWideString(), nullptr, nullptr, true, false);
    };
    // a cycle of links, which the search must leave
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nbricks\nplates\n");
    writeText("bins/shelf/bricks.pbg", "[options]\nkind=basic\n\n\n<items>\n3001.dat\n3003.dat\n");
    writeText("bins/shelf/plates.pbg", "[options]\nkind=basic\n\n\n<items>\n3020.dat\nroot\n");
    start();
    // the search follows the links that lead to a group already
    for (TPartBinItem* item : group("root")->getItems()) static_cast<TPartBinGroupItem*>(item)->resolveGroup(false);
    for (TPartBinItem* item : group("plates")->getItems()) {
        // This group mixes a part with a link, so the kind is checked before the cast. Resolving
        // the link to root closes the cycle.
        if (item->itemKind == pbikGroup) static_cast<TPartBinGroupItem*>(item)->resolveGroup(false);
    }
    TPartBinView& window = openWindow(group("root"));
    TPartBinViewState& tab = window.currentView();
    // The tab now stands at root, then bricks.
    tab.pushGroup(group("bricks"));

    // in a sibling of the shown group: the tab goes there by the root
    ASSERT_TRUE(window.locate(known("3020.dat")));
    ASSERT_EQ(tab.depth(), 2);
    EXPECT_EQ(tab.shownLevel()->group(), group("plates"));
    EXPECT_EQ(tab.levels[0]->group(), group("root"));

    // hidden by the shown level's filter text, which goes
    tab.setDepth(1);
    tab.pushGroup(group("bricks"));
    tab.shownLevel()->filter->setText(TWideString("nothing of the kind"));
    // The group is right already, but its filter shows none of the parts. The text has to go for
    // the part to be seen.
    ASSERT_TRUE(window.locate(known("3003.dat")));
    EXPECT_EQ(tab.shownLevel()->group(), group("bricks"));
    EXPECT_TRUE(tab.shownLevel()->filter->getText().isEmpty());

    // a part no group holds
    EXPECT_FALSE(window.locate(known("3024.dat")));
    EXPECT_FALSE(window.locate(nullptr));
    EXPECT_EQ(tab.shownLevel()->group(), group("bricks"));
}

}  // namespace
}  // namespace vornik::test
