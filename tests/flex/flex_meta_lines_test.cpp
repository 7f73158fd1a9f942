// The metas of flexible parts: their parameters as read and written back, the
// ranges their numbers are held to, and the values the PATH_POINT's
// properties record carries.
#include <memory>

#include <gtest/gtest.h>

#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_spring_cap_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "meta_line_parsing.h"

namespace {

// The line of the text as the meta class, a PATH_POINT unless told.
template <class TMeta = TVNKPathPointMetaLine>
std::unique_ptr<TMeta> load(const char* text)
{
    // The line is made without a file or a sub-file, so the tests below see only what the text
    // itself gives. The caller owns the result, and it has to be tested for null before use.
    return vornik::test::parseMeta<TMeta>(text);
}

using vornik::test::writtenText;

// Two things are checked for each source line: the state it is read into and the text written from
// its values. An unknown or absent type makes the point unusable, while an out-of-range number or
// an unknown direction leaves it active with a corrected value.
TEST(PathPointMetaLine, ValuesAreReadHeldToTheirRangesAndWrittenBackInFull)
{
    struct Case {
        const char* source;
        int state;
        const char* written;   // null: not checked
    };
    // The first row shows the limits at work: prevCPDist=0.2 is raised to 1, cirR=1 to 2,
    // nextYRoll=400 is lowered to 360 and prevYRoll=-720 is raised to -360. What the source leaves
    // out is written as well, such as nextCPDist=25 and a posOri at the origin. The order written
    // is fixed: prevYRoll comes before nextYRoll although the source has them the other way round.
    const Case cases[] = {
        {"0 !VORNIK PATH_POINT [type=bezier] [prevCPDist=0.2] [cirR=1] [nextYRoll=400] [prevYRoll=-720]", lsActive,
         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [prevCPDist=1] [nextCPDist=25] "
         "[cirR=2] [cirDir=xyCW] [prevYRoll=-360] [nextYRoll=360]"},
        // A circle without a direction gets the first one and writes it.
        {"0 !VORNIK PATH_POINT [type=circle] [posOri=5 0 0 1 0 0 0 1 0 0 0 1] [cirR=12.5]", lsActive,
         "0 !VORNIK PATH_POINT [type=circle] [posOri=5 0 0 1 0 0 0 1 0 0 0 1] [prevCPDist=25] [nextCPDist=25] "
         "[cirR=12.5] [cirDir=xyCW] [prevYRoll=0] [nextYRoll=0]"},
        {"0 !VORNIK PATH_POINT [type=circle] [cirDir=sideways]", lsActive, nullptr},
        // Without a type the point is ignored, whatever else it holds.
        {"0 !VORNIK PATH_POINT [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [cirR=20]", lsUnusable, nullptr},
        {"0 !VORNIK PATH_POINT [type=spiral]", lsUnusable, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto point = load(c.source);
        // Has to be an ASSERT, because the next lines dereference the pointer.
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->state, c.state);
        if (c.written) { EXPECT_EQ(writtenText(*point), c.written); }
    }
    // The table compares only the state of this source, so the fallback direction is checked here:
    // the unknown word "sideways" ends as pcdXyCW, the same direction a circle without cirDir
    // gets.
    EXPECT_EQ(load("0 !VORNIK PATH_POINT [type=circle] [cirDir=sideways]")->props.cirDir, pcdXyCW);
}

// The record holds the type, the direction and five numbers. Equality is tested by changing one
// value at a time in a copy, so a comparison that forgot a number or the direction would be
// noticed.
TEST(PathPointMetaLine, TheRecordCarriesSevenValuesAndTheMirrorImageWindsTheOtherWay)
{
    // The distance of 3000 is above the upper limit on purpose, so the record must show maxCPDist
    // instead of the number read.
    const auto point = load("0 !VORNIK PATH_POINT [type=circle] [cirDir=zyCCW] [prevCPDist=3000]");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->getItemKind(), ikPathPointAlt);
    TPathPointProps props;
    point->getProps(props);
    EXPECT_EQ(props.prevCPDist, TPathPointProps::maxCPDist);
    TPathPointProps same = props;
    EXPECT_TRUE(props.equals(same));
    // Each value counts in the comparison.
    double TPathPointProps::*numbers[] = {&TPathPointProps::prevCPDist, &TPathPointProps::nextCPDist,
                                          &TPathPointProps::cirR, &TPathPointProps::prevYRoll,
                                          &TPathPointProps::nextYRoll};
    // Pointers to members let one loop cover the five numbers; a new number in the record needs
    // its own entry in the array to be tested.
    for (double TPathPointProps::*number : numbers) {
        // Starts from a fresh copy in each round, so exactly one value differs when equals is
        // asked.
        TPathPointProps other = props;
        other.*number += 1;
        EXPECT_FALSE(props.equals(other));
    }
    TPathPointProps turned = props;
    // The source says zyCCW, so only the sense of rotation changes here while the plane stays the
    // same.
    turned.cirDir = pcdZyCW;
    EXPECT_FALSE(props.equals(turned));

