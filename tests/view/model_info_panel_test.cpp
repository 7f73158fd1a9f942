// The rows of the model information panel: which rows, their texts and values,
// and where each one stands.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/theme/gui_theme.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/line_path.h"
#include "support/scoped_global.h"
#include "view/model_info_panel.h"

namespace {

using TRowText = std::tuple<int, std::string, std::string>;   // kind, caption, value

// Builds an LDraw type 1 line with an identity matrix and z fixed at 0, so a part is only shifted
// in x and y. ref(1, "brick.dat", 40) gives "1 1 40 0 0 1 0 0 0 1 0 0 0 1 brick.dat".
std::string ref(int colour, const char* name, int x = 0, int y = 0)
{
    return "1 " + std::to_string(colour) + " " + std::to_string(x) + " " + std::to_string(y) +
           " 0 1 0 0 0 1 0 0 0 1 " + name;
}

// Leaves out y, so that one comparison checks the order, kind and texts of the rows whatever the
// fonts are. rowYs covers the positions.
std::vector<TRowText> rowTexts(const TInfoPanel& panel)
{
    std::vector<TRowText> out;
    for (const TInfoPanelRow& row : panel.getRows())
        out.emplace_back(row.kind, row.caption.toUTF8(), row.value.toUTF8());
    return out;
}

std::vector<int> rowYs(const TInfoPanel& panel)
{
    std::vector<int> out;
    for (const TInfoPanelRow& row : panel.getRows()) out.push_back(row.y);
    return out;
}

// Step 1 holds the red sub-model (a red and a yellow brick) and a blue brick,
// step 2 one green brick. The model spans x -20..60, y -72..0, z -10..10.
class ModelInfoPanelTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Colour 16 takes the colour of the reference above it, so the first brick in sub.ldr
        // counts as red (4) while the second stays yellow (14). The one face of brick.dat spans 40
        // x 24 x 20 units, and the offsets stack and shift it to the model's full extent.
        TLDFile* file = loadText("model.mpd", {"0 FILE main.ldr", "0 Main", ref(4, "sub.ldr"), ref(1, "brick.dat", 40),
                                               "0 STEP", ref(2, "brick.dat", 0, -24),
                                               "0 FILE sub.ldr", "0 Sub", ref(16, "brick.dat"),
                                               ref(14, "brick.dat", 0, -48),
                                               "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat",
                                               "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"});
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        main = file->subFiles[0];
        // editMan points to this fixture's manager from before the session opens until after it
        // has closed.
        useEdits = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &edits);
        session = edits.newSession(main, false);
    }
    void TearDown() override
    {
        // The session goes before the file it shows.
        edits.closeSession(session);
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    void selectFirstLine()
    {
        TLinePath path;
        path.add(main->getLine(2));
        session->selection.selectItem(path, nullptr, false, 0, true);
    }

    // Declared before useEdits: members are destroyed in reverse order, so the global lets go of
    // the manager before the manager itself is gone.
    TEditManager edits;
    std::unique_ptr<vornik::test::TScopedGlobal<TEditManager>> useEdits;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
};

