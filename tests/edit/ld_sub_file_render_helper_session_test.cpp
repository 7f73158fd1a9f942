// What the editing session decides in the render helper's collection,
// without OpenGL: the interaction mode's tracking switches, the lines that
// are collected, hot, selected and listed for selection boxes, the nesting
// exclusions, the work part a helper shows instead of a sub-file, and the
// colour a recoloured selection is drawn in at the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/hot_int_obj.h"
#include "edit/item_group.h"
#include "edit/work_part.h"
#include "render/render_manager.h"
#include "render_helper_fixture.h"

using vornik::test::joined;
using vornik::test::placeAt;
using vornik::test::squarePart;

namespace {

// The session's hot object standing for one line.
class TPointedLine : public THotIntObj {
public:
    TPointedLine(TEditManagerSession* session, TLDLine* line) : THotIntObj(session, nullptr), line(line) {}
    TLDLine* getTargetLine() const override { return line; }
    bool tracks(const TLDLine* other) const override { return other == line; }
    void retarget(TLinePath*, int, TEditManagerSession*, TEditView*) override {}

    TLDLine* line;
};

// main.ldr: a part (L1), a sub-model with two parts (L2; S1 selected, S2),
// a part grouped with the sub-model (L3) and a part an animation hides (L4).
class RenderHelperSessionTest : public vornik::test::RenderHelperFixture {
protected:
    void SetUp() override
    {
        RenderHelperFixture::SetUp();
        model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat"),
                                   placeAt("16", 100, 0, 0, "sub.ldr"), placeAt("16", 200, 0, 0, "a.dat"),
                                   placeAt("16", 300, 0, 0, "a.dat")},
                                  {"0 FILE sub.ldr", placeAt("16", 5, 0, 0, "a.dat"),
                                   placeAt("16", 7, 0, 0, "a.dat")},
                                  squarePart("a.dat", 10)}));
        TLDSubFile* sub = named("sub.ldr");
        l1 = model->getLine(1);
        l2 = model->getLine(2);
        l3 = model->getLine(3);
        l4 = model->getLine(4);
        s1 = sub->getLine(1);
        s2 = sub->getLine(2);
        session = std::make_unique<TEditManagerSession>(model);
        model->session = session.get();
        // The model is loaded already: the session stops waiting and edits.
        session->setWaiting(false, false);
        layerStamp = session->getGroupingStamp();
        l2->setGroup(&group, layerStamp);
        l3->setGroup(&group, layerStamp);
        l4->visible = 0;
        s1->setGroupStamp(session->selection.stamp);
    }

    // A session view that has collected a frame with the line hot.
    std::unique_ptr<TLDSubFileRenderHelper> sessionFrame(TLDLine* hot)
    {
        auto helper = std::make_unique<TLDSubFileRenderHelper>(nullptr, model, true, false, false);
        session->hotIntObj = hot ? new TPointedLine(session.get(), hot) : nullptr;
        EXPECT_TRUE(helper->prepareFrame(session->hotIntObj));
        return helper;
    }
    // The instances' highlight states, in collection order.
    static std::vector<int> highlights(const TLDSubFileRenderHelper& helper)
    {
        std::vector<int> states;
        for (int i = 0; i < helper.itemsInUse; i++) states.push_back(helper.highlightOf(helper.itemPool[i], false));
        return states;
    }
    static std::vector<TLDLine*> owners(const TLDSubFileRenderHelper& helper)
    {
        std::vector<TLDLine*> lines;
        for (int i = 0; i < helper.itemsInUse; i++) lines.push_back(helper.itemPool[i]->ownerLine);
        return lines;
    }
    static std::vector<TLDLine*> hotListed(const TLDSubFileRenderHelper& helper)
    {
        return std::vector<TLDLine*>(helper.hotLines.begin(), helper.hotLines.end());
    }
    void dropSession()
    {
        delete session->hotIntObj;
        session->hotIntObj = nullptr;
    }

    TRenderManager render;
    vornik::test::TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TEditManager edit;
    vornik::test::TScopedGlobal<TEditManager> useEdit{editMan, &edit};
    std::unique_ptr<TEditManagerSession> session;
    int layerStamp = 0;                // the session's grouping layer
    TItemGroup group;
    TLDSubFile* model = nullptr;
    TLDLine* l1 = nullptr;
    TLDLine* l2 = nullptr;
    TLDLine* l3 = nullptr;
    TLDLine* l4 = nullptr;
    TLDLine* s1 = nullptr;
    TLDLine* s2 = nullptr;
};

