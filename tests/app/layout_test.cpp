// The docking layout: its text read and written back, the rects it gives the
// windows, dividers dragged into the saved layout, and envMan's settings and
// floating windows in main.cfg.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/gl/gl_win.h"
#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/layout_node.h"
#include "app/shell/layout_text.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TScopedGlobal;

// A panel of one layout kind, with the size rules a test gives it.
class TKindWin : public TGLWin {
public:
    TKindWin(int kind, bool docked) : kind(kind), docked(docked) {}

    void releaseGL() override {}
    void render() override {}
    void cfgIO(TIniKeyList& keys, bool load) override { keys.intIO(load, TWideString("zoom"), zoom, 1); }
    bool isPersistent() const override { return true; }
    int getLayer() const override { return docked ? wlDocked : wlFloating; }
    int getWinKind() const override { return kind; }
    int getMinWidth() const override { return minWidth; }
    int getMinHeight() const override { return minHeight; }

    int kind;
    bool docked;
    int zoom = 1;
    int minWidth = 0;
    int minHeight = 0;
};

std::string text(const TWideString& s) { return s.toUTF8(); }

// Reads as the main layout is read, without making windows.
std::string mainRoundTrip(const char* layout)
{
    TLayoutNode root;
    TLayoutNode* editNode = nullptr;
    parseLayout(root, TWideString(layout), false, true, &editNode, true);
    return text(writeLayout(root, true, editNode));
}

std::string editRoundTrip(const char* layout)
{
    TLayoutNode root;
    parseLayout(root, TWideString(layout), true, false, nullptr, false);
    return text(writeLayout(root, false, nullptr));
}

TEST(LayoutText, WrittenTextsReadBackUnchanged)
{
    const char* const mainTexts[] = {
        "[ver 275 [hor 250 [colBin] [partBin]] [editArea]]",
        "[ver -200 [partBin] [editArea]]",
        "[hor -30 [ver 120 [srcWin 2] [editArea]] [someFutureWin 7]]",
        "[ver 10 [quad] [editArea]]",
    };
    for (const char* layout : mainTexts) EXPECT_EQ(mainRoundTrip(layout), layout) << layout;
    const char* const editTexts[] = {"[win]", "[ver 300 [win] [win]]",
                                     "[quad 100 -120 [win] [hor 5 [win] [win]] [win] [win]]"};
    for (const char* layout : editTexts) EXPECT_EQ(editRoundTrip(layout), layout) << layout;
}

TEST(LayoutText, MalformedTextsFallBackToEmptyLeavesAndZeroSizes)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", "[win]"},
        {"ver 10", "[win]"},
        {"[ver]", "[ver 0 [win] [win]]"},
        {"[ver x [win] [win]]", "[ver 0 [win] [win]]"},
        {"[hor 10 [win]", "[hor 10 [win] [win]]"},
        {"[VER 5 [WIN] [Win]]", "[ver 5 [win] [win]]"},
        {"  [ hor   -7   [win][win] ]  ", "[hor -7 [win] [win]]"},
        {"[quad 1 2 [ver 3]]", "[quad 1 2 [ver 3 [win] [win]] [win] [win] [win]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(editRoundTrip(c.in), c.out) << c.in;
}

TEST(LayoutText, QuadIsALeafOutsideTheEditArea)
{
    TLayoutNode root;
    parseLayout(root, TWideString("[quad 100 100 [win] [win] [win] [win]]"), false, true, nullptr, false);
    EXPECT_TRUE(root.isLeaf());
    EXPECT_EQ(text(root.leafName), "quad");
    parseLayout(root, TWideString("[quad 100 100 [win] [win] [win] [win]]"), true, false, nullptr, false);
    EXPECT_EQ(root.kind, lkQuad);
    EXPECT_EQ(root.children.size(), 4U);
}

