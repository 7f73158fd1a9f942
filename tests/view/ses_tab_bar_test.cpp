// The session tab bar: its cells per interaction mode, their colours and
// roles, expanding and collapsing, hints and the commands its cells run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/input_state.h"
#include "app/theme/gui_colors.h"
#include "menu/menu_manager.h"
#include "view/ses_panel_fixture.h"
#include "view/ses_panel_state.h"
#include "view/ses_tab_bar.h"

namespace {

// The texts of the cells after "Close".
std::vector<std::string> contentTexts(const TSesTabBar& bar)
{
    std::vector<std::string> out;
    // The session name, the four mode tabs and Close come first, so the mode's own cells start
    // right after strClose. A collapsed bar has just the name cell, the loop does not run, and the
    // result is empty.
    for (size_t i = strClose + 1; i < bar.cells.size(); i++) out.push_back(bar.cells[i].text.text.toUTF8());
    return out;
}

std::vector<std::string> allTexts(const TSesTabBar& bar)
{
    std::vector<std::string> out;
    for (const TSesTabCell& cell : bar.cells) out.push_back(cell.text.text.toUTF8());
    return out;
}

class SesTabBarTest : public vornik::test::SesPanelFixture {
protected:
    void SetUp() override
    {
        SesPanelFixture::SetUp();
        animation.name = TWideString("Walk");
        animation.fps = 25;
        // 65 seconds is chosen to show minutes and padded seconds: the length cell is expected to
        // read "1m05s".
        animation.lengthSecs = 65;
        makeCurrent(session);
    }
    void expand(TSesTabBar& bar)
    {
        // The first layout gives the bar the box that the pointer is aimed at, one pixel inside
        // its corner. The move expands the bar, and the second layout builds the expanded cells
        // with their rectangles, which at() needs.
        bar.layout();
        TInputState move;
        move.kind = ptrMotion;
        bar.onMouse(move, bar.localRect.x + 1, bar.localRect.y + 1);
        bar.layout();
    }
    // A pointer event at the middle of a cell.
    TInputState at(const TSesTabBar& bar, int cell, int kind)
    {
        TInputState event;
        event.kind = kind;
        // The cell index is not checked, and its rectangle is only useful after a layout. A cell
        // at x 100 with a width of 40 is hit at x 120.
        const TRect& r = bar.cells[static_cast<size_t>(cell)].rect;
        event.x = r.x + r.width / 2;
        event.y = r.y + r.height / 2;
        return event;
    }
    TRect area{0, 0, areaWidth, areaHeight};
    TAnimation animation{false};
};

TEST_F(SesTabBarTest, CellsPerInteractionMode)
{
    struct Case {
        const char* what;
        int mode;
        bool interactive;
        std::vector<std::string> content;
    };
    const Case cases[] = {
        {"view: only the document options", spmView, false, {"DOC", "BXCHG"}},
        {"normal editing: grouping layer and all editing toggles", spmEditNorm, false,
         {"Grouping layer: \"Layer 1\"", "PIN", "RECT", "GRID", "INFO", "DOC", "BXCHG"}},
        {"nested editing: insertion target first, and DYNHP", spmEditNest, false,
         {"Insert into: \"Main (model.mpd?main.ldr {M})\"", "Grouping layer: \"Layer 1\"", "PIN", "RECT", "GRID", "INFO",
          "DOC", "BXCHG", "DYNHP"}},
        {"animation: name, length, speed and the animation toggles", spmAni, false,
         {"Current: \"Walk\"", "1m05s", "25fps", "CMPS", "CPAN", "CAMS"}},
        {"an interactive animation has no length", spmAni, true,
         {"Current: \"Walk\"", "25fps", "CMPS", "CPAN", "CAMS"}},
    };
    // Only the name is set here. The "25fps" expected for this animation therefore rests on the
    // speed a new TAnimation starts with.
    TAnimation interactive(true);
    interactive.name = TWideString("Walk");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animations.current = c.interactive ? &interactive : &animation;
        // Mode, insertion target and current animation are all in place before the bar is built
        // and the change posted, since the bar chooses its cells from them.
        session->interactionMode = c.mode;
        session->insertSubFile = c.mode == spmEditNest ? model : nullptr;
        TSesTabBar bar(area);
        post(hubChannelCurSessionChanged);
        ASSERT_TRUE(bar.visible);
        expand(bar);
        ASSERT_TRUE(bar.expanded);
        ASSERT_GE(bar.cells.size(), 6u);
        const std::vector<std::string> texts = allTexts(bar);
        // The range from 1 up to but not including 6 holds the fixed cells after the session name.
        // The check for at least six cells has to come first, or these iterators could run past
        // the end.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 6),
                  (std::vector<std::string>{"View", "Normal", "Nested", "Animation", "Close"}));
        EXPECT_EQ(contentTexts(bar), c.content);
        for (size_t cell = strClose + 1; cell < bar.cells.size(); cell++)
            EXPECT_NE(bar.cellRole(static_cast<int>(cell)), strNone) << "every content cell plays a role";
    }
}