TEST_F(RenderHelperSessionTest, InteractionModesDecideWhatIsCollectedHotAndSelected)
{
    struct Case {
        int mode;
        bool groupSelection;
        bool hotTracking;
        bool nested;
        bool selectionTracking;
        std::vector<TLDLine*> owners;      // the line each instance is reached through
        std::vector<int> byEdges;          // highlight of each instance, selection shown by edges
        std::vector<TLDLine*> boxLines;    // the hot list, selection shown by boxes
    };
    constexpr int none = hlNone;
    constexpr int hot = hlHot;
    constexpr int sel = hlSelected;
    // L2 is hot; L3 shares its group; S1 is selected.
    const Case cases[] = {
        {0, false, false, false, true, {l1, l2, l2, l3, l4}, {none, none, none, none, none}, {l1, l2, l3, l4}},
        {1, false, true, false, true, {l1, l2, l2, l3, l4}, {none, hot, hot, hot, none}, {l1, l2, l3, l4}},
        {2, false, true, true, true, {l1, s1, s2, l3, l4}, {none, sel, none, hot, none}, {l1, l2, s1, s2, l3, l4}},
        {3, false, false, false, false, {l1, l2, l2, l3}, {none, none, none, none}, {}},
        // Grouped lines are units: nothing below the sub-model is reached on its own.
        {3, true, true, true, true, {l1, l2, l2, l3}, {none, hot, hot, hot}, {l1, l2, l3}},
        {4, false, false, false, true, {l1, l2, l2, l3, l4}, {none, none, none, none, none}, {l1, l2, l3, l4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.groupSelection ? " with groups" : ""));
        session->interactionMode = c.mode;
        session->aniGroupSelection = c.groupSelection;
        for (int method : {1, 0}) {
            manager.selectionIndicationMethod = method;
            auto helper = sessionFrame(l2);
            EXPECT_EQ(helper->hotTrackingAllowed, c.hotTracking);
            EXPECT_EQ(helper->nestedTracking, c.nested);
            EXPECT_EQ(helper->selectionTracking, c.selectionTracking);
            EXPECT_EQ(helper->animationFilter, c.mode == 3);
            EXPECT_EQ(owners(*helper), c.owners);
            if (method == 1) {
                EXPECT_EQ(highlights(*helper), c.byEdges);
                EXPECT_TRUE(helper->hotLines.count == 0);
            } else {
                EXPECT_EQ(hotListed(*helper), c.boxLines);
            }
            dropSession();
        }
    }
}

TEST_F(RenderHelperSessionTest, NestedLinesKeepTheirPlacementForSelectionBoxes)
{
    session->interactionMode = 2;
    manager.selectionIndicationMethod = 0;
    auto helper = sessionFrame(nullptr);
    const std::vector<TLDLine*> listed = hotListed(*helper);
    ASSERT_EQ(listed.size(), 6u);
    const double expectedX[6] = {0, 0, 100, 100, 0, 0};
    for (size_t i = 0; i < listed.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(helper->hotMatrices[i].m[12], expectedX[i]);
    }
}

TEST_F(RenderHelperSessionTest, HotGroupsCountOnlyOnTheSessionsGroupingLayer)
{
    struct Case {
        const char* what;
        int groupingStamp;        // the layer of L2 and L3's group
        TLDLine* hot;
        std::vector<int> byEdges;
    };
    const Case cases[] = {
        {"current layer", layerStamp, l2, {hlNone, hlHot, hlHot, hlHot, hlNone}},
        {"another layer", layerStamp + 1, l2, {hlNone, hlHot, hlHot, hlNone, hlNone}},
        // Pointing at a part lights that part alone.
        {"a part", layerStamp, l3, {hlNone, hlNone, hlNone, hlHot, hlNone}},
    };
    manager.selectionIndicationMethod = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        l2->setGroup(&group, c.groupingStamp);
        l3->setGroup(&group, c.groupingStamp);
        auto helper = sessionFrame(c.hot);
        EXPECT_EQ(highlights(*helper), c.byEdges);
        dropSession();
    }
}

