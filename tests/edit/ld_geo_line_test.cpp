// The geometry lines (LDraw types 2 to 5): reading with its checks and repairs,
// the messages, writing back from the fields and reading that text again, the
// point hand-out for rendering, edits and copies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/log_context.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/geom_primitive.h"
#include "ldraw/lines/ld_con_line.h"
#include "ldraw/lines/ld_edge_line.h"
#include "ldraw/lines/ld_quad_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_triangle_line.h"
#include "ldraw/lines/line_test_doubles.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/source_row_recorder.h"
#include "library/ldraw_color.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

using namespace vornik::test;

namespace {

// Accepts the geometry dialog and remembers for which line it ran.
class TGeoPropsEnvManager : public TEnvManager {
public:
    // Returning true plays the user pressing OK. The caller is expected to pass that answer on, so
    // `createPropertyPanel` turns true while this double is installed.
    bool runGeometryLinePropsDlg(TLDLine* line, TEditManagerSession*) override
    {
        shown = line;
        return true;
    }
    // Null until a dialog call arrives, so a comparison with the line's address also proves that
    // the call took place.
    TLDLine* shown = nullptr;
};

// A part sub-file (8 decimals for files) and an enabled logger.
class GeoLineTest : public LoggedSuiteTest {
protected:
    // The body runs after the member initialisers, so `part` is already bound to the file's first
    // sub-file here. Tests that need the shorter number format clear the flag themselves.
    GeoLineTest() { part.isPartLevel = true; }

    // The caller owns the returned line. Any type other than 2, 3 or 4 yields a conditional line,
    // so callers must keep reference lines (type 1) away from here.
    static TLDGeoLine* makeLine(int ldrawType, TLDFile* file, TLDSubFile* subFile)
    {
        switch (ldrawType) {
        case 2: return new TLDEdgeLine(file, TWideString(), subFile);
        case 3: return new TLDTriangleLine(file, TWideString(), subFile);
        case 4: return new TLDQuadLine(file, TWideString(), subFile);
        default: return new TLDConLine(file, TWideString(), subFile);
        }
    }

    // Reads "<type> <rest>" as loading does: the raw text is the whole line,
    // the parser gets the rest after the type number.
    std::unique_ptr<TLDGeoLine> read(int ldrawType, const std::string& rest)
    {
        // The line refers to the fixture's file and part, so it must not outlive the test that
        // reads it.
        std::unique_ptr<TLDGeoLine> line(makeLine(ldrawType, &file, &part));
        // The constructor got an empty text, so the raw text is set by hand. Without it a clean or
        // rejected line would have nothing to give back when it is saved unchanged.
        line->text = TWideString((std::to_string(ldrawType) + " " + rest).c_str());
        TWideString restText(rest.c_str());
        // Earlier messages are dropped, so `onlyMessage` speaks of the latest read only. Check the
        // log before reading a second line.
        log.entries.clear();
        line->parseText(restText, false, &log);
        return line;
    }

    // Writes the line from its fields, as after an edit.
    static std::string written(const TLDLine& line, bool forFile = true)
    {
        // The target starts filled, so a writer that appended to the text instead of replacing it
        // would fail each comparison.
        TWideString out("garbage");
        // The last argument forces the text to be built from the fields. Otherwise a clean line
        // would answer with its raw text and the test would prove nothing about the stored
        // numbers.
        line.writeLineText(out, forFile, true);
        return out.toUTF8();
    }

    // Returns the text only if exactly one message of the given level was logged. In other cases
    // it returns a bracketed note such as "<0 messages>", which can't match an expected text and
    // shows in the failure output what went wrong.
    std::string onlyMessage(int level) const
    {
        if (log.entries.size() != 1) return "<" + std::to_string(log.entries.size()) + " messages>";
        if (log.entries[0].level != level) return "<level " + std::to_string(log.entries[0].level) + ">";
        return log.entries[0].text;
    }

