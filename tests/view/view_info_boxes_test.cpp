// The boxes over an edit view: their placement inside the view, which box the
// pointer hits, their hot ids, and the session's hot object following a
// selection box that goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/theme/gui_fonts.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/hot_int_obj.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/selection_change_event.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/line_path.h"
#include "support/scoped_global.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/info_box_hot_obj.h"
#include "view/part_info_panel.h"
#include "view/view_info_boxes.h"

namespace {

// The pushed-inside cases count on these two sizes: a box 90 wide can start no further right than
// 400 - 90 = 310, and one 30 high no lower than 300 - 30 = 270.
constexpr int boxViewWidth = 400;
constexpr int boxViewHeight = 300;

// Gives a test one model with a single part line, an edit session on it and a view of known size.
// The tests reach the boxes through the view, so session and view exist before a test body runs.
class ViewInfoBoxesTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        TLDFile* file = loadText("boxes.ldr", {"0 Boxes", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
        // Puts the fixture's own manager in place as the global editMan before the session and
        // view are made, so that code reading the global meets the same manager the test changes.
        useEdits = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &edits);
        session = edits.newSession(file->subFiles[0], false);
        view = std::make_unique<TEditView>(&win, session);
        view->viewTransform.viewportWidth = boxViewWidth;
        view->viewTransform.viewportHeight = boxViewHeight;
        // Borrowed: the view owns the boxes, so this pointer is dead once the view is reset.
        boxes = view->infoBoxes.get();
    }
    void TearDown() override
    {
        // The view goes first because it was built on the session. The loop then closes sessions
        // from the front until the count is 0, which relies on closeSession taking the session out
        // of the list, and the global is given back last.
        view.reset();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        useEdits.reset();
        DocumentFixture::TearDown();
    }

    TEditManager edits;
    std::unique_ptr<vornik::test::TScopedGlobal<TEditManager>> useEdits;
    TEditManagerSession* session = nullptr;
    // Stands before the view, which keeps working with this address. Members are destroyed in
    // reverse order, so the window outlives the view even if TearDown did not run.
    TEditWin win;
    std::unique_ptr<TEditView> view;
    TViewInfoBoxes* boxes = nullptr;
};

TEST_F(ViewInfoBoxesTest, BoxesStayInsideTheView)
{
    struct Case {
        const char* what;
        int x, y, w, h;
        TRect expected;
    };
    // A box is shifted by 10 and grown by 10 each way before it is fitted. In the second case 380
    // + 10 + 90 = 480 passes 400, so x becomes 310. In the third, 400 - 510 is negative and x
    // stops at 0.
    const Case cases[] = {
        {"in the middle: moved by 10, grown by the margins", 100, 50, 80, 20, TRect(110, 60, 90, 30)},
        {"near the right and bottom edges: pushed inside", 380, 290, 80, 20, TRect(310, 270, 90, 30)},
        {"wider than the view: held at 0", 10, 10, 500, 20, TRect(0, 20, 510, 30)},
    };
    for (const Case& c : cases) {
        // A new box for each case, so no result can be left over from the rect of the case before.
        TViewTextBox box(boxes);
        box.place(c.x, c.y, c.w, c.h);
        EXPECT_EQ(box.rect.x, c.expected.x) << c.what;
        EXPECT_EQ(box.rect.y, c.expected.y) << c.what;
        EXPECT_EQ(box.rect.width, c.expected.width) << c.what;
        EXPECT_EQ(box.rect.height, c.expected.height) << c.what;
        // The text start has to follow the fitted rect and not the requested x: in the second case
        // it counts from 310, not from 390.
        EXPECT_EQ(box.textX, box.rect.x + TViewInfoBox::textMargin) << c.what;
        EXPECT_FALSE(box.needsLayout) << c.what;
    }
    // An empty part information panel is the margins alone.
    boxes->partInfo->anchorX = 10;
    boxes->partInfo->anchorY = 10;
    // The layout reads the anchor set just above, so the anchor has to be there before the call.
    boxes->partInfo->layout();
    EXPECT_EQ(boxes->partInfo->rect.width, 10);
    EXPECT_EQ(boxes->partInfo->rect.height, 6);
    // Both offsets are added to the anchor. The panel is only 10 wide and stands near the left
    // edge, so fitting it into the 400 wide view does not move it.
    EXPECT_EQ(boxes->partInfo->rect.x, 10 + TPartInfoPanel::anchorOffsetX + TViewInfoBox::placeOffset);
}

