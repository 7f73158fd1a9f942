// The session panel's labels: which show for which session, their texts,
// their box sizes and anchors, and the panel's hit test and pointer routing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/input_state.h"
#include "base/env_man_event.h"
#include "ldraw/documents/content_handler.h"
#include "render/font_face.h"
#include "view/edit_ses_panel.h"
#include "view/edit_ses_panel_label.h"
#include "view/ses_loading_item.h"
#include "view/ses_notice_item.h"
#include "view/ses_panel_fixture.h"
#include "view/ses_panel_gl.h"
#include "view/ses_panel_state.h"
#include "view/ses_step_item.h"

namespace {

// Checks the session panel's items by changing the session, a model's state or a shared text,
// announcing it through makeCurrent or post, and reading the item's fields afterwards. An item is
// expected to start hidden and to take up its text and visibility from such an announcement, so
// setting a field alone is not enough. The two panel tests set the area, make the session current
// and call layoutAll before they use localRect, and clear the panel before the fixture is torn
// down. Layout, anchors and canvas boxes are checked on labels or plain rectangles without a
// session.
std::string lineOf(TEditSesPanelLabel& label)
{
    TWideString text;
    label.getLine(text, 0);
    return text.toUTF8();
}

// A model's content that counts how often its level is asked.
class TCountingHandler : public TContentHandler {
public:
    explicit TCountingHandler(TLDSubFile* subFile) : TContentHandler(subFile) {}
    int getLevel() const override
    {
        asked++;
        return slModel;
    }
    // The counter is mutable because getLevel is const in the base class, yet the override has to
    // record that it was called.
    mutable int asked = 0;
};

class SesPanelLabelsTest : public vornik::test::SesPanelFixture {
protected:
    TRect area{0, 0, areaWidth, areaHeight};
};

TEST_F(SesPanelLabelsTest, StepAndLoadingLabelsFollowTheCurrentSession)
{
    struct Case {
        const char* what;
        bool withSession;
        bool onPart;
        int state;
        int curStep;
        bool stepShown;
        std::string stepText;
        bool loadingShown;
    };
    // Texts are compared for hidden labels too. With three steps, curStep 2 reads "Step 2/3", and
    // curStep 0, where no step was chosen, reads "Step 3/3". A loading model and a part fall back
    // to "Step 1/1" while the label stays hidden.
    const Case cases[] = {
        {"no session: the step label would read ??, hidden", false, false, sfReady, 2, false, "??", false},
        {"a loaded model at step 2 of 3", true, false, sfReady, 2, true, "Step 2/3", false},
        {"a model not yet chosen a step shows the last", true, false, sfReady, 0, true, "Step 3/3", false},
        {"a loading model: no step label, the loading notice", true, false, sfLoading, 2, false, "Step 1/1", true},
        {"a model being prepared still counts as loading", true, false, sfPrepping, 2, false, "Step 1/1", true},
        {"a part session has no step label", true, true, sfReady, 1, false, "Step 1/1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New items are built in each round, so a visible label can only come from this round's
        // makeCurrent and not from the case before.
        TSesStepItem step(area);
        TSesLoadingItem loading(area);
        EXPECT_FALSE(step.visible) << "items start hidden";
        EXPECT_FALSE(loading.visible);
        TEditManagerSession* current = nullptr;
        if (c.withSession) current = c.onPart ? edits.newSession(part, true) : session;
        if (current) {
            // State and step are written before makeCurrent, because the labels read them when the
            // change of session is announced.
            current->subFile->state = c.state;
            current->curStep = c.curStep;
        }
        makeCurrent(current);
        EXPECT_EQ(step.visible, c.stepShown);
        EXPECT_EQ(lineOf(step), c.stepText);
        EXPECT_EQ(loading.visible, c.loadingShown);
        EXPECT_EQ(lineOf(loading), "Loading/prepping please wait..");
        // The sub-files outlive the round, so the state set through current->subFile is put back.
        // Otherwise the model would still be sfPrepping while the part's case runs.
        model->state = sfReady;
        part->state = sfReady;
    }
}

// The loader's thread sets up a loading model's content: the step label
// asks it nothing until the load is over.
TEST_F(SesPanelLabelsTest, TheStepLabelLeavesALoadingModelsContentAlone)
{
    auto handler = std::make_unique<TCountingHandler>(model);
    const TCountingHandler& content = *handler;
    // The reference was taken before the move: the unique_ptr is empty afterwards, but the handler
    // itself stays at the same address in the model's care. The reset at the end of the test
    // destroys it, so content must not be read after that.
    model->contentHandler = std::move(handler);
    TSesStepItem step(area);
    model->state = sfLoading;
    makeCurrent(session);
    EXPECT_FALSE(step.visible);
    EXPECT_EQ(content.asked, 0);

    model->state = sfReady;
    makeCurrent(session);
    EXPECT_TRUE(step.visible);
    EXPECT_GT(content.asked, 0);
    model->contentHandler.reset();
}

TEST_F(SesPanelLabelsTest, LoadingLabelInformsButTakesNoClicks)
{
    session->subFile->state = sfLoading;
    makeCurrent(session);
    TSesLoadingItem loading(area);
    // The item was built after makeCurrent and so missed that announcement. This post is what
    // makes it look at the loading session.
    post(hubChannelSessionWaiting);
    ASSERT_TRUE(loading.visible);
    TInputState press;
    press.kind = ptrLeftDown;
    loading.onMouse(press, 0, 0);
    EXPECT_FALSE(press.handled);
    EXPECT_EQ(press.hint.toUTF8(),
              "The content of this session is still (partly) loading / prepping for rendering.");
    TInputState move;
    move.kind = ptrMotion;
    loading.onMouse(move, 0, 0);
    EXPECT_FALSE(loading.hot) << "an inactive label shows no hot frame";
    EXPECT_EQ(move.cursorKind, 0);
}

TEST_F(SesPanelLabelsTest, NoticeShowsBusyTextBeforeTheSessionHint)
{
    struct Case {
        const char* what;
        bool withSession;
        const char* busy;
        const char* hint;
        bool shown;
        std::string text;
    };
    const Case cases[] = {
        {"no session", false, "Saving", "", false, ""},
        {"nothing to tell", true, "", "", false, ""},
        {"the session's hint", true, "", "Pick a part", true, "Pick a part"},
        {"the busy text wins", true, "Saving", "Pick a part", true, "Saving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSesNoticeItem notice(area);
        // Both texts are set before anything is announced. In the first case "Saving" is set but
        // no session is current, and the notice is expected to stay hidden with an empty text.
        env.busyText = TWideString(c.busy);
        session->hintText = TWideString(c.hint);
        makeCurrent(c.withSession ? session : nullptr);
        post(hubChannelBusyText);
        EXPECT_EQ(notice.visible, c.shown);
        EXPECT_EQ(notice.text.toUTF8(), c.text);
    }
    env.busyText = TWideString();
}

// A label with the lines it is given.
class TTwoLineLabel : public TEditSesPanelLabel {
public:
    // Inside the parentheses texts names the parameter, which is moved into the member of the same
    // name. getLine does not check its index, so callers must stay below getLineCount.
    TTwoLineLabel(const TRect& area, int anchor, std::vector<std::string> texts)
        : TEditSesPanelLabel(area, anchor), texts(std::move(texts))
    {
    }
    int getLineCount() const override { return static_cast<int>(texts.size()); }
    void getLine(TWideString& out, int index) override { out = TWideString(texts[index].c_str()); }
    std::vector<std::string> texts;
};

TEST_F(SesPanelLabelsTest, LabelLinesAreRightAlignedInsideAFivePixelMargin)
{
    TTwoLineLabel label(area, spaTopLeft, {"ab", "a much longer line"});
    label.layout();
    TFontFace* face = sesPanelFont(&TGuiFonts::guiLabel_defCap);
    ASSERT_NE(face, nullptr);
    TGLText shortLine(face, TWideString("ab"));
    TGLText longLine(face, TWideString("a much longer line"));
    shortLine.measure();
    longLine.measure();
    ASSERT_GT(longLine.width, shortLine.width);
    // The margin of 5 on both sides adds 10 to the widest line. Two lines have one gap of 4
    // between them, so a line height of 12 would give 24 + 4 + 10 = 38. The longest line has
    // offset 0, and a shorter one is pushed right by the difference in width.
    EXPECT_EQ(label.localRect.width, longLine.width + 10);
    EXPECT_EQ(label.localRect.height, 2 * face->lineHeight + 4 + 10);
    EXPECT_EQ(label.lineOffsets[0] - label.lineOffsets[1], longLine.width - shortLine.width);
    EXPECT_EQ(label.lineOffsets[1], 0);
    EXPECT_EQ(label.lineTops[1], face->lineHeight + 4);

    TTwoLineLabel empty(area, spaTopLeft, {});
    empty.layout();
    EXPECT_EQ(empty.localRect.width, 20) << "a label without lines is an empty 10 x 10 box with its margin";
    EXPECT_EQ(empty.localRect.height, 20);
}

// The right anchors leave a margin of 10: x = 600 - 100 - 10 = 490, and at the bottom y = 400 - 30
// - 10 = 360. The flush variant has no margin below, so y is 370. An unknown anchor such as 99
// leaves the box at its own 7, 8.
TEST_F(SesPanelLabelsTest, AnchorsPlaceABoxRelativeToTheEditArea)
{
    struct Case {
        int anchor;
        int x;
        int y;
    };
    // A 100 x 30 box in the 600 x 400 area.
    const Case cases[] = {
        {spaTopLeft, 10, 10},          {spaTopRight, 490, 10},     {spaTopRightLower, 490, 40},
        {spaBottomCentre, 260, 360},   {spaBottomRight, 490, 360}, {spaBottomCentreFlush, 250, 370},
        {spaNotice, 250, 50},          {spaLoading, 250, 70},      {99, 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        TRect box(7, 8, 100, 30);
        placeAtAnchor(box, c.anchor, 600, 400);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
    }
}

TEST_F(SesPanelLabelsTest, CanvasRectCountsFromTheBottomOfTheCanvas)
{
    const TRect shifted(50, 20, areaWidth, areaHeight);
    TTwoLineLabel label(shifted, spaTopLeft, {"x"});
    label.localRect = TRect(10, 10, 40, 20);
    label.updateCanvasRect();
    // The box's y is turned over inside the area and the area's own origin is added. For an area
    // 400 high that is 20 + 400 - 10 - 20 = 390, while x is simply 50 + 10.
    EXPECT_EQ(label.canvasRect, TRect(60, 20 + areaHeight - 10 - 20, 40, 20));
}

TEST_F(SesPanelLabelsTest, PanelRoutesPointerToTheFirstItemAndTellsTheOneLeft)
{
    TEditSesPanel panel;
    panel.setArea(area);
    session->curStep = 2;
    makeCurrent(session);
    panel.layoutAll();
    TEditSesPanelItem* step = panel.items[0].get();
    ASSERT_TRUE(step->visible);
    auto* label = static_cast<TEditSesPanelLabel*>(step);

    // Canvas y counts from the bottom: the label's top left pixel row.
    TInputState move;
    move.kind = ptrMotion;
    move.x = step->localRect.x + 2;
    // The conversion is this short because the area starts at 0, 0. In an area 400 high, a label
    // at y 10 is probed at 400 - 1 - 12 = 387.
    move.y = areaHeight - 1 - (step->localRect.y + 2);
    panel.handleMouse(move);
    EXPECT_TRUE(move.handled);
    EXPECT_EQ(panel.hotItem, step);
    EXPECT_TRUE(label->hot) << "hot tracking is on";
    EXPECT_EQ(move.cursorKind, cursorKindHand);
    EXPECT_EQ(move.hint.toUTF8(), "Manage stepping.");

    TInputState away;
    away.kind = ptrMotion;
    away.x = areaWidth / 2;
    away.y = areaHeight / 2;
    panel.handleMouse(away);
    EXPECT_FALSE(away.handled) << "nothing lies there";
    EXPECT_EQ(panel.hotItem, nullptr);
    EXPECT_FALSE(label->hot) << "the label left behind loses its hot frame";

    edits.useHotTracking = false;
    // The copy carries the results of the first call, so handled and cursorKind are cleared. With
    // the old cursor left in, the check for the hand would pass whatever the panel did.
    TInputState again = move;
    again.handled = false;
    again.cursorKind = 0;
    panel.handleMouse(again);
    EXPECT_FALSE(label->hot) << "no hot frame without hot tracking";
    EXPECT_EQ(again.cursorKind, cursorKindHand) << "but the hand still shows";
    edits.useHotTracking = true;
    panel.clear();
}

TEST_F(SesPanelLabelsTest, HidingAnItemAsksForItsOldRect)
{
    TEditSesPanel panel;
    panel.setArea(area);
    makeCurrent(session);
    panel.layoutAll();
    TEditSesPanelItem* step = panel.items[0].get();
    ASSERT_TRUE(step->visible);
    // Cleared by hand so that the flag found set below must come from hiding the item.
    step->needsDraw = false;
    // Without the frame buffer every redraw request is a paint of the canvas.
    render.frameRenderMethod = frmBasic;
    const TRect oldRect = step->canvasRect;
    const int before = env.invalidations;
    makeCurrent(nullptr);
    EXPECT_FALSE(step->visible);
    EXPECT_TRUE(step->needsDraw) << "the area below is painted again without it";
    EXPECT_EQ(step->canvasRect, oldRect);
    EXPECT_GT(env.invalidations, before);
    // hitTest takes y downward from the area's top, as localRect has it, whereas handleMouse takes
    // the canvas y that counts upward.
    EXPECT_EQ(panel.hitTest(step->localRect.x + 1, step->localRect.y + 1), nullptr) << "hidden items take no pointer";
    panel.clear();
}

}  // namespace