TEST(LayoutText, ALayoutWithoutEditAreaGainsOne)
{
    EXPECT_EQ(mainRoundTrip("[hor 250 [colBin] [partBin]]"), "[ver 0 [hor 250 [colBin] [partBin]] [editArea]]");
    // Only the first edit area is the edit area; another keeps its name.
    EXPECT_EQ(mainRoundTrip("[ver 5 [editArea] [EDITAREA]]"), "[ver 5 [editArea] [EDITAREA]]");

    TLayoutNode root;
    TLayoutNode* editNode = nullptr;
    parseLayout(root, TWideString("[partBin]"), false, true, &editNode, true);
    EXPECT_EQ(editNode, &root);
    parseLayout(root, TWideString("[ver 5 [partBin] [colBin]]"), false, true, &(editNode = nullptr), true);
    ASSERT_EQ(root.children.size(), 2U);
    EXPECT_EQ(editNode, root.children[1].get());
    EXPECT_EQ(editNode->parent, &root);
    EXPECT_EQ(root.children[0]->children[0]->parent, root.children[0].get());
}

// An environment manager whose part and colour bins make test panels.
class LayoutEnv : public ::testing::Test {
protected:
    LayoutEnv()
    {
        for (int kind : {lwkPartBin, lwkColBin, lwkSrcWin}) {
            env.registerWinCreator(kind, [this, kind](bool docked) { return makeWin(kind, docked); });
        }
    }

    TGLWin* makeWin(int kind, bool docked)
    {
        auto win = std::make_unique<TKindWin>(kind, docked);
        win->minWidth = minWidth;
        win->minHeight = minHeight;
        made.push_back(win.get());
        return env.addGLWin(std::move(win));
    }

    void start(const char* mainLayout, int width = 800, int height = 600)
    {
        env.mainLayout = TWideString(mainLayout);
        env.initLayout();
        env.layoutWindows(width, height, false);
    }

    TKindWin* winOfKind(int kind) const
    {
        for (TKindWin* win : made) {
            if (win->kind == kind) return win;
        }
        return nullptr;
    }

    std::string savedMainLayout()
    {
        TIniFile ini;
        env.settingsIO(ini, false);
        return text(ini.getKeyGroup(TWideString("envMan"))->keys.getValue(TWideString("mainLayout"), TWideString()));
    }

    TEnvManager env;
    TScopedGlobal<TEnvManager> scoped{envMan, &env};
    std::vector<TKindWin*> made;
    int minWidth = 0;
    int minHeight = 0;
};

TEST_F(LayoutEnv, DefaultLayoutGivesTheLeftColumnAndTheEditArea)
{
    start(defaultMainLayout);
    ASSERT_NE(winOfKind(lwkColBin), nullptr);
    ASSERT_NE(winOfKind(lwkPartBin), nullptr);
    // Window rects count y from the bottom of the 600-pixel canvas.
    EXPECT_EQ(winOfKind(lwkColBin)->rect, TRect(0, 350, 275, 250));
    EXPECT_EQ(winOfKind(lwkPartBin)->rect, TRect(0, 0, 275, 350));
    EXPECT_EQ(env.editAreaRect, TRect(275, 0, 525, 600));
    ASSERT_EQ(env.mainLayoutRoot->dividers.size(), 1U);
    EXPECT_EQ(env.mainLayoutRoot->dividers[0], TRect(273, 0, 5, 600));
}

// "Zoom edit area" gives the edit area the whole canvas, and again gives the
// panels their places back.
TEST_F(LayoutEnv, ZoomingTheEditAreaGivesItTheCanvasAndBack)
{
    start(defaultMainLayout);
    TAction* zoom = env.findAction(TWideString("env_flipZoomEditArea"));
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(zoom->execute(1));
    EXPECT_EQ(env.editAreaRect, TRect(0, 0, 800, 600));
    ASSERT_TRUE(zoom->execute(1));
    EXPECT_EQ(env.editAreaRect, TRect(275, 0, 525, 600));
    EXPECT_EQ(winOfKind(lwkPartBin)->rect, TRect(0, 0, 275, 350));
}