TEST_F(SesTabBarTest, CollapsedBarNamesTheSessionAndALoadingOneStaysCollapsed)
{
    // Wide enough for the whole name in the test's broad glyphs.
    const TRect roomy{0, 0, 2 * areaWidth, areaHeight};
    TSesTabBar bar(roomy);
    post(hubChannelCurSessionChanged);
    bar.layout();
    EXPECT_EQ(allTexts(bar), (std::vector<std::string>{model->getListLabel(true, true).toUTF8()}));
    EXPECT_EQ(bar.localRect.x + bar.localRect.width, roomy.width - 10) << "placed top right";
    EXPECT_EQ(bar.localRect.y, 10);

    model->state = sfLoading;
    TInputState move;
    move.kind = ptrMotion;
    bar.onMouse(move, bar.localRect.x + 1, bar.localRect.y + 1);
    EXPECT_FALSE(bar.expanded) << "a loading session's bar does not expand";
    model->state = sfReady;
    bar.onMouse(move, bar.localRect.x + 1, bar.localRect.y + 1);
    EXPECT_TRUE(bar.expanded);
    EXPECT_TRUE(move.handled);
    bar.onPointerLeft();
    // Leaving the bar collapses it at once, but its cells stay those of the expanded bar until the
    // next layout, which needsLayout asks for.
    EXPECT_FALSE(bar.expanded);
    EXPECT_TRUE(bar.needsLayout);
}

TEST_F(SesTabBarTest, ANameTooLongForTheAreaIsShortenedInItsMiddleAndLeavesTheTopLeftFree)
{
    const std::string whole = model->getListLabel(true, true).toUTF8();
    for (const int width : {areaWidth / 2, areaWidth / 3}) {
        SCOPED_TRACE(width);
        const TRect narrow{0, 0, width, areaHeight};
        TSesTabBar bar(narrow);
        post(hubChannelCurSessionChanged);
        bar.layout();
        ASSERT_FALSE(bar.cells.empty());
        const std::string shown = bar.cells[0].text.text.toUTF8();
        const size_t dots = shown.find("...");
        ASSERT_NE(dots, std::string::npos) << shown;
        EXPECT_EQ(whole.compare(0, dots, shown, 0, dots), 0) << "keeps its start: " << shown;
        // The end starts three characters after the dots were found: in "abc...yz" dots is 3 and
        // the end is "yz". Start and end are each compared with the whole name, so a cut in the
        // middle is the only change allowed.
        const std::string end = shown.substr(dots + 3);
        EXPECT_TRUE(whole.ends_with(end)) << "keeps its end: " << shown;
        EXPECT_FALSE(end.empty()) << shown;
        // The step label's corner, the left third of the area, stays free.
        EXPECT_GE(bar.localRect.x, width / 3);
        EXPECT_EQ(bar.localRect.x + bar.localRect.width, width - 10) << "still placed top right";
    }
}

