// The properties records of the snap metas: what a record takes from its
// meta, how normalising repairs edited values, and what applying writes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/vornik_meta_fixture.h"
#include "snap/snap_clp_props.h"
#include "snap/snap_cyl_props.h"
#include "snap/snap_fgr_props.h"
#include "snap/snap_gen_props.h"
#include "snap/snap_incl_props.h"
#include "snap/vnk_snap_meta_line.h"

namespace {

using namespace vornik::test;

// Each row sets one record's fields by hand, calls normalize() once and compares the text it
// leaves. A broken section or number is repaired by itself, so the sound values around it survive.
TEST(SnapMetaProps, NormalisingRepairsSectionsWidthsAndVolumes)
{
    // One section list with the grid and scale it is edited alongside. The grid is part of the row
    // because it decides whether the scale may stay: YOnly survives without a grid, while YandR
    // falls back to sskNone beside "2 2 20 20".
    struct CylCase {
        const char* secs;
        const char* grid;
        int scaleKind;
        const char* normalised;
        int scaleAfter;
    };
    // An unknown shape turns into R, a missing or non-positive radius into 6 and such a length
    // into 4, so "X 8" gives "R 8 4". L_ holds only behind another section: alone, "l_ 6 2"
    // becomes "R 6 2", but after the A section it stays L_. Repaired text comes back in upper case
    // with single blanks.
    const CylCase cylCases[] = {
        {"_L 0 0", "", sskYOnly, "R 6 4", sskYOnly},
        {"X 8", "", sskNone, "R 8 4", sskNone},
        {"", "", sskNone, "R 6 4", sskNone},
        {"l_ 6 2", "", sskNone, "R 6 2", sskNone},
        {"a -1 2   l_ 6 2 r 5 0", "", sskNone, "A 6 2 L_ 6 2 R 5 4", sskNone},
        {"R 6 4 S", "", sskNone, "R 6 4 S 6 4", sskNone},
        {"R 6 4", "2 2 20 20", sskYandR, "R 6 4", sskNone},
    };
    for (const CylCase& c : cylCases) {
        SCOPED_TRACE(c.secs);
        TSnapCylProps props;
        props.secs = TWideString(c.secs);
        props.grid.parseText(TWideString(c.grid));
        props.scaleKind = c.scaleKind;
        props.normalize();
        EXPECT_EQ(utf8(props.secs), c.normalised);
        EXPECT_EQ(props.scaleKind, c.scaleAfter);
    }

    // How many numbers are kept depends on the bounding kind: two for a cylinder, three for a box,
    // one for a cube or sphere, none for a point.
    struct GenCase {
        int kind;
        const char* numbers;
        int scaleKind;
        const char* normalised;
        int scaleAfter;
    };
    // Missing numbers are filled in and surplus ones cut, so the box "2" grows to "2 4 4" and the
    // cube "5  6" shrinks to "5". Text that already fits keeps its spacing, as "8  " shows. A
    // sphere loses YandR but may keep ROnly. For sbkCount even "x y" is left untouched.
    const GenCase genCases[] = {
        {sbkCylinder, "0 0", sskNone, "6 4", sskNone},
        {sbkBox, "2", sskYOnly, "2 4 4", sskYOnly},
        {sbkCube, "5  6", sskNone, "5", sskNone},
        {sbkPoint, "3", sskNone, "", sskNone},
        {sbkSphere, "", sskNone, "6", sskNone},
        {sbkSphere, "8", sskYandR, "8", sskNone},
        {sbkSphere, "8  ", sskROnly, "8  ", sskROnly},
        {sbkCount, "x y", sskNone, "x y", sskNone},
    };
    for (const GenCase& c : genCases) {
        SCOPED_TRACE(c.numbers);
        TSnapGenProps props;
        props.boundKind = c.kind;
        props.boundNumbers = TWideString(c.numbers);
        props.scaleKind = c.scaleKind;
        props.normalize();
        EXPECT_EQ(utf8(props.boundNumbers), c.normalised);
        EXPECT_EQ(props.scaleKind, c.scaleAfter);
    }

    // Unlike sections, bad entries of a sequence are dropped and not replaced by defaults: "4 0 -1
    // 4" leaves "4 4", and "0" leaves an empty sequence. The radius does get a default, 6 in place
    // of 0.
    const char* const fgrCases[][2] = {{"4 0 -1 4", "4 4"}, {"0", ""}, {"4  5", "4  5"}, {"x 3", "3"}};
    for (const auto& c : fgrCases) {
        SCOPED_TRACE(c[0]);
        TSnapFgrProps props;
        props.seq = TWideString(c[0]);
        props.radius = 0;
        props.normalize();
        EXPECT_EQ(utf8(props.seq), c[1]);
        EXPECT_EQ(props.radius, 6);
    }

    // Zero counts as invalid just as a negative value does, for the length as for the radius.
    TSnapClpProps clip;
    clip.radius = -1;
    clip.length = 0;
    clip.normalize();
    EXPECT_EQ(clip.radius, 6);
    EXPECT_EQ(clip.length, 4);

    TSnapInclProps include;
    // The count -2 becomes 1 and the count 3 stays. A spacing of 0 is accepted beside a count of
    // 1, where nothing is repeated, but becomes 20 beside the count of 3.
    include.grid.parseText(TWideString("-2 3 0 0"));
    include.normalize();
    EXPECT_EQ(utf8(include.grid.toText()), "1 3 0 20");
}

class SnapMetaRecords : public VornikMetaTest {
protected:
    // The reference points into the line the caller owns, so it must not outlive that pointer. A
    // line of another class makes the cast throw std::bad_cast, which fails the test.
    TVNKSnapMetaLine& meta(const std::unique_ptr<TLDLine>& line)
    {
        return dynamic_cast<TVNKSnapMetaLine&>(*line);
    }
};

TEST_F(SnapMetaRecords, ARecordTakesTheMetasValuesAndAppliedWritesThemBack)
{
    // The expected text differs from the source where a rule steps in: ROnly disappears beside the
    // 2 by 2 grid, the sequence "4.5 3 4.5" is written as "5 3 5", and keys come out in a fixed
    // order, with center ahead of seq. The radius 4.5 keeps its decimal.
    struct Case {
        const char* text;
        const char* writtenAfterRoundTrip;
    };
    // A record made from the line, normalised and applied again, leaves the
    // line as it was; the record texts round the numbers as the dialogs show them.
    const Case cases[] = {
        {"0 !VORNIK SNAP_CYL [ID=axle] [group=g] [gender=F] [caps=two] [secs=A 4 8   R 6 2] [center=true] "
         "[scale=ROnly] [mirror=corY] [grid=C 2 C 2 20 20]",
         "0 !VORNIK SNAP_CYL [ID=axle] [group=g] [gender=F] [caps=two] [secs=A 4 8   R 6 2] [center=true] "
         "[mirror=corY] [grid=C 2 C 2 20 20]"},
        {"0 !VORNIK SNAP_CLP [radius=4.5] [length=3] [slide=false] [scale=YOnly]",
         "0 !VORNIK SNAP_CLP [radius=4.5] [length=3] [slide=false] [scale=YOnly]"},
        {"0 !VORNIK SNAP_FGR [genderOfs=F] [seq=4.5 3 4.5] [radius=5] [center=false]",
         "0 !VORNIK SNAP_FGR [genderOfs=F] [center=false] [seq=5 3 5] [radius=5]"},
        {"0 !VORNIK SNAP_GEN [gender=F] [bounding=box 2.25 1 1] [match=group] [placement=free] [scale=YandR]",
         "0 !VORNIK SNAP_GEN [gender=F] [bounding=box 2.3 1 1] [match=group] [placement=free] [scale=YandR]"},
        {"0 !VORNIK SNAP_INCL [ref=stud4.dat] [pos=0 -4 0] [grid=2 2 20 20]",
         "0 !VORNIK SNAP_INCL [ref=stud4.dat] [pos=0 -4 0] [grid=2 2 20 20]"},
        {"0 !VORNIK SNAP_CLEAR [ID=stud]", "0 !VORNIK SNAP_CLEAR [ID=stud]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<TLDLine> line = load(c.text, &log);
        TVNKSnapMetaLine& snap = meta(line);
        // With true the record is filled from the meta's current values; with false, as further
        // down, it starts from defaults.
        std::unique_ptr<TSnapMetaProps> props = snap.createProps(true);
        EXPECT_EQ(props->getMetaKind(), snap.getMetaId());
        props->normalize();
        EXPECT_TRUE(snap.applyProps(*props));
        EXPECT_EQ(snap.state, lsActive);
        // Applying marks the line as changed even where the values are the same as before, as for
        // SNAP_CLEAR.
        EXPECT_EQ(snap.changeState, csChanged);
        EXPECT_EQ(written(snap), c.writtenAfterRoundTrip);
        // A record of a new meta holds that kind's defaults.
        std::unique_ptr<TLDLine> fresh(snap.createNew(snap.getItemKind(), nullptr, nullptr, 0));
        // The new meta is created through the loaded one, so the empty ID also shows that nothing
        // such as "axle" is carried over from it.
        std::unique_ptr<TSnapMetaProps> empty = meta(fresh).createProps(false);
        EXPECT_EQ(empty->getMetaKind(), snap.getMetaId());
        EXPECT_TRUE(empty->id.isEmpty());
    }
    // The record still holds 2.25, so the 2.3 in the written line above arises after createProps.
    // The line and the record are temporaries that live until the comparison is done.
    EXPECT_EQ(utf8(dynamic_cast<TSnapGenProps&>(*meta(load("0 !VORNIK SNAP_GEN [bounding=box 2.25 1 1]", &log))
                                                     .createProps(true))
                       .boundNumbers),
              "2.25 1 1")
        << "three decimals in the record";
}

// Applying does not normalise: the texts are judged as they stand, and the line's state tells the
// outcome. The return value only says whether the record fits the meta.
TEST_F(SnapMetaRecords, ApplyingReadsTheTextsAsAFileReadWouldAndRefusesOtherKinds)
{
    std::unique_ptr<TLDLine> line = load("0 !VORNIK SNAP_CYL [secs=X 8 2]", &log);
    TVNKSnapMetaLine& cyl = meta(line);
    // The line has to start out unusable, through its unknown shape X, or the later lsActive would
    // prove nothing.
    ASSERT_EQ(cyl.state, lsUnusable);
    auto props = cyl.createProps(false);
    // This refers into the record that props owns, so later edits to values change the same record
    // that is applied again below.
    auto& values = dynamic_cast<TSnapCylProps&>(*props);
    values.secs = TWideString("R 8 2   S 6 4");
    ASSERT_TRUE(cyl.applyProps(values));
    EXPECT_EQ(cyl.state, lsActive) << "valid values make the line usable again";
    // The three blanks between the sections survive, since valid text is stored as given. Gender
    // and caps appear although the source line named only secs.
    EXPECT_EQ(written(cyl), "0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 8 2   S 6 4]");

    values.secs = TWideString("L_ 4 2");   // not normalised
    // Emptied so that the check below sees only what applying adds, not what loading the first
    // line may have logged.
    log.entries.clear();
    ASSERT_TRUE(cyl.applyProps(values));
    // A leading L_ is accepted by applyProps but leaves the line malformed, a different state from
    // the unusable one that shape X gave.
    EXPECT_EQ(cyl.state, lsMalformed);
    EXPECT_TRUE(log.entries.empty());

    std::unique_ptr<TLDLine> gen = load("0 !VORNIK SNAP_GEN [bounding=sph 4]", &log);
    auto genProps = meta(gen).createProps(true);
    auto& genValues = dynamic_cast<TSnapGenProps&>(*genProps);
    genValues.boundKind = sbkBox;
    // One zero among the three box numbers is enough to make the line unusable, yet applyProps
    // still returns true.
    genValues.boundNumbers = TWideString("1 0 1");
    ASSERT_TRUE(meta(gen).applyProps(genValues));
    EXPECT_EQ(meta(gen).state, lsUnusable);

    // A record of another kind, or only the common part of this kind's record, changes nothing.
    std::unique_ptr<TLDLine> clip = load("0 !VORNIK SNAP_CLP [radius=3]", &log);
    EXPECT_FALSE(meta(clip).applyProps(genValues));
    TSnapMetaProps bare;
    bare.metaKind = miSnapClp;
    // The kind matches here, so the refusal comes from the record's type: a plain TSnapMetaProps
    // has no radius or length to apply.
    EXPECT_FALSE(meta(clip).applyProps(bare));
    // Checked once after both refusals, which is enough because nothing resets the change state in
    // between.
    EXPECT_EQ(meta(clip).changeState, csClean);
}

}  // namespace
