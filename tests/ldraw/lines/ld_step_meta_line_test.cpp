/*
 * Checks building step lines in their STEP and ROTSTEP forms, the rotation they describe and the
 * numbering of steps within a subfile. Text is parsed into a rotStep with a mode and three angles;
 * applyTo() turns that into an orientation, and setFromOrientation() goes the other way.
 * TLDStepList collects the step lines of a subfile and translates between line indices and step
 * numbers, which count from 1. The remaining tests cover descriptions, where step lines are
 * allowed, the copy and paste options and the coloured source row.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <memory>

#include "ldraw/documents/content_handler.h"
#include "ldraw/lines/ld_rot_step_info.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/copy_paste_options.h"
#include "library/ld_library_manager.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"
#include "step_meta_fixture.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// Builds a matrix at position 0 0 0 from nine rotation numbers given row by row, the order used in
// LDraw text.
TMatrix ldrawOri(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    TMatrix m;
    m.set(0, 0, 0, a, b, c, d, e, f, g, h, i);
    return m;
}

// The STEP and ROTSTEP forms: what they read as, how they are written once
// changed, and that the written form reads back the same.
TEST_F(StepMetaTest, StepAndRotStepFormsReadWriteAndReadBack)
{
    struct Case {
        const char* text;
        bool rot;
        int mode;
        double x, y, z;
        const char* writtenForm;
    };
    // Odd input is read leniently. STEP ignores whatever follows it. In ROTSTEP an unreadable or
    // absent angle becomes 0, an absent or unknown mode becomes REL, and angles are limited to
    // -360 to 360, so 400 -720 15 reads as 360 -360 15. END keeps the angles it read but is
    // written without them.
    const Case cases[] = {
        {"0 STEP", false, rsmStep, 0, 0, 0, "0 STEP"},
        {"0 step", false, rsmStep, 0, 0, 0, "0 STEP"},
        {"0 STEP anything 1 2 3 ABS", false, rsmStep, 0, 0, 0, "0 STEP"},
        {"0 ROTSTEP", true, rsmRel, 0, 0, 0, "0 ROTSTEP 0 0 0 REL"},
        {"0 ROTSTEP end", true, rsmEnd, 0, 0, 0, "0 ROTSTEP END"},
        {"0 ROTSTEP 10 20 30 END", true, rsmEnd, 10, 20, 30, "0 ROTSTEP END"},
        {"0 ROTSTEP 400 -720 15 abs", true, rsmAbs, 360, -360, 15, "0 ROTSTEP 360 -360 15 ABS"},
        {"0 ROTSTEP 1 2 3 XYZ", true, rsmRel, 1, 2, 3, "0 ROTSTEP 1 2 3 REL"},
        {"0 ROTSTEP 10 -22.5 0 ABS", true, rsmAbs, 10, -22.5, 0, "0 ROTSTEP 10 -22.5 0 ABS"},
        {"0 ROTSTEP  0.1 x 7  add  trailing", true, rsmAdd, 0.1, 0, 7, "0 ROTSTEP 0.1 0 7 ADD"},
        {"0 ROTSTEP 0 90 0 rel", true, rsmRel, 0, 90, 0, "0 ROTSTEP 0 90 0 REL"},
        {"0 ROTSTEP 5 6", true, rsmRel, 5, 6, 0, "0 ROTSTEP 5 6 0 REL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto line = parsed<TLDStepMetaLine>(c.text, 2, &log, c.rot);
        EXPECT_EQ(line->state, lsActive);
        // None of these readings counts as a repair: the line stays clean, and the log is still
        // empty after the loop.
        EXPECT_EQ(line->changeState, csClean);
        // Both forms share one meta id, so it takes getItemKind() to tell STEP from ROTSTEP.
        EXPECT_EQ(line->metaId, miStep);
        EXPECT_TRUE(line->isStep());
        EXPECT_EQ(line->rotStep.mode, c.mode);
        EXPECT_EQ(line->getItemKind(), c.rot ? ikRotStep : ikStep);
        EXPECT_DOUBLE_EQ(line->rotStep.angleX, c.x);
        EXPECT_DOUBLE_EQ(line->rotStep.angleY, c.y);
        EXPECT_DOUBLE_EQ(line->rotStep.angleZ, c.z);
        EXPECT_EQ(written(*line), c.writtenForm);

        auto again = parsed<TLDStepMetaLine>(c.writtenForm, 2, &log, c.rot);
        EXPECT_EQ(again->rotStep.mode, c.mode);
        // The written END form has no angles, so the 10 20 30 of the source cannot come back from
        // it.
        if (c.mode != rsmEnd) {
            EXPECT_DOUBLE_EQ(again->rotStep.angleX, c.x);
            EXPECT_DOUBLE_EQ(again->rotStep.angleY, c.y);
            EXPECT_DOUBLE_EQ(again->rotStep.angleZ, c.z);
        }
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(StepMetaTest, AnglesAreWrittenInTheirShortestExactForm)
{
    // 0.30000000000000004 is a different double from 0.3 and needs all its digits to read back
    // exactly, while 10.1 needs only three. The exponent form comes out as a plain decimal.
    auto line = parsed<TLDStepMetaLine>("0 ROTSTEP 10.1 0.30000000000000004 -1e-3 ADD", 2, &log, true);
    EXPECT_EQ(written(*line), "0 ROTSTEP 10.1 0.30000000000000004 -0.001 ADD");
}

TEST_F(StepMetaTest, CreateNewChoosesTheFormByItemKind)
{
    TLDStepMetaLine prototype(nullptr, TWideString(), nullptr);
    // ikNone yields the rotated form just as ikRotStep does, while the unrelated ikColour falls
    // back to a plain step. A new rotated step starts as ABS, unlike a parsed ROTSTEP without a
    // mode, which is REL.
    const struct {
        int kind;
        int mode;
        const char* text;
    } cases[] = {
        {ikRotStep, rsmAbs, "0 ROTSTEP 0 0 0 ABS"},
        {ikNone, rsmAbs, "0 ROTSTEP 0 0 0 ABS"},
        {ikStep, rsmStep, "0 STEP"},
        {ikColour, rsmStep, "0 STEP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // createNew() hands back a raw pointer that the caller has to own, hence the unique
        // pointer.
        std::unique_ptr<TLDLine> line(prototype.createNew(c.kind, nullptr, nullptr, -1));
        auto* step = dynamic_cast<TLDStepMetaLine*>(line.get());
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->rotStep.mode, c.mode);
        // A created line has no source text, so what is written must come from its fields.
        EXPECT_TRUE(step->text.isEmpty());
        EXPECT_EQ(written(*step), c.text);
    }
}

TEST_F(StepMetaTest, RotationMatrixFollowsTheAngles)
{
    // ABS 0 90 0 replaces whatever was accumulated.
    TMatrix m = ldrawOri(0, -1, 0, 1, 0, 0, 0, 0, 1);
    // The matrix starts as a quarter turn about Z, so any part of it left over after ABS would
    // show in the result.
    rotation(rsmAbs, 0, 90, 0).applyTo(m, TMatrix());
    expectNear(m, ldrawOri(0, 0, 1, 0, 1, 0, -1, 0, 0));

    // About X after Y after Z: the product of the single-axis rotations.
    const TMatrix rx = matrixOf(rotation(rsmAbs, 30, 0, 0));
    const TMatrix ry = matrixOf(rotation(rsmAbs, 0, -50, 0));
    const TMatrix rz = matrixOf(rotation(rsmAbs, 0, 0, 70));
    // Comparing one axis with explicit sines and cosines fixes the direction of rotation. The
    // product test below could not do that, because both of its sides come from the same code and
    // would change sign together.
    expectNear(rx, ldrawOri(1, 0, 0, 0, std::cos(M_PI / 6), -std::sin(M_PI / 6), 0, std::sin(M_PI / 6),
                            std::cos(M_PI / 6)));
    TMatrix combined;
    combined.setMul(rz, ry);
    // The target is also a factor here, so setMul() has to work when both are the same object. The
    // order of the factors matters, since rotations about different axes do not commute.
    combined.setMul(combined, rx);
    expectNear(matrixOf(rotation(rsmAbs, 30, -50, 70)), combined);
}

TEST_F(StepMetaTest, ApplyingEachModeToAnAccumulatedOrientation)
{
    const TMatrix def = matrixOf(rotation(rsmAbs, 0, 30, 0));
    const TMatrix start = matrixOf(rotation(rsmAbs, 10, 0, 20));
    // Only the angles of this step are reused; the loop below replaces its mode.
    const TLDRotStepInfo step = rotation(rsmAbs, 15, -40, 5);
    const TMatrix r = matrixOf(step);
    TMatrix expected;

    struct Case {
        int mode;
        TMatrix expected;
    };
    // STEP keeps the accumulated orientation, ABS replaces it with its own rotation, and END
    // returns to the default. REL and ADD need products, which are filled in below: REL combines
    // the rotation with the default and ignores what was accumulated, while ADD builds on the
    // accumulated orientation.
    Case cases[] = {{rsmStep, start}, {rsmAbs, r}, {rsmRel, {}}, {rsmAdd, {}}, {rsmEnd, def}};
    cases[2].expected.setMul(r, def);
    cases[3].expected.setMul(start, r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // applyTo() changes the matrix it is given, so each case starts from a fresh copy.
        TMatrix m = start;
        rotation(c.mode, step.angleX, step.angleY, step.angleZ).applyTo(m, def);
        expectNear(m, c.expected);
    }
}

TEST_F(StepMetaTest, AnglesFromTheirOwnMatrixComeBack)
{
    // The angles all stay below 90 degrees in size, where a matrix leads back to a single set of
    // angles. At Y = 90 the X and Z rotations act about the same axis and could no longer be told
    // apart; 89.9 and -89.9 come close to that limit.
    const double angles[][3] = {
        {0, 0, 0}, {10, -22.5, 33.3}, {-80, 45, 89}, {89.9, -89.9, -45}, {-1, 1, -1}, {60, 0, -60},
    };
    for (const auto& a : angles) {
        SCOPED_TRACE(testing::Message() << a[0] << " " << a[1] << " " << a[2]);
        TLDRotStepInfo info;
        info.setAnglesFromMatrix(matrixOf(rotation(rsmAbs, a[0], a[1], a[2])), 0);
        EXPECT_NEAR(info.angleX, a[0], 1e-9);
        EXPECT_NEAR(info.angleY, a[1], 1e-9);
        EXPECT_NEAR(info.angleZ, a[2], 1e-9);
    }

    TLDRotStepInfo snapped;
    // The second argument is the grid to snap to, and 0 turns snapping off. With 15, the angle 22
    // goes down to 15 and 8 goes up to 15, while -7.5, halfway between two grid values, is
    // expected at -15.
    snapped.setAnglesFromMatrix(matrixOf(rotation(rsmAbs, 22, 8, -7.5)), 15);
    EXPECT_DOUBLE_EQ(snapped.angleX, 15);
    EXPECT_DOUBLE_EQ(snapped.angleY, 15);
    EXPECT_DOUBLE_EQ(snapped.angleZ, -15);
}

TEST_F(StepMetaTest, OrientationGivesTheAnglesThatReachIt)
{
    const TMatrix def = matrixOf(rotation(rsmAbs, 0, 30, 0));
    const TMatrix previous = matrixOf(rotation(rsmAbs, 10, -20, 45));
    for (const int mode : {int(rsmAbs), int(rsmRel), int(rsmAdd)}) {
        SCOPED_TRACE(mode);
        const TLDRotStepInfo wantedStep = rotation(mode, 25, -35, 70);
        // The wanted orientation is made by applying known angles to the previous one, so
        // setFromOrientation() has to undo exactly what applyTo() did in that mode.
        TMatrix wanted = previous;
        wantedStep.applyTo(wanted, def);

        // The angles start at 1 2 3 so that one left unset would be noticed.
        TLDRotStepInfo info = rotation(mode, 1, 2, 3);
        EXPECT_TRUE(info.setFromOrientation(wanted, previous, def, false, 0));
        EXPECT_EQ(info.mode, mode);
        // This comparison allows a difference of just a few units in the last place, far tighter
        // than the 1e-9 used for setAnglesFromMatrix() above.
        EXPECT_DOUBLE_EQ(info.angleX, 25);
        EXPECT_DOUBLE_EQ(info.angleY, -35);
        EXPECT_DOUBLE_EQ(info.angleZ, 70);
    }

    // A plain step or END becomes absolute only when allowed.
    const TMatrix wanted = matrixOf(rotation(rsmAbs, 0, 90, 0));
    for (const int mode : {int(rsmStep), int(rsmEnd)}) {
        TLDRotStepInfo info = rotation(mode, 1, 2, 3);
        // A refusal has to leave both the mode and the angles as they were.
        EXPECT_FALSE(info.setFromOrientation(wanted, previous, def, false, 0));
        EXPECT_EQ(info.mode, mode);
        EXPECT_EQ(info.angleX, 1);
        EXPECT_TRUE(info.setFromOrientation(wanted, previous, def, true, 0));
        EXPECT_EQ(info.mode, rsmAbs);
        // Only Y is checked, because at 90 degrees X and Z cannot be separated.
        EXPECT_DOUBLE_EQ(info.angleY, 90);
    }
    // A mode outside the known ones is refused even when the change to absolute is allowed.
    TLDRotStepInfo unknown = rotation(9, 1, 2, 3);
    EXPECT_FALSE(unknown.setFromOrientation(wanted, previous, def, true, 0));
    EXPECT_EQ(unknown.mode, 9);
}

TEST_F(StepMetaTest, AnglesTextForTheClipboard)
{
    TLDRotStepInfo info = rotation(rsmAbs, 10, -22.5, 1.0 / 3.0);
    EXPECT_EQ(utf8(info.getAnglesText(false)), "10 -22.5 0.3333333333333333");
    // With true the angles are rounded for the clipboard, to 8 decimals at this point; once libMan
    // points to a library, its clipBoardDecCnt decides, so 2 gives 0.33.
    EXPECT_EQ(utf8(info.getAnglesText(true)), "10 -22.5 0.33333333");
    TLDLibraryManager library;
    library.clipBoardDecCnt = 2;
    {
        vornik::test::TScopedGlobal useLibrary(libMan, &library);
        EXPECT_EQ(utf8(info.getAnglesText(true)), "10 -22.5 0.33");
    }

    // An unreadable word counts as 0 and still takes up its place, so -7.25 lands in Z. The fourth
    // word is ignored.
    info.setAnglesFromText(TWideString("  400 x -7.25 99 "));
    EXPECT_EQ(info.angleX, 400);   // not clamped
    EXPECT_EQ(info.angleY, 0);
    EXPECT_EQ(info.angleZ, -7.25);
    // Missing angles are reset to 0 and do not keep their earlier values; Z was -7.25 before this
    // call.
    info.setAnglesFromText(TWideString("5"));
    EXPECT_EQ(info.angleX, 5);
    EXPECT_EQ(info.angleY, 0);
    EXPECT_EQ(info.angleZ, 0);
}

// A sub-file with step lines at the given indices among plain meta lines.
TEST_F(StepMetaTest, StepListTranslatesBetweenLinesAndSteps)
{
    StepDocument doc({4, 9}, 12);
    ASSERT_EQ(doc.list.count(), 2);

    const struct {
        int lineIndex;
        int step;
    } lineSteps[] = {{-1, 1}, {0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {11, 3}, {500, 3}};
    for (const auto& c : lineSteps) EXPECT_EQ(doc.list.getStepOfLine(c.lineIndex), c.step) << c.lineIndex;

    // Numbers outside 1 to 2 have no step line of their own, so getStep() gives null and
    // getStepLine() gives -1. They are all treated like the open step at the end, which is why
    // even 0 and -1 have the last step line, at index 9, before them. Step 1 has nothing before it
    // and reports a start line of -1.
    const struct {
        int n;
        TLDStepMetaLine* step;
        int stepLine;
        TLDStepMetaLine* prev;
        int startLine;
    } steps[] = {
        {-1, nullptr, -1, doc.steps[1], 9}, {0, nullptr, -1, doc.steps[1], 9},
        {1, doc.steps[0], 4, nullptr, -1},  {2, doc.steps[1], 9, doc.steps[0], 4},
        {3, nullptr, -1, doc.steps[1], 9},  {7, nullptr, -1, doc.steps[1], 9},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(doc.list.getStep(c.n), c.step);
        EXPECT_EQ(doc.list.getStepLine(c.n), c.stepLine);
        EXPECT_EQ(doc.list.getPrevStep(c.n), c.prev);
        EXPECT_EQ(doc.list.getStepStartLine(c.n), c.startLine);
    }

    TLDStepList empty;
    // Without any step lines, every line is in step 1.
    EXPECT_EQ(empty.getStepOfLine(3), 1);
    EXPECT_EQ(empty.getPrevStep(2), nullptr);
    EXPECT_EQ(empty.getStepStartLine(1), -1);
    EXPECT_EQ(empty.getStepStartLine(5), -1);
}

TEST_F(StepMetaTest, StepListHoldsOnlyActiveStepLines)
{
    StepDocument doc({1, 3, 5}, 7);
    doc.steps[1]->state = lsRemoved;
    // The state was set directly on the line, so the list is collected again to take that in. The
    // remaining steps are renumbered without a gap: the line that ended step 3 now ends step 2.
    doc.list.collectFrom(*doc.subFile);
    ASSERT_EQ(doc.list.count(), 2);
    EXPECT_EQ(doc.list.getStep(1), doc.steps[0]);
    EXPECT_EQ(doc.list.getStep(2), doc.steps[2]);
    // Collecting again replaces the list.
    doc.list.collectFrom(*doc.subFile);
    // Adding to the old content would have given 4.
    EXPECT_EQ(doc.list.count(), 2);
}

TEST_F(StepMetaTest, CollectStepsOfLinesKeepsFirstSeenOrderUpToMaxStep)
{
    StepDocument doc({4, 9}, 12);
    TLDLine* line = [&](int i) { return doc.subFile->getLine(i); }(10);
    TLDStepMetaLine loose(nullptr, TWideString(), nullptr);   // no line index: step 1
    TGrowArray<TLDLine*> lines;
    // In order these lines lie in steps 3, 1, 3, 2 and 1, so repeats have to be dropped, and the
    // null entry at the end has to be skipped.
    for (TLDLine* l : {line, doc.subFile->getLine(0), doc.subFile->getLine(11), doc.subFile->getLine(5),
                       static_cast<TLDLine*>(&loose), static_cast<TLDLine*>(nullptr)}) {
        lines.add(l);
    }
    // A limit of 0 means no limit, and the limit itself is still included: 2 drops step 3 but
    // keeps step 2.
    const struct {
        int maxStep;
        std::vector<int> steps;
    } cases[] = {{0, {3, 1, 2}}, {99, {3, 1, 2}}, {3, {3, 1, 2}}, {2, {1, 2}}, {1, {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxStep);
        TGrowArray<int> out;
        out.add(2);   // the output is neither cleared nor sorted
        doc.list.collectStepsOfLines(lines, out, c.maxStep);
        std::vector<int> got(out.begin(), out.end());
        std::vector<int> expected{2};
        for (const int s : c.steps) {
            // Step 2 is in the output from the start and must not be added again, so a limit of 0
            // gives 2 3 1.
            if (s != 2) expected.push_back(s);
        }
        EXPECT_EQ(got, expected);
    }
}

TEST_F(StepMetaTest, DescriptionNamesTheStepTheLineEnds)
{
    StepDocument doc({0, 2, 5}, 7);
    const struct {
        int step;
        const char* text;
    } cases[] = {{0, "Step meta indicating the end of building step 1."},
                 {1, "Step meta indicating the end of building step 2."},
                 {2, "Step meta indicating the end of building step 3."}};
    TWideString description;
    for (const auto& c : cases) {
        doc.steps[c.step]->getDescription(description);
        EXPECT_EQ(utf8(description), c.text);
    }
    // A step line that is gone no longer counts.
    doc.steps[1]->setRemoved(true, true, false);
    // With the middle step line removed, the one at index 5 is the second that counts, so it now
    // ends step 2.
    doc.steps[2]->getDescription(description);
    EXPECT_EQ(utf8(description), "Step meta indicating the end of building step 2.");

    doc.steps[2]->rotStep.mode = rsmAdd;
    // In a missing subfile the description gives no step number, and the same goes for a line
    // without a subfile below. The wording then depends only on whether the step is rotated.
    doc.subFile->state = sfMissing;
    doc.steps[2]->getDescription(description);
    EXPECT_EQ(utf8(description), "Rotated building step meta.");
    TLDStepMetaLine loose(nullptr, TWideString(), nullptr);
    loose.getDescription(description);
    EXPECT_EQ(utf8(description), "Building step meta.");
}

TEST_F(StepMetaTest, NotAllowedInDataOrGeneratedSubFiles)
{
    TTestDocument doc;
    TLDStepMetaLine line(nullptr, TWideString(), nullptr);
    TWideString message;
    EXPECT_TRUE(line.checkAllowedIn(doc.subFile, &message));
    // The message is filled only on refusal. Callers that don't need it may pass null, as the next
    // check does.
    EXPECT_TRUE(message.isEmpty());
    doc.subFile->isPartLevel = true;
    EXPECT_TRUE(line.checkAllowedIn(doc.subFile, nullptr));

    doc.subFile->isData = true;
    EXPECT_FALSE(line.checkAllowedIn(doc.subFile, &message));
    EXPECT_EQ(utf8(message), "Step meta's aren\u2019t allowed in this kind of subfile.");
    // The data flag is cleared first so that the content handler alone accounts for the refusal
    // below.
    doc.subFile->isData = false;
    doc.subFile->contentHandler = std::make_unique<TContentHandler>(doc.subFile);
    EXPECT_FALSE(line.checkAllowedIn(doc.subFile, nullptr));
}

TEST_F(StepMetaTest, StripStepsOptionsDecideCopyAndPaste)
{
    TLDStepMetaLine line(nullptr, TWideString(), nullptr);
    // Steps are stripped only when the option is enabled and its mode is yes or always. A disabled
    // option lets them through even with yes.
    const struct {
        bool enabled;
        int mode;
        bool allowed;
    } cases[] = {
        {false, TCopyPasteOptions::yes, true},  {true, TCopyPasteOptions::yes, false},
        {true, TCopyPasteOptions::no, true},    {true, TCopyPasteOptions::always, false},
        {true, TCopyPasteOptions::never, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.mode);
        TCopyPasteOptions copying;
        copying.copyStripSteps = {c.enabled, c.mode};
        // The opposite direction is set to keep steps, so reading the wrong option would show up
        // in the cases that strip. The second argument of isAllowedForPaste() picks the direction:
        // true uses the copy option, false the paste option.
        copying.pasteStripSteps = {true, TCopyPasteOptions::no};
        EXPECT_EQ(line.isAllowedForPaste(copying, true), c.allowed);
        EXPECT_TRUE(line.isAllowedForPaste(copying, false));
        TCopyPasteOptions pasting;
        pasting.pasteStripSteps = {c.enabled, c.mode};
        pasting.copyStripSteps = {true, TCopyPasteOptions::no};
        EXPECT_EQ(line.isAllowedForPaste(pasting, false), c.allowed);
    }
}

TEST_F(StepMetaTest, SourceRowShowsTheRotation)
{
    // The row shows angles with at most two decimals, so -22.125 appears as -22.13 and 0.004 as 0;
    // it is a display form, not the text to save. END has no angle runs, and its mode gets a
    // different colour from that of ADD.
    const struct {
        const char* text;
        bool rot;
        const char* plain;
        std::vector<std::string> colours;
    } cases[] = {
        {"0 STEP x", false, "0 STEP", {"LDrawHL_lineType", "LDrawHL_step"}},
        {"0 ROTSTEP END", true, "0 ROTSTEP END", {"LDrawHL_lineType", "LDrawHL_step", "LDrawHL_metaParam"}},
        {"0 ROTSTEP 10 -22.125 0.004 ADD", true, "0 ROTSTEP 10 -22.13 0 ADD",
         {"LDrawHL_lineType", "LDrawHL_step", "LDrawHL_pos", "LDrawHL_pos", "LDrawHL_pos", "LDrawHL_metaValue"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto line = parsed<TLDStepMetaLine>(c.text, 2, nullptr, c.rot);
        TSourceRowRecorder block;
        line->writeSourceText(block, 0);
        EXPECT_EQ(utf8(block.plainText()), c.plain);
        std::vector<std::string> colours;
        for (const TSourceRun& run : block.runs) colours.push_back(run.colour);
        // Comparing the whole list also catches extra, missing or reordered runs.
        EXPECT_EQ(colours, c.colours);
    }
}

}  // namespace