// Fitting the name measures its characters once: a name of millions of
// characters no longer holds the program on its first frame.
TEST_F(SesTabBarTest, ANameOfMillionsOfCharactersIsShortenedAtOnce)
{
    constexpr size_t hugeLength = 2000000;
    const std::string description(hugeLength, 'x');
    TLDFile* file = loadText("huge.ldr", {"0 " + description + "y", "0 Name: huge.ldr",
                                          "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat"});
    TLDSubFile* huge = file->subFiles[0];
    huge->state = sfReady;
    makeCurrent(edits.newSession(huge, false));
    const std::string whole = huge->getListLabel(true, true).toUTF8();
    ASSERT_GT(whole.size(), hugeLength);
    TSesTabBar bar(area);
    post(hubChannelCurSessionChanged);
    bar.layout();
    ASSERT_FALSE(bar.cells.empty());
    const std::string shown = bar.cells[0].text.text.toUTF8();
    const size_t dots = shown.find("...");
    // A failure prints just the first 100 characters, as an unshortened name would put two million
    // into the test's output.
    ASSERT_NE(dots, std::string::npos) << shown.substr(0, 100);
    EXPECT_LT(shown.size(), size_t(areaWidth)) << "no wider than the area in characters of any width";
    EXPECT_EQ(whole.compare(0, dots, shown, 0, dots), 0) << shown;
    EXPECT_TRUE(whole.ends_with(shown.substr(dots + 3))) << shown;
    EXPECT_LE(bar.cells[0].rect.width, areaWidth);
}