TEST_F(ViewInfoBoxesTest, HitTestAndHotIds)
{
    boxes->textBox->visible = true;
    // Covers the point (10, 10) probed below, so a null answer there cannot come from the pointer
    // being outside the box.
    boxes->textBox->rect = TRect(0, 0, 50, 50);
    TSelInfoBox* first = boxes->getSelBox(0);
    ASSERT_NE(first, nullptr);
    // Box 2 is asked for while only box 0 has been, and is refused. Box 1, the next in line, is
    // then given.
    EXPECT_EQ(boxes->getSelBox(2), nullptr);
    TSelInfoBox* second = boxes->getSelBox(1);
    ASSERT_NE(second, nullptr);
    first->visible = second->visible = true;
    first->rect = TRect(100, 100, 40, 20);
    second->rect = TRect(200, 100, 40, 20);
    // The hot id carries the box's index above firstHotId, so ids shift with the position of a box
    // in the list.
    EXPECT_EQ(first->getHotId(), TSelInfoBox::firstHotId);
    EXPECT_EQ(second->getHotId(), TSelInfoBox::firstHotId + 1);
    EXPECT_EQ(boxes->partInfo->getHotId(), TPartInfoPanel::hotId);

    EXPECT_EQ(boxes->hitTest(10, 10), nullptr) << "the text box is never hit";
    EXPECT_EQ(boxes->hitTest(210, 110), nullptr) << "selection information not shown (the default)";
    // Bit 0 switches the selection information on. The second box was visible and under the
    // pointer before, at 200 to 240 by 100 to 120, and still was not hit without this bit.
    view->selInfoFlags |= 1;
    EXPECT_EQ(boxes->hitTest(210, 110), second);
    session->pickMode = 4;
    EXPECT_EQ(boxes->hitTest(210, 110), nullptr) << "a pick running";
    // Put back to 0 so that the panel check below is not decided by the pick mode.
    session->pickMode = 0;
    boxes->partInfo->visible = true;
    // Overlaps the second box at (210, 110). Both could now be hit, so the answer shows which one
    // is asked first.
    boxes->partInfo->rect = TRect(190, 90, 100, 100);
    EXPECT_EQ(boxes->hitTest(210, 110), boxes->partInfo.get()) << "the panel lies above";

    // A box without copy text does not become hot; one with it does.
    EXPECT_FALSE(first->isActive());
    // Only the copy text changes between the two isActive checks. The box has been visible since
    // the start of the test, so visibility alone does not make it active.
    first->copyText = TWideString("40 LDU");
    EXPECT_TRUE(first->isActive());
    TWideString hint;
    first->getHint(hint);
    EXPECT_EQ(hint.toUTF8(), "Copy relevant info to the clipboard.");
}

TEST_F(ViewInfoBoxesTest, RemovingTheHotSelectionBoxDropsTheHotObject)
{
    TSelInfoBox* first = boxes->getSelBox(0);
    ASSERT_NE(boxes->getSelBox(1), nullptr);
    // The new object is handed to the session and the test does not delete it. It refers to the
    // first box, so it must not outlast that box as the hot object.
    session->changeHotIntObj(new TInfoBoxHotObj(session, view.get(), first));
    boxes->removeSelBox(1);
    EXPECT_NE(session->hotIntObj, nullptr) << "another box went";
    // Trimming to 0 takes the remaining box, the one the hot object stands for. The session must
    // have let go of the object by the time the call returns.
    boxes->trimSelBoxes(0);
    EXPECT_EQ(session->hotIntObj, nullptr);
    EXPECT_EQ(boxes->selBoxes.count, 0);
}

std::vector<std::string> panelLines(const TPartInfoPanel& panel)
{
    std::vector<std::string> out;
    // Stops at linesInUse and not at the size of the lines container, as entries past that count
    // are not part of what the panel shows.
    for (int i = 0; i < panel.linesInUse; i++) out.push_back(panel.lines[size_t(i)].text.toUTF8());
    return out;
}

TEST_F(ViewInfoBoxesTest, PositionLinesOfThePartInformationPanel)
{
    TPartInfoPanel& panel = *boxes->partInfo;
    // The first argument sets the indent, one blank fewer than its value: 3 gives two blanks here,
    // and 4 gives three in the test with the writing line. Values keep at most three decimals and
    // lose trailing zeros.
    panel.addVectorLines(3, TVec3d(1.5, -2.0, 0.12345));
    EXPECT_EQ(panelLines(panel), (std::vector<std::string>{"  X=1.5", "  Y=-2", "  Z=0.123"}));
    // A refill starts afresh; a line that tells only its placement gets the
    // position, with no indent.
    panel.refill(nullptr, TVec3d(10.0, 0.0, -8.25));
    EXPECT_EQ(panelLines(panel), (std::vector<std::string>{"X=10", "Y=0", "Z=-8.25"}));
    EXPECT_TRUE(panel.visible);
    panel.hide();
    EXPECT_FALSE(panel.visible);
}