// At start-up the menu bar is shown before the canvas has its size: laying
// out into an area with no room must not clamp the saved split sizes, which
// the later real layout would keep and the shutdown would save.
TEST_F(LayoutEnv, SplitSizesSurviveALayoutBeforeTheCanvasHasRoom)
{
    struct Case {
        const char* name;
        bool menuBar;
        int earlyWidth;
        int earlyHeight;
    };
    const Case cases[] = {
        {"menu bar, no canvas size yet", true, 0, 0},
        {"menu bar, canvas lower than the bar", true, 800, 20},
        {"no menu bar, no canvas size yet", false, 0, 0},
    };
    const char* const userLayout = "[ver -320 [hor 180 [colBin] [partBin]] [editArea]]";
    minWidth = 60;
    minHeight = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEnvManager local;
        TScopedGlobal<TEnvManager> scopedLocal{envMan, &local};
        std::vector<TKindWin*> localWins;
        for (int kind : {lwkPartBin, lwkColBin}) {
            local.registerWinCreator(kind, [&, kind](bool docked) {
                auto win = std::make_unique<TKindWin>(kind, docked);
                win->minWidth = minWidth;
                win->minHeight = minHeight;
                localWins.push_back(win.get());
                return local.addGLWin(std::move(win));
            });
        }
        local.mainLayout = TWideString(userLayout);
        local.initLayout();
        local.menuBarShown = c.menuBar;
        local.layoutWindows(c.earlyWidth, c.earlyHeight, false);
        local.layoutWindows(1000, 600, false);
        // Made in the order of the text: the colour bin, then the part bin.
        ASSERT_EQ(localWins.size(), 2U);
        const int top = c.menuBar ? TEnvManager::menuBarHeight : 0;
        // Bottom-origin window rects: the colour bin's 180 rows start below
        // the bar, the edit area keeps its 320 columns at the right.
        EXPECT_EQ(localWins[0]->rect, TRect(0, 600 - top - 180, 680, 180));
        EXPECT_EQ(localWins[1]->rect, TRect(0, 0, 680, 600 - top - 180));
        EXPECT_EQ(local.editAreaRect, TRect(680, 0, 320, 600 - top));
        TIniFile ini;
        local.settingsIO(ini, false);
        EXPECT_EQ(text(ini.getKeyGroup(TWideString("envMan"))->keys.getValue(TWideString("mainLayout"),
                                                                              TWideString())),
                  "[ver -320 [hor 180 [colBin 0] [partBin 1]] [editArea]]");
    }
}

TEST_F(LayoutEnv, ColumnsKeepTheirMinimumWidths)
{
    minWidth = 150;
    start(defaultMainLayout, 100, 600);
    // Narrower than both minimums: the fixed column takes its own minimum.
    EXPECT_EQ(winOfKind(lwkPartBin)->rect.width, 154);
    env.layoutWindows(800, 600, false);
    env.mainLayoutRoot->sizeA = 10;
    env.layoutWindows(800, 600, false);
    EXPECT_EQ(env.mainLayoutRoot->sizeA, 154);
}

TEST_F(LayoutEnv, SecondColumnFixedFromTheRight)
{
    start("[ver -200 [partBin] [editArea]]");
    EXPECT_EQ(env.editAreaRect, TRect(600, 0, 200, 600));
    EXPECT_EQ(winOfKind(lwkPartBin)->rect, TRect(0, 0, 600, 600));
    env.layoutWindows(1000, 600, false);
    EXPECT_EQ(env.editAreaRect, TRect(800, 0, 200, 600));
    // Saving numbers the persistent windows first.
    EXPECT_EQ(savedMainLayout(), "[ver -200 [partBin 0] [editArea]]");
}

