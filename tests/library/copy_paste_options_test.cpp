// The copy and paste options: their settings text, the plain presets, which
// answers carry an option out, and the placement changes copy and paste apply.
#include <gtest/gtest.h>

#include <memory>

#include "base/ini_key_list.h"
#include "base/matrix.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/line_list.h"
#include "ldraw/lines/line_test_doubles.h"
#include "library/copy_paste_options.h"
#include "library/ldraw_color.h"
#include "library/paste_transform.h"

namespace {

// Compares within 1e-9, since products of floating-point matrices need not come out bit-equal.
bool near(const TMatrix& a, const TMatrix& b) { return a.isNear(&b, true, true, 1e-9); }

// A default TMatrix is the identity, so only the shift is left. translation(10, 5, 0) equals the
// identity with 10 in element 12 and 5 in element 13, the layout the tests write to directly.
TMatrix translation(double x, double y, double z)
{
    TMatrix m;
    m.mulTranslateAB(x, y, z);
    return m;
}

TMatrix rotationY90()
{
    TMatrix m;
    m.setRotate(true, 90.0, 0.0, 1.0, 0.0);
    return m;
}

TEST(CopyPasteOption, ValueTextHoldsTheModeName)
{
    // start is the mode before reading. It survives when the text names no known mode: "maybe", an
    // empty text, another key and "NO" in capitals all leave it, so mode names are matched
    // case-sensitively.
    struct Case {
        const char* text;
        int start;
        int expected;
    } cases[] = {
        {"[value=yes]", 3, 0},    {"[value=always]", 0, 2}, {"[value=maybe]", 1, 1},
        {"", 2, 2},               {"[other=no]", 3, 3},     {"[value=NO]", 3, 3},
    };
    for (const Case& c : cases) {
        TCopyPasteOption option{true, c.start};
        TWideString text(c.text);
        // The flag gives the direction: true reads the text into the option, false writes the
        // option into the text.
        option.valueIO(text, true);
        EXPECT_EQ(option.mode, c.expected) << c.text;
    }
    // Mode 1 is written as "no". The cleared enabled flag neither stops the writing nor shows up
    // in the text.
    TCopyPasteOption option{false, 1};
    TWideString text;
    option.valueIO(text, false);
    EXPECT_EQ(text.toUTF8(), "[value=no]");
}

TEST(CopyPasteOptions, PlainPresetsAndTheStandingAnswers)
{
    TCopyPasteOptions options;
    // A fresh record holds the library manager's defaults: a paste drops the
    // working orientation and the main line's position unasked; the main line
    // first and leaving out lines without a placement are asked, "yes"
    // chosen, leaving out STEP lines asked with "no"; final answers ask
    // nothing.
    const struct {
        const char* name;
        // A reference, so the rows look at the live record. The loop has to run before the presets
        // below change the modes.
        const TCopyPasteOption& option;
        bool carriedOut;
        bool asked;
    } defaults[] = {
        {"copyMoveMainLine", options.copyMoveMainLine, true, true},
        {"copyCorPos", options.copyCorPos, false, false},
        {"copyCorOri", options.copyCorOri, false, false},
        {"copyStripSteps", options.copyStripSteps, false, false},
        {"copyStripNonVis", options.copyStripNonVis, false, false},
        {"pasteIgnoreWrkOri", options.pasteIgnoreWrkOri, true, false},
        {"pasteCorPos", options.pasteCorPos, true, false},
        {"pasteCorOri", options.pasteCorOri, false, false},
        {"pasteStripSteps", options.pasteStripSteps, false, true},
        {"pasteStripNonVis", options.pasteStripNonVis, true, true},
    };
    for (const auto& d : defaults) {
        EXPECT_TRUE(d.option.enabled) << d.name;
        // The two checks together tell the modes apart: yes is carried out and asked, no is asked
        // but not carried out, always is carried out unasked, and never is neither.
        // pasteStripSteps with false and true therefore stands at no.
        EXPECT_EQ(TCopyPasteOptions::applies(d.option), d.carriedOut) << d.name;
        const bool asked = d.option.mode == TCopyPasteOptions::yes || d.option.mode == TCopyPasteOptions::no;
        EXPECT_EQ(asked, d.asked) << d.name;
    }
    EXPECT_TRUE(options.anyApplies());
    options.setPlainCopy();
    options.setPlainPaste();
    EXPECT_FALSE(options.anyApplies());
    EXPECT_EQ(options.copyMoveMainLine.mode, TCopyPasteOptions::never);
    // The plain paste leaves this option at always, and anyApplies still answered false above.
    EXPECT_EQ(options.pasteIgnoreWrkOri.mode, TCopyPasteOptions::always);
    EXPECT_EQ(options.pasteStripNonVis.mode, TCopyPasteOptions::never);
    options.pasteCorOri = {true, TCopyPasteOptions::yes};
    EXPECT_TRUE(TCopyPasteOptions::applies(options.pasteCorOri));
    // applies needs the enabled flag as well as a fitting mode: the same "yes" that counted a
    // moment ago no longer does. The copy options keep their flags.
    options.setPasteEnabled(false);
    EXPECT_FALSE(TCopyPasteOptions::applies(options.pasteCorOri));
    EXPECT_TRUE(options.copyCorPos.enabled);
    options.pasteCorOri = {true, TCopyPasteOptions::no};

    TIniKeyList keys;
    options.settingsIO(keys, false);
    // A fresh record starts with never for pasteCorOri and yes for copyMoveMainLine, so the modes
    // checked below can only have come through the keys.
    TCopyPasteOptions read;
    read.settingsIO(keys, true);
    EXPECT_EQ(read.pasteCorOri.mode, TCopyPasteOptions::no);
    EXPECT_EQ(read.copyMoveMainLine.mode, TCopyPasteOptions::never);
}

TEST(PasteTransform, RemovesThePartsOfTheMainPlacementThatAreCorrected)
{
    // The main line is turned by 90 degrees and stands at (10, 5, 0), so both kinds of correction
    // have something to remove.
    TMatrix main = rotationY90();
    main[12] = 10.0;
    main[13] = 5.0;
    const TMatrix after = translation(0, 0, 7);
    struct Case {
        bool position, orientation;
        const TMatrix* after1;
    } cases[] = {
        {true, true, nullptr}, {true, false, nullptr}, {false, true, nullptr}, {true, false, &after},
    };
    for (const Case& c : cases) {
        // calcPasteTransform takes the flags by reference and may clear them, so it gets copies.
        // The expected matrix is worked out from the untouched values of the row.
        bool position = c.position;
        bool orientation = c.orientation;
        TMatrix result;
        ASSERT_TRUE(calcPasteTransform(&main, position, orientation, result, c.after1, nullptr));
        // What the main line becomes under the transform.
        TMatrix moved;
        // setMul(a, b) means a first, then b: the main placement is followed by the paste
        // transform.
        moved.setMul(main, result);
        TMatrix expected = main;
        // Works in place and gives the wanted placement directly, while calcPasteTransform gives
        // the transform leading there. Both ways have to meet.
        stripPosOriAndCombine(&expected, c.position, c.orientation, c.after1, nullptr);
        EXPECT_TRUE(near(moved, expected)) << c.position << c.orientation;
    }
    // The main line's own position survives an orientation correction.
    bool position = false;
    bool orientation = true;
    TMatrix result;
    calcPasteTransform(&main, position, orientation, result, nullptr, nullptr);
    TMatrix moved;
    moved.setMul(main, result);
    // The turn has to be undone about the main line's own position. Turning back about the origin
    // would carry the 10 from x over to z instead of leaving (10, 5, 0).
    EXPECT_TRUE(near(moved, translation(10, 5, 0)));
}

TEST(PasteTransform, PositionOnlyIsATranslationFollowedByTheAfterMatrices)
{
    const TMatrix main = translation(10, 0, 0);
    const TMatrix a = rotationY90();
    const TMatrix b = translation(1, 2, 3);
    bool position = true;
    bool orientation = false;
    TMatrix result;
    ASSERT_TRUE(calcPasteTransform(&main, position, orientation, result, &a, &b));
    // The order matters because a is a rotation. The main line's origin goes from (10, 0, 0) to
    // (0, 0, 0), stays there under the turn and ends at (1, 2, 3).
    TMatrix expected = translation(-10, 0, 0);
    expected.setMul(expected, a);
    expected.setMul(expected, b);
    EXPECT_TRUE(near(result, expected));
}

TEST(PasteTransform, WithoutCorrectionsOnlyTheAfterMatricesCount)
{
    const TMatrix a = translation(1, 0, 0);
    const TMatrix b = rotationY90();
    TMatrix ab;
    ab.setMul(a, b);
    struct Case {
        const TMatrix* a;
        const TMatrix* b;
        bool result;
        const TMatrix* expected;
    } cases[] = {
        {&a, nullptr, true, &a}, {nullptr, &b, true, &b}, {&a, &b, true, &ab}, {nullptr, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        // Without a main placement both flags are cleared.
        bool position = true;
        bool orientation = true;
        // A recognisable start value: when there is nothing to apply, the call returns false and
        // must leave the result at (9, 9, 9).
        TMatrix result = translation(9, 9, 9);
        EXPECT_EQ(calcPasteTransform(nullptr, position, orientation, result, c.a, c.b), c.result);
        EXPECT_FALSE(position);
        EXPECT_FALSE(orientation);
        EXPECT_TRUE(near(result, c.expected ? *c.expected : translation(9, 9, 9)));
    }
    // A null matrix has to be accepted. There is no result to check, the call just has to return.
    stripPosOriAndCombine(nullptr, true, true, &a, &b);
}

// Copied content: a coloured placed main line, a second placed line, and
// optionally a STEP line and a line without placement.
class CopyPastePrepare : public ::testing::Test {
protected:
    CopyPastePrepare() : main(nullptr, nullptr), other(nullptr, nullptr), unplaced(nullptr, nullptr)
    {
        TWideString rest;
        // The text is read in two steps: createLineFromText makes the line object, which step then
        // owns, and rest carries the remaining text on to parseText.
        step.reset(createLineFromText(nullptr, nullptr, TWideString("0 STEP"), rest));
        step->parseText(rest, false, nullptr);
        main.colour = &red;
        other.colour = &red;
        unplaced.placeable = false;
    }
    // Builds the content in the order asked for. The list receives addresses of fixture members,
    // so it must not be used beyond the fixture's life.
    TLineList lines(bool withStep, bool withUnplaced, bool mainFirst)
    {
        TLineList out;
        if (!mainFirst) out.add(&other);
        out.add(&main);
        if (mainFirst) out.add(&other);
        if (withStep) out.add(step.get());
        if (withUnplaced) out.add(&unplaced);
        return out;
    }

    // Declared ahead of the lines because they keep its address. Members are destroyed in reverse
    // order, so the colour outlives them.
    TLDrawColor red;
    vornik::test::TTestPlacedLine main;
    vornik::test::TTestPlacedLine other;
    vornik::test::TTestPlacedLine unplaced;
    std::unique_ptr<TLDLine> step;
    TCopyPasteOptions options;
};

TEST_F(CopyPastePrepare, CopyEnablesWhatTheContentNeeds)
{
    // The first row of flags describes the content, the second the options expected to be enabled.
    // Moving the main line is offered only where it is not already first, as in the second and
    // fourth case.
    struct Case {
        bool moved, rotated, withStep, withUnplaced, mainFirst;
        bool moveMain, corPos, corOri, stripSteps, stripNonVis;
    } cases[] = {
        {false, false, false, false, true, false, false, false, false, false},
        {true, false, true, false, false, true, true, false, true, false},
        {false, true, false, true, true, false, false, true, false, true},
        {true, true, true, true, false, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // The placement carries over from the case before, so it is reset first. The rotation is
        // assigned before the shift because it replaces the whole matrix and would wipe element
        // 14.
        main.posOri.setIdentity();
        if (c.rotated) main.posOri = rotationY90();
        if (c.moved) main.posOri[14] = 0.5;
        options.prepareCopy(lines(c.withStep, c.withUnplaced, c.mainFirst), &main);
        EXPECT_EQ(options.copyMoveMainLine.enabled, c.moveMain);
        EXPECT_EQ(options.copyCorPos.enabled, c.corPos);
        EXPECT_EQ(options.copyCorOri.enabled, c.corOri);
        EXPECT_EQ(options.copyStripSteps.enabled, c.stripSteps);
        EXPECT_EQ(options.copyStripNonVis.enabled, c.stripNonVis);
        // Preparing a copy switches off the whole paste side, whatever the content.
        EXPECT_FALSE(options.pasteCorPos.enabled || options.pasteCorOri.enabled || options.pasteIgnoreWrkOri.enabled ||
                     options.pasteStripSteps.enabled || options.pasteStripNonVis.enabled);
    }
    // Differences up to the tolerance do not count.
    main.posOri.setIdentity();
    main.posOri[12] = 0.00005;
    options.prepareCopy(lines(false, false, true), &main);
    EXPECT_FALSE(options.copyCorPos.enabled);
    main.hasPosOri = false;
    options.prepareCopy(lines(false, false, false), &main);
    EXPECT_FALSE(options.copyCorPos.enabled || options.copyCorOri.enabled);
}

TEST_F(CopyPastePrepare, PasteEnablesTheCorrectionsOnlyForAPlacedMainLine)
{
    const TMatrix identity;
    const TMatrix turned = rotationY90();
    // Ignoring the working orientation is expected only where the main line is moved and the
    // working matrix is turned. The first case has a turned matrix but an unmoved main line, the
    // third a moved line but an identity matrix.
    struct Case {
        bool moved, rotated;
        const TMatrix* work;
        bool corPos, corOri, ignoreWorkOri;
    } cases[] = {
        {false, false, &turned, false, false, false},
        {true, false, &turned, true, false, true},
        {true, false, &identity, true, false, false},
        {false, true, &identity, false, true, false},
        {true, true, &turned, true, true, true},
    };
    for (const Case& c : cases) {
        main.posOri.setIdentity();
        if (c.rotated) main.posOri = rotationY90();
        if (c.moved) main.posOri[12] = 3.0;
        options.preparePaste(lines(true, false, true), &main, *c.work);
        EXPECT_EQ(options.pasteCorPos.enabled, c.corPos);
        EXPECT_EQ(options.pasteCorOri.enabled, c.corOri);
        EXPECT_EQ(options.pasteIgnoreWrkOri.enabled, c.ignoreWorkOri);
        // Each list here holds a STEP line and no line without placement, so just the first of the
        // two strip options is enabled.
        EXPECT_TRUE(options.pasteStripSteps.enabled);
        EXPECT_FALSE(options.pasteStripNonVis.enabled);
        EXPECT_FALSE(options.copyMoveMainLine.enabled || options.copyCorPos.enabled);
    }
    // The main line has a placement worth correcting, so it is the empty list, and after it the
    // null main line, that turns the corrections off.
    main.posOri[12] = 3.0;
    options.preparePaste(TLineList(), &main, turned);
    EXPECT_FALSE(options.pasteCorPos.enabled || options.pasteIgnoreWrkOri.enabled);
    options.preparePaste(lines(false, false, true), nullptr, turned);
    EXPECT_FALSE(options.pasteCorPos.enabled || options.pasteIgnoreWrkOri.enabled);
}

}  // namespace
