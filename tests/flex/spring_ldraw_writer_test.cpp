// The generated LDraw block of a spring part: the header with its length and
// fit, the caps, and the coil as plain LDraw lines, in place or, with mixed
// colours, in a sub-part of its own placed along the spring's axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flex/spring.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sample_lines.h"
#include "spring_test_lines.h"

namespace {

using vornik::test::generated;
using vornik::test::springEnd;
using vornik::test::springStart;
using vornik::test::springTenWindings;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::savedLines;

// A coarse coil: 4 steps per winding, rings of 4 points.
const char* const coarse = "[cResLD=4] [wResLD=4]";

class SpringLDrawWriterTest : public GeneratedContentTest {
protected:
    // The lines a save writes from the GENERATED line of spring.ldr on.
    Lines savedBlock(const Lines& metas, const std::string& keys = coarse, const Lines& parts = {})
    {
        Lines lines = {"0 FILE spring.ldr", "0 Spring", "0 Author: Jane Doe [jdoe]",
                       "0 !VORNIK CONTENT [type=spring] [addFallBack=always] " + keys};
        lines.insert(lines.end(), metas.begin(), metas.end());
        lines.push_back("");
        lines.push_back(generated);
        lines.insert(lines.end(), parts.begin(), parts.end());
        TLDFile* file = loadCase("spring.ldr", lines);
        spring = dynamic_cast<TSpring*>(file->subFiles[0]->contentHandler.get());
        EXPECT_NE(spring, nullptr);
        spring->fallBackDirty = true;
        file->mainChanged = true;
        EXPECT_TRUE(file->save(false, nullptr, nullptr));
        const Lines saved = savedLines(*file);
        const auto at = std::find(saved.begin(), saved.end(), generated);
        return Lines(at, saved.end());
    }

    // How many lines of the LDraw line type the block holds, from index from on.
    static int countType(const Lines& block, char type, size_t from = 0)
    {
        int n = 0;
        for (size_t i = from; i < block.size(); i++) n += block[i].size() > 2 && block[i][0] == type && block[i][1] == ' ';
        return n;
    }

    static bool holds(const Lines& block, const std::string& line)
    {
        return std::find(block.begin(), block.end(), line) != block.end();
    }

    TSpring* spring = nullptr;
};

TEST_F(SpringLDrawWriterTest, ASavedSpringHoldsItsHeaderAndItsCoilInPlace)
{
    const Lines block = savedBlock({springStart, springEnd, springTenWindings});
    const Lines head = {generated,
                        "0 //This is the fall-back LDraw content for above SPRING configuration.",
                        "0 // Do not edit, any changes will be lost upon regeneration.",
                        "0 // The spring is approx 40.00 mm (100.00), exists out of 1 section(s) and uses 10.00 "
                        "windings.",
                        "",
                        "0 //Some general hints about the document.",
                        "0 !LDRAW_ORG Unofficial_Part",
                        "0 BFC CERTIFY CCW",
                        "",
                        "0 //Spring section(s)",
                        "0 // Using a coil resolution of 4, and a wire resolution of 4.",
                        "0 // Using a coil diameter of 3.20 mm (8.00), and a wire diameter of 0.80 mm (2.00).",
                        "0 // Using a roll of 0.00 degrees.",
                        "",
                        "0 // section 1 using a length of 40.00 mm (100.00) and 10.00 windings."};
    ASSERT_GE(block.size(), head.size());
    EXPECT_EQ(Lines(block.begin(), block.begin() + head.size()), head);
    // 40 steps of rings of 4 points, closed at both ends.
    EXPECT_EQ(countType(block, '3'), 8);
    EXPECT_EQ(countType(block, '4'), 160);
    EXPECT_EQ(countType(block, '2'), 8);
    EXPECT_EQ(countType(block, '5'), 4 * 81);
    EXPECT_EQ(countType(block, '1'), 0);
    // Faces in the inherited colour, lines in the edge colour.
    for (const std::string& line : block) {
        if (line.rfind("3 ", 0) == 0 || line.rfind("4 ", 0) == 0) EXPECT_EQ(line.substr(0, 5), line.substr(0, 2) + "16 ");
        if (line.rfind("2 ", 0) == 0 || line.rfind("5 ", 0) == 0) EXPECT_EQ(line.substr(0, 5), line.substr(0, 2) + "24 ");
    }
}

TEST_F(SpringLDrawWriterTest, EachSectionCommentStatesItsLengthWithTheWireEndsItCarries)
{
    const Lines block = savedBlock({springStart, "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -52 0 1 0 0 0 1 0 0 0 1]",
                                    "0 !VORNIK SPRING_SECTION [windingCnt=5] [proportion=0]",
                                    "0 !VORNIK SPRING_SECTION [windingCnt=5] [proportion=1]"});
    EXPECT_TRUE(holds(block, "0 // section 1 using a length of 4.40 mm (11.00) and 5.00 windings."));
    EXPECT_TRUE(holds(block, "0 // section 2 using a length of 16.40 mm (41.00) and 5.00 windings."));
    EXPECT_FALSE(holds(block, "0 // warning: the spring does not fit in the available space of 20.80 mm (52.00) due "
                              "to configuration induced constrains."));
}

TEST_F(SpringLDrawWriterTest, AFixedWireColourPutsTheCoilIntoASubPartReferencedInThatColour)
{
    const Lines block = savedBlock({springStart, springEnd, springTenWindings}, std::string(coarse) + " [wCol=4]");
    const auto reference = std::find(block.begin(), block.end(), "0 //Spring mesh reference");
    ASSERT_NE(reference, block.end());
    // Placed by the spring's frame: its Y axis runs up to the end point.
    EXPECT_EQ(*(reference + 1), "1 4 0 0 0 1 0 0 0 -1 0 0 0 -1 spring_springMesh.ldr");
    const auto sub = std::find(block.begin(), block.end(), "0 FILE spring_springMesh.ldr");
    ASSERT_NE(sub, block.end());
    EXPECT_TRUE(holds(block, "0 //This is additional fall-back LDraw content for the \"spring.ldr\" SPRING "
                             "configuration."));
    // Nothing of the coil before the sub-part; all of it in the spring's own axis frame.
    const size_t at = static_cast<size_t>(sub - block.begin());
    EXPECT_EQ(countType(Lines(block.begin(), sub), '4'), 0);
    EXPECT_EQ(countType(block, '4', at), 160);
}

TEST_F(SpringLDrawWriterTest, ASpringWithoutACoilWritesItsHeaderWithTheWarningAndItsCaps)
{
    const Lines block = savedBlock({springStart, springEnd, "0 !VORNIK SPRING_CAP [group=end] [part=cap.ldr]"}, coarse,
                                   {"0 FILE cap.ldr", "0 Cap", vornik::test::tri});
    EXPECT_TRUE(holds(block, "0 // warning: the spring does not fit in the available space of 40.00 mm (100.00) due "
                             "to configuration induced constrains."));
    const auto caps = std::find(block.begin(), block.end(), "0 //End cap reference(s)");
    ASSERT_NE(caps, block.end());
    EXPECT_EQ(*(caps + 1), "1 16 0 0 0 1 0 0 0 1 0 0 0 1 cap.ldr");
    EXPECT_FALSE(holds(block, "0 //Spring section(s)"));
    EXPECT_EQ(countType(block, '4'), 0);
}

}  // namespace