    // Must stay declared before `part`, which is initialised from its sub-file list.
    vornik::test::TTestFile file{"part.dat"};
    TLDSubFile& part = *file.subFiles[0];
};

// The size assertion guards the indexing of `expected`. Being an ASSERT in a helper, it leaves
// only this function, and the calling test goes on.
void expectPoints(const TLDGeoLine& line, const std::vector<TVec3f>& expected)
{
    ASSERT_EQ(static_cast<int>(expected.size()), line.pointCount);
    for (int i = 0; i < line.pointCount; i++) {
        EXPECT_FLOAT_EQ(line.points[i].x, expected[i].x) << "point " << i;
        EXPECT_FLOAT_EQ(line.points[i].y, expected[i].y) << "point " << i;
        EXPECT_FLOAT_EQ(line.points[i].z, expected[i].z) << "point " << i;
    }
}

// ---- reading: states, messages and what is written back ----

struct GeoReadCase {
    int type;
    const char* rest;
    // A rejected line (`lsMalformed`) still has its fields filled as far as they could be read,
    // which is why such cases also have a `writes` text.
    int state;
    // Decides what saving does: `csClean` gives back the raw text, `csCorrected` the text built
    // from the fields. Rejected lines stay clean and so are saved as read.
    int changeState;
    // Signed, so the highest 32-bit code 4294967295 is held as -1 and turned back into the
    // unsigned number on writing.
    int colour;
    int level;             // -1: no message
    const char* message;
    const char* writes;    // forced write from the fields
};

TEST_F(GeoLineTest, ReadingChecksAndRepairs)
{
    // Points 0.00005 apart on each axis count as equal, points 0.0002 apart do not. Missing or
    // unreadable numbers become 0: "16 1 1 1" leaves two triangle points at the origin, hence the
    // duplicate. With "1e39" both edge points end up at the origin too, yet only the malformed
    // number is reported, so that check comes first. In the "1x" case the word follows the sixth
    // coordinate and is surplus. A comma also works as decimal sign: "-4,5" is read as -4.5.
    const GeoReadCase cases[] = {
        // Edges keep colour 24; equal points reject them. Coordinates are
        // floats, written as the shortest text of the float (1.00005, not
        // 1.00004995) with at most the file's decimals.
        {2, "24 0 0 0 1 0 0", lsActive, csClean, 24, -1, "", "2 24 0 0 0 1 0 0"},
        {2, "16 1 2 3 1.00005 2.00005 3.00005", lsMalformed, csClean, 16, logLevelError,
         "Duplicate point detected, line will not be used.", "2 16 1 2 3 1.00005 2.00005 3.00005"},
        {2, "16 0 0 0 0.0002 0 0", lsActive, csClean, 16, -1, "", "2 16 0 0 0 0.0002 0 0"},
        // Triangles: colour 24 becomes 16, duplicate points reject.
        {3, "24 0 0 0 1 0 0 0 1 0", lsActive, csCorrected, 16, logLevelWarning,
         "Type 3 line is using colour #24, it will be used as if it was #16.", "3 16 0 0 0 1 0 0 0 1 0"},
        {3, "16 1 1 1", lsMalformed, csClean, 16, logLevelError,
         "Duplicate point detected, triangle will not be used.", "3 16 1 1 1 0 0 0 0 0 0"},
        {3, "16 0 0 0 1 0 0 1.00001 0 0", lsMalformed, csClean, 16, logLevelError,
         "Duplicate point detected, triangle will not be used.", "3 16 0 0 0 1 0 0 1.00001 0 0"},
        // Hexadecimal colour codes are written in decimal; surplus text is ignored.
        {3, "0x2FF0000 0 0 0 1 0 0 0 1 0 extra words", lsActive, csClean, 0x2FF0000, -1, "",
         "3 50266112 0 0 0 1 0 0 0 1 0"},
        // A word that is not wholly a number of its field's range makes the
        // line malformed, so that it is written back as read rather than
        // with the number changed.
        {3, "4 abc 0 0 1 0 0 0 1 0", lsMalformed, csClean, 4, logLevelError,
         "Malformed number \"abc\" detected, line will not be used.", "3 4 0 0 0 1 0 0 0 1 0"},
        {3, "4 inf 0 0 1 0 0 0 1 0", lsMalformed, csClean, 4, logLevelError,
         "Malformed number \"inf\" detected, line will not be used.", "3 4 0 0 0 1 0 0 0 1 0"},
        {2, "4 0 nan 0 1 0 0", lsMalformed, csClean, 4, logLevelError,
         "Malformed number \"nan\" detected, line will not be used.", "2 4 0 0 0 1 0 0"},
        {2, "4 0 0 0x10 1 0 0", lsMalformed, csClean, 4, logLevelError,
         "Malformed number \"0x10\" detected, line will not be used.", "2 4 0 0 0 1 0 0"},
        {2, "4 0 0 0 1e39 0 0", lsMalformed, csClean, 4, logLevelError,
         "Malformed number \"1e39\" detected, line will not be used.", "2 4 0 0 0 0 0 0"},
        {2, "4 0 0 0 1 0 0 1x", lsActive, csClean, 4, -1, "", "2 4 0 0 0 1 0 0"},
        {4, "99999999999999999999 0 0 0 1 0 0 1 1 0 0 1 0", lsMalformed, csClean, 0, logLevelError,
         "Malformed number \"99999999999999999999\" detected, line will not be used.",
         "4 0 0 0 0 1 0 0 1 1 0 0 1 0"},
        {5, "4294967296 0 0 0 1 0 0 0 1 0 0 -1 0", lsMalformed, csClean, 0, logLevelError,
         "Malformed number \"4294967296\" detected, line will not be used.", "5 0 0 0 0 1 0 0 0 1 0 0 -1 0"},
        {2, "4294967295 0 0 0 1 0 0", lsActive, csClean, -1, -1, "", "2 4294967295 0 0 0 1 0 0"},
        {3, "16 1.5 -2.25 3e2 -4,5 5 6 7 8 9", lsActive, csClean, 16, -1, "",
         "3 16 1.5 -2.25 300 -4.5 5 6 7 8 9"},
        // Conditional lines: rejected for equal line or control points, degraded
        // to an edge when a control point lies on the line; colour 24 stays.
        {5, "24 0 0 0 1 0 0 0 1 0 0 -1 0", lsActive, csClean, 24, -1, "", "5 24 0 0 0 1 0 0 0 1 0 0 -1 0"},
        {5, "16 1 0 0 1 0 0 0 1 0 0 -1 0", lsMalformed, csClean, 16, logLevelError,
         "Duplicate line point detected, line will not be used.", "5 16 1 0 0 1 0 0 0 1 0 0 -1 0"},
        {5, "16 0 0 0 1 0 0 0 1 0 0 1 0", lsMalformed, csClean, 16, logLevelError,
         "Duplicate control point detected, line will not be used.", "5 16 0 0 0 1 0 0 0 1 0 0 1 0"},
        {5, "16 0 0 0 1 0 0 0 1 0 0 0 0", lsActive, csCorrected, 16, logLevelWarning,
         "Shared control/line point detected, degraded to static line \"0 0 0 1 0 0\".", "2 16 0 0 0 1 0 0"},
        {5, "16 0 0 0 1 0 0 1 0 0 0 1 0", lsActive, csCorrected, 16, logLevelWarning,
         "Shared control/line point detected, degraded to static line \"0 0 0 1 0 0\".", "2 16 0 0 0 1 0 0"},
    };
    for (const GeoReadCase& c : cases) {
        // Names the input line in each failure below, since all cases share the same checks.
        SCOPED_TRACE(std::to_string(c.type) + " " + c.rest);
        auto line = read(c.type, c.rest);
        EXPECT_EQ(line->state, c.state);
        EXPECT_EQ(line->changeState, c.changeState);
        EXPECT_EQ(line->colourCode, c.colour);
        if (c.level < 0) {
            EXPECT_TRUE(log.entries.empty());
        } else {
            // Also proves that there was no second message, for example a duplicate point report
            // after a malformed number.
            EXPECT_EQ(onlyMessage(c.level), c.message);
        }
        // Shows the repaired fields themselves. A degraded conditional line comes out as type 2
        // here although the object is still a `TLDConLine`.
        EXPECT_EQ(written(*line), c.writes);
        // Saving writes the raw text unless the line was corrected.
        TWideString saved;
        line->getLineText(saved, true, false);
        const std::string raw = std::to_string(c.type) + " " + c.rest;
        // For "3 16 1 1 1" this expects just that text, while the forced write above gives the
        // zero-filled "3 16 1 1 1 0 0 0 0 0 0". A rejected line thus loses nothing when its file
        // is saved.
        EXPECT_EQ(saved.toUTF8(), c.changeState == csClean ? raw : std::string(c.writes));
    }
}

TEST_F(GeoLineTest, NoLogContextWritesNothingButStillRepairs)
{
    // The file is null as well, so neither parsing nor the colour repair may rely on one.
    std::unique_ptr<TLDGeoLine> line(new TLDTriangleLine(nullptr, TWideString(), &part));
    TWideString rest("24 0 0 0 1 0 0 0 1 0");
    // A null context must only silence the warning about colour 24. The repair to 16 and the
    // corrected mark are part of the line's data and have to happen regardless.
    line->parseLine(rest, nullptr);
    EXPECT_EQ(line->colourCode, 16);
    EXPECT_EQ(line->changeState, csCorrected);
    EXPECT_EQ(line->state, lsActive);
}

TEST_F(GeoLineTest, NumbersUseTheDecimalCountOfTheTarget)
{
    // The nearest float to 0.123456789 has the shortest text 0.12345679, which fits 8 decimals.
    // -1.000000001 is already -1 once stored as a float.
    auto line = read(2, "16 0.123456789 -1.000000001 2 0 0 0");
    EXPECT_EQ(written(*line, true), "2 16 0.12345679 -1 2 0 0 0");
    // The level is changed without reading the line again: the number of decimals is looked up at
    // each write, not kept from parsing.
    part.isPartLevel = false;
    EXPECT_EQ(written(*line, true), "2 16 0.123457 -1 2 0 0 0");
    // Text that is not meant for a file keeps 8 decimals, even where the file itself would get 6.
    EXPECT_EQ(written(*line, false), "2 16 0.12345679 -1 2 0 0 0");
    // The float's shortest text is what gets rounded: 1.64 stays 1.64.
    part.isPartLevel = true;
    // 0.006987898 rounds to 0.00698790 and loses its trailing zero. The last values round to
    // nothing at 8 decimals and must come out as plain 0, without an exponent and without a minus
    // sign for the negative one.
    auto tiny = read(2, "16 1.64 -153.28 0.006987898 3.55271e-015 -0.000000001 0");
    EXPECT_EQ(written(*tiny, true), "2 16 1.64 -153.28 0.0069879 0 0 0");
    // A line without a sub-file writes 8 decimals.
    TLDEdgeLine loose(nullptr, TWideString(), nullptr);
    // The other coordinates are not set, so the expected text also shows that a new line starts
    // with its points at the origin.
    loose.points[1].set(1.0f / 3.0f, 0, 0);
    EXPECT_EQ(written(loose), "2 16 0 0 0 0.33333334 0 0");
}

// ---- quad check ----

struct QuadCase {
    const char* name;
    const char* rest;
    int state;
    // Result of the quad check: `qfFlat` keeps the points as read, `qfTwisted` reorders them,
    // `qfSplit` stands for two triangles and `qfTriangle` for one. `qfNone` remains when the quad
    // is rejected.
    int fixKind;
    // Index of the point that a degraded quad leaves out, or -1 if all four are in use. For an
    // equal pair it is the lower index: points 1 and 3 equal drops 1 and leaves p0 p2 p3.
    int dropped;
    int level;
    const char* message;
    const char* writes;
};

// Runs each outcome of the check once. The order of steps matters in the combined cases: a twisted
// quad that isn't flat is first put in order and then split, so its triangles use the swapped
// points.
TEST_F(GeoLineTest, QuadCheck)
{
    // A twist is undone by swapping p1 with p2 or p2 with p3, and p0 stays first. A split cuts
    // along p0-p2 into p0 p1 p2 and p0 p2 p3. If no order gives a good quad, as in "no order
    // passes", the points are split in the order they were read. One equal pair leaves a usable
    // triangle, but a second pair or a third equal point leaves too little, and the quad is
    // rejected.
    const QuadCase cases[] = {
        {"flat", "16 0 0 0 1 0 0 1 1 0 0 1 0", lsActive, qfFlat, -1, -1, "", "4 16 0 0 0 1 0 0 1 1 0 0 1 0"},
        {"twisted", "16 0 0 0 1 1 0 1 0 0 0 1 0", lsActive, qfTwisted, -1, logLevelWarning,
         "Twisted quad detected, corrected to \"0 0 0 1 0 0 1 1 0 0 1 0\".", "4 16 0 0 0 1 0 0 1 1 0 0 1 0"},
        {"clockwise square", "16 0 0 0 0 1 0 1 1 0 1 0 0", lsActive, qfFlat, -1, -1, "",
         "4 16 0 0 0 0 1 0 1 1 0 1 0 0"},
        {"twisted p2-p3", "16 0 0 0 1 0 0 0 1 0 1 1 0", lsActive, qfTwisted, -1, logLevelWarning,
         "Twisted quad detected, corrected to \"0 0 0 1 0 0 1 1 0 0 1 0\".", "4 16 0 0 0 1 0 0 1 1 0 0 1 0"},
        {"not flat", "16 0 0 0 1 0 0 1 1 0 0 1 0.1", lsActive, qfSplit, -1, logLevelWarning,
         "Non flat quad detected, corrected to triangles \"0 0 0 1 0 0 1 1 0\" and \"0 0 0 1 1 0 0 1 0.1\".",
         "3 16 0 0 0 1 0 0 1 1 0\r\n3 16 0 0 0 1 1 0 0 1 0.1"},
        {"twisted and not flat", "16 0 0 0 1 1 0.1 1 0 0 0 1 0", lsActive, qfSplit, -1, logLevelWarning,
         "Non flat quad detected, corrected to triangles \"0 0 0 1 0 0 1 1 0.1\" and \"0 0 0 1 1 0.1 0 1 0\".",
         "3 16 0 0 0 1 0 0 1 1 0.1\r\n3 16 0 0 0 1 1 0.1 0 1 0"},
        {"no order passes", "16 2 1 1 0 1 0 -2 2 2 2 2 0", lsActive, qfSplit, -1, logLevelWarning,
         "Non flat quad detected, corrected to triangles \"2 1 1 0 1 0 -2 2 2\" and \"2 1 1 -2 2 2 2 2 0\".",
         "3 16 2 1 1 0 1 0 -2 2 2\r\n3 16 2 1 1 -2 2 2 2 2 0"},
        {"points 1 and 3 equal", "16 0 0 0 1 0 0 1 1 0 1 0 0", lsActive, qfTriangle, 1, logLevelWarning,
         "Duplicate point detected, degraded to triangle \"0 0 0 1 1 0 1 0 0\".", "3 16 0 0 0 1 1 0 1 0 0"},
        {"points 0 and 3 equal", "16 0 0 0 1 0 0 1 1 0 0 0 0.00005", lsActive, qfTriangle, 0, logLevelWarning,
         "Duplicate point detected, degraded to triangle \"1 0 0 1 1 0 0 0 0.00005\".",
         "3 16 1 0 0 1 1 0 0 0 0.00005"},
        {"points 2 and 3 equal", "16 0 0 0 1 0 0 1 1 0 1 1 0", lsActive, qfTriangle, 2, logLevelWarning,
         "Duplicate point detected, degraded to triangle \"0 0 0 1 0 0 1 1 0\".", "3 16 0 0 0 1 0 0 1 1 0"},
        {"three equal points", "16 0 0 0 0 0 0 1 0 0 0 0 0", lsMalformed, qfNone, -1, logLevelError,
         "Multiple duplicate points detected, quad will not be used.", "4 16 0 0 0 0 0 0 1 0 0 0 0 0"},
        {"two equal pairs", "16 0 0 0 0 0 0 1 0 0 1 0 0", lsMalformed, qfNone, -1, logLevelError,
         "Multiple duplicate points detected, quad will not be used.", "4 16 0 0 0 0 0 0 1 0 0 1 0 0"},
        {"colour 24 on a flat quad", "24 0 0 0 1 0 0 1 1 0 0 1 0", lsActive, qfFlat, -1, logLevelWarning,
         "Type 4 line is using colour #24, it will be used as if it was #16.", "4 16 0 0 0 1 0 0 1 1 0 0 1 0"},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = read(4, c.rest);
        // The cast is valid because `read` builds a `TLDQuadLine` for type 4. It is needed for
        // `fixKind` and `droppedIndex`.
        auto* quad = static_cast<TLDQuadLine*>(line.get());
        EXPECT_EQ(quad->state, c.state);
        EXPECT_EQ(quad->fixKind, c.fixKind);
        EXPECT_EQ(quad->droppedIndex, c.dropped);
        if (c.level < 0) {
            EXPECT_TRUE(log.entries.empty());
            EXPECT_EQ(quad->changeState, csClean);
        } else {
            EXPECT_EQ(onlyMessage(c.level), c.message);
        }
        // Each of these repairs changes what the line stands for, so it must be marked as
        // corrected. Were it left clean, saving would write the unrepaired raw text.
        if (c.state == lsActive && c.fixKind != qfFlat) {
            EXPECT_EQ(quad->changeState, csCorrected);
        }
        EXPECT_EQ(written(*quad), c.writes);
        // A rejected quad must not be taken for a polygon, since it has no triangles to offer.
        EXPECT_EQ(quad->isPolygon(), c.state == lsActive);
    }
}

// The cases are flat, twisted, degraded and split, in this order. A twisted quad is still one quad
// of two triangles, and a split one has the same count although it is written as two lines.
TEST_F(GeoLineTest, QuadTriangleCountFollowsFixKind)
{
    // The temporary line lives until the end of the full expression, so the pointer from `get()`
    // is valid for this call but must not be kept.
    EXPECT_EQ(static_cast<TLDPolygonLine*>(read(4, "16 0 0 0 1 0 0 1 1 0 0 1 0").get())->getTriangleCount(), 2);
    EXPECT_EQ(static_cast<TLDPolygonLine*>(read(4, "16 0 0 0 1 1 0 1 0 0 0 1 0").get())->getTriangleCount(), 2);
    EXPECT_EQ(static_cast<TLDPolygonLine*>(read(4, "16 0 0 0 1 0 0 1 1 0 1 0 0").get())->getTriangleCount(), 1);
    EXPECT_EQ(static_cast<TLDPolygonLine*>(read(4, "16 0 0 0 1 0 0 1 1 0 0 1 1").get())->getTriangleCount(), 2);
    // Before the check has run there is no `fixKind` to derive triangles from, so the count is 0.
    // A triangle line needs no check and answers 1 at once.
    TLDQuadLine fresh(nullptr, TWideString(), nullptr);
    EXPECT_EQ(fresh.getTriangleCount(), 0);
    EXPECT_EQ(fresh.fixKind, qfNone);
    TLDTriangleLine triangle(nullptr, TWideString(), nullptr);
    EXPECT_EQ(triangle.getTriangleCount(), 1);
}

// ---- write back from the fields, read again ----

TEST_F(GeoLineTest, WrittenTextReadsBackToTheSameLine)
{
    // Each input has to be accepted. The mix covers unchanged lines and each repair that alters
    // the written text, so that a repair which doesn't settle after one pass would show up.
    const std::pair<int, const char*> inputs[] = {
        {2, "24 -10.5 20.25 0.125 4 5 6"},
        {2, "0x2000000 1e-3 2 3 4 5 6"},
        {3, "4 123.456789 -0.000125 7 8 9 10 11 12 13"},
        {4, "1 -1 -1 0 1 -1 0 1 1 0 -1 1 0"},
        {4, "16 0 0 0 1 1 0 1 0 0 0 1 0"},            // twisted
        {4, "16 0 0 0 10 0 0 10 10 0 0 10 0.5"},        // split in two
        {4, "16 0 0 0 10 0 0 10 10 0 10 0 0"},          // degraded
        {5, "24 1 2 3 4 5 6 7 8 9 10 11 12"},
        {5, "16 0 0 0 1 0 0 1 0 0 0 1 0"},              // degraded to an edge
    };
    for (const auto& [type, rest] : inputs) {
        SCOPED_TRACE(std::to_string(type) + " " + rest);
        auto first = read(type, rest);
        // A rejected input would make the comparisons below meaningless, so the test ends here
        // instead.
        ASSERT_EQ(first->state, lsActive);
        const std::string text = written(*first);
        // A split quad writes two lines; each reads back as a triangle.
        size_t start = 0;
        std::vector<std::unique_ptr<TLDGeoLine>> again;
        // The last piece has no line break, so `end` is the text's size and `start` moves two
        // beyond it, which ends the loop. A single line therefore gives exactly one piece.
        while (start <= text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            const std::string lineText = text.substr(start, end - start);
            // Relies on the written form: one digit for the type, one space, then the rest. "3 16
            // 0 0 0" becomes type 3 with "16 0 0 0".
            again.push_back(read(lineText[0] - '0', lineText.substr(2)));
            start = end + 2;
        }
        std::vector<TVec3f> expected(first->pointCount);
        // Room for four points, the most that `getPoints` hands out for these lines.
        TVec3f pts[4];
        if (again.size() == 2) {
            first->getPoints(pts, 0, false);
            expectPoints(*again[0], {pts[0], pts[1], pts[2]});
            // The last argument asks for the second triangle of a split quad, which must match the
            // second written line.
            first->getPoints(pts, 0, true);
            expectPoints(*again[1], {pts[0], pts[1], pts[2]});
            continue;
        }
        ASSERT_EQ(again.size(), 1u);
        const TLDGeoLine& second = *again[0];
        EXPECT_EQ(second.state, lsActive);
        // The repaired text needs no further repair. If this failed, a file would change again
        // with each load and save.
        EXPECT_EQ(second.changeState, csClean);
        EXPECT_EQ(second.colourCode, first->colourCode);
        // Writing the second line must give the very same text, so rounding to the written
        // decimals is stable too.
        EXPECT_EQ(written(second), text);
        // A repaired line can have more stored points than it shows: a degraded quad keeps four
        // but is written and read back as a triangle with three. The second line's count is then
        // the right one.
        const int shown = second.ldrawType == first->ldrawType ? first->pointCount : second.pointCount;
        first->getPoints(pts, 0, false);
        expectPoints(second, std::vector<TVec3f>(pts, pts + shown));
        // Degraded lines come back as another class, so the item kind is only compared if the type
        // survived.
        if (second.ldrawType == first->ldrawType) {
            EXPECT_EQ(second.getItemKind(), first->getItemKind());
        }
    }
}

// ---- points for rendering ----

TEST_F(GeoLineTest, GetPointsHonoursWindingAndTriangles)
{
    // The x values 1, 2 and 3 tell the points apart, so looking at the first and last output shows
    // whether the order was reversed.
    auto triangle = read(3, "16 1 0 0 2 0 0 3 1 0");
    auto* tri = static_cast<TLDPolygonLine*>(triangle.get());
    TVec3f out[4];
    struct WindingCase {
        int winding, wanted;
        // The order is reversed only if the line's winding and the wanted one are both 1 or 2 and
        // differ. A 0 on either side, or a wanted 3, leaves the points as stored.
        bool reversed;
    } windings[] = {{0, 1, false}, {0, 2, false}, {1, 1, false}, {1, 2, true}, {2, 1, true}, {2, 0, false},
                    {2, 3, false}};
    for (const WindingCase& w : windings) {
        tri->winding = w.winding;
        tri->getPoints(out, w.wanted, false);
        EXPECT_FLOAT_EQ(out[0].x, w.reversed ? 3 : 1) << w.winding << " " << w.wanted;
        EXPECT_FLOAT_EQ(out[2].x, w.reversed ? 1 : 3) << w.winding << " " << w.wanted;
    }

    auto flat = read(4, "16 0 0 0 1 0 0 1 1 0 0 1 0");
    auto* quad = static_cast<TLDQuadLine*>(flat.get());
    // All four points turn round together: p0 p1 p2 p3 becomes p3 p2 p1 p0.
    quad->winding = 2;
    quad->getPoints(out, 1, false);
    EXPECT_FLOAT_EQ(out[0].y, 1);   // p3 first
    EXPECT_FLOAT_EQ(out[3].x, 0);   // p0 last

    auto split = read(4, "16 0 0 0 1 0 0 1 1 0 0 1 1");
    quad = static_cast<TLDQuadLine*>(split.get());
    // First triangle, p0 p1 p2: the checks look at p1's x and p2's y.
    quad->getPoints(out, 0, false);
    EXPECT_FLOAT_EQ(out[1].x, 1);
    EXPECT_FLOAT_EQ(out[2].y, 1);
    quad->getPoints(out, 0, true);   // p0 p2 p3
    EXPECT_FLOAT_EQ(out[1].x, 1);
    EXPECT_FLOAT_EQ(out[2].z, 1);
    quad->winding = 1;
    // Reversal works within the chosen triangle and does not swap the two triangles.
    quad->getPoints(out, 2, true);   // p3 p2 p0
    EXPECT_FLOAT_EQ(out[0].z, 1);
    EXPECT_FLOAT_EQ(out[2].x, 0);
    // The written triangles do not depend on the winding the BFC pass assigned.
    EXPECT_EQ(written(*quad), "3 16 0 0 0 1 0 0 1 1 0\r\n3 16 0 0 0 1 1 0 0 1 1");

    auto degraded = read(4, "16 5 0 0 1 0 0 1 1 0 5 0 0");   // p0 == p3: p1 p2 p3
    // The pointer now refers to another line. `split` still exists, but the checks below are about
    // the degraded quad.
    quad = static_cast<TLDQuadLine*>(degraded.get());
    quad->getPoints(out, 0, false);
    EXPECT_FLOAT_EQ(out[0].x, 1);
    EXPECT_FLOAT_EQ(out[1].y, 1);
    EXPECT_FLOAT_EQ(out[2].x, 5);

    auto con = read(5, "16 0 0 0 1 0 0 0 1 0 0 0 1");
    // Asking for another winding or a second triangle changes nothing for this line: it gives its
    // two end points and then its two control points, in stored order.
    con->getPoints(out, 2, true);
    EXPECT_FLOAT_EQ(out[1].x, 1);
    EXPECT_FLOAT_EQ(out[3].z, 1);
}

// ---- edits and copies ----

TEST_F(GeoLineTest, EditingDropsTheParseRepairs)
{
    auto split = read(4, "16 0 0 0 1 0 0 1 1 0 0 1 1");
    auto* quad = static_cast<TLDQuadLine*>(split.get());
    // Cleared first, so that only the edit below can have set it again.
    part.pickCacheDirty = false;
    const TVec3f square[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // The quad check runs again on the new points. The old split must not survive, or the flat
    // square would be written as two triangles.
    quad->setColourAndPoints(4, square);
    EXPECT_EQ(quad->changeState, csChanged);
    EXPECT_EQ(quad->fixKind, qfFlat);
    EXPECT_TRUE(part.pickCacheDirty);   // the part's content changed
    TWideString saved;
    // A changed line is saved from its fields even without forcing, because its raw text still
    // describes the old quad.
    quad->getLineText(saved, true, false);
    EXPECT_EQ(saved.toUTF8(), "4 4 0 0 0 2 0 0 2 2 0 0 2 0");

    auto degraded = read(5, "16 0 0 0 1 0 0 1 0 0 0 1 0");
    // Makes sure the line really starts out degraded, as the final check would otherwise pass
    // without testing the reset.
    ASSERT_TRUE(static_cast<TLDConLine*>(degraded.get())->degraded);
    const TVec3f con[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    // These points are a valid conditional line, so the degraded mark has to go and the line is
    // written as type 5 again.
    degraded->setColourAndPoints(16, con);
    EXPECT_EQ(written(*degraded), "5 16 0 0 0 1 0 0 0 1 0 0 -1 0");
}

TEST_F(GeoLineTest, CopiesKeepWhatTheLineIs)
{
    // Declared before the copies, which refer to it, so it is destroyed after them.
    vornik::test::TTestFile otherFile{"other.dat"};
    TLDSubFile& otherPart = *otherFile.subFiles[0];
    auto split = read(4, "16 0 0 0 1 0 0 1 1 0 0 1 1");
    // Set on the source to see that a copy carries it over. It also puts "0 !: " in front when the
    // line is written.
    split->texMapGeo = 1;
    std::unique_ptr<TLDLine> copy(split->duplicate(nullptr, nullptr, &otherFile, &otherPart));
    ASSERT_EQ(copy->getItemKind(), ikQuad);
    EXPECT_EQ(copy->state, lsActive);
    // A copy counts as changed, so it is saved from its fields and the split shows as two lines.
    EXPECT_EQ(copy->changeState, csChanged);
    EXPECT_EQ(copy->subFile, &otherPart);
    EXPECT_EQ(copy->texMapGeo, 1);
    TWideString saved;
    copy->getLineText(saved, true, false);
    // Both triangles need the prefix. With it on the first only, the second would fall out of the
    // texture mapping.
    EXPECT_EQ(saved.toUTF8(), "0 !: 3 16 0 0 0 1 0 0 1 1 0\r\n0 !: 3 16 0 0 0 1 1 0 0 1 1");

    auto rejected = read(3, "16 1.0 1.0 1.0");
    ASSERT_EQ(rejected->state, lsMalformed);
    std::unique_ptr<TLDLine> rejectedCopy(rejected->duplicate(nullptr, nullptr, &otherFile, &otherPart));
    EXPECT_EQ(rejectedCopy->state, lsMalformed);
    // The copy of a rejected line must keep the raw text: "1.0" stays as typed and the missing
    // points are not filled with zeros, as writing from the fields would do.
    rejectedCopy->getLineText(saved, true, false);
    EXPECT_EQ(saved.toUTF8(), "3 16 1.0 1.0 1.0");
}

TEST_F(GeoLineTest, GeneratedPrimitivesSetPointsAndColour)
{
    // One primitive serves the whole test. All four points are set once, and each line kind takes
    // as many as it has, so a triangle ignores the last.
    TGeomPrimitive prim;
    prim.points[0].set(1, 2, 3);
    prim.points[1].set(4, 5, 6);
    prim.points[2].set(7, 8, 9);
    prim.points[3].set(10, 11, 12);

    prim.kind = TGeomPrimitive::edge;
    TLDEdgeLine edge(nullptr, TWideString(), nullptr);
    edge.setFromPrimitive(prim);
    EXPECT_EQ(edge.state, lsActive);
    // No colour has been set in the primitive yet, so the edge gets 24, the default for edges.
    EXPECT_EQ(edge.colourCode, 24);
    EXPECT_EQ(written(edge), "2 24 1 2 3 4 5 6");
    // A colour record with a black edge: the direct code of that edge colour.
    TLDrawColor red;
    red.code = 4;
    prim.colour.code = 4;
    prim.colour.color = &red;
    edge.setFromPrimitive(prim);
    // An edge takes the edge colour of the record, not its code 4. Black as a direct colour is
    // 0x2000000 with nothing added for red, green or blue.
    EXPECT_EQ(edge.colourCode, 0x2000000);

    prim.kind = TGeomPrimitive::quad;
    TLDQuadLine quad(nullptr, TWideString(), nullptr);
    // Given a winding on purpose, to see that generating the quad resets it to 0.
    quad.winding = 2;
    quad.setFromPrimitive(prim);
    EXPECT_EQ(quad.state, lsActive);
    EXPECT_EQ(quad.winding, 0);
    EXPECT_EQ(quad.getTriangleCount(), 0);   // never read: still a new quad
    EXPECT_EQ(written(quad), "4 4 1 2 3 4 5 6 7 8 9 10 11 12");
    // A read and repaired quad becomes the generated quad.
    auto split = read(4, "16 0 0 0 1 0 0 1 1 0 0 1 1");
    // The split found while reading must be dropped, or the new points would be written as two
    // triangles.
    static_cast<TLDGeoLine*>(split.get())->setFromPrimitive(prim);
    EXPECT_EQ(written(*split), "4 4 1 2 3 4 5 6 7 8 9 10 11 12");

    prim.kind = TGeomPrimitive::triangle;
    // Back to no colour: the triangle then gets 16, while the conditional line further down gets
    // 24 as edges do.
    prim.colour = TLDrawColorRef();
    TLDTriangleLine triangle(nullptr, TWideString(), nullptr);
    triangle.setFromPrimitive(prim);
    EXPECT_EQ(written(triangle), "3 16 1 2 3 4 5 6 7 8 9");

    auto degraded = read(5, "16 0 0 0 1 0 0 1 0 0 0 1 0");
    prim.kind = TGeomPrimitive::conditional;
    // As with the quad, the earlier repair must not stick, so all four points are written as type
    // 5 and not as an edge.
    static_cast<TLDGeoLine*>(degraded.get())->setFromPrimitive(prim);
    EXPECT_EQ(written(*degraded), "5 24 1 2 3 4 5 6 7 8 9 10 11 12");
}

// ---- fixed answers ----

TEST_F(GeoLineTest, ClassAnswers)
{
    struct Expect {
        // `windingPoints` is 2 for a conditional line although it has four points, since the
        // control points don't count.
        int type, kind, lineType, windingPoints;
        const char* description;
        const char* typeName;
        bool texMapNext;
    } expects[] = {
        {2, ikEdge, ltEdge, 2, "Edge line.", "Line", false},
        {3, ikTriangle, ltTriangle, 3, "Triangle line.", "Triangle", true},
        {4, ikQuad, ltQuad, 4, "Quad line.", "Quad", true},
        {5, ikConLine, ltCondLine, 2, "Conditional edge line.", "Conditional line", false},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.type);
        // Built without file and sub-file, so the fixed answers below must not depend on either.
        std::unique_ptr<TLDGeoLine> line(makeLine(e.type, nullptr, nullptr));
        EXPECT_EQ(line->state, lsCreated);
        EXPECT_EQ(line->colourCode, 16);
        EXPECT_EQ(line->getItemKind(), e.kind);
        EXPECT_EQ(line->lineType, e.lineType);
        EXPECT_EQ(line->ldrawType, e.type);
        EXPECT_EQ(line->getWindingPointCount(), e.windingPoints);
        TWideString text;
        line->getDescription(text);
        EXPECT_EQ(text.toUTF8(), e.description);
        line->getTypeName(text);
        EXPECT_EQ(text.toUTF8(), e.typeName);
        // Indexes start at 0, labels at 1.
        EXPECT_EQ(line->getPointLabel(1).toUTF8(), "Point 2");
        EXPECT_TRUE(line->hasOwnGeometry());
        EXPECT_TRUE(line->isAllowedInTexMap());
        EXPECT_EQ(line->isTexMapNextTarget(), e.texMapNext);
        EXPECT_FALSE(line->hasColour());
        EXPECT_FALSE(line->isHeaderLine(0, 10, true));

        // The new line belongs to the sub-file passed in, not to that of the line asked, which has
        // none here.
        std::unique_ptr<TLDLine> fresh(line->createNew(e.kind, &file, &part, -1));
        EXPECT_EQ(fresh->getItemKind(), e.kind);
        EXPECT_EQ(fresh->subFile, &part);

        TWideString message;
        EXPECT_TRUE(line->checkAllowedIn(&part, &message));
        // A sub-file of the model kind, where bare geometry is refused. The message has to explain
        // why.
        TLDSubFile model(&file, false, sfReady, skModel, rmRefs, nullptr);
        EXPECT_FALSE(line->checkAllowedIn(&model, &message));
        EXPECT_EQ(message.toUTF8(), "This kind of item is only allowed in parts.");
    }
    TLDConLine con(nullptr, TWideString(), nullptr);
    // Without the double no dialog accepts the line, so the answer is false. This must run before
    // the swap below.
    EXPECT_FALSE(con.createPropertyPanel(nullptr));
    TGeoPropsEnvManager dialogs;
    {
        // The inner block limits how long the double stands in as the environment, so that
        // `dialogs` isn't left in use after the test.
        vornik::test::TScopedGlobal useDialogs(envMan, &dialogs);
        EXPECT_TRUE(con.createPropertyPanel(nullptr));
        EXPECT_EQ(dialogs.shown, &con);
    }
    // The count starts again at the control points: index 2 is "Control point 1", not "Point 3".
    EXPECT_EQ(con.getPointLabel(0).toUTF8(), "Point 1");
    EXPECT_EQ(con.getPointLabel(2).toUTF8(), "Control point 1");
    EXPECT_EQ(con.getPointLabel(3).toUTF8(), "Control point 2");
}

TEST_F(GeoLineTest, SourceRowColoursEachPart)
{
    auto line = read(2, "4 1 2 3 -4 5.5 6");
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    EXPECT_EQ(block.plainText().toUTF8(), "2 4 1 2 3   -4 5.5 6");
    // One run for the type, one for the colour and six for the coordinates. Runs 2 to 4 are the
    // first point and 5 to 7 the second, so run 6 is the second point's y.
    ASSERT_EQ(block.runs.size(), 8u);
    EXPECT_EQ(block.runs[0].colour, "LDrawHL_lineType");
    EXPECT_EQ(block.runs[1].colour, "LDrawHL_colNr");
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_vecX");
    EXPECT_EQ(block.runs[6].colour, "LDrawHL_vecY");
    EXPECT_EQ(block.runs[7].colour, "LDrawHL_vecZ");

    // A degraded conditional line still shows its four points; a full block stops writing.
    auto con = read(5, "16 0 0 0 1 0 0 1 0 0 0 1 0");
    TSourceRowRecorder all;
    con->writeSourceText(all, 0);
    // Type, colour and four times three coordinates make 14. The source row shows what was read,
    // unlike the written text, which would be an edge with 8 numbers.
    EXPECT_EQ(all.runs.size(), 14u);
    // The recorder is given a limit of 6, so the row has to break off early instead of writing all
    // 14 runs.
    TSourceRowRecorder narrow(6);
    con->writeSourceText(narrow, 0);
    EXPECT_LT(narrow.runs.size(), 6u);
}

// ---- the real library ----

// Every geometry and reference line of the primitives and of a slice of the
// parts: read without rejection, written from the fields and read again to the
// same line (the same numbers up to the 8 written decimals), with nothing left
// to repair the second time.
TEST_F(GeoLineTest, LibraryLinesSurviveRewrite)
{
    // The test depends on library data that may not be installed, so it must come before anything
    // that uses `dataDir`.
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    // `unzip -p` sends the contents of all matching files to one stream, so the loop sees a plain
    // sequence of lines without file borders.
    const std::string command = "unzip -p '" + (dataDir / "ldraw" / "complete.zip").string() +
                                "' 'ldraw/p/*.dat' 'ldraw/parts/300*.dat'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // Indexed by line type. Entry 0 stays unused.
    int counts[6] = {};
    int corrected = 0;
    int failures = 0;
    char buffer[4096];
    // Stops after about ten failures, as one broken rule could otherwise flood the output with
    // thousands of lines.
    while (std::fgets(buffer, sizeof(buffer), pipe) && failures < 10) {
        std::string lineText(buffer);
        while (!lineText.empty() && (lineText.back() == '\n' || lineText.back() == '\r')) lineText.pop_back();
        TWideString text(lineText.c_str(), true);
        int pos = 0;
        int type = -1;
        // Comments (type 0), blank lines and unknown types are skipped. The number is stored
        // through an unsigned view of `type`, so a huge value turns negative and fails the range
        // test as well. `pos` then stands behind the number, which the next line relies on.
        if (!text.readUInt(pos, reinterpret_cast<unsigned&>(type), 0) || type < 1 || type > 5) continue;
        const TWideString rest = text.subStr(pos);
        // Takes the text by value, so parsing can't disturb the caller's copy.
        auto readLine = [&](int ldrawType, TWideString restText) {
            std::unique_ptr<TLDLine> line;
            // Must be handled here, because `makeLine` would turn type 1 into a conditional line.
            if (ldrawType == 1) {
                line = std::make_unique<TLDRefLine>(&file, TWideString(), &part);
            } else {
                line.reset(makeLine(ldrawType, &file, &part));
            }
            line->parseText(restText, false, nullptr);
            return line;
        };
        auto first = readLine(type, rest);
        // Counted before the state is checked, so the totals at the end tell how much was read,
        // not how much passed.
        counts[type]++;
        if (first->state != lsActive) {
            ADD_FAILURE() << "rejected: " << lineText;
            failures++;
            continue;
        }
        if (first->changeState != csClean) corrected++;
        // The class name is needed: within its own initialiser, `written` already means the new
        // local string and hides the function.
        const std::string written = GeoLineTest::written(*first);
        size_t start = 0;
        // Becomes 1 for the second line of a split quad, which selects the second triangle further
        // down.
        int pieceIndex = 0;
        while (start <= written.size()) {
            size_t end = written.find("\r\n", start);
            if (end == std::string::npos) end = written.size();
            const std::string piece = written.substr(start, end - start);
            // Advanced before the checks, because the `continue` below would otherwise handle the
            // same piece forever.
            start = end + 2;
            auto again = readLine(piece[0] - '0', TWideString(piece.substr(2).c_str()));
            // The written piece has to be accepted, need no repair and give itself again when
            // written. Together this means that one rewrite reaches a stable text.
            if (again->state != lsActive || again->changeState != csClean ||
                GeoLineTest::written(*again) != piece) {
                ADD_FAILURE() << lineText << " -> " << piece;
                failures++;
                continue;
            }
            if (type == 1) {
                auto* a = static_cast<TLDRefLine*>(first.get());
                auto* b = static_cast<TLDRefLine*>(again.get());
                for (int i = 0; i < 16; i++) {
                    // Half a unit of the eighth decimal, the most that rounding on writing can
                    // change.
                    if (std::fabs(a->posOri[i] - b->posOri[i]) > 5e-9) {
                        ADD_FAILURE() << lineText << " element " << i;
                        failures++;
                    }
                }
                EXPECT_EQ(a->getRefName(), b->getRefName());
            } else {
                auto* a = static_cast<TLDGeoLine*>(first.get());
                auto* b = static_cast<TLDGeoLine*>(again.get());
                TVec3f expected[4];
                a->getPoints(expected, 0, pieceIndex == 1);
                auto near = [](float x, float y) {
                    // The fixed part covers rounding to 8 decimals. The relative part is about one
                    // step of a float, which matters for large values: at 100 it allows 0.000012,
                    // far more than 5e-9.
                    return std::fabs(static_cast<double>(x) - y) <= 5e-9 + 1.2e-7 * std::fabs(x);
                };
                // Runs over the points read back, as a degraded line has more stored points than
                // it writes.
                for (int i = 0; i < b->pointCount; i++) {
                    if (!near(expected[i].x, b->points[i].x) || !near(expected[i].y, b->points[i].y) ||
                        !near(expected[i].z, b->points[i].z)) {
                        ADD_FAILURE() << lineText << " -> " << piece << " point " << i;
                        failures++;
                    }
                }
            }
            pieceIndex++;
        }
    }
    pclose(pipe);
    // Guards against an empty run. If the archive gave no output, the loop would find no failure
    // and the test would pass without having checked a line.
    for (int type = 1; type <= 5; type++) EXPECT_GT(counts[type], 1000) << "type " << type;
    // Only noted in the test report. How many library lines need a repair is not judged here.
    RecordProperty("corrected", corrected);
}

}  // namespace