TEST_F(ModelInfoPanelTest, RowsShowTheCountsOfSelectionStepAndModel)
{
    struct Case {
        const char* what;
        int curStep;
        bool select;
        bool withSession;
        std::vector<TRowText> rows;
        int curStepAfter;
    };
    // Parts and sub models read as total (distinct): step 1 has two bricks in the sub-model and a
    // blue one, all brick.dat, hence "3 (1)". The size comes from the extent of 80 x 72 x 20
    // units: 80/20, 72/24 and 20/20 give 4x3x1 bricks, and at 0.4 mm a unit 32, 28.8 and 8 give
    // 32x29x8.
    const Case cases[] = {
        {"last step, red sub-model selected", 0, true, true,
         {{irkHeader, "Parts", ""}, {irkRow, "Selection", "2 (1)"}, {irkRow, "Step", "1 (1)"}, {irkRow, "Model", "4 (1)"},
          {irkHeader, "Sub models", ""}, {irkRow, "Selection", "1 (1)"}, {irkRow, "Step", "0 (0)"},
          {irkRow, "Model", "1 (1)"},
          {irkHeader, "Colors", ""}, {irkRow, "Selection", "2"}, {irkRow, "Step", "1"}, {irkRow, "Model", "4"},
          {irkHeader, "Size (XxYxZ)", ""}, {irkRow, "in bricks", "4x3x1"}, {irkRow, "in mm", "32x29x8"}},
         2},
        {"first step, nothing selected", 1, false, true,
         {{irkHeader, "Parts", ""}, {irkRow, "Step", "3 (1)"}, {irkRow, "Model", "4 (1)"},
          {irkHeader, "Sub models", ""}, {irkRow, "Step", "1 (1)"}, {irkRow, "Model", "1 (1)"},
          {irkHeader, "Colors", ""}, {irkRow, "Step", "3"}, {irkRow, "Model", "4"},
          {irkHeader, "Size (XxYxZ)", ""}, {irkRow, "in bricks", "4x3x1"}, {irkRow, "in mm", "32x29x8"}},
         1},
        {"no current session: no step, no selection", 0, true, false,
         {{irkHeader, "Parts", ""}, {irkRow, "Step", "0 (0)"}, {irkRow, "Model", "4 (1)"},
          {irkHeader, "Sub models", ""}, {irkRow, "Step", "0 (0)"}, {irkRow, "Model", "1 (1)"},
          {irkHeader, "Colors", ""}, {irkRow, "Step", "0"}, {irkRow, "Model", "4"},
          {irkHeader, "Size (XxYxZ)", ""}, {irkRow, "in bricks", "4x3x1"}, {irkRow, "in mm", "32x29x8"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one session, so step and selection are set afresh each time; a curStep
        // of 0 becomes 2 in the first case.
        session->curStep = c.curStep;
        session->selection.clearSel(0);
        if (c.select) selectFirstLine();
        // In the last case the session still exists and has a selection, but it is not current, so
        // the panel must ignore both its selection and its step.
        edits.curSession = c.withSession ? session : nullptr;

        TModelInfoPanel panel(main);
        panel.rebuildRows();
        EXPECT_EQ(rowTexts(panel), c.rows);
        EXPECT_EQ(session->curStep, c.curStepAfter) << "the last step is taken once and kept";
        panel.rebuildRows();
        EXPECT_EQ(rowTexts(panel), c.rows) << "a rebuild replaces the rows";
    }
}

TEST_F(ModelInfoPanelTest, RowsAdvanceByTheLineSpacingOfTheirFonts)
{
    TModelInfoPanel panel(main);
    const int height = panel.rebuildRows();
    // Read after rebuildRows, since the spacings are 0 until the first rebuild.
    const int c = panel.getCaptionLineSpacing();
    const int t = panel.getTextLineSpacing();
    ASSERT_GT(c, 0);
    ASSERT_GT(t, 0);
    ASSERT_NE(c, t) << "the two spacings must differ to tell them apart";
    // Header, a text line of gap, two rows; a caption line between groups.
    EXPECT_EQ(rowYs(panel), (std::vector<int>{0, c + t, c + 2 * t,                      // Parts
                                              2 * c + 3 * t, 3 * c + 4 * t, 3 * c + 5 * t,   // Sub models
                                              4 * c + 6 * t, 5 * c + 7 * t, 5 * c + 8 * t,   // Colors
                                              6 * c + 9 * t, 7 * c + 10 * t, 7 * c + 11 * t}));
    // Each group takes c + 3t, and three gaps of c stand between the four groups: 4c + 12t + 3c.
    EXPECT_EQ(height, 7 * c + 12 * t) << "no gap after the last group";

    selectFirstLine();
    const int withSelection = panel.rebuildRows();
    // Parts, Sub models and Colors each gain a Selection row, while Size has none, hence three
    // text lines.
    EXPECT_EQ(withSelection, height + 3 * t);
    EXPECT_EQ(rowYs(panel)[2], c + 2 * t) << "the step row moves below the selection row";
}

TEST(InfoPanel, LineSpacingFollowsTheThemeFontRoles)
{
    TInfoPanel panel;
    EXPECT_EQ(panel.getCaptionLineSpacing(), 0) << "no fonts before the first rebuild";
    EXPECT_EQ(panel.rebuildRows(), 0);
    EXPECT_TRUE(panel.getRows().empty());
    EXPECT_EQ(panel.getCaptionLineSpacing(), 22);
    EXPECT_EQ(panel.getTextLineSpacing(), 18);

    TGuiTheme theme;
    theme.fonts.docInfoPanel_cap.size = 30;
    theme.fonts.docInfoPanel_text.size = 10;
    guiTheme = &theme;
    // The new font sizes reach the spacings through a rebuild. Both come out as size plus 4: 30
    // gives 34 and 10 gives 14.
    panel.rebuildRows();
    EXPECT_EQ(panel.getCaptionLineSpacing(), 34);
    EXPECT_EQ(panel.getTextLineSpacing(), 14);
    // The return value is the height used, so a header at 5 puts the next row at 5 + 34 = 39.
    EXPECT_EQ(panel.addHeader(5, "Head"), 34);
    EXPECT_EQ(panel.addRow(39, "Caption", "Value"), 14);
    // The theme is a local, so the global must be cleared before the test ends or it would dangle
    // for later tests. The checks above are EXPECTs, which do not return early and skip this.
    guiTheme = nullptr;
    const std::vector<TRowText> expected = {{irkHeader, "Head", ""}, {irkRow, "Caption", "Value"}};
    EXPECT_EQ(rowTexts(panel), expected);
    EXPECT_EQ(rowYs(panel), (std::vector<int>{5, 39}));
}

TEST(InfoPanel, OnlyTheModelPanelFollowsStepChanges)
{
    TInfoPanel base;
    // A null model is enough here because the panel is never rebuilt.
    TModelInfoPanel model(nullptr);
    EXPECT_FALSE(base.onStepChanged(nullptr));
    EXPECT_TRUE(model.onStepChanged(nullptr));
}

}  // namespace
