// envMan's window list: layer order, clamping to the canvas, the redraw flags
// of overlapping windows under both frame methods, closing with deferred
// destruction (also inside the window's own handler), drawing, the idle
// tick's start-up completion, the hub notifications, the close question and
// the destruction of every window at shutdown.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/gl/gl_win.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "app/shell/session_host.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/rect.h"
#include "gl_win_fixture.h"
#include "render/render_manager.h"
#include "render/render_setting_event.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::GLWinFixture;
using vornik::test::TCountingEnv;
using vornik::test::TScopedGlobal;
using vornik::test::TTestPanel;
using vornik::test::TTestWin;
using TLog = vornik::test::TWinLog;
using TNames = std::vector<std::string>;

using GLWinManagerTest = GLWinFixture;

struct TLayerCase {
    const char* what;
    std::vector<int> layers;  // added in this order, named "w0", "w1" ...
    TNames order;
};

TEST_F(GLWinManagerTest, WindowsAreKeptInLayerOrder)
{
    const TLayerCase cases[] = {
        {"a docked panel goes in front of higher layers", {wlMenuBar, wlEditWin, wlMenu, wlDocked},
         {"w3", "w0", "w1", "w2"}},
        {"a window of the top layer goes last", {wlDocked, wlMenu, wlMenu}, {"w0", "w1", "w2"}},
        {"every layer, added from the top", {wlMenu, wlStartMenu, wlFloating, wlEditWin, wlMenuBar, wlDocked},
         {"w5", "w4", "w3", "w2", "w1", "w0"}},
        {"a layer between others", {wlDocked, wlMenu, wlFloating, wlEditWin}, {"w0", "w3", "w2", "w1"}},
        {"the newest of a layer lies above its elders", {wlEditWin, wlMenu, wlEditWin, wlEditWin},
         {"w0", "w2", "w3", "w1"}},
        {"one window", {wlFloating}, {"w0"}},
    };
    for (const TLayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        env.destroyAllWins();
        for (size_t i = 0; i < c.layers.size(); ++i) {
            add(("w" + std::to_string(i)).c_str(), {0, 0, 10, 10}, c.layers[i]);
        }
        EXPECT_EQ(order(), c.order);
    }
}

TEST_F(GLWinManagerTest, RaisingPutsAWindowOnTopOfItsLayerOnly)
{
    TTestWin* alone = add("alone", {0, 0, 10, 10});
    settle();
    env.raiseGLWin(alone);
    EXPECT_EQ(order(), (TNames{"alone"}));
    EXPECT_FALSE(alone->redrawPending);

    TTestWin* first = add("first", {0, 0, 10, 10}, wlFloating);
    add("second", {20, 20, 10, 10}, wlFloating);
    add("menu", {40, 40, 10, 10}, wlMenu);
    settle();
    env.raiseGLWin(first);
    EXPECT_EQ(order(), (TNames{"alone", "second", "first", "menu"}));
    EXPECT_TRUE(first->redrawPending);
    env.raiseGLWin(alone);
    EXPECT_EQ(order(), (TNames{"alone", "second", "first", "menu"}));
}

struct TClampCase {
    const char* what;
    TRect in;
    TRect out;
};

TEST_F(GLWinManagerTest, ClampingToTheCanvasMovesWithoutResizing)
{
    // The canvas is 800 x 600; y counts from its bottom.
    const TClampCase cases[] = {
        {"inside stays", {100, 100, 200, 100}, {100, 100, 200, 100}},
        {"out on the right moves left", {700, 100, 200, 100}, {600, 100, 200, 100}},
        {"left of the canvas moves right", {-30, 100, 200, 100}, {0, 100, 200, 100}},
        {"wider than the canvas keeps its left edge at 0", {50, 100, 900, 100}, {0, 100, 900, 100}},
        {"as wide as the canvas", {50, 100, 800, 100}, {0, 100, 800, 100}},
        {"below the canvas moves up", {100, -40, 200, 100}, {100, 0, 200, 100}},
        {"out at the top moves down", {100, 550, 200, 100}, {100, 500, 200, 100}},
        {"taller than the canvas keeps its top edge at the top", {100, 40, 200, 700}, {100, -100, 200, 700}},
        {"as tall as the canvas", {100, 40, 200, 600}, {100, 0, 200, 600}},
        {"larger both ways", {-10, -10, 1000, 1000}, {0, -400, 1000, 1000}},
    };
    for (const TClampCase& c : cases) {
        SCOPED_TRACE(c.what);
        TRect r = c.in;
        env.clampToCanvas(r);
        EXPECT_EQ(r, c.out);
    }
    // Before the canvas has a size nothing is moved.
    TCountingEnv sizeless;
    TRect r(-5, 900, 10, 10);
    sizeless.clampToCanvas(r);
    EXPECT_EQ(r, TRect(-5, 900, 10, 10));
}

