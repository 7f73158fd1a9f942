// The path metas as a path part's file holds them: PATH_LENGTH with its
// corrections, fit test and label, the path CONTENT line's own keys, the
// messages of reading, and the rule that path metas stand only in path parts.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/pick_ray.h"
#include "flex/path_vocabulary.h"
#include "flex/vnk_path_content_meta_line.h"
#include "flex/vnk_path_length_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/line_correction.h"
#include "meta_line_parsing.h"

namespace {

using vornik::test::generated;
using vornik::test::GeneratedContentTest;
using vornik::test::parseMeta;
using vornik::test::pathContent;
using vornik::test::writtenText;

TEST(PathLengthMetaLine, TargetsAndMarginsAreCorrectedAndWrittenBack)
{
    struct Case {
        const char* params;
        bool corrected;
        const char* written;   // the parameters written back
    };
    // Leaving out both keys gives the defaults without counting as a correction. Margin and target
    // are compared after conversion to units: 5 mm is 12.5 units and so wider than a target of 10,
    // although its bare number is smaller. A margin of 100 % equals the target and is kept, since
    // only a wider one is dropped. Where the target is reset to 0, the 5 % margin survives because
    // it is then 0 as well.
    const Case cases[] = {
        {"", false, "[lenTarget=200] [lenMargin=5%]"},
        {"[lenTarget=80mm] [lenMargin=2] [partName=hose80.dat] [partDescr=Hose 80]", false,
         "[lenTarget=80mm] [lenMargin=2] [partName=hose80.dat] [partDescr=Hose 80]"},
        // A target cannot be a share of itself.
        {"[lenTarget=50%]", true, "[lenTarget=0] [lenMargin=5%]"},
        {"[lenTarget=-10]", true, "[lenTarget=0] [lenMargin=5%]"},
        // A margin wider than the target is dropped, keeping its unit.
        {"[lenTarget=100] [lenMargin=150]", true, "[lenTarget=100] [lenMargin=0]"},
        {"[lenTarget=10] [lenMargin=5mm]", true, "[lenTarget=10] [lenMargin=0mm]"},
        {"[lenTarget=100] [lenMargin=100%]", false, "[lenTarget=100] [lenMargin=100%]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        const auto line = parseMeta<TVNKPathLengthMetaLine>(std::string("0 !VORNIK PATH_LENGTH ") + c.params);
        ASSERT_NE(line, nullptr);
        // A correction changes the values but not the line's standing: it stays active and in use.
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->changeState == csCorrected, c.corrected);
        // The written text names target and margin even where the source left them out, so this
        // comparison also covers the defaults.
        EXPECT_EQ(writtenText(*line), std::string("0 !VORNIK PATH_LENGTH ") + c.written);
    }
}

TEST(PathLengthMetaLine, FitTestAndLabel)
{
    const auto line = parseMeta<TVNKPathLengthMetaLine>("0 !VORNIK PATH_LENGTH [lenTarget=200] [lenMargin=5%]");
    struct Fit {
        double length;
        bool fits;
        double distance;
    };
    // The line resolves 5 % of 200 to a margin of 10 on either side, edges included. The distance
    // is measured from the target and not from the edge of the margin, so 211 is 11 away and not
    // 1.
    const Fit fits[] = {{190, true, 10}, {210, true, 10}, {189.9, false, 10.1}, {200, true, 0}, {211, false, 11}};
    for (const Fit& f : fits) {
        const TPathLengthSpec::TFit answer = line->fit(f.length);
        EXPECT_EQ(answer.fits, f.fits) << f.length;
        EXPECT_NEAR(answer.distance, f.distance, 1e-9) << f.length;
        EXPECT_FALSE(answer.anyLength);
    }
    EXPECT_EQ(line->getLabel(), "200");

    const auto any = parseMeta<TVNKPathLengthMetaLine>("0 !VORNIK PATH_LENGTH [lenTarget=0]");
    // A target of 0 accepts a length without calling it a fit, and its distance is 0. Code that
    // compares distances must therefore look at anyLength first, or such a line would pass for a
    // perfect match.
    const TPathLengthSpec::TFit answer = any->fit(0);
    EXPECT_TRUE(answer.anyLength);
    EXPECT_FALSE(answer.fits);
    EXPECT_EQ(answer.distance, 0);
    EXPECT_EQ(any->getLabel(), "All lengths");

    // Millimetres count at 2.5 units each.
    const auto named = parseMeta<TVNKPathLengthMetaLine>(
        "0 !VORNIK PATH_LENGTH [lenTarget=80mm] [lenMargin=1mm] [partName=hose80.dat]");
    // The label keeps the target in the unit it was written in and adds the part name in brackets
    // if there is one.
    EXPECT_EQ(named->getLabel(), "80mm (hose80.dat)");
    // The target is 200 units and the margin 2.5, so 202.5 lies exactly on the edge and 203 is
    // half a unit beyond it.
    EXPECT_TRUE(named->fit(202.5).fits);
    EXPECT_FALSE(named->fit(203).fits);

    TPathLengthProps props;
    line->getProps(props);
    TPathLengthProps other = props;
    EXPECT_TRUE(props.equals(other));
    // The number stays at 5 and only the unit changes from percent to LDraw units, so a comparison
    // of the bare numbers would miss the difference.
    other.lenMargin = TLength(TLength::ldu, 5);
    EXPECT_FALSE(props.equals(other)) << "the units count as well as the numbers";
    // Starting again from the original properties leaves the part name as the only difference in
    // the next check.
    other = props;
    other.partName = TWideString("Hose.dat");
    EXPECT_FALSE(props.equals(other));
}

TEST(PathContentMetaLine, PathKeysAreReadOnlyForAKnownTypeAndDefaultToAnOpenPathInMillimetres)
{
    struct Case {
        const char* source;
        int state;
        bool looped;
        int displayKind;
        double curveStep;
        int displayLenCor;
    };
    // A negative display correction is kept as it is, unlike a negative curve step. The kind "L"
    // is accepted in upper case because that is its code name, whereas "LDU" matches none and the
    // line stays at millimetres.
    const Case cases[] = {
        {"[type=path]", lsActive, false, pdkMM, 0, 0},
        {"[type=path] [looped=true] [displayKind=ldu] [curveStep=1.25] [displayLenCor=-3]", lsActive, true, pdkLDU,
         1.25, -3},
        // A negative step reads as 0; an unknown or differently cased kind keeps the current one.
        {"[type=path] [curveStep=-3] [displayKind=LDU]", lsActive, false, pdkMM, 0, 0},
        {"[type=path] [displayKind=L]", lsActive, false, pdkL, 0, 0},
        // Without a known type the line carries none of the path keys.
        {"[type=hose] [looped=true] [curveStep=4]", lsUnusable, false, pdkMM, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The path handler's line takes over the line read from the file.
        TVNKPathContentMetaLine line(nullptr, TWideString(), nullptr);
        // The line starts out active, so the unusable state expected for the unknown type can only
        // come from copyParamsFrom.
        line.state = lsActive;
        // The source is parsed as a plain content line, which knows the type but not the path
        // keys; copyParamsFrom is the step that reads those.
        auto generic = parseMeta<TVNKContentMetaLine>(std::string("0 !VORNIK CONTENT ") + c.source);
        ASSERT_NE(generic, nullptr);
        line.copyParamsFrom(*generic);
        EXPECT_EQ(line.state, c.state);
        EXPECT_EQ(line.looped, c.looped);
        EXPECT_EQ(line.displayKind, c.displayKind);
        EXPECT_EQ(line.curveStep, c.curveStep);
        EXPECT_EQ(line.displayLenCor, c.displayLenCor);
    }
    TVNKPathContentMetaLine fresh(nullptr, TWideString(), nullptr);
    // The stored step may be 0, as most of the cases above show, so code that walks the curve
    // needs getUsedCurveStep: it gives the minimum on a new line and the stored value once that is
    // 2.
    EXPECT_EQ(fresh.getUsedCurveStep(), TVNKPathContentMetaLine::minCurveStep);
    fresh.curveStep = 2;
    EXPECT_EQ(fresh.getUsedCurveStep(), 2);
}

TEST(PathVocabulary, CodeNamesAreWrittenAndDisplayNamesShown)
{
    EXPECT_STREQ(pathDisplayKindNames.codeName(pdkLDU), "ldu");
    EXPECT_STREQ(pathDisplayKindNames.displayName(pdkLDU), "LDraw");
    EXPECT_STREQ(pathCircleDirNames.displayName(pcdZyCCW), "Counter clockwise on ZY");
    EXPECT_STREQ(pathEndGroupNames.displayName(fegEnd), "End");
    EXPECT_STREQ(pathSkinPlacementNames.displayName(spDeform), "Deform donor mesh");
    EXPECT_STREQ(pathSkinFinalScaleNames.codeName(sfsNone), "none");
    EXPECT_STREQ(pathSkinCentreNames.codeName(sdcAbsXZCen), "absXZCen");
    EXPECT_STREQ(pathSkinEdgeDeleteNames.displayName(sedKeepAll), "Keep all");
    // An unknown type has an empty display name and not a null pointer, so the result can be shown
    // without a check.
    EXPECT_STREQ(pathPointTypeNames.displayName(pptUnknown), "");

    // Code names are matched with their case.
    const auto point = parseMeta<TVNKPathPointMetaLine>("0 !VORNIK PATH_POINT [type=circle] [cirDir=zyccw]");
    // The lower case "zyccw" matches no direction, so the point stays at pcdXyCW instead of taking
    // one of the ZY values.
    EXPECT_EQ(point->props.cirDir, pcdXyCW);
}

TEST(PathPointMetaLine, CircleAxisAndListPosition)
{
    TVNKPathPointMetaLine point(nullptr, TWideString(), nullptr);
    // XY circles give an axis along X and ZY circles one along Z, negative for clockwise and
    // positive for counter clockwise. pcdNone is a known direction too: the call returns true with
    // a zero axis, so a true result does not promise an axis that can be normalised.
    const std::pair<int, TVec3d> axes[] = {{pcdXyCW, TVec3d(-1, 0, 0)},
                                           {pcdXyCCW, TVec3d(1, 0, 0)},
                                           {pcdZyCW, TVec3d(0, 0, -1)},
                                           {pcdZyCCW, TVec3d(0, 0, 1)},
                                           {pcdNone, TVec3d(0, 0, 0)}};
    for (const auto& [dir, expected] : axes) {
        point.props.cirDir = dir;
        // The axis starts at nines, so an expected 0 passes only if the call really wrote it.
        TVec3d axis(9, 9, 9);
        EXPECT_TRUE(point.getCircleAxis(axis)) << dir;
        EXPECT_EQ(axis.x, expected.x) << dir;
        EXPECT_EQ(axis.z, expected.z) << dir;
    }
    // 7 is no known direction. The call returns false and leaves the caller's vector as it was.
    point.props.cirDir = 7;
    TVec3d untouched(9, 9, 9);
    EXPECT_FALSE(point.getCircleAxis(untouched));
    EXPECT_EQ(untouched.x, 9);

    // The flag is cleared first, so finding it set afterwards shows that setListIndex marks the
    // geometry for rebuilding.
    point.geometryDirty = false;
    point.setListIndex(4, true);
    // The index is stored counted from 1, and the second argument turns it negative: 4 with true
    // becomes -5, and 0 with false becomes 1. Counting from 1 lets the sign work for the first
    // point too, since 0 has none.
    EXPECT_EQ(point.listIndex, -5);
    EXPECT_TRUE(point.geometryDirty);
    point.setListIndex(0, false);
    EXPECT_EQ(point.listIndex, 1);
}

TEST_F(GeneratedContentTest, ReadingAPathPartReportsWhatItIgnoredOrCorrected)
{
    // Five metas lead to six messages. The point has no type, the cap no group and the first skin
    // no placement. The second skin gives two, one for refsDyn and one for its negative size, and
    // the length line is corrected because its target is a percentage.
    loadCase("hose.ldr", {"0 Hose", pathContent, "0 !VORNIK PATH_POINT [cirR=20]",
                          "0 !VORNIK PATH_CAP [part=3001.dat]", "0 !VORNIK PATH_SKIN [donPart=3001.dat]",
                          "0 !VORNIK PATH_SKIN [donPlace=refsDyn] [donYSize=-5]",
                          "0 !VORNIK PATH_LENGTH [lenTarget=5%]", generated});
    const std::string messages[] = {
        "Point type unknown or not supported, meta will be ignored.",
        "Group unknown or not supported, meta will be ignored.",
        "Placement type unknown or not supported, meta will be ignored.",
        "The \"dynamic\" placement type is no longer supported, will use static placement instead.",
        "One or more scale parameters have been auto corrected.",
        "One or more length parameters have been auto corrected.",
    };
    // Exactly one of each is expected, so a message that is missing and one that is reported twice
    // both fail.
    for (const std::string& message : messages) EXPECT_EQ(problems(message).size(), 1u) << message;
}

TEST_F(GeneratedContentTest, PathMetasStandOnlyInPathParts)
{
    // The part already holds one anchor, so the end anchor tried below is the second and still
    // within the limit. The test goes on using this part after loading model.ldr, so it relies on
    // loadCase keeping the earlier file alive.
    TLDFile* file = loadCase("hose.ldr", {"0 Hose", pathContent, "0 !VORNIK PATH_ANCHOR [group=start]", generated});
    TLDSubFile* hose = file->subFiles[0];
    TLDFile* model = loadCase("model.ldr", {"0 Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    // An ordinary part reference without path content, where all five metas must be refused.
    TLDSubFile* plain = model->subFiles[0];
    const char* metas[] = {"0 !VORNIK PATH_POINT [type=bezier]", "0 !VORNIK PATH_CAP [group=end] [part=3001.dat]",
                           "0 !VORNIK PATH_SKIN [donPlace=deform]", "0 !VORNIK PATH_LENGTH [lenTarget=100]",
                           "0 !VORNIK PATH_ANCHOR [group=end]"};
    for (const char* text : metas) {
        SCOPED_TRACE(text);
        const auto line = parseMeta<TVornikMetaLine>(text);
        TWideString message;
        EXPECT_TRUE(line->checkAllowedIn(hose, &message));
        EXPECT_FALSE(line->checkAllowedIn(plain, &message));
        EXPECT_EQ(message.toUTF8(), "Part usage not allowed in this kind of subfile.");
    }

    TLDFile* full = loadCase("full.ldr", {"0 Hose", pathContent, "0 !VORNIK PATH_ANCHOR [group=start]",
                                          "0 !VORNIK PATH_ANCHOR [group=end]", generated});
    // This anchor is parsed on its own and belongs to no part, so both anchors of full.ldr count
    // against it and it would be the third.
    const auto third = parseMeta<TVornikMetaLine>("0 !VORNIK PATH_ANCHOR [group=end]");
    TWideString message;
    EXPECT_FALSE(third->checkAllowedIn(full->subFiles[0], &message));
    EXPECT_EQ(message.toUTF8(), "Maximum number of path anchors present.");
    // An anchor already in the part counts only the others.
    EXPECT_TRUE(full->subFiles[0]->getLine(2)->checkAllowedIn(full->subFiles[0], nullptr));
}

}  // namespace

namespace {

TEST(PathSkinMetaLine, SizesResolveAgainstTheDonorHeight)
{
    struct Case {
        const char* params;
        double height;
        double donorSize;
        double segmentSize;
        bool tolerance;
        double minSize;
        double maxSize;
    };
    // In the first case 50 % of the height 8 is 4, 200 % of that is 8, and 10 % of that is 0.8,
    // giving 7.2 to 8.8. A segment size in units does not depend on the donor: 4 mm is a donor
    // size of 10, yet the segment stays at 5. In the third case the default tolerance of 5 % is
    // taken from the replaced size 2, hence 1.9 to 2.1. A tolerance as small as 0.0005 counts as
    // none.
    const Case cases[] = {
        // Percentages of the donor height, then of the donor size, then of the segment size.
        {"[donYSize=50%] [segSize=200%] [segSizeTol=10%]", 8, 4, 8, true, 7.2, 8.8},
        {"[donYSize=4mm] [segSize=5] [segSizeTol=1]", 8, 10, 5, true, 4, 6},
        // A segment that resolves below 0.5 units is used as 2.
        {"[donYSize=3%] [segSize=100%]", 10, 0.3, 2, true, 1.9, 2.1},
        {"[segSizeTol=0]", 8, 8, 8, false, 8, 8},
        {"[segSizeTol=0.0005]", 8, 8, 8, false, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        const auto skin = parseMeta<TVNKPathSkinMetaLine>(std::string("0 !VORNIK PATH_SKIN [donPlace=deform] ") +
                                                          c.params);
        ASSERT_NE(skin, nullptr);
        EXPECT_NEAR(skin->resolveDonorSize(c.height), c.donorSize, 1e-9);
        EXPECT_NEAR(skin->resolveSegmentSize(c.height), c.segmentSize, 1e-9);
        double minSize = 0;
        double maxSize = 0;
        // The return value tells whether the segments may stretch at all. Both limits are filled
        // in either way, and without a tolerance they equal the segment size.
        EXPECT_EQ(skin->resolveSegmentRange(c.height, minSize, maxSize), c.tolerance);
        EXPECT_NEAR(minSize, c.minSize, 1e-9);
        EXPECT_NEAR(maxSize, c.maxSize, 1e-9);
    }
}

}  // namespace

namespace {

// A ray along -Z through the world point (5, 0): a 128 x 128 pixel view of -64..64.
TPickRay rayThroughFive()
{
    // 128 units across 128 pixels make one pixel one unit, with the world origin at pixel 64.
    // Pixel 69 is therefore x = 5, and row 64 is y = 0.
    const TFrustum frustum(-64.0f, 64.0f, -64.0f, 64.0f, -100.0f, 100.0f);
    TGLViewTransform view;
    frustum.getOrtho(view.projection);
    view.viewportWidth = 128;
    view.viewportHeight = 128;
    return TPickRay(5 + 64, 64, view, frustum, false);
}

TEST(PathAnchorMetaLine, IsPickedByItsBoxOfHalfSizeFive)
{
    // The anchor's local Z runs along the ray, so the ray passes at 5 minus its x.
    const std::pair<double, bool> cases[] = {{0.1, true}, {-0.1, false}, {9.9, true}, {10.1, false}};
    for (const auto& [x, hit] : cases) {
        const auto anchor = parseMeta<TVNKPointMetaLine>("0 !VORNIK PATH_ANCHOR [group=start] [posOri=" +
                                                         std::to_string(x) + " 0 0 1 0 0 0 1 0 0 0 1]");
        ASSERT_NE(anchor, nullptr);
        // The ray is built anew for each case because pick writes its result into it; a shared ray
        // could still carry the hit of the case before.
        TPickRay ray = rayThroughFive();
        EXPECT_EQ(anchor->pick(ray, nullptr), hit) << x;
        if (hit) { EXPECT_EQ(ray.hitItem, anchor.get()); }
        TBoundingBox* box = nullptr;
        ASSERT_TRUE(anchor->getBoundingBox(box));
        // The box reaches 5 units to each side of the anchor. At x = 0.1 it spans -4.9 to 5.1 and
        // includes the ray at 5, at -0.1 it ends at 4.9 and is missed, and at 10.1 it only begins
        // at 5.1.
        EXPECT_NEAR(box->min.x, x - 5, 1e-6);
        EXPECT_NEAR(box->max.z, 5, 1e-6);
    }

    // The two anchors differ only in z, 3 against 7, so the distance is 4 and the direction is the
    // unit vector along Z, not the difference itself.
    const auto a = parseMeta<TVNKPointMetaLine>("0 !VORNIK PATH_ANCHOR [group=start] [posOri=1 2 3 1 0 0 0 1 0 0 0 1]");
    const auto b = parseMeta<TVNKPointMetaLine>("0 !VORNIK PATH_ANCHOR [group=end] [posOri=1 2 7 1 0 0 0 1 0 0 0 1]");
    TVec3d direction;
    double distance = 0;
    a->directionTo(*b, direction, distance);
    EXPECT_EQ(distance, 4);
    EXPECT_EQ(direction.z, 1);
    // From an anchor to itself there is no direction to normalise. The result is a distance of 0
    // with a zero direction, not the invalid numbers a division by that distance would give.
    a->directionTo(*a, direction, distance);
    EXPECT_EQ(distance, 0);
    EXPECT_EQ(direction.z, 0);
}

}  // namespace
