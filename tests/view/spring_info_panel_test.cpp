// The rows of the information panel of a spring part: the room between its
// points and the length its coil uses, its sections, windings and caps, and
// its size (the used length along its axis, the coil's outer diameter across).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ldraw/documents/document_fixture.h"
#include "view/spring_info_panel.h"

namespace {

using TRowText = std::tuple<int, std::string, std::string>;   // kind, caption, value
using Lines = std::vector<std::string>;

std::vector<TRowText> springRowTexts(const TInfoPanel& panel)
{
    std::vector<TRowText> out;
    // Fonts, colours and positions are left out: a row is reduced to its kind, caption and value,
    // so whole panels can be compared as one vector.
    for (const TInfoPanelRow& row : panel.getRows())
        out.emplace_back(row.kind, row.caption.toUTF8(), row.value.toUTF8());
    return out;
}

class SpringInfoPanelTest : public vornik::test::DocumentFixture {};

TEST_F(SpringInfoPanelTest, TheRowsShowLengthsSectionsCapsAndSize)
{
    struct Case {
        const char* what;
        const char* end;
        Lines extra;
        std::vector<TRowText> rows;
    };
    // One unit is 0.4 mm, so 100 units read 40mm and 12 read 4.8mm. In the second case the room of
    // 15 units is 6mm, but the coil needs 26.5 units, or 10.6mm. Its sections add up to 10 + 2.25
    // = 12.25 windings, and two caps of the same part read "2 (1)".
    const Case cases[] = {
        {"a coil filling the room", "0 -100 0", {},
         {{irkHeader, "Spring length", ""}, {irkRow, "Available", "40mm"}, {irkRow, "Used", "40mm"},
          {irkHeader, "Misc", ""}, {irkRow, "Sections", "1"}, {irkRow, "Windings", "10"},
          {irkRow, "Sub parts", "0 (0)"}, {irkHeader, "Spring size (XxYxZ)", ""},
          {irkRow, "In ldu", "12x100x12"}, {irkRow, "In mm", "4.8x40x4.8"}, {irkRow, "In bricks", "1x4x1"}}},
        {"too short: drawn solid, longer than the room", "0 -15 0",
         {"0 !VORNIK SPRING_CAP [group=start] [part=cap.dat]", "0 !VORNIK SPRING_CAP [group=end] [part=cap.dat]",
          "0 !VORNIK SPRING_SECTION [windingCnt=2.25] [proportion=1]"},
         {{irkHeader, "Spring length", ""}, {irkRow, "Available", "6mm"}, {irkRow, "Used", "10.6mm"},
          {irkHeader, "Misc", ""}, {irkRow, "Sections", "2"}, {irkRow, "Windings", "12.25"},
          {irkRow, "Sub parts", "2 (1)"}, {irkHeader, "Spring size (XxYxZ)", ""},
          {irkRow, "In ldu", "12x26.5x12"}, {irkRow, "In mm", "4.8x10.6x4.8"}, {irkRow, "In bricks", "1x1x1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = {"0 FILE spring.ldr", "0 Spring", "0 !VORNIK CONTENT [type=spring]",
                       "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                       std::string("0 !VORNIK SPRING_POINT [group=end] [posOri=") + c.end + " 1 0 0 0 1 0 0 0 1]",
                       "0 !VORNIK SPRING_SECTION [windingCnt=10] [proportion=1]"};
        // The extra lines must go in before the cap's FILE line, because whatever follows that
        // line belongs to cap.dat and no longer to the spring.
        lines.insert(lines.end(), c.extra.begin(), c.extra.end());
        for (const char* cap : {"0 FILE cap.dat", "0 Cap", "0 Name: cap.dat", "0 !LDRAW_ORG Part",
                                "3 16 0 0 0 1 0 0 0 1 0"})
            lines.push_back(cap);
        TLDFile* file = loadText("spring.mpd", lines);
        // The dependencies of the spring and the cap are checked before the panel is built, so
        // that the spring's reference to cap.dat is settled when the sub parts are counted.
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        TSpringInfoPanel panel(file->subFiles[0]);
        ASSERT_NE(panel.spring, nullptr);
        panel.rebuildRows();
        EXPECT_EQ(springRowTexts(panel), c.rows);
    }
}

}  // namespace
