// Routing of pointer and key records through envMan's window list: the window
// under the pointer is hit and hears the pointer enter and leave, a pressed
// button keeps the pointer for its window, keys reach the window under the
// pointer before the hot keys, objects dragged between windows are dropped or
// told that the drag ended, layout dividers follow the pointer, and a
// dialog's modal lock stops the routing and ends every drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/gl/gl_dock_win.h"
#include "app/gl/gl_win.h"
#include "app/gl/gl_win_event.h"
#include "app/shell/drag_object.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/shell/layout_node.h"
#include "app/shell/layout_text.h"
#include "app/shell/main_frame.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "support/activation_counter.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TActivationCounter;
using vornik::test::TScopedGlobal;
using TRouteLog = std::vector<std::string>;

std::string kindName(int kind)
{
    static const char* const names[] = {"none", "press", "release", "rpress", "rrelease", "mpress",
                                        "mrelease", "move", "wheel", "dclick"};
    return names[kind];
}

// Logs every input it gets as "<name> <kind>"; may take keys and drops.
class TRouteWin : public TGLWin {
public:
    TRouteWin(std::string name, TRouteLog& log, int layer) : name(std::move(name)), log(log), layer(layer) {}

    void releaseGL() override {}
    void render() override {}
    int getLayer() const override { return layer; }
    void mouseInput(TInputState& event, int x, int y) override
    {
        log.push_back(name + " " + kindName(event.kind));
        lastX = x;
        lastY = y;
        if (onMouse) onMouse(event);
    }
    void keyInput(TInputEvent& event) override
    {
        log.push_back(name + " key");
        event.handled = takesKeys;
    }
    void pointerEnter(TInputState&) override { log.push_back("enter " + name); }
    void pointerLeave() override { log.push_back("leave " + name); }
    void activate() override { log.push_back("activate " + name); }
    bool handleDrop(TDragObject&, TInputState&, int& dropResult) override
    {
        dropResult = dropAnswer;
        if (duringDrop) duringDrop();
        return takesDrops;
    }

    std::string name;
    TRouteLog& log;
    int layer;
    int lastX = 0;
    int lastY = 0;
    bool takesKeys = false;
    bool takesDrops = false;
    int dropAnswer = 0;
    std::function<void(TInputState&)> onMouse;
    std::function<void()> duringDrop;
};

// A dragged object that logs how its drag ended.
class TRouteObject : public TDragObject {
public:
    TRouteObject(TGLWin* source, TRouteLog& log) : TDragObject(source), log(log) {}
    ~TRouteObject() override { log.push_back("object gone"); }

    void onEnd(TGLWin* hotWin) override { log.push_back("ended over " + nameOf(hotWin)); }
    void onDropped(TGLWin* target, int dropResult) override
    {
        log.push_back("dropped on " + nameOf(target) + " " + std::to_string(dropResult));
    }
    static std::string nameOf(const TGLWin* win)
    {
        const auto* routeWin = dynamic_cast<const TRouteWin*>(win);
        return routeWin ? routeWin->name : "nothing";
    }

    TRouteLog& log;
};

// Has a canvas without the toolkit and counts the paints asked for.
class TRoutingEnv : public TEnvManager {
public:
    bool hasCanvas() const override { return true; }
    void invalidateCanvas() override { ++paints; }
    int paints = 0;
};

// Keeps the window pairs posted on the channels of hot windows and drops.
class TWinEventListener : public TEventListener {
public:
    TWinEventListener()
    {
        for (int channel : {hubChannelHotWinChanged, hubChannelDragStarted, hubChannelDragDropped}) {
            hubSubscribe(this, channel);
        }
    }
    void onEvent(TEvent* event) override
    {
        if (event->getGroup() != TGLWinEvent::group) return;
        const auto* pair = static_cast<TGLWinEvent*>(event);
        posted.push_back(std::to_string(event->channel) + " " + TRouteObject::nameOf(pair->first) + " " +
                         TRouteObject::nameOf(pair->second));
    }
    std::vector<std::string> posted;
};

// Two docked windows side by side, A left and B right, on an 800 x 600
// canvas, and a floating window F over the middle of A.
class RoutingWorld {
public:
    RoutingWorld()
    {
        env.setCanvasSize(canvasWidth, canvasHeight);
        a = add("A", TRect(0, 0, 400, 600), wlDocked);
        b = add("B", TRect(400, 0, 400, 600), wlDocked);
    }

