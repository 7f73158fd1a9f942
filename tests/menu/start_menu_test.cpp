// The start menu: its entries with and without recent files, where it lies,
// what its entries do and hint, the examples entry greyed while there are no
// examples, and that it hides while a session is current and comes back when
// the last one closes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/gl/start_menu.h"
#include "app/shell/app_environment.h"
#include "app/shell/input_state.h"
#include "app/shell/session_host.h"
#include "base/event.h"
#include "library/ld_library_manager.h"
#include "menu/menu_fixture.h"
#include "menu/menu_vocabulary.h"
#include "support/test_data.h"

namespace {

using vornik::test::MenuFixture;
using vornik::test::TScopedGlobal;
using vornik::test::TempDir;

// Answers the session queries from plain fields, so a test sets the state it wants without opening
// anything. The fields current and open are independent of each other; a test has to keep them
// consistent itself.
class TFakeSessions : public TSessionHost {
public:
    bool hasCurrentSession() const override { return current; }
    bool hasSessions() const override { return open > 0; }
    void openFileByName(const TWideString& name) override { opened = name.toUTF8(); }
    bool closeAllSessions(TSessionCloseMode, bool&) override { return true; }
    bool current = false;
    int open = 0;
    std::string opened;
};

// The globals libMan and appEnv point at members of this fixture while a test runs, and the
// examples folder is redirected to a temporary one, so what the tests see depends on what they put
// there.
class StartMenuTest : public MenuFixture {
protected:
    StartMenuTest()
    {
        env.sessionHost = &sessions;
        environment.userFolders[ufExamples] = TWideString(examples.path().string() + "/", true);
    }
    // The host pointer refers to a member of this class, which is destroyed before the base
    // fixture, so it is cleared first.
    ~StartMenuTest() override { env.sessionHost = nullptr; }

    // The examples folder starts empty, as the program comes.
    void addExample() { std::ofstream(examples / "car.ldr") << "0 Car\n"; }

    // Building at once fills the entry texts and rectangles, which the tests read without waiting
    // for a frame to be drawn. The returned pointer must not be used after the menu has been
    // hidden and destroyed.
    TStartMenu* shown()
    {
        env.showStartMenu(true);
        auto* menu = static_cast<TStartMenu*>(env.startMenu);
        menu->build();
        return menu;
    }
    // Returns the event as the menu left it, so callers can read the hint, the cursor kind and
    // whether it was handled.
    TInputState event(TStartMenu* menu, int kind, int code)
    {
        // Inverts codeOfPosition by trying positions from 0 upwards. The search has no upper
        // limit, so the code must belong to some position.
        int position = 0;
        while (TStartMenu::codeOfPosition(position) != code) position++;
        const TRect& r = menu->itemRects[static_cast<size_t>(position)];
        TInputState e;
        e.kind = kind;
        // Aims one pixel inside the entry's corner. Entry rectangles count y downwards from the
        // menu's top while the event's y counts upwards: with the menu at y 100, height 200 and an
        // entry at 30, the event gets 100 + 200 - 31 = 269.
        e.x = menu->rect.x + r.x + 1;
        e.y = menu->rect.y + menu->rect.height - (r.y + 1);
        menu->mouseInput(e, 0, 0);
        return e;
    }