// Six windows, bottom to top: "bottom" and "over" overlap, "apart" overlaps
// nothing, "onOver" (floating) overlaps only "over", "touching" (floating)
// only touches "bottom"'s right edge, "menu" overlaps "bottom" and "over".
class GLWinOverlapTest : public GLWinManagerTest {
protected:
    void addWindows()
    {
        add("bottom", {0, 0, 100, 100});
        add("over", {50, 50, 100, 100});
        add("apart", {400, 400, 50, 50});
        add("onOver", {140, 140, 20, 20}, wlFloating);
        add("touching", {100, 0, 20, 20}, wlFloating);
        add("menu", {60, 60, 10, 10}, wlMenu);
    }
    TGLWin* win(const char* name) const
    {
        for (const auto& w : env.winList) {
            if (nameOf(w.get()) == name) return w.get();
        }
        return nullptr;
    }
};

struct TOverlapCase {
    const char* what;
    bool frameBuffer;
    bool canvas;
    std::function<void()> act;
    TNames flagged;
    TNames changed;  // of the flagged, those whose own content changed
    bool paint;      // the canvas was asked for a paint
};

TEST_F(GLWinOverlapTest, RedrawFlagsOfOverlappingWindows)
{
    // A flagged window asks for the repaint of those above that it overlaps,
    // which ask in turn; only the frame buffer method keeps pixels to protect.
    // A repainted window's own content stands: only the window asked for, or
    // moved, resized, new or refreshed, changed.
    const TOverlapCase cases[] = {
        {"a redraw paints over the overlapping windows above, and theirs over the next", true, true,
         [this] { win("bottom")->requestRedraw(); }, {"bottom", "over", "onOver", "menu"}, {"bottom"}, true},
        {"windows below a redrawn window keep their pixels", true, true, [this] { win("over")->requestRedraw(); },
         {"over", "onOver", "menu"}, {"over"}, true},
        {"the basic method draws everything anyway", false, true, [this] { win("bottom")->requestRedraw(); },
         {"bottom"}, {"bottom"}, true},
        {"without a canvas only the flag is set", true, false, [this] { win("bottom")->requestRedraw(); },
         {"bottom"}, {"bottom"}, false},
        {"a move uncovers the windows below its old place", true, true,
         [this] { win("over")->setPos(300, 0, false, false); }, {"bottom", "over", "onOver", "menu"}, {"over"}, true},
        {"a move under a window paints over it", true, true, [this] { win("bottom")->setPos(380, 380, false, false); },
         {"bottom", "apart"}, {"bottom"}, true},
        {"a window that only grows uncovers nothing", true, true,
         [this] { win("apart")->setRect({400, 400, 60, 60}, false); }, {"apart"}, {"apart"}, true},
        {"a window that shrinks uncovers what lay below", true, true,
         [this] { win("over")->setRect({50, 50, 20, 20}, false); }, {"bottom", "over", "onOver", "menu"}, {"over"}, true},
        {"a silent change flags nothing", true, true, [this] { win("over")->setRect({300, 0, 100, 100}, true); }, {}, {},
         false},
        {"a closed window uncovers the windows below it", true, true, [this] { win("over")->close(); },
         {"bottom", "onOver", "menu"}, {}, true},
        {"a closed window only asks for a paint with the basic method", false, true, [this] { win("over")->close(); },
         {}, {}, true},
        {"a new window paints over the windows above it", true, true,
         [this] { env.addGLWin(std::make_unique<TTestWin>("new", log)); }, {"new", "onOver", "touching", "menu"}, {"new"},
         true},
        {"a rect that is repainted flags every window in it", true, true,
         [this] { env.invalidateRectOrRepaint({90, 0, 20, 20}); }, {"bottom", "over", "onOver", "touching", "menu"}, {},
         true},
        {"a rect is only a paint request with the basic method", false, true,
         [this] { env.invalidateRectOrRepaint({90, 0, 20, 20}); }, {}, {}, true},
        {"a refreshed layer flags only its windows", true, true, [this] { env.refresh(wlFloating); },
         {"onOver", "touching"}, {"onOver", "touching"}, true},
        {"a refresh flags nothing with the basic method", false, true, [this] { env.refresh(-1); }, {}, {}, true},
        {"a refresh does nothing without a canvas", true, false, [this] { env.refresh(-1); }, {}, {}, false},
        {"a queued redraw needs a canvas", true, false,
         [this] {
             win("apart")->queueRedraw();
             env.onIdleTick();
         },
         {}, {}, false},
    };
    for (const TOverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        env.destroyAllWins();
        addWindows();
        render.frameRenderMethod = c.frameBuffer ? frmFBO : frmBasic;
        env.canvas = c.canvas;
        settle();
        c.act();
        EXPECT_EQ(flagged(), c.flagged);
        EXPECT_EQ(changed(), c.changed);
        EXPECT_EQ(env.invalidations > 0, c.paint);
    }
}