TEST_F(LayoutEnv, DraggedDividerIsSaved)
{
    start(defaultMainLayout);
    EXPECT_FALSE(env.hitDivider(env.mainLayoutRoot.get(), 100, 300, true));
    ASSERT_TRUE(env.hitDivider(env.mainLayoutRoot.get(), 275, 300, true));
    env.moveDivider(375, 300);
    EXPECT_EQ(winOfKind(lwkPartBin)->rect.width, 375);
    EXPECT_EQ(env.editAreaRect, TRect(375, 0, 425, 600));
    EXPECT_EQ(savedMainLayout().rfind("[ver 375 ", 0), 0U) << savedMainLayout();

    // The horizontal divider of the left column, y counted from the top.
    ASSERT_TRUE(env.hitDivider(env.mainLayoutRoot.get(), 100, 251, true));
    env.moveDivider(100, 100);
    EXPECT_EQ(winOfKind(lwkColBin)->rect, TRect(0, 500, 375, 100));
    env.endDividerDrag();
    env.moveDivider(100, 400);
    EXPECT_EQ(savedMainLayout(), "[ver 375 [hor 100 [colBin 0] [partBin 1]] [editArea]]");
}

TEST_F(LayoutEnv, RescalingKeepsProportions)
{
    start(defaultMainLayout);
    env.layoutWindows(1600, 1200, true);
    EXPECT_EQ(env.mainLayoutRoot->sizeA, 550);
    EXPECT_EQ(env.mainLayoutRoot->children[0]->sizeB, 500);
}

TEST_F(LayoutEnv, UnknownWindowsKeepTheirPlaceAndName)
{
    start("[ver 200 [hor 100 [partBin] [holoDeck 4]] [editArea]]");
    // Only the part bin is a real window; the placeholder is the layout's own.
    EXPECT_EQ(made.size(), 1U);
    EXPECT_EQ(env.winList.size(), 1U);
    TLayoutNode* placeholderLeaf = env.mainLayoutRoot->children[0]->children[1].get();
    ASSERT_NE(placeholderLeaf->window, nullptr);
    EXPECT_EQ(placeholderLeaf->window, placeholderLeaf->ownedWindow.get());
    EXPECT_EQ(savedMainLayout(), "[ver 200 [hor 100 [partBin 0] [holoDeck 4]] [editArea]]");
}

TEST_F(LayoutEnv, ClosedWindowGivesItsPlaceToItsNeighbour)
{
    start(defaultMainLayout);
    TGLWin* partBin = winOfKind(lwkPartBin);
    env.removeGLWin(partBin);
    EXPECT_EQ(env.mainLayoutRoot->findLeaf(partBin), nullptr);
    env.layoutWindows(640, 480, false);
    EXPECT_EQ(winOfKind(lwkColBin)->rect, TRect(0, 0, 275, 480));
    EXPECT_EQ(savedMainLayout(), "[ver 275 [colBin 0] [editArea]]");
    // The edit area node moves into the split it leaves.
    env.removeGLWin(winOfKind(lwkColBin));
    EXPECT_EQ(env.editAreaNode, env.mainLayoutRoot.get());
    EXPECT_EQ(savedMainLayout(), "[editArea]");
}

TEST_F(LayoutEnv, DockedPanelTakesHalfTheNodeUpToItsLimit)
{
    struct Case {
        int nodeWidth;
        int side;
        const char* layout;
    };
    const Case cases[] = {
        {150, TEnvManager::dsLeft, "[ver 75 [partBin 1] [ver -71 [colBin 0] [editArea]]]"},
        {600, TEnvManager::dsLeft, "[ver 100 [partBin 1] [ver -300 [colBin 0] [editArea]]]"},
        {600, TEnvManager::dsBottom, "[hor -100 [ver -300 [colBin 0] [editArea]] [partBin 1]]"},
    };
    // The inner column keeps room for the colour bin's frame: 75 - 4.
    for (const Case& c : cases) {
        TEnvManager local;
        TScopedGlobal<TEnvManager> scopedLocal{envMan, &local};
        local.registerWinCreator(lwkColBin, [&](bool docked) {
            return local.addGLWin(std::make_unique<TKindWin>(lwkColBin, docked));
        });
        local.mainLayout = TWideString(c.nodeWidth == 150 ? "[ver -75 [colBin] [editArea]]"
                                                          : "[ver -300 [colBin] [editArea]]");
        local.initLayout();
        local.layoutWindows(c.nodeWidth, 400, false);
        TGLWin* panel = local.addGLWin(std::make_unique<TKindWin>(lwkPartBin, true));
        local.dockAt(local.mainLayoutRoot.get(), c.side, panel);
        local.layoutWindows(c.nodeWidth, 400, false);
        TIniFile ini;
        local.settingsIO(ini, false);
        EXPECT_EQ(text(ini.getKeyGroup(TWideString("envMan"))->keys.getValue(TWideString("mainLayout"),
                                                                               TWideString())),
                  c.layout)
            << c.nodeWidth << " " << c.side;
    }
}