    // Each scoped global is declared after the object it points to, so it is destroyed before that
    // object.
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    TFakeSessions sessions;
    TempDir examples;
    TAppEnvironment environment{TWideString("/nowhere/")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
};

TEST_F(StartMenuTest, EntriesFollowTheRecentFiles)
{
    // Three entries are fixed. One recent file adds the caption and itself, 3 + 1 + 1 = 5; twelve
    // files give 3 + 1 + 5 = 9, because the list stops at five files.
    const struct {
        int recent;
        int entries;
    } cases[] = {{0, 3}, {1, 5}, {12, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recent);
        library.recentFiles.clear();
        for (int i = 0; i < c.recent; i++) {
            library.recentFiles.add(TWideString(("/m/model" + std::to_string(i) + ".ldr").c_str()));
        }
        TStartMenu* menu = shown();
        ASSERT_EQ(static_cast<int>(menu->itemTexts.size()), c.entries);
        EXPECT_EQ(menu->captionText.text.toUTF8(), "Getting started");
        EXPECT_EQ(menu->itemTexts[2].text.toUTF8(), "Open an example model");
        if (c.recent > 0) {
            EXPECT_EQ(menu->itemTexts[3].text.toUTF8(), "Recent");
            EXPECT_EQ(menu->itemTexts[4].text.toUTF8(), "model0.ldr");
            // The "Recent" caption lies 20 pixels below the entries, the first file 12 below it.
            const int step = menu->itemRects[1].y - menu->itemRects[0].y;
            // The distance between the first two entries serves as the row step, so no row height
            // is fixed here. With a step of 18 and the examples entry at 50, the caption lies at
            // 88 and the first file at 118.
            EXPECT_EQ(menu->itemRects[3].y, menu->itemRects[2].y + step + 20);
            EXPECT_EQ(menu->itemRects[4].y, menu->itemRects[3].y + step + 12);
        }
        // Centred in the canvas.
        EXPECT_EQ(menu->rect.x, (canvasWidth - menu->rect.width) / 2);
        EXPECT_EQ(menu->rect.y, (canvasHeight - menu->rect.height) / 2);
        // Removing the menu lets the next round start without one, so its entries come from the
        // new list.
        env.showStartMenu(false);
        env.destroyClosedWins();
        EXPECT_EQ(env.startMenu, nullptr);
    }
}

TEST_F(StartMenuTest, EntriesRunTheirCommandsAndHintAtThem)
{
    library.recentFiles.add(TWideString("/m/house.mpd"));
    addExample();
    TStartMenu* menu = shown();
    EXPECT_EQ(event(menu, ptrMotion, smiExamples).hint.toUTF8(),
              "Open one of the example models supplied with Vornik.");
    EXPECT_EQ(event(menu, ptrMotion, smiRecentCaption).hint.toUTF8(), "Reopen a recently used file.");
    const TInputState over = event(menu, ptrMotion, smiRecentFileBase);
    // The hint gives the full path, while the entry's own text is just the file name.
    EXPECT_EQ(over.hint.toUTF8(), "Reopen: /m/house.mpd");
    EXPECT_EQ(over.cursorKind, cursorKindHand);

    env.lastMouseX = 300;
    env.lastMouseY = 400;
    EXPECT_TRUE(event(menu, ptrLeftDown, smiExamples).handled);
    ASSERT_EQ(menus->menuWins.size(), 1u);
    EXPECT_EQ(menus->menuWins[0]->item, menus->findMenuById(miFileExample));
    event(menu, ptrLeftDown, smiRecentCaption);
    EXPECT_EQ(menus->menuWins.back()->item, menus->findMenuById(miFileRecent));
    event(menu, ptrLeftDown, smiRecentFileBase);
    EXPECT_EQ(sessions.opened, "/m/house.mpd");
    // The commands of the edit manager are not registered: nothing runs.
    EXPECT_FALSE(menu->runItem(smiNewModel));
}

// Without example models (the program ships none yet) the examples entry is
// greyed: a click opens no menu, the pointer is no hand, the hint says why.
TEST_F(StartMenuTest, TheExamplesEntryIsGreyedWhileThereAreNoExamples)
{
    TStartMenu* menu = shown();
    const TInputState over = event(menu, ptrMotion, smiExamples);
    EXPECT_EQ(over.hint.toUTF8(),
              "Open one of the example models supplied with Vornik. Not available in this version.");
    EXPECT_EQ(over.cursorKind, 0);
    EXPECT_FALSE(event(menu, ptrLeftDown, smiExamples).handled);
    EXPECT_TRUE(menus->menuWins.empty());
    // Running the entry directly is refused too, so the greying does not depend on the mouse path.
    EXPECT_FALSE(menu->runItem(smiExamples));
}

TEST_F(StartMenuTest, HoveringHighlightsOnlyWithGlobalHotTracking)
{
    // The last motion below expects a hand over the examples entry, which a greyed entry would not
    // give.
    addExample();
    TStartMenu* menu = shown();
    event(menu, ptrMotion, smiOpenFile);
    EXPECT_EQ(menu->hoverItem, smiOpenFile);
    // Resetting the highlight here makes the later smiNone check meaningful: it shows that the
    // motion set nothing, while cursor and hint still arrive.
    menu->pointerLeave();
    EXPECT_EQ(menu->hoverItem, smiNone);
    render.allowHotTracking = false;
    const TInputState e = event(menu, ptrMotion, smiExamples);
    EXPECT_EQ(menu->hoverItem, smiNone);
    EXPECT_EQ(e.cursorKind, cursorKindHand);
    EXPECT_FALSE(e.hint.isEmpty());
}

TEST_F(StartMenuTest, HidesWhileASessionIsCurrentAndReturnsWhenTheLastCloses)
{
    env.onMainFrameShown();
    ASSERT_NE(env.startMenu, nullptr);
    EXPECT_EQ(env.startMenu->getLayer(), wlStartMenu);

    // The fake's fields change before the event is posted, because the outcome depends on what the
    // host answers.
    sessions.current = true;
    sessions.open = 1;
    TEvent current(hubChannelCurSessionChanged);
    hub.post(&current);
    EXPECT_EQ(env.startMenu, nullptr);

    sessions.open = 2;
    TEvent closed(hubChannelSessionClosed);
    hub.post(&closed);
    EXPECT_EQ(env.startMenu, nullptr);
    // The same closed event that left the menu hidden a moment ago now brings it back; the
    // difference is that no session is current or open any more.
    sessions.current = false;
    sessions.open = 0;
    hub.post(&closed);
    EXPECT_NE(env.startMenu, nullptr);
}

}  // namespace