TEST_F(GLWinManagerTest, ClosedWindowsLeaveTheListAtOnceAndLiveUntilTheNextTick)
{
    TTestWin* closed = add("closed", {50, 50, 100, 100});
    TTestWin* other = add("other", {0, 0, 10, 10});
    env.setActiveWin(closed);
    env.hotWin = closed;
    env.startMenu = closed;
    closed->queueRedraw();
    settle();

    EXPECT_TRUE(closed->close());
    EXPECT_EQ(log, (TLog{"before closed", "release closed"}));
    EXPECT_EQ(order(), (TNames{"other"}));
    ASSERT_EQ(env.closedWins.size(), 1u);
    EXPECT_EQ(env.activeWin, nullptr);
    EXPECT_EQ(env.hotWin, nullptr);
    EXPECT_EQ(env.startMenu, nullptr);
    // The idle tick redraws its queue after destroying the closed windows.
    EXPECT_TRUE(env.redrawQueue.empty());

    // Until the tick nothing of the closing window reaches envMan again.
    EXPECT_FALSE(closed->close());
    env.invalidations = 0;
    closed->requestRedraw();
    closed->queueRedraw();
    EXPECT_EQ(env.invalidations, 0);
    EXPECT_TRUE(env.redrawQueue.empty());

    other->queueRedraw();
    env.onIdleTick();
    EXPECT_EQ(log, (TLog{"before closed", "release closed", "destroy closed"}));
    EXPECT_TRUE(env.closedWins.empty());
    EXPECT_TRUE(other->redrawPending);
}

struct TSelfCloseCase {
    const char* what;
    int inputDepth;      // routing depth while the tick or paint runs
    bool byPaint;        // destroyed by drawWindows instead of the idle tick
    bool destroyed;
};

TEST_F(GLWinManagerTest, AWindowClosedInItsOwnHandlerSurvivesTheHandler)
{
    const TSelfCloseCase cases[] = {
        {"an idle tick inside input routing keeps it", 1, false, false},
        {"a paint inside input routing keeps it", 1, true, false},
        {"the next idle tick outside routing destroys it", 0, false, true},
        {"the next paint outside routing destroys it", 0, true, true},
    };
    for (const TSelfCloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        TTestWin* win = add("self", {0, 0, 100, 100});
        std::string seenAfterClose;
        win->onMouse = [win, &seenAfterClose](TInputState& event) {
            EXPECT_TRUE(win->close());
            // The handler goes on with its own window after closing it.
            seenAfterClose = win->name;
            win->rect.x = 1;
            event.handled = true;
        };
        // Input routing: depth raised around the handler.
        env.inputDepth++;
        TInputState press;
        press.kind = ptrLeftDown;
        win->mouseInput(press, 10, 10);
        EXPECT_EQ(seenAfterClose, "self");
        env.inputDepth = c.inputDepth;
        if (c.byPaint) {
            env.drawWindows(false);
        } else {
            env.onIdleTick();
        }
        EXPECT_EQ(log.back() == "destroy self", c.destroyed);
        EXPECT_EQ(env.closedWins.empty(), c.destroyed);
        env.inputDepth = 0;
        env.onIdleTick();
        EXPECT_EQ(log.back(), "destroy self");
        EXPECT_TRUE(order().empty());
    }
}

