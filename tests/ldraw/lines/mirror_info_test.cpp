// Mirroring one placement with a part's mirror information: the orientation
// flipped back across the part's own axis, the corrections, the position
// mirrored across a plane, and the counterpart found by name or by the
// description's "left" and "right".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ldraw/lines/ld_mirror_request.h"
#include "ldraw/lines/mirror_info.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "line_test_doubles.h"
#include "support/scoped_global.h"

using namespace vornik::test;

namespace {

// Axis counts 1 X, 2 Y, 3 Z. The number is stored unchecked, so a test can also build a request
// with an axis outside that range.
TMirrorRequest request(int axis, bool ori, bool pos, bool swap = false)
{
    TMirrorRequest r;
    r.axis = axis;
    r.mirrorOri = ori;
    r.mirrorPos = pos;
    r.swapPart = swap;
    return r;
}

// The arguments follow the order of an LDraw type-1 line: position first, then the nine
// orientation numbers row by row. So 0 0 1, 0 1 0, -1 0 0 reads x' = z, y' = y, z' = -x.
TMatrix placed(double x, double y, double z, double a, double b, double c, double d, double e, double f,
               double g, double h, double i)
{
    TMatrix m;
    m.set(x, y, z, a, b, c, d, e, f, g, h, i);
    return m;
}

// The scale matrix with -1 on the axis (1 X, 2 Y, 3 Z).
TMatrix flip(int axis)
{
    TMatrix s;
    // An axis outside 1 to 3 leaves all three factors at 1, which is no flip. A single flip has
    // determinant -1, so it takes two of them to end in a plain rotation again.
    s.setScale(axis == 1 ? -1 : 1, axis == 2 ? -1 : 1, axis == 3 ? -1 : 1);
    return s;
}

// Compares the orientation alone. The expected matrices are often products whose position differs
// from that of the result, so positions have to be checked separately.
bool sameOri(const TMatrix& a, const TMatrix& b) { return a.isNear(&b, false, true, 1e-9); }

// Two of the requests have an axis just outside 1 to 3. The third has a valid axis but asks for
// neither orientation, position nor swap.
TEST(MirrorInfo, InvalidRequestsChangeNothing)
{
    const TMirrorInfo info;
    const TMatrix start = placed(1, 2, 3, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    for (const TMirrorRequest& r : {request(0, true, true), request(4, true, false), request(2, false, false)}) {
        TMatrix m = start;
        // A non-null start value that is never dereferenced; it lets the last check show that the
        // out pointer is reset even when the call returns false.
        TLDSubFile* counterPart = reinterpret_cast<TLDSubFile*>(&m);
        EXPECT_FALSE(info.applyMirror(r, m, nullptr, counterPart, nullptr));
        EXPECT_TRUE(m.isNear(&start, true, true, 0.0 + 1e-15));
        EXPECT_EQ(counterPart, nullptr);
    }
}

TEST(MirrorInfo, OrientationIsFlippedBackAcrossTheBaseAxis)
{
    // A quarter turn about Y, placed away from the origin.
    const TMatrix start = placed(10, 20, 30, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    for (int base = 1; base <= 3; base++) {
        for (int axis = 1; axis <= 3; axis++) {
            TMirrorInfo info;
            info.baseFlip = base;
            TMatrix m = start;
            TLDSubFile* counterPart = nullptr;
            ASSERT_TRUE(info.applyMirror(request(axis, true, false), m, nullptr, counterPart, nullptr));
            TMatrix expected;
            // The left factor acts first, in the part's own coordinates, and the right factor acts
            // last, on the placed part. The base flip therefore stands before the placement and
            // the requested axis after it.
            expected.setMul(flip(base), start);
            expected.setMul(expected, flip(axis));
            EXPECT_TRUE(sameOri(m, expected)) << base << " " << axis;
            // The two flips contribute -1 each, so their product leaves a proper rotation for each
            // of the nine pairs of axes.
            EXPECT_NEAR(m.oriDeterminant(), 1.0, 1e-12);
            // Only the orientation was requested, so the position must stay. The product above
            // does not show this: for axis 1 its own position has x = -10.
            EXPECT_TRUE(TVec3d(m[12], m[13], m[14]).sameAs(TVec3d(10, 20, 30), 1e-12));
        }
    }
}

TEST(MirrorInfo, WithoutBaseFlipOnlyTheCorrectionsApply)
{
    const TMatrix start = placed(10, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    TMirrorInfo info;
    // Zero means that no flip takes place at all, neither across the base axis nor across the
    // requested one.
    info.baseFlip = 0;
    TMatrix m = start;
    TLDSubFile* counterPart = nullptr;
    ASSERT_TRUE(info.applyMirror(request(1, true, false), m, nullptr, counterPart, nullptr));
    EXPECT_TRUE(m.isNear(&start, true, true, 1e-12));

    info.oriCor.setRotate(true, 90, 0, 0, 1);
    info.posCor.set(0, 5, 0);
    // The matrix still equals the start from the call before, so this call applies the corrections
    // exactly once.
    ASSERT_TRUE(info.applyMirror(request(1, true, false), m, nullptr, counterPart, nullptr));
    TMatrix expected;
    expected.setMul(info.oriCor, start);
    EXPECT_TRUE(sameOri(m, expected));
    // The position moves by the correction taken through the orientation.
    TVec3d shift(0, 5, 0);
    // The orientation used here already includes the correction. Only the turn is wanted, because
    // the old position is added in the comparison below.
    shift.rotate(expected);
    EXPECT_TRUE(TVec3d(m[12], m[13], m[14]).sameAs(TVec3d(10, 0, 0) + shift, 1e-12));
}

TEST(MirrorInfo, PositionIsMirroredAcrossThePlane)
{
    TMirrorInfo info;
    info.posCor.set(5, 0, 0);   // the part's mirror centre
    const TMatrix start = placed(10, 1, 2, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    TLDSubFile* counterPart = nullptr;
    // Through the plane x = 0 the centre at 15 goes to -15.
    TMatrix m = start;
    const TVec3d origin(0, 0, 0);
    ASSERT_TRUE(info.applyMirror(request(1, false, true), m, nullptr, counterPart, &origin));
    // The orientation is unchanged, so the centre still lies 5 to the right of the part's origin:
    // -15 - 5 = -20.
    EXPECT_TRUE(TVec3d(m[12], m[13], m[14]).sameAs(TVec3d(-20, 1, 2), 1e-12));
    EXPECT_TRUE(sameOri(m, start));
    // Without a plane point the plane passes the centre itself.
    m = start;
    ASSERT_TRUE(info.applyMirror(request(1, false, true), m, nullptr, counterPart, nullptr));
    EXPECT_TRUE(m.isNear(&start, true, true, 1e-12));
    // Along Y through y = 4.
    m = start;
    // Only the coordinate along the mirrored axis counts; the two values of 100 must have no
    // effect. The centre has y = 1, which gives 2 * 4 - 1 = 7.
    const TVec3d plane(100, 4, 100);
    ASSERT_TRUE(info.applyMirror(request(2, false, true), m, nullptr, counterPart, &plane));
    EXPECT_TRUE(TVec3d(m[12], m[13], m[14]).sameAs(TVec3d(10, 7, 2), 1e-12));
}

TEST(MirrorInfo, MirrorCentreIsMirroredWhenBothAreFlipped)
{
    TMirrorInfo info;
    info.baseFlip = 3;
    info.posCor.set(2, 3, 4);
    const TMatrix start = placed(10, 20, 30, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    TVec3d centre = info.posCor;
    // This takes the centre through turn and position. The centre is the point to follow here,
    // since flipping the orientation also changes where the part's origin lies relative to it.
    centre.transform(start);
    TMatrix m = start;
    TLDSubFile* counterPart = nullptr;
    const TVec3d plane(1, 0, 0);
    ASSERT_TRUE(info.applyMirror(request(1, true, true), m, nullptr, counterPart, &plane));
    TVec3d moved = info.posCor;
    moved.transform(m);
    // Reflection in the plane x = 1 maps x to 2 * 1 - x, so a centre at x = 14 goes to -12 while y
    // and z stay.
    EXPECT_TRUE(moved.sameAs(TVec3d(2 - centre.x, centre.y, centre.z), 1e-9));
    TMatrix expected;
    expected.setMul(flip(3), start);
    expected.setMul(expected, flip(1));
    EXPECT_TRUE(sameOri(m, expected));
}

// The name decides: with a name every kind becomes static, and a static kind without a name falls
// back to self. Auto and self stay as they are when the name is empty.
TEST(MirrorInfo, SyncKeepsTheKindInStepWithTheName)
{
    struct Case {
        int kind;
        const char* name;
        int synced;
    };
    const Case cases[] = {{mcpAuto, "3001.dat", mcpStatic}, {mcpSelf, "x", mcpStatic}, {mcpStatic, "", mcpSelf},
                          {mcpAuto, "", mcpAuto}, {mcpSelf, "", mcpSelf}};
    for (const Case& c : cases) {
        TMirrorInfo info;
        info.counterPart = c.kind;
        info.counterPartName = TWideString(c.name);
        info.syncCounterPart();
        EXPECT_EQ(info.counterPart, c.synced) << c.kind << " " << c.name;
    }
}

// ---- counterparts ----

class CounterPartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        addEntry("wingr.dat", "Wing Right 4 x 8");
        addEntry("panell.dat", "Panel (Left)");
    }
    // Fills in the inventory entry only and creates no file under the path. The entry is added
    // under its full path, not its short name.
    void addEntry(const char* name, const char* description)
    {
        TLDInventory* parts = library.getInventory(0);
        auto* entry = new TLDInventoryEntry(parts);
        entry->name = TWideString(name);
        entry->path = TWideString("/library/parts/") + entry->name;
        entry->locationKind = lkOffLibParts;
        entry->description = TWideString(description);
        parts->entries.add(entry->path, 0, entry);
    }
    // A part whose description line is the text.
    TLDSubFile* partDescribed(const char* description)
    {
        auto file = std::make_unique<TTestFile>("part.dat");
        const TWideString lines[] = {TWideString("0 ") + TWideString(description)};
        file->loadLines(lines, 1, nullptr);
        // The fixture keeps the file alive, so the returned sub-file stays valid until the test
        // ends. Growing the vector moves just the pointers, not the files.
        files.push_back(std::move(file));
        return files.back()->subFiles[0];
    }

    // Members are destroyed in reverse order: the global is put back first, then the files go, and
    // the library they may refer to goes last.
    TLDLibraryManager library;
    std::vector<std::unique_ptr<TTestFile>> files;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
};

// A match needs the whole description with the side exchanged: "Wing Left 4 x 8" becomes "Wing
// Right 4 x 8", which is in the library. There is no counterpart when both sides are named, when
// neither is, when "Left" is only part of a word, or when no entry has the exchanged text.
TEST_F(CounterPartTest, AutoSwapsLeftAndRightInTheDescription)
{
    struct Case {
        const char* description;
        const char* found;   // library name, or empty for none
    };
    const Case cases[] = {
        {"Wing Left 4 x 8", "wingr.dat"}, {"Panel (Right)", "panell.dat"},
        {"Left and Right Hinge", ""},     {"Bracket", ""},
        {"Leftover Wing 4 x 8", ""},      {"Wing Left 2 x 4", ""},
    };
    for (const Case& c : cases) {
        TMirrorInfo info(nullptr, partDescribed(c.description));
        TLDSubFile* found = info.findCounterPart(nullptr);
        if (*c.found) {
            ASSERT_NE(found, nullptr) << c.description;
            EXPECT_EQ(found->file->libName.toUTF8(), c.found);
        } else {
            EXPECT_EQ(found, nullptr) << c.description;
        }
    }
    // Without a part there is no description to exchange, so the search ends with null.
    TMirrorInfo withoutPart;
    EXPECT_EQ(withoutPart.findCounterPart(nullptr), nullptr);
}

TEST_F(CounterPartTest, StaticIsResolvedByNameAndSelfHasNone)
{
    TMirrorInfo info(nullptr, partDescribed("Wing Left 4 x 8"));
    info.counterPart = mcpStatic;
    info.counterPartName = TWideString("3002.dat");
    // The inventory has no entry 3002.dat, yet a sub-file of that name comes back. The
    // description, which would lead to wingr.dat, is not consulted for the static kind.
    TLDSubFile* found = info.findCounterPart(nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->file->libName.toUTF8(), "3002.dat");
    // The name is still set here, so the null result comes from the kind alone.
    info.counterPart = mcpSelf;
    EXPECT_EQ(info.findCounterPart(nullptr), nullptr);

    // Swapping the part hands the counterpart out and mirrors nothing else.
    info.counterPart = mcpAuto;
    // Starts as the identity, so any flip or shift made along with the swap would show in the last
    // check.
    TMatrix m;
    TLDSubFile* counterPart = nullptr;
    ASSERT_TRUE(info.applyMirror(request(1, false, false, true), m, nullptr, counterPart, nullptr));
    ASSERT_NE(counterPart, nullptr);
    EXPECT_EQ(counterPart->file->libName.toUTF8(), "wingr.dat");
    EXPECT_TRUE(m.isIdentity(false));
}

// ---- placed lines ----

TEST(MirrorLinePlacement, UsesTheReferencedPartsInformation)
{
    TTestDocument doc;
    TTestFile partFile("part.dat");
    TLDSubFile* part = partFile.mainNamed("part.dat");
    // Without this mark the reference would count as a model and be refused before the part's
    // information matters.
    part->isPartLevel = true;
    auto* meta = new TVNKMirrorInfoMetaLine(&partFile, TWideString(), part);
    partFile.appendLine(meta);
    TWideString rest("[baseFlip=none]");
    meta->parseText(rest, false, nullptr);

    TTestPlacedLine line(&doc.file, doc.subFile);
    line.posOri = placed(10, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    TMatrix m = line.posOri;
    TLDSubFile* counterPart = nullptr;
    // Without a referenced part the defaults apply: flipped back across X.
    ASSERT_TRUE(TMirrorInfo::mirrorLinePlacement(&line, request(1, true, false), m, counterPart, nullptr));
    TMatrix expected;
    // Flipping across X on both sides reverses the quarter turn: x' = z, z' = -x becomes x' = -z,
    // z' = x. The result thus differs visibly from the unchanged orientation expected next.
    expected.setMul(flip(1), line.posOri);
    expected.setMul(expected, flip(1));
    EXPECT_TRUE(sameOri(m, expected));
    // The part's MIRROR_INFO says it has no symmetry: the orientation stays.
    line.ref = part;
    // The call before has changed the matrix, so it is set back to the line's placement.
    m = line.posOri;
    ASSERT_TRUE(TMirrorInfo::mirrorLinePlacement(&line, request(1, true, false), m, counterPart, nullptr));
    EXPECT_TRUE(sameOri(m, line.posOri));
    // A reference to a model is refused unless the request admits it.
    part->isPartLevel = false;
    EXPECT_FALSE(TMirrorInfo::mirrorLinePlacement(&line, request(1, true, false), m, counterPart, nullptr));
    TMirrorRequest admitting = request(1, true, false);
    admitting.allowNonParts = true;
    EXPECT_TRUE(TMirrorInfo::mirrorLinePlacement(&line, admitting, m, counterPart, nullptr));
    // A line without a placement cannot be mirrored.
    line.hasPosOri = false;
    // The request that admits models is used again, so that only the missing placement can cause
    // the refusal.
    EXPECT_FALSE(TMirrorInfo::mirrorLinePlacement(&line, admitting, m, counterPart, nullptr));
}

}  // namespace