// A line with information of its own: a caption line, then its handle's
// position indented.
class TInfoWritingLine : public TLDCommentLine {
public:
    using TLDCommentLine::TLDCommentLine;
    // Answering false makes refill leave out the pointer's position, so the panel holds just the
    // lines written below.
    bool infoTextNeedsPlacement() const override { return false; }
    void writeInfoText(TInfoLineSink& panel) override
    {
        panel.addLine(TWideString("Handle"));
        panel.addVectorLines(4, TVec3d(1.0, 2.0, 3.0));
    }
};

// The panel shows every line a line's writer gives it, in order and without
// the pointer's position; the next refill replaces them.
TEST_F(ViewInfoBoxesTest, ALineWritesItsOwnInformationLines)
{
    TPartInfoPanel& panel = *boxes->partInfo;
    // Lives on the stack and belongs to no file, so the panel may read it during the refill but
    // must not take it over.
    TInfoWritingLine writer(nullptr, TWideString("info"), nullptr);
    const TVec3d pointer(10.0, 0.0, -8.25);
    panel.refill(&writer, pointer);
    EXPECT_EQ(panelLines(panel), (std::vector<std::string>{"Handle", "   X=1", "   Y=2", "   Z=3"}));
    // Goes from four lines to three. If linesInUse were not set back, the old Z line would still
    // trail behind the new ones.
    panel.refill(nullptr, pointer);
    EXPECT_EQ(panelLines(panel), (std::vector<std::string>{"X=10", "Y=0", "Z=-8.25"}));
}

TEST(PartInfoPanelFont, TheSettingsSizesTakeTheirThemeRoles)
{
    // The setting stores "small", "medium", "normal" as 0, 1, 2.
    const struct {
        int size;
        // A pointer to member names the field itself, so the check tells the roles apart even if
        // two of them hold equal font values.
        TGuiFontDef TGuiFonts::*role;
    } cases[] = {{0, &TGuiFonts::partInfoPanel_textS3},
                 {1, &TGuiFonts::partInfoPanel_textS2},
                 {2, &TGuiFonts::partInfoPanel_textS1}};
    for (const auto& c : cases) EXPECT_EQ(partInfoFontRole(c.size), c.role) << "size " << c.size;
}

TEST_F(ViewInfoBoxesTest, ThePartInformationPanelFollowsTheSelection)
{
    TPartInfoPanel& panel = *boxes->partInfo;
    TLDLine* part = session->subFile->getLine(1);
    ASSERT_NE(part, nullptr);
    TLinePath path;
    path.add(part);
    ASSERT_TRUE(session->selection.selectItem(path, nullptr, false, scrReplaced, true));
    // Goes through the event hub rather than calling the panel, so the test also covers the view's
    // listening for selection changes.
    const auto select = [&] {
        TSelectionChangeEvent event(hubChannelSelectionChanged, &session->selection, scrReplaced, nullptr);
        eventHub->post(&event);
    };
    struct Case {
        const char* what;
        TEditWin* activeWin;
        int wanted;
        int mode;
        bool shown;
    };
    const Case cases[] = {
        {"wanted always, in the active window", &win, tsYes, imEditNorm, true},
        {"another window is active", nullptr, tsYes, imEditNorm, false},
        {"wanted only with a pick target, none", &win, tsAuto, imEditNorm, false},
        {"not wanted", &win, tsNo, imEditNorm, false},
        {"not editing", &win, tsYes, imView, false},
    };
    for (const Case& c : cases) {
        edits.activeEditWin = c.activeWin;
        session->partInfoWanted = c.wanted;
        session->interactionMode = c.mode;
        // Starts from the opposite of what is expected, so an event that changes nothing fails the
        // case.
        panel.visible = !c.shown;
        select();
        EXPECT_EQ(panel.visible, c.shown) << c.what;
        if (c.shown) { EXPECT_EQ(panel.linesInUse, 3) << c.what; }
    }
    // The pointer inside the view places the panel by it.
    edits.activeEditWin = &win;
    session->partInfoWanted = tsYes;
    session->interactionMode = imEditNorm;
    view->pointerInside = true;
    view->pointerWinX = 120;
    view->pointerWinY = 80;
    select();
    // The anchor is the bare pointer position. The offsets are added only when the layout turns it
    // into the rect.
    EXPECT_EQ(panel.anchorX, 120);
    EXPECT_EQ(panel.anchorY, 80);
    // Without a pick target a step of the session refills a shown panel by
    // the pointer; a selection of inserted lines leaves it where it stands.
    view->pointerWinX = 10;
    TMutationList step(session, 98);
    TMutationListEvent stepEvent(98, &step, true);
    eventHub->post(&stepEvent);
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.anchorX, 10);
    // Moved again, so a refill on the inserted lines would give 50. An anchor still at 10 proves
    // that none took place.
    view->pointerWinX = 50;
    TSelectionChangeEvent inserted(hubChannelSelectionChanged, &session->selection, scrInserted, nullptr);
    eventHub->post(&inserted);
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.anchorX, 10);
}

}  // namespace