TEST_F(GLWinManagerTest, RemovedWindowsGoAtOnceAndForeignOnesAreOnlyDetached)
{
    TTestWin* removed = add("removed", {0, 0, 100, 100});
    add("other", {0, 0, 10, 10});
    env.hotWin = removed;
    removed->queueRedraw();
    env.removeGLWin(removed);
    EXPECT_EQ(log, (TLog{"before removed", "release removed", "destroy removed"}));
    EXPECT_EQ(env.hotWin, nullptr);
    EXPECT_TRUE(env.redrawQueue.empty());
    EXPECT_EQ(order(), (TNames{"other"}));

    // A window that never joined the list is released but left to its owner.
    log.clear();
    TTestWin foreign("foreign", log);
    env.removeGLWin(&foreign);
    EXPECT_TRUE(foreign.close());
    EXPECT_TRUE(env.closedWins.empty());
    EXPECT_EQ(order(), (TNames{"other"}));
    EXPECT_EQ(log, (TLog{"before foreign", "release foreign", "before foreign", "release foreign"}));
}

TEST_F(GLWinManagerTest, AQueuedWindowClosedBeforeTheTickIsNotRedrawnAfterItsEnd)
{
    // The tick destroys closed windows before it works the queue; a window
    // left in the queue would be used after its destruction.
    TTestWin* win = add("queued", {0, 0, 10, 10});
    settle();
    win->queueRedraw();
    win->close();
    env.onIdleTick();
    EXPECT_EQ(log.back(), "destroy queued");
    EXPECT_TRUE(env.redrawQueue.empty());
}