TEST_F(SesTabBarTest, ColoursOfTabsAndToggles)
{
    const TGuiColors& colours = currentGuiColors();
    session->interactionMode = spmEditNorm;
    session->editPinWanted = false;
    // The three values cover the toggles' colours: 1 shows as automatic, 0 and false as off. RECT
    // is left untouched and is expected to be on from the session's own start value.
    session->selGridWanted = 1;
    session->partInfoWanted = 0;
    animations.current = nullptr;
    TSesTabBar bar(area);
    expand(bar);
    // Returns the address of the colour a cell uses, so comparing it with the theme's entry proves
    // that the cell refers to that entry and not just to an equal colour. A text that no cell
    // shows gives null.
    const auto colourOf = [&](const char* text) -> const TVec4f* {
        for (const TSesTabCell& cell : bar.cells)
            if (cell.text.text.toUTF8() == text) return cell.colour;
        return nullptr;
    };
    EXPECT_EQ(colourOf("Normal"), &colours.editor_sesPanelTabCapCur);
    EXPECT_EQ(colourOf("View"), &colours.editor_sesPanelTabCapNor);
    EXPECT_EQ(colourOf("Nested"), &colours.editor_sesPanelTabCapNor);
    EXPECT_EQ(colourOf("Animation"), &colours.editor_sesPanelTabCapDis) << "no animation: ani mode unavailable";
    const TVec4f* close = colourOf("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ((std::vector<float>{close->x, close->y, close->z, close->w}), (std::vector<float>{1, 0, 0, 1}))
        << "Close is opaque red";
    EXPECT_EQ(colourOf("PIN"), &colours.editor_sesPanelOptOff);
    EXPECT_EQ(colourOf("RECT"), &colours.editor_sesPanelOptOn);
    EXPECT_EQ(colourOf("GRID"), &colours.editor_sesPanelOptAuto);
    EXPECT_EQ(colourOf("INFO"), &colours.editor_sesPanelOptOff);

    // The unavailable tab: no role, no hot cell, a click does nothing.
    const int aniTab = strModeFirst + static_cast<int>(spmAni);
    EXPECT_EQ(bar.cellRole(aniTab), strNone);
    TInputState press = at(bar, aniTab, ptrLeftDown);
    bar.onMouse(press, press.x, press.y);
    EXPECT_FALSE(press.handled);
    EXPECT_EQ(bar.hotCell, -1);
    EXPECT_TRUE(press.hint.isEmpty());
}

TEST_F(SesTabBarTest, ClickingAToggleRunsItsCommandAndTheBarFollows)
{
    session->interactionMode = spmEditNorm;
    vornik::test::TTestAction* flipPin = new vornik::test::TTestAction("editSes_flipEditPinWanted", 61128);
    actions.add(flipPin);
    // Stands in for the real command: it flips the session's flag and then posts the option
    // change. Without the post the bar would not hear of the flip and would not ask for a new
    // layout.
    flipPin->onRun = [&] {
        session->editPinWanted = !session->editPinWanted;
        post(hubChannelSessionOption);
    };
    TSesTabBar bar(area);
    expand(bar);
    // What an index in roleCells means depends on the mode. Index 2 is the PIN toggle in normal
    // editing but the length cell in animation mode. The value is the cell's index, and the check
    // below rules out a negative one.
    const int pin = bar.roleCells[2];
    ASSERT_GE(pin, 0);
    EXPECT_EQ(bar.cellRole(pin), strEditToggleFirst);

    TInputState move = at(bar, pin, ptrMotion);
    bar.onMouse(move, move.x, move.y);
    EXPECT_EQ(bar.hotCell, pin);
    EXPECT_EQ(move.cursorKind, cursorKindHand);
    EXPECT_EQ(move.hint.toUTF8(), "Hint of editSes_flipEditPinWanted");

    TInputState press = at(bar, pin, ptrLeftDown);
    bar.onMouse(press, press.x, press.y);
    EXPECT_TRUE(press.handled);
    EXPECT_EQ(flipPin->runs, 1);
    EXPECT_FALSE(session->editPinWanted);
    EXPECT_TRUE(bar.needsLayout) << "the option change lays the expanded bar out again";
    bar.layout();
    // The cell is looked up again through roleCells because the layout has rebuilt the cells.
    EXPECT_EQ(bar.cells[static_cast<size_t>(bar.roleCells[2])].colour, &currentGuiColors().editor_sesPanelOptOff);

    flipPin->enabled = false;
    TInputState again = at(bar, bar.roleCells[2], ptrLeftDown);
    bar.onMouse(again, again.x, again.y);
    EXPECT_FALSE(again.handled) << "a disabled command does not run";
    EXPECT_EQ(flipPin->runs, 1);
}

TEST_F(SesTabBarTest, BuiltInHintsAndTheLengthCell)
{
    session->interactionMode = spmAni;
    animations.current = &animation;
    TSesTabBar bar(area);
    expand(bar);
    struct Case {
        int cell;
        std::string hint;
        bool hand;
    };
    const Case cases[] = {
        {0, "Manage sessions.", true},
        {bar.roleCells[0], "Select the active/current animation.", true},
        {bar.roleCells[2], "Current animation's length.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        ASSERT_GE(c.cell, 0);
        TInputState move = at(bar, c.cell, ptrMotion);
        bar.onMouse(move, move.x, move.y);
        EXPECT_EQ(move.hint.toUTF8(), c.hint);
        EXPECT_EQ(move.cursorKind == cursorKindHand, c.hand);
    }
}

TEST_F(SesTabBarTest, BuiltInCellsCollapseTheBarAndOpenTheirMenu)
{
    // The menu manager is declared outside the inner block, so menuMan is put back before the
    // manager it pointed to is destroyed.
    auto menus = std::make_unique<TMenuManager>();
    {
        vornik::test::TScopedGlobal<TMenuManager> useMenus(menuMan, menus.get());
        session->interactionMode = spmEditNorm;
        struct Case {
            const char* what;
            int role;
        };
        const Case cases[] = {{"the session list", strSessionName}, {"the grouping layers", strGroupingLayer}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            TSesTabBar bar(area);
            expand(bar);
            const int cell = c.role == strSessionName ? 0 : bar.roleCells[1];
            ASSERT_GE(cell, 0);
            ASSERT_EQ(bar.cellRole(cell), c.role);
            // Menus opened by earlier rounds are still in the list, so the test compares with the
            // count just before the press instead of expecting one.
            const size_t before = menus->menuWins.size();
            TInputState press = at(bar, cell, ptrLeftDown);
            bar.onMouse(press, press.x, press.y);
            EXPECT_TRUE(press.handled);
            EXPECT_FALSE(bar.expanded) << "the bar collapses before the menu opens";
            EXPECT_EQ(menus->menuWins.size(), before + 1);
        }
        // The menu windows are destroyed while menuMan still points to their manager, which the
        // end of this block takes away.
        env.destroyAllWins();
    }
}

}  // namespace
