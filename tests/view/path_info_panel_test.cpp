// The rows of the information panel of a path part: its lengths (and the
// display kind's text when it is not millimetres), its segments and parts,
// and its size, read from the path as its lines stand.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ldraw/documents/document_fixture.h"
#include "view/path_info_panel.h"

namespace {

using TRowText = std::tuple<int, std::string, std::string>;   // kind, caption, value
using Lines = std::vector<std::string>;

// Flattens each row to plain values, so whole lists compare with == and a mismatch can be printed
// as text.
std::vector<TRowText> rowTexts(const TInfoPanel& panel)
{
    std::vector<TRowText> out;
    for (const TInfoPanelRow& row : panel.getRows())
        out.emplace_back(row.kind, row.caption.toUTF8(), row.value.toUTF8());
    return out;
}

// A straight hose of 100 units down -Y with a brick as its start cap (2 mm
// extra) and a skin of 10-unit segments; the brick spans 40 x 24 x 20.
Lines hoseFile(const char* content, const char* length)
{
    Lines lines = {"0 FILE hose.ldr", "0 Hose", content,
                   "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                   "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                   "0 !VORNIK PATH_CAP [group=start] [posOri=0 24 0 1 0 0 0 1 0 0 0 1] [part=brick.dat] [extraLen=2mm]",
                   "0 !VORNIK PATH_SKIN [donPart=brick.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0]"};
    // The length line has to come before "0 FILE brick.dat", since lines after that belong to the
    // brick's sub-file. An empty string adds no line at all.
    if (*length) lines.push_back(length);
    for (const char* brick : {"0 FILE brick.dat", "0 Brick", "0 Name: brick.dat", "0 !LDRAW_ORG Part",
                              "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"})
        lines.push_back(brick);
    return lines;
}

class PathInfoPanelTest : public vornik::test::DocumentFixture {
protected:
    // Loads the two-part file and hands back its first sub-file, which is the hose because
    // hoseFile puts its FILE line first. Dependencies are checked for the brick's sub-file as
    // well, before a panel reads the path.
    TLDSubFile* hose(const char* content, const char* length = "")
    {
        TLDFile* file = loadText("hose.mpd", hoseFile(content, length));
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        return file->subFiles[0];
    }
};

TEST_F(PathInfoPanelTest, TheRowsShowLengthsPiecesAndSize)
{
    // One variant of the hose. Only the length rows differ between cases; the pieces and size rows
    // are the same for all of them.
    struct Case {
        const char* what;
        const char* content;
        const char* length;
        std::vector<TRowText> lengthRows;
    };
    // An LDraw unit is 0.4 mm, so 100 units give 40 mm, and the cap's 2 mm make the part 42 mm.
    // The L text follows the part's length: 42 / 8 = 5.25, shown as 5.3L. With lenTarget=80mm only
    // the Part row changes; the path and the drawn length stay at 40 mm.
    const Case cases[] = {
        {"millimetres: no display row", "0 !VORNIK CONTENT [type=path]", "",
         {{irkHeader, "Length", ""}, {irkRow, "Path", "40 mm"}, {irkRow, "Drawn", "40 mm"}, {irkRow, "Part", "42 mm"}}},
        {"L, with the display row", "0 !VORNIK CONTENT [type=path] [displayKind=L]", "",
         {{irkHeader, "Length", ""}, {irkRow, "Path", "40 mm"}, {irkRow, "Drawn", "40 mm"}, {irkRow, "Part", "42 mm"},
          {irkRow, "Display", "5.3L"}}},
        {"a chosen constraint names the part's length", "0 !VORNIK CONTENT [type=path]",
         "0 !VORNIK PATH_LENGTH [lenTarget=80mm] [lenMargin=100]",
         {{irkHeader, "Length", ""}, {irkRow, "Path", "40 mm"}, {irkRow, "Drawn", "40 mm"}, {irkRow, "Part", "80 mm"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPathInfoPanel panel(hose(c.content, c.length));
        ASSERT_NE(panel.path, nullptr);
        panel.rebuildRows();
        std::vector<TRowText> rows = c.lengthRows;
        // 100 units in 10-unit segments make 10 segments, and the start cap brings the parts to
        // 11.
        for (const TRowText& row : std::vector<TRowText>{{irkHeader, "Pieces", ""}, {irkRow, "Segments", "10"},
                                                          {irkRow, "Parts", "11 (1)"}})
            rows.push_back(row);
        const std::vector<TRowText> got = rowTexts(panel);
        // Three size rows follow the expected ones. A wrong count must end the test here, because
        // the lines below index and slice got by rows.size().
        ASSERT_EQ(got.size(), rows.size() + 3) << ::testing::PrintToString(got);
        EXPECT_EQ(std::vector<TRowText>(got.begin(), got.begin() + rows.size()), rows);
        EXPECT_EQ(got[rows.size()], TRowText(irkHeader, "Size (XxYxZ)", ""));
        // The curve, 100 units down Y: 100 / 24 bricks high.
        EXPECT_EQ(got[rows.size() + 1], TRowText(irkRow, "In bricks", "0x4x0"));
        // 100 units x 0.4 mm = 40 mm. X and Z stay 0 although the brick is 40 wide and 20 deep, so
        // the skin and cap don't count towards the size.
        EXPECT_EQ(got[rows.size() + 2], TRowText(irkRow, "In mm", "0x40x0"));
    }
}

TEST_F(PathInfoPanelTest, APartThatIsNoPathShowsNothing)
{
    TLDFile* file = loadText("plain.ldr", {"0 Plain", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TPathInfoPanel panel(file->subFiles[0]);
    EXPECT_EQ(panel.path, nullptr);
    // Rebuilding with a null path must be harmless and leave the list empty, without even a header
    // row.
    panel.rebuildRows();
    EXPECT_TRUE(panel.getRows().empty());
}

}  // namespace