TEST_F(LayoutEnv, DockTargetIsTheNodeWithTheNearestEdge)
{
    start(defaultMainLayout);
    int side = -1;
    // Near the left edge of the colour bin (275 x 250 at the top left).
    EXPECT_EQ(env.findDockTarget(env.mainLayoutRoot.get(), 5, 125, nullptr, side),
              env.mainLayoutRoot->children[0]->children[0].get());
    EXPECT_EQ(side, TEnvManager::dsLeft);
    // The edit area is one target; its bottom edge is nearest here.
    EXPECT_EQ(env.findDockTarget(env.mainLayoutRoot.get(), 540, 590, nullptr, side), env.editAreaNode);
    EXPECT_EQ(side, TEnvManager::dsBottom);
    EXPECT_EQ(env.findDockTarget(env.mainLayoutRoot.get(), 900, 100, nullptr, side), nullptr);
}

TEST_F(LayoutEnv, PanelsMoveBetweenDockedPlaces)
{
    start(defaultMainLayout);
    TGLWin* partBin = winOfKind(lwkPartBin);
    // From below the colour bin to the right edge of the edit area.
    env.removeWin(env.mainLayoutRoot->children[0].get(), partBin);
    env.dockAt(env.editAreaNode, TEnvManager::dsRight, partBin);
    env.layoutWindows(800, 600, false);
    EXPECT_EQ(partBin->rect, TRect(700, 0, 100, 600));
    EXPECT_EQ(env.editAreaRect, TRect(275, 0, 425, 600));
    EXPECT_EQ(savedMainLayout(), "[ver 275 [colBin 0] [ver -100 [editArea] [partBin 1]]]");
}

TEST_F(LayoutEnv, EditLayoutLeavesGetEditWindows)
{
    int editWins = 0;
    env.editWinCreator = [&]() {
        ++editWins;
        return env.addGLWin(std::make_unique<TKindWin>(lwkNone, true));
    };
    env.editLayout = TWideString("[quad 100 100 [win] [win] [win] [win]]");
    start(defaultMainLayout);
    EXPECT_EQ(editWins, 4);
    // The quarters of the 525 x 600 edit area.
    EXPECT_EQ(env.editAreaNode->children[3]->window->rect, TRect(375, 0, 425, 500));
    TIniFile ini;
    env.settingsIO(ini, false);
    EXPECT_EQ(text(ini.getKeyGroup(TWideString("envMan"))->keys.getValue(TWideString("editLayout"), TWideString())),
              "[quad 100 100 [win] [win] [win] [win]]");
}