    // Mirroring swaps CW and CCW within the same plane and leaves pcdNone alone, so applying it
    // twice gives the first direction again.
    const int mirrored[][2] = {{pcdXyCW, pcdXyCCW}, {pcdXyCCW, pcdXyCW}, {pcdZyCW, pcdZyCCW},
                               {pcdZyCCW, pcdZyCW}, {pcdNone, pcdNone}};
    for (const auto& pair : mirrored) EXPECT_EQ(TPathPointProps::mirroredDir(pair[0]), pair[1]) << pair[0];
}

// Anchors and spring points are read through one class, TVNKPointMetaLine, and both need a known
// group to be usable. A missing posOri does no harm: it is written as position 0 0 0 followed by
// the nine numbers of the identity matrix.
TEST(FlexMetaLines, EndPointsAndSectionsAreReadFixedAndWrittenBack)
{
    struct Case {
        const char* source;
        int state;
        const char* written;
    };
    const Case cases[] = {
        {"0 !VORNIK PATH_ANCHOR [group=end] [posOri=1 2 3 1 0 0 0 1 0 0 0 1]", lsActive,
         "0 !VORNIK PATH_ANCHOR [group=end] [posOri=1 2 3 1 0 0 0 1 0 0 0 1]"},
        // Group names are matched with their case.
        {"0 !VORNIK PATH_ANCHOR [group=Start]", lsUnusable, nullptr},
        {"0 !VORNIK SPRING_POINT [group=start]", lsActive,
         "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]"},
        // Without a known group the line is ignored.
        {"0 !VORNIK SPRING_ANCHOR [posOri=0 0 0 1 0 0 0 1 0 0 0 1]", lsUnusable, nullptr},
        {"0 !VORNIK PATH_ANCHOR [group=middle]", lsUnusable, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto point = load<TVNKPointMetaLine>(c.source);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->state, c.state);
        if (c.written) { EXPECT_EQ(writtenText(*point), c.written); }
    }

    // Both numbers are unusable as given, a winding count of 0 and a negative proportion.
    const auto section = load<TVNKSpringSectionMetaLine>("0 !VORNIK SPRING_SECTION [windingCnt=0] [proportion=-1]");
    ASSERT_NE(section, nullptr);
    // The count of 0 comes back as 5 and the proportion of -1 as 1, so the written text holds the
    // replaced values and not those of the source.
    EXPECT_EQ(writtenText(*section), "0 !VORNIK SPRING_SECTION [windingCnt=5] [proportion=1]");
}