TEST_F(GLWinManagerTest, DrawingFollowsTheLayersAndClearsTheFlags)
{
    vornik::test::TGLTestContext gl(64, 64);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    add("menu", {0, 0, 10, 10}, wlMenu);
    TTestWin* first = add("first", {0, 0, 10, 10});
    TTestWin* second = add("second", {20, 20, 10, 10});
    add("floating", {0, 0, 10, 10}, wlFloating);
    settle();

    // The basic method draws every window every frame, flagged or not.
    env.drawWindows(true);
    EXPECT_EQ(log, (TLog{"render first", "render second", "render floating", "render menu"}));
    EXPECT_TRUE(flagged().empty());
    for (const auto& win : env.winList) {
        EXPECT_FALSE(win->sizeChanged);
        EXPECT_FALSE(win->posChanged);
    }

    // Keeping pixels, only the flagged windows are drawn.
    log.clear();
    second->requestRedraw();
    env.drawWindows(false);
    EXPECT_EQ(log, (TLog{"render second"}));

    // A zoomed edit area hides the docked panels.
    log.clear();
    env.zoomEditArea = true;
    env.drawWindows(true);
    EXPECT_EQ(log, (TLog{"render floating", "render menu"}));
    EXPECT_EQ(flagged(), (TNames{"first", "second"}));
    env.zoomEditArea = false;

    // A window closed or removed by another's paint is not drawn; the closed
    // one lives until the tick.
    log.clear();
    first->onRender = [second] { second->close(); };
    env.drawWindows(true);
    EXPECT_EQ(log, (TLog{"render first", "before second", "release second", "render floating", "render menu"}));
    log.clear();
    TTestWin* removed = add("removed", {0, 0, 10, 10}, wlEditWin);
    first->onRender = [this, removed] { env.removeGLWin(removed); };
    env.drawWindows(true);
    EXPECT_EQ(log, (TLog{"destroy second", "render first", "before removed", "release removed", "destroy removed",
                         "render floating", "render menu"}));
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

TEST_F(GLWinManagerTest, ReleasingAllWindowsGLObjects)
{
    add("first", {0, 0, 10, 10});
    addPanel("panel", {0, 0, 100, 100}, true)->frameDirty = false;
    settle();
    env.releaseAllGL();
    EXPECT_EQ(log, (TLog{"release first", "release panel"}));
    EXPECT_TRUE(static_cast<TTestPanel*>(env.winList[1].get())->frameDirty);
}

TEST_F(GLWinManagerTest, AllWindowsAreDestroyedFromTheTopDown)
{
    add("docked", {0, 0, 10, 10});
    TTestWin* menu = add("menu", {0, 0, 10, 10}, wlMenu);
    TTestWin* closed = add("closed", {0, 0, 10, 10}, wlFloating);
    add("floating", {0, 0, 10, 10}, wlFloating);
    // Closed windows go first, then the rest from the top layer down: menus
    // may point into the windows below them, never the other way round.
    closed->close();
    env.hotWin = menu;
    env.startMenu = menu;
    log.clear();
    env.destroyAllWins();
    EXPECT_EQ(log, (TLog{"destroy closed", "destroy menu", "destroy floating", "destroy docked"}));
    EXPECT_TRUE(env.winList.empty());
    EXPECT_TRUE(env.closedWins.empty());
    EXPECT_EQ(env.hotWin, nullptr);
    EXPECT_EQ(env.startMenu, nullptr);
}

class TCountingListener : public TEventListener {
public:
    void onEvent(TEvent* event) override { channels.push_back(event->channel); }
    std::vector<int> channels;
};

// Releases its GL objects and counts refreshes; has a canvas.
class THubEnv : public TCountingEnv {
public:
    void refresh(int layer) override
    {
        refreshes.push_back(layer);
        TCountingEnv::refresh(layer);
    }
    std::vector<int> refreshes;
};

TEST(GLWinHub, IdleTicksCompleteTheStartupOnceAfterTheMainFrameIsShown)
{
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub(eventHub, &hub);
    TCountingListener listener;
    hubSubscribe(&listener, hubChannelStartupDone);
    TLog log;
    THubEnv env;
    TScopedGlobal<TEnvManager> useEnv(envMan, &env);

    hub.pump();
    EXPECT_EQ(env.startPhase, 0);
    EXPECT_TRUE(listener.channels.empty());
    env.onMainFrameShown();
    EXPECT_EQ(env.startPhase, 1);
    hub.pump();
    hub.pump();
    EXPECT_EQ(env.startPhase, 2);
    EXPECT_EQ(listener.channels, (std::vector<int>{hubChannelStartupDone}));

    // The hub's tick destroys closed windows.
    TGLWin* closing = env.addGLWin(std::make_unique<TTestWin>("win", log));
    ASSERT_TRUE(closing->close());
    EXPECT_EQ(log.back(), "release win");
    hub.pump();
    EXPECT_EQ(log.back(), "destroy win");
}

TEST(GLWinHub, GlobalChangesRedrawEveryWindow)
{
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub(eventHub, &hub);
    TLog log;
    THubEnv env;
    TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    env.addGLWin(std::make_unique<TTestWin>("win", log));
    log.clear();

    TEvent theme(hubChannelThemeApplied);
    hub.post(&theme);
    EXPECT_EQ(log, (TLog{"release win"}));
    TRenderSettingEvent setting(renderSettingFrameMethod);
    hub.post(&setting);
    TEnvManEvent activated(hubChannelAppActivated, 5);
    hub.post(&activated);
    EXPECT_EQ(env.refreshes, (std::vector<int>{-1, -1, -1}));
}

// Answers the close question as told and records what it was asked.
class TFakeSessions : public TSessionHost {
public:
    bool hasCurrentSession() const override { return false; }
    void openFileByName(const TWideString& name) override { opened.push_back(name.toUTF8()); }
    bool closeAllSessions(TSessionCloseMode mode, bool& cancelled) override
    {
        modes.push_back(mode);
        cancelled = cancel;
        return !cancel;
    }
    bool cancel = false;
    std::vector<int> modes;
    std::vector<std::string> opened;
};

TEST_F(GLWinManagerTest, TheMainFrameMayCloseUnlessTheUserCancelsSaving)
{
    EXPECT_TRUE(env.queryClose());

    TFakeSessions sessions;
    env.sessionHost = &sessions;
    sessions.cancel = true;
    env.zoomEditArea = true;
    EXPECT_FALSE(env.queryClose());
    EXPECT_TRUE(env.zoomEditArea);

    // The layout saved at shutdown is the unzoomed one.
    sessions.cancel = false;
    EXPECT_TRUE(env.queryClose());
    EXPECT_FALSE(env.zoomEditArea);
    EXPECT_EQ(sessions.modes, (std::vector<int>{scmMayCancel, scmMayCancel}));

    env.openFileByName(TWideString("model.ldr"));
    EXPECT_EQ(sessions.opened, (std::vector<std::string>{"model.ldr"}));
    env.sessionHost = nullptr;
}

TEST(GLWinBusy, ABusyTextIsAnnouncedOnAndOff)
{
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub(eventHub, &hub);
    TCountingListener listener;
    hubSubscribe(&listener, hubChannelBusyText);
    TCountingEnv env;
    env.setBusyText(true, TWideString("Searching..."));
    EXPECT_EQ(env.busyText.toUTF8(), "Searching...");
    env.setBusyText(false, TWideString("ignored"));
    EXPECT_TRUE(env.busyText.isEmpty());
    EXPECT_EQ(listener.channels, (std::vector<int>{hubChannelBusyText, hubChannelBusyText}));
}

}  // namespace