    TRouteWin* add(const char* name, const TRect& rect, int layer)
    {
        auto win = std::make_unique<TRouteWin>(name, log, layer);
        win->rect = rect;
        return static_cast<TRouteWin*>(env.addGLWin(std::move(win)));
    }

    // One pointer record, as the canvas keeps it from event to event; y
    // counted from the bottom.
    void send(int kind, int x, int y, bool left = false, bool right = false, bool middle = false)
    {
        state.clearOutputs();
        state.prevX = state.x;
        state.prevY = state.y;
        state.x = x;
        state.y = y;
        state.kind = kind;
        state.leftDown = left;
        state.rightDown = right;
        state.middleDown = middle;
        env.onMouse(state);
    }

    TRouteLog take()
    {
        TRouteLog taken;
        taken.swap(log);
        return taken;
    }

    static constexpr int canvasWidth = 800;
    static constexpr int canvasHeight = 600;
    TRouteLog log;  // outlives the windows
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TWinEventListener events;
    TRoutingEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TInputState state;
    TRouteWin* a = nullptr;
    TRouteWin* b = nullptr;
};

// The toolkit and the canvas may both report one return of the user, and a
// deactivation may be reported twice: each return is announced once, so the
// windows are redrawn and changed files offered once.
TEST(InputRouting, EachReturnOfTheUserIsAnnouncedOnce)
{
    RoutingWorld world;
    TActivationCounter activations;
    const struct {
        const char* name;
        std::vector<bool> notices;
        int announced;
    } cases[] = {
        {"active from the start", {true}, 0},
        {"one return", {false, true}, 1},
        {"reported twice", {false, false, true, true}, 1},
        {"two returns", {false, true, false, true}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        activations.count = 0;
        for (bool active : c.notices) world.env.setAppActive(active);
        // Announced at the next idle tick.
        EXPECT_EQ(activations.count, 0);
        world.hub.pump();
        EXPECT_EQ(activations.count, c.announced);
        EXPECT_TRUE(world.env.appActive);
    }
}

TEST(InputRouting, TheTopmostWindowUnderThePointerIsHit)
{
    RoutingWorld world;
    TRouteWin* f = world.add("F", TRect(100, 200, 200, 200), wlFloating);
    struct Case {
        const char* name;
        int x;
        int y;
        bool flipY;
        bool zoom;
        const TGLWin* hit;
    };
    const Case cases[] = {
        {"inside A", 50, 50, false, false, world.a},
        {"last column of A", 399, 50, false, false, world.a},
        {"first column of B", 400, 50, false, false, world.b},
        {"floating window over A", 150, 250, false, false, f},
        {"just above the floating window", 150, 401, false, false, world.a},
        {"right of the canvas", 800, 50, false, false, nullptr},
        {"top row of the canvas, y from the top", 50, 0, true, false, world.a},
        {"top row of the canvas", 50, 600, false, false, world.a},
        {"one below the bottom row, y from the top", 50, 600, true, false, nullptr},
        {"top row of the floating window", 150, 400, false, false, f},
        {"bottom row of the floating window", 150, 201, false, false, f},
        {"one below the floating window", 150, 200, false, false, world.a},
        {"zoomed edit area: docked windows are not hit", 50, 50, false, true, nullptr},
        {"zoomed edit area: floating windows are", 150, 250, false, true, f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.env.zoomEditArea = c.zoom;
        EXPECT_EQ(world.env.getWinAt(c.x, c.y, c.flipY), c.hit);
    }
}

TEST(InputRouting, AMaximisedEditWindowCoversTheOthers)
{
    RoutingWorld world;
    TRouteWin* first = world.add("E1", TRect(0, 0, 800, 600), wlEditWin);
    world.add("E2", TRect(400, 0, 400, 600), wlEditWin);
    TLayoutNode editArea;
    editArea.maximised = first;
    world.env.editAreaNode = &editArea;
    // E2 lies above E1 in the list but is hidden while E1 fills the area.
    EXPECT_EQ(world.env.getWinAt(500, 50, false), first);
    editArea.maximised = nullptr;
    EXPECT_NE(world.env.getWinAt(500, 50, false), first);
    world.env.editAreaNode = nullptr;
}

TEST(InputRouting, APressedButtonKeepsThePointerForItsWindow)
{
    struct Step {
        int kind;
        int x;
        bool left;
        bool right;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        TRouteLog log;
    };
    const Case cases[] = {
        {"released over another window",
         {{ptrMotion, 100, false, false},
          {ptrLeftDown, 100, true, false},
          {ptrMotion, 500, true, false},
          {ptrLeftUp, 500, false, false},
          {ptrMotion, 510, false, false}},
         {"enter A", "A move", "activate A", "A press", "leave A", "enter B", "A move", "A release", "B move"}},
        {"the right button comes and goes while the left one is held",
         {{ptrLeftDown, 100, true, false},
          {ptrRightDown, 500, true, true},
          {ptrRightUp, 500, true, false},
          {ptrMotion, 510, true, false},
          {ptrLeftUp, 510, false, false},
          {ptrMotion, 520, false, false}},
         {"enter A", "activate A", "A press", "leave A", "enter B", "A rpress", "A rrelease", "A move",
          "A release", "B move"}},
        {"the release got lost: a move without the button ends the capture",
         {{ptrLeftDown, 100, true, false}, {ptrMotion, 500, false, false}, {ptrMotion, 510, false, false}},
         {"enter A", "activate A", "A press", "leave A", "enter B", "A move", "B move"}},
        {"released over no window at all",
         {{ptrLeftDown, 100, true, false}, {ptrMotion, 900, true, false}, {ptrLeftUp, 900, false, false}},
         {"enter A", "activate A", "A press", "leave A", "A move", "A release"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutingWorld world;
        for (const Step& step : c.steps) world.send(step.kind, step.x, 50, step.left, step.right);
        EXPECT_EQ(world.take(), c.log);
        EXPECT_EQ(world.env.dragState, TEnvManager::dsIdle);
        EXPECT_EQ(world.env.inputDepth, 0);
    }
}

TEST(InputRouting, WindowsHearThePointerComeAndGoAndTheHubToo)
{
    RoutingWorld world;
    world.send(ptrMotion, 100, 50);
    world.send(ptrMotion, 500, 50);
    world.send(ptrMotion, 900, 50);
    EXPECT_EQ(world.take(), (TRouteLog{"enter A", "A move", "leave A", "enter B", "B move", "leave B"}));
    EXPECT_EQ(world.events.posted, (std::vector<std::string>{"13 nothing A", "13 A B", "13 B nothing"}));
    EXPECT_EQ(world.state.prevHotWin, world.b);
    EXPECT_EQ(world.state.hotWin, nullptr);
    // The window gets the pointer relative to its top-left corner.
    world.send(ptrMotion, 450, 50);
    EXPECT_EQ(world.b->lastX, 50);
    EXPECT_EQ(world.b->lastY, 550);
    EXPECT_EQ(world.state.winY, 50);

    // While a busy text shows, a pointer nobody gave a shape waits.
    world.env.busyText = TWideString("Searching");
    world.send(ptrMotion, 460, 50);
    EXPECT_EQ(world.state.cursorKind, ckWait);
}

TEST(InputRouting, KeysReachTheWindowUnderThePointerBeforeTheHotKeys)
{
    struct Case {
        const char* name;
        int x;
        bool windowTakesKeys;
        TRouteLog log;
    };
    const Case cases[] = {
        {"not taken by the window", 500, false, {"activate B", "B key", "hot key"}},
        {"taken by the window", 500, true, {"activate B", "B key"}},
        {"no window under the pointer", 900, false, {"hot key"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutingWorld world;
        world.env.setHotKeyHandler(TEnvManager::hkpEditManager,
                                   [&world](TInputEvent&) { world.log.push_back("hot key"); });
        world.b->takesKeys = c.windowTakesKeys;
        TInputEvent key;
        key.kind = iekKeyDown;
        key.hotKey = 0;  // A
        key.x = c.x;
        key.y = 100;  // from the top, as the canvas reports it
        world.env.onKey(key);
        EXPECT_EQ(world.take(), c.log);
        EXPECT_EQ(key.canvasY, 500);
        if (c.x < RoutingWorld::canvasWidth) {
            EXPECT_EQ(key.winX, 100);
            EXPECT_EQ(key.winY, 100);
        }
    }
}

TEST(InputRouting, ADraggedObjectIsDroppedOrItsDragEnds)
{
    enum TFinish { fRelease, fDialogOnDrop, fMoveWithoutButton, fDialog, fCancel, fTargetCloses, fSourceCloses };
    struct Case {
        const char* name;
        int releaseX;
        bool takes;
        TFinish finish;
        TRouteLog log;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"released over a window that takes it", 500, true, fRelease,
         {"B none", "dropped on B 7", "object gone"}, {"14 nothing A", "13 A B", "15 nothing B"}},
        // the window asks how to take it: the dialog's end of the drag leaves
        // the object to the window, which takes it
        {"released over a window that asks a dialog first", 500, true, fDialogOnDrop,
         {"B none", "dropped on B 7", "object gone"}, {"14 nothing A", "13 A B", "15 nothing B"}},
        {"released over a window that refuses it", 500, false, fRelease,
         {"B none", "ended over B", "object gone"}, {"14 nothing A", "13 A B"}},
        {"released over no window", 900, true, fRelease, {"ended over nothing", "object gone"},
         {"14 nothing A", "13 A nothing"}},
        {"moved on after the button went up", 500, true, fMoveWithoutButton,
         {"B move", "dropped on B 7", "object gone"}, {"14 nothing A", "13 A B", "15 nothing B"}},
        {"a dialog opens", 500, true, fDialog, {"ended over B", "object gone"}, {"14 nothing A", "13 A B"}},
        {"the session cancels it", 500, true, fCancel, {"ended over B", "object gone"}, {"14 nothing A", "13 A B"}},
        {"the window under it closes", 500, true, fTargetCloses, {"ended over nothing", "object gone"},
         {"14 nothing A", "13 A B"}},
        {"its source closes: it still drops", 500, true, fSourceCloses,
         {"B none", "dropped on B 7", "object gone"}, {"14 nothing A", "13 A B", "15 nothing B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutingWorld world;
        world.b->takesDrops = c.takes;
        world.b->dropAnswer = 7;
        world.send(ptrMotion, 100, 50);
        world.take();
        world.events.posted.clear();
        world.env.startDrag(std::make_unique<TRouteObject>(world.a, world.log));
        EXPECT_EQ(world.env.dragWin, world.a);
        world.send(ptrMotion, c.releaseX, 50, true);
        // The window under the object saw it arrive, without hearing of a drag.
        world.log.erase(std::remove_if(world.log.begin(), world.log.end(),
                                       [](const std::string& line) {
                                           return line == "B move" || line.rfind("enter", 0) == 0 ||
                                                  line.rfind("leave", 0) == 0;
                                       }),
                        world.log.end());
        switch (c.finish) {
        case fRelease:
            world.send(ptrLeftUp, c.releaseX, 50);
            break;
        case fDialogOnDrop:
            world.b->duringDrop = [&world] {
                world.env.enterModal();
                world.env.endModal();
            };
            world.send(ptrLeftUp, c.releaseX, 50);
            break;
        case fMoveWithoutButton:
            world.send(ptrMotion, c.releaseX + 10, 50);
            break;
        case fDialog:
            world.env.enterModal();
            world.env.endModal();
            break;
        case fCancel:
            world.env.cancelDrag();
            break;
        case fTargetCloses:
            world.b->close();
            break;
        case fSourceCloses:
            world.a->close();
            world.send(ptrLeftUp, c.releaseX, 50);
            break;
        }
        EXPECT_EQ(world.take(), c.log);
        EXPECT_EQ(world.events.posted, c.posted);
        EXPECT_EQ(world.env.dragObject, nullptr);
        EXPECT_EQ(world.env.dragState, TEnvManager::dsIdle);
        EXPECT_EQ(world.env.dragWin, nullptr);
    }
}

TEST(InputRouting, AnEndedDragWaitsForItsButtonBeforeRoutingAgain)
{
    RoutingWorld world;
    // The press captured the pointer for A, whose handler starts the drag.
    world.a->onMouse = [&world](TInputState& event) {
        if (event.kind == ptrMotion && event.leftDown) world.env.startDrag(std::make_unique<TRouteObject>(world.a, world.log));
    };
    world.send(ptrLeftDown, 100, 50, true);
    world.send(ptrMotion, 110, 50, true);
    ASSERT_EQ(world.env.dragState, TEnvManager::dsObjectDrag);
    world.env.cancelDrag();
    EXPECT_EQ(world.env.dragState, TEnvManager::dsWaitRelease);
    world.take();
    // Neither the move with the button held nor its release reaches a window.
    world.send(ptrMotion, 120, 50, true);
    world.send(ptrLeftUp, 120, 50);
    EXPECT_TRUE(world.take().empty());
    EXPECT_EQ(world.env.dragState, TEnvManager::dsIdle);
    world.send(ptrMotion, 130, 50);
    EXPECT_EQ(world.take(), TRouteLog{"A move"});
}

TEST(InputRouting, TheModalLockStopsRoutingAndEndsTheCapture)
{
    RoutingWorld world;
    world.send(ptrLeftDown, 100, 50, true);
    ASSERT_EQ(world.env.dragState, TEnvManager::dsCapture);
    world.take();
    world.env.paints = 0;

    world.env.enterModal();
    world.env.enterModal();
    EXPECT_EQ(world.env.dragState, TEnvManager::dsIdle);
    EXPECT_EQ(world.env.dragWin, nullptr);
    // The dialog has the pointer and the keys.
    world.send(ptrMotion, 500, 50, true);
    TInputEvent key;
    key.kind = iekKeyDown;
    world.env.onKey(key);
    EXPECT_TRUE(world.take().empty());
    world.env.endModal();
    EXPECT_EQ(world.env.paints, 0);
    world.env.endModal();
    // Only the outer dialog's end redraws.
    EXPECT_EQ(world.env.paints, 1);

    // The release after the dialog goes where the pointer is: A's capture ended.
    world.send(ptrLeftUp, 500, 50);
    EXPECT_EQ(world.take(), (TRouteLog{"leave A", "enter B", "B release"}));
}

TEST(InputRouting, ClosedWindowsTakeNoInputAndLetGoOfThePointer)
{
    RoutingWorld world;
    // A closes itself while it handles the press.
    world.a->onMouse = [&world](TInputState&) { world.a->close(); };
    world.send(ptrLeftDown, 100, 50, true);
    EXPECT_EQ(world.env.dragState, TEnvManager::dsIdle);
    EXPECT_EQ(world.env.hotWin, nullptr);
    world.take();
    // Its place is empty now: the release and the moves reach nobody, B
    // still gets its own.
    world.send(ptrLeftUp, 100, 50);
    world.send(ptrMotion, 500, 50);
    EXPECT_EQ(world.take(), (TRouteLog{"enter B", "B move"}));
}

TEST(InputRouting, EventsDuringARoutingAreDropped)
{
    RoutingWorld world;
    // A handler that runs the event loop, where the canvas routes the next event.
    world.a->onMouse = [&world](TInputState&) {
        TInputState nested;
        nested.kind = ptrLeftDown;
        nested.x = 500;
        nested.y = 50;
        world.env.onMouse(nested);
        TInputEvent key;
        world.env.onKey(key);
    };
    world.send(ptrMotion, 100, 50);
    EXPECT_EQ(world.take(), (TRouteLog{"enter A", "A move"}));
    EXPECT_EQ(world.env.inputDepth, 0);
}

TEST(InputRouting, ADividerFollowsThePointerWhereverItIsPressed)
{
    struct Case {
        const char* name;
        int pressX;  // the divider is 5 pixels wide around x 275
    };
    const Case cases[] = {
        {"over the colour bin's last column", 274},
        {"over the empty edit area", 275},
        {"over the divider's last column", 277},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutingWorld world;
        // The left column holds two docked panels, the edit area no window.
        world.env.removeGLWin(world.a);
        world.env.removeGLWin(world.b);
        for (int kind : {lwkColBin, lwkPartBin}) {
            world.env.registerWinCreator(kind, [&world, kind](bool) {
                return world.add(layoutWinNames[kind], TRect(), wlDocked);
            });
        }
        world.env.mainLayout = TWideString(defaultMainLayout);
        world.env.initLayout();
        world.env.layoutWindows(RoutingWorld::canvasWidth, RoutingWorld::canvasHeight, false);
        world.take();

        world.send(ptrLeftDown, c.pressX, 500, true);
        EXPECT_EQ(world.env.dragState, TEnvManager::dsDivider);
        EXPECT_EQ(world.state.cursorKind, ckSizeWE);
        EXPECT_EQ(world.state.hint.toUTF8(), "Resize views.");
        world.send(ptrMotion, c.pressX + 50, 500, true);
        // Released before the last move was delivered: the release has it.
        world.send(ptrLeftUp, c.pressX + 100, 500);
        EXPECT_EQ(world.env.dragState, TEnvManager::dsIdle);
        // The panels only moved: none of the events was theirs.
        for (const std::string& line : world.take()) {
            EXPECT_EQ(line.find(" press"), std::string::npos) << line;
            EXPECT_EQ(line.find(" release"), std::string::npos) << line;
        }
        const std::string written = writeLayout(*world.env.mainLayoutRoot, true, world.env.editAreaNode).toUTF8();
        EXPECT_EQ(written, "[ver " + std::to_string(c.pressX + 100) + " [hor 250 [colBin] [partBin]] [editArea]]");
    }
}

// A floating panel that starts moving when its title bar is pressed.
class TRoutePanel : public TGLDockWin {
public:
    TRoutePanel() : TGLDockWin(false) {}
    void render() override {}
    void mouseInput(TInputState& event, int x, int y) override
    {
        if (event.kind == ptrLeftDown && y < dockWinTitleHeight && envMan->startPanelDrag(this, x, y)) {
            event.handled = true;
        }
    }
};

TEST(InputRouting, APanelFollowsThePointerUntilTheButtonIsReleased)
{
    RoutingWorld world;
    auto owned = std::make_unique<TRoutePanel>();
    owned->rect = TRect(100, 100, 200, 200);
    TGLWin* panel = world.env.addGLWin(std::move(owned));
    // Grabbed 10 pixels right of its left edge, 5 below its top edge.
    world.send(ptrLeftDown, 110, 295, true);
    ASSERT_EQ(world.env.dragState, TEnvManager::dsWinMove);
    world.send(ptrMotion, 210, 195, true);
    EXPECT_EQ(panel->rect, TRect(200, 0, 200, 200));
    // Released before the last move was delivered: the release has it.
    world.send(ptrLeftUp, 260, 195);
    EXPECT_EQ(panel->rect, TRect(250, 0, 200, 200));
    EXPECT_EQ(world.env.dragState, TEnvManager::dsIdle);
    world.send(ptrMotion, 400, 400);
    EXPECT_EQ(panel->rect, TRect(250, 0, 200, 200));
}

}  // namespace

namespace {

// A plain panel: its border and title bar are all it handles.
class TBorderPanel : public TGLDockWin {
public:
    explicit TBorderPanel(bool docked) : TGLDockWin(docked) {}
    void render() override {}
};

TEST(InputRouting, APanelIsResizedByItsBorderAndMovedWithCtrl)
{
    struct Case {
        const char* name;
        bool docked;
        bool ctrl;
        int pressX;  // the panel spans x 100 to 300 and y 100 to 300
        int pressY;
        int cursor;
        int dragX;
        int dragY;
        TRect result;
    };
    const Case cases[] = {
        {"left edge", false, false, 102, 200, ckSizeWE, 52, 200, TRect(52, 100, 248, 200)},
        {"right edge", false, false, 298, 200, ckSizeWE, 350, 180, TRect(100, 100, 250, 200)},
        {"bottom edge", false, false, 200, 103, ckSizeNS, 200, 60, TRect(100, 60, 200, 240)},
        {"top-right corner", false, false, 298, 298, ckSizeNESW, 348, 348, TRect(100, 100, 248, 248)},
        {"bottom-left corner", false, false, 103, 103, ckSizeNESW, 80, 90, TRect(80, 90, 220, 210)},
        {"top-left corner", false, false, 103, 298, ckSizeNWSE, 90, 320, TRect(90, 100, 210, 220)},
        {"bottom-right corner", false, false, 297, 104, ckSizeNWSE, 320, 80, TRect(100, 80, 220, 220)},
        {"inside, away from the border", false, false, 200, 200, ckDefault, 250, 250, TRect(100, 100, 200, 200)},
        {"a docked panel's border is no grip", true, false, 102, 200, ckDefault, 52, 200, TRect(100, 100, 200, 200)},
        {"CTRL moves a floating panel by where it was grabbed", false, true, 200, 200, ckDefault, 250, 260,
         TRect(150, 160, 200, 200)},
        // Out of the layout it hangs from the pointer by its top-left corner,
        // at its floating size.
        {"CTRL moves a docked panel out of the layout", true, true, 200, 200, ckDefault, 250, 260,
         TRect(250, 60, 400, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutingWorld world;
        auto owned = std::make_unique<TBorderPanel>(c.docked);
        owned->rect = TRect(100, 100, 200, 200);
        TGLWin* panel = world.env.addGLWin(std::move(owned));
        world.send(ptrMotion, c.pressX, c.pressY);
        EXPECT_EQ(world.state.cursorKind, c.cursor);
        EXPECT_EQ(world.state.hint.toUTF8(), c.cursor == ckDefault ? "" : "Resize window.");
        world.state.ctrlDown = c.ctrl;
        world.send(ptrLeftDown, c.pressX, c.pressY, true);
        world.send(ptrMotion, c.dragX, c.dragY, true);
        world.send(ptrLeftUp, c.dragX, c.dragY);
        EXPECT_EQ(panel->rect, c.result);
        EXPECT_EQ(world.env.dragState, TEnvManager::dsIdle);
        world.state.ctrlDown = false;
    }
}

}  // namespace