// Path and spring caps share the base class TVNKCapMetaLine, through which they are loaded here,
// but write different properties: extraLen appears only in the PATH_CAP texts.
TEST(FlexMetaLines, CapsKeepTheirPartColourAndLengthWithItsUnit)
{
    struct Case {
        const char* source;
        int state;
        const char* written;
    };
    // A missing colour is written as 16, the LDraw main colour, and a missing inlineRef of a path
    // cap as false. The length keeps the form it was read in: 4mm is written with its unit, a bare
    // 10 without one.
    const Case cases[] = {
        {"0 !VORNIK PATH_CAP [group=end] [color=4] [posOri=0 5 0 1 0 0 0 1 0 0 0 1] [part=3001.dat] [extraLen=4mm]",
         lsActive,
         "0 !VORNIK PATH_CAP [group=end] [color=4] [posOri=0 5 0 1 0 0 0 1 0 0 0 1] [part=3001.dat] [extraLen=4mm] "
         "[inlineRef=false]"},
        {"0 !VORNIK PATH_CAP [group=start] [part=3001.dat] [extraLen=10]", lsActive,
         "0 !VORNIK PATH_CAP [group=start] [color=16] [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [part=3001.dat] [extraLen=10] "
         "[inlineRef=false]"},
        {"0 !VORNIK SPRING_CAP [group=end] [part=3002.dat] [inlineRef=true]", lsActive,
         "0 !VORNIK SPRING_CAP [group=end] [color=16] [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [part=3002.dat] "
         "[inlineRef=true]"},
        // Without a group a cap is ignored.
        {"0 !VORNIK PATH_CAP [part=3001.dat]", lsUnusable, nullptr},
        {"0 !VORNIK PATH_CAP [group=END] [part=3001.dat]", lsUnusable, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto cap = load<TVNKCapMetaLine>(c.source);
        ASSERT_NE(cap, nullptr);
        EXPECT_EQ(cap->state, c.state);
        if (c.written) { EXPECT_EQ(writtenText(*cap), c.written); }
    }

    TPathCapProps mm;
    TPathCapProps ldu = mm;
    // Only the length is replaced, by a zero counted in ldu, so that any difference reported comes
    // from this one field.
    ldu.extraLen = TLength(TLength::ldu, 0);
    EXPECT_TRUE(mm.differs(ldu)) << "the units count as well as the values";
    // The counterpart to the check above: an unchanged copy must not differ, which a comparison
    // that reported a change for everything would fail.
    EXPECT_FALSE(mm.differs(TPathCapProps(mm)));
    TSpringCapProps spring;
    TSpringCapProps inlined = spring;
    inlined.inlineRef = true;
    EXPECT_TRUE(spring.differs(inlined));
}

// State and change state are separate answers. The state tells whether the skin can be used,
// csCorrected that a value was altered while reading; a skin can be active and corrected at once,
// as the row with segSize=-5 shows.
TEST(FlexMetaLines, APathSkinIsCorrectedOrIgnoredAsItsPlacementTypeAndSizesAsk)
{
    struct Case {
        const char* source;
        int state;
        int donPlace;
        bool corrected;
    };
    // Without donPlace the skin is unusable even when it names a part and a segment count. A
    // missing donPart, in contrast, leaves it active, as the row with only donPlace and segsMrgAng
    // shows.
    const Case cases[] = {
        {"0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=deform] [segsCnt=4]", lsActive, spDeform, false},
        // The dynamic placement is read as the static one.
        {"0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsDyn]", lsActive, spRefsStat, false},
        {"0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=-5] [segsMaxMerge=-1]", lsActive,
         spRefsStat, true},
        // Merge angles below 0 are raised without counting as a correction.
        {"0 !VORNIK PATH_SKIN [donPlace=refsStat] [segsMrgAng=-3]", lsActive, spRefsStat, false},
        {"0 !VORNIK PATH_SKIN [donPart=3001.dat] [segsCnt=4]", lsUnusable, spUnknown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto skin = load<TVNKPathSkinMetaLine>(c.source);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->state, c.state);
        EXPECT_EQ(skin->props.donPlace, c.donPlace);
        // Compared as a truth value, so the rows that expect no correction fail too if the line is
        // marked as corrected.
        EXPECT_EQ(skin->changeState == csCorrected, c.corrected);
        // Asked of every row, the unusable one included. The rows with segSize=-5 and
        // segsMrgAng=-3 are those where the reading has to raise a number.
        EXPECT_GE(skin->props.segSize.value, 0);
        EXPECT_GE(skin->props.segsMrgAng, 0);
    }
    // Gives five properties and leaves out the rest, so the expected text also fixes the default
    // values and the order of writing. A size keeps its unit, as in 8mm, and the defaults of
    // segSize and segSizeTol are percentages.
    const auto skin = load<TVNKPathSkinMetaLine>(
        "0 !VORNIK PATH_SKIN [donCol=4] [donPart=3001.dat] [donYSize=8mm] [donPlace=deform] [segsGrp=2]");
    EXPECT_EQ(writtenText(*skin),
              "0 !VORNIK PATH_SKIN [donCol=4] [donOri=1 0 0 0 1 0 0 0 1] [donPart=3001.dat] [donYSize=8mm] "
              "[donCen=absCen] [donCenYOfs=0] [donFinScale=fitDon2Seg] [donPlace=deform] [donYAlign=0] "
              "[donInline=false] [segSize=100%] [segSizeTol=5%] [segsCnt=0] [segsGrp=2] [segsMaxMerge=1] "
              "[segsMrgAng=0] [segsMrgRollAng=0] [segsEdgeDelKind=keepFirstLeft]");
}

}  // namespace