TEST_F(RenderHelperSessionTest, ExclusionsAndAnimationsHideLinesInTheWindowsThatFollowTheSession)
{
    struct Case {
        const char* what;
        bool sessionView;
        bool hiddenLineAware;
        int mode;
        int instances;
    };
    // L2 (two instances below it) is excluded; an animation hides L4.
    const Case cases[] = {
        {"session view", true, false, 1, 3},
        {"session view, animation", true, false, 3, 2},
        {"aware window", false, true, 1, 3},
        {"aware window, animation", false, true, 3, 2},
        {"plain window", false, false, 1, 5},
        {"plain window, animation", false, false, 3, 5},
    };
    TGrowArray<TLDLine*> excluded;
    excluded.add(l2);
    session->addHiddenLines(excluded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->interactionMode = c.mode;
        TLDSubFileRenderHelper helper(nullptr, model, c.sessionView, false, c.hiddenLineAware);
        ASSERT_TRUE(helper.prepareFrame(nullptr));
        EXPECT_EQ(helper.itemsInUse, c.instances);
    }
    // A line no longer excluded is shown by the next collection.
    session->interactionMode = 1;
    TLDSubFileRenderHelper helper(nullptr, model, true, false, false);
    ASSERT_TRUE(helper.prepareFrame(nullptr));
    EXPECT_EQ(helper.itemsInUse, 3);
    ASSERT_TRUE(session->showAllLines());
    helper.reset();
    ASSERT_TRUE(helper.prepareFrame(nullptr));
    EXPECT_EQ(helper.itemsInUse, 5);
}

TEST_F(RenderHelperSessionTest, AWorkPartIsShownUntilASubFileReplacesIt)
{
    TLDSubFile* part = named("a.dat");
    TWorkPart shown;
    shown.setSubfile(part);
    TLDSubFileRenderHelper helper(nullptr, shown, false, false, false);
    ASSERT_NE(helper.workPart, nullptr);
    EXPECT_EQ(helper.subFile, part);
    ASSERT_TRUE(helper.prepareFrame(nullptr));
    EXPECT_EQ(helper.itemsInUse, 1);

    // The same work part again keeps the lists; another one collects anew.
    TWorkPart same;
    same.setSubfile(part);
    helper.changeWorkPart(same);
    EXPECT_FALSE(helper.collectDirty);
    TWorkPart other;
    other.setSubfile(named("sub.ldr"));
    helper.changeWorkPart(other);
    EXPECT_TRUE(helper.collectDirty);
    ASSERT_TRUE(helper.prepareFrame(nullptr));
    EXPECT_EQ(helper.itemsInUse, 2);

    // The helper keeps its own copy.
    other.setSubfile(part);
    EXPECT_EQ(helper.workPart->subFile, named("sub.ldr"));

    helper.setSubFile(model);
    EXPECT_EQ(helper.workPart, nullptr);
    EXPECT_EQ(helper.workPartObject, nullptr);
    ASSERT_TRUE(helper.prepareFrame(nullptr));
    EXPECT_EQ(helper.itemsInUse, 5);
}

// The colour bin gives its colour to the selection; undo and redo change it
// again. Each shows in the view's next frame, not only after some other
// change has the helper collect anew.
TEST_F(RenderHelperSessionTest, ARecolouredSelectionIsDrawnInItsColourAtTheNextFrame)
{
    const auto colourOf = [&](const TLDSubFileRenderHelper& helper) -> const TLDrawColor* {
        for (int i = 0; i < helper.itemsInUse; i++) {
            if (helper.itemPool[i]->ownerLine == l1) return helper.itemPool[i]->colour;
        }
        return nullptr;
    };
    auto helper = sessionFrame(nullptr);
    const TLDrawColor* before = colourOf(*helper);
    TLDrawColor* red = manager.getColor(4, true);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(before, red);
    TLinePath path;
    path.add(l1);
    session->selection.selectItem(path, nullptr, true, scrAdded, false);

    struct Case {
        const char* name;
        std::function<bool()> change;
        const TLDrawColor* shown;
    };
    const Case cases[] = {
        {"colour bin", [&] { session->setSelColor(red); return true; }, red},
        {"undo", [&] { return session->undoStep(); }, before},
        {"redo", [&] { return session->redoStep(); }, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.change());
        EXPECT_TRUE(helper->prepareFrame(nullptr));
        EXPECT_EQ(colourOf(*helper), c.shown);
    }
}

}  // namespace