TEST_F(LayoutEnv, EditWindowsSplitJoinAndMaximise)
{
    int editWins = 0;
    env.editWinCreator = [&]() {
        ++editWins;
        return env.addGLWin(std::make_unique<TKindWin>(lwkNone, true));
    };
    start(defaultMainLayout);
    ASSERT_EQ(editWins, 1);
    TGLWin* first = env.editAreaNode->window;
    EXPECT_FALSE(env.splitEditWin(lkVer));  // no active edit window
    EXPECT_FALSE(env.toggleMaximiseEditWin(true));
    env.setActiveWin(first);
    ASSERT_TRUE(env.splitEditWin(lkVer));
    EXPECT_EQ(editWins, 2);
    EXPECT_EQ(first->rect, TRect(275, 0, 262, 600));
    ASSERT_TRUE(env.splitEditWin(lkHor));
    EXPECT_EQ(editWins, 3);

    ASSERT_TRUE(env.toggleMaximiseEditWin(true));
    EXPECT_EQ(first->rect, TRect(275, 0, 525, 600));
    // Nothing splits or joins while one window fills the area, and no
    // divider of the area can be grabbed.
    EXPECT_FALSE(env.splitEditWin(lkVer));
    EXPECT_FALSE(env.joinEditWins(true));
    EXPECT_FALSE(env.hitDivider(env.editAreaNode, 537, 300, true));
    ASSERT_TRUE(env.toggleMaximiseEditWin(true));
    EXPECT_EQ(first->rect, TRect(275, 300, 262, 300));

    // Joining the inner split leaves two windows, joining all leaves one.
    ASSERT_TRUE(env.joinEditWins(false));
    EXPECT_EQ(env.winList.size(), 4U);
    ASSERT_TRUE(env.joinEditWins(true));
    EXPECT_EQ(env.winList.size(), 3U);
    EXPECT_EQ(env.editAreaNode->window, first);
    EXPECT_EQ(first->rect, TRect(275, 0, 525, 600));
    EXPECT_FALSE(env.joinEditWins(true));
    // The last edit window closing leaves the edit area in its place.
    env.removeGLWin(first);
    EXPECT_EQ(env.editAreaNode->window, nullptr);
    EXPECT_EQ(savedMainLayout(), "[ver 275 [hor 250 [colBin 0] [partBin 1]] [editArea]]");
}

TEST_F(LayoutEnv, SettingsReadBackWithTheirRules)
{
    TIniFile ini;
    TIniKeyList& keys = ini.getKeyGroup(TWideString("envMan"))->keys;
    keys.setValue(TWideString("lockDocking"), TWideString("true"));
    keys.setValue(TWideString("fireHotKeyOnUp"), TWideString("true"));
    ini.getKeyGroup(TWideString("source"))->keys.setValue(TWideString("defHorWidth"), TWideString("-5"));
    env.settingsIO(ini, true);
    EXPECT_TRUE(env.dockingLocked);
    EXPECT_TRUE(env.fireHotKeyOnUp);
    EXPECT_EQ(env.defHorWidth, 0);
    // Keys the file lacks keep their defaults.
    EXPECT_EQ(text(env.mainLayout), defaultMainLayout);
    EXPECT_TRUE(env.useFileMon);
}

TEST_F(LayoutEnv, FloatingWindowsReturnAfterARestart)
{
    TIniFile ini;
    {
        TKindWin* first = static_cast<TKindWin*>(makeWin(lwkPartBin, false));
        TKindWin* second = static_cast<TKindWin*>(makeWin(lwkPartBin, false));
        // Docked panels lie below the floating ones: numbered first, but no line.
        makeWin(lwkColBin, true);
        first->zoom = 3;
        second->zoom = 5;
        env.unDockedWindowsIO(ini, false);
        auto* group = static_cast<TIniLineGroup*>(ini.findGroup(TWideString("unDockedWindows"), TIniGroup::lineGroup));
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->lines.count(), 2);
        EXPECT_EQ(text(group->lines[0]), "partBin 1");
        EXPECT_EQ(text(group->lines[1]), "partBin 2");
        // A name the program cannot make gives no window.
        group->lines.add(TWideString("holoDeck 9"));
    }
    TEnvManager restarted;
    TScopedGlobal<TEnvManager> scopedRestart{envMan, &restarted};
    std::vector<TKindWin*> remade;
    restarted.registerWinCreator(lwkPartBin, [&](bool docked) {
        auto win = std::make_unique<TKindWin>(lwkPartBin, docked);
        remade.push_back(win.get());
        return restarted.addGLWin(std::move(win));
    });
    restarted.unDockedWindowsIO(ini, true);
    ASSERT_EQ(remade.size(), 2U);
    EXPECT_FALSE(remade[0]->docked);
    EXPECT_EQ(remade[0]->persistentIndex, 1);
    EXPECT_EQ(remade[1]->persistentIndex, 2);
    EXPECT_EQ(remade[0]->zoom, 3);
    EXPECT_EQ(remade[1]->zoom, 5);
    EXPECT_EQ(restarted.winList.size(), 2U);
}

}  // namespace
