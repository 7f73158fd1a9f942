// Line paths: placement and inherited colour along a chain of references,
// carrying matrices between the levels of the chain, and the list operations
// (equality, replacing, copying, appending, owned path lists).
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/lines/line_path.h"
#include "library/ldraw_color.h"
#include "ref_chain_fixture.h"

using namespace vornik::test;

namespace {

// Checks line paths on a chain of references three levels deep: mainRef refers to the sub model,
// subRef to the leaf model and leafRef to the brick. The chain's paths list these lines from the
// top down. Expected placements are worked out level by level on a probe point, or taken from
// another matrix and compared by expectSameMatrix. pathOf also builds paths that skip or reorder
// levels, to reach the refusals and early stops.
void expectSameMatrix(const TMatrix& actual, const TMatrix& expected)
{
    for (int i = 0; i < 16; i++) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "element " << i;
}

TLinePath pathOf(std::initializer_list<TLDLine*> lines)
{
    TLinePath path;
    for (TLDLine* line : lines) path.add(line);
    return path;
}

std::vector<TLDLine*> linesOf(const TLinePath& path) { return {path.begin(), path.end()}; }

class LinePathTest : public ::testing::Test {
protected:
    TRefChain chain;
    const TVec3d probe{1, 2, 3};   // a point in the brick's own coordinates
};

// ---- placement along the chain ----

TEST_F(LinePathTest, PlacementRelativeToEachLevelOfTheChain)
{
    const TLinePath path = chain.fullPath();
    const TVec3d inLeaf = applyLDraw(leafPlacement, probe);
    const TVec3d inSub = applyLDraw(subPlacement, inLeaf);
    const TVec3d inMain = applyLDraw(mainPlacement, inSub);
    struct Case {
        TLDSubFile* subFile;
        TVec3d expected;
    };
    // The result is relative to the sub-file that is asked for. The top line lies in the main
    // model, so nullptr and chain.main give the same placement.
    const Case cases[] = {{nullptr, inMain}, {chain.main, inMain}, {chain.sub, inSub}, {chain.leaf, inLeaf}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subFile ? c.subFile->name.toUTF8() : "top");
        TMatrix m;
        ASSERT_TRUE(path.getPosOri(m, c.subFile));
        expectNear(place(m, probe), c.expected);
    }
    // The brick sits at (15, 20, 0) in the main model.
    TMatrix m;
    path.getPosOri(m, nullptr);
    expectNear(place(m, {0, 0, 0}), {15, 20, 0});
}

TEST_F(LinePathTest, PlacementIsRefusedWithTheIdentity)
{
    struct Case {
        const char* what;
        TLinePath path;
        TLDSubFile* subFile;
    };
    // The last path does refer to the brick, but no line on it lies in the brick's own sub-file,
    // and that is what counts.
    const Case cases[] = {
        {"empty path", TLinePath(), nullptr},
        {"last line is a comment", chain.pathTo(chain.leafComment), nullptr},
        {"no line in the sub-file", chain.fullPath(), chain.brick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMatrix m;
        // Set to something other than the identity, so that the check below proves the call wrote
        // it.
        m.setScale(2, 2, 2);
        EXPECT_FALSE(c.path.getPosOri(m, c.subFile));
        EXPECT_TRUE(m.isIdentity(false));
    }
}

TEST_F(LinePathTest, ParentPlacementLeavesTheLastLineOut)
{
    TMatrix m;
    ASSERT_TRUE(chain.fullPath().getParentPosOri(m));
    expectNear(place(m, probe), applyLDraw(mainPlacement, applyLDraw(subPlacement, probe)));

    // A lone line has nothing above it, so its parent placement is the identity and the call
    // succeeds; the empty path gives the same matrix but returns false.
    m.setScale(2, 2, 2);
    EXPECT_TRUE(pathOf({chain.mainRef}).getParentPosOri(m));
    EXPECT_TRUE(m.isIdentity(false));
    m.setScale(2, 2, 2);
    EXPECT_FALSE(TLinePath().getParentPosOri(m));
    EXPECT_TRUE(m.isIdentity(false));
    // A line without a placement above the last line.
    EXPECT_FALSE(pathOf({chain.leafComment, chain.leafRef}).getParentPosOri(m));
    EXPECT_TRUE(m.isIdentity(false));
}

TEST_F(LinePathTest, TopMatrixIsCarriedDownAndBackUp)
{
    const TLinePath path = chain.fullPath();
    TMatrix top;
    ASSERT_TRUE(path.getPosOri(top, nullptr));

    // Down to the last line's sub-file: the leaf line's own placement.
    TMatrix local;
    // top holds the leaf, sub and main placements, applied in that order; undoing main and sub
    // leaves the leaf one.
    ASSERT_TRUE(path.getPosOriUpTo(top, local, nullptr));
    expectSameMatrix(local, chain.leafRef->posOri);
    // Down to the sub model: the placement relative to it.
    TMatrix inSub;
    // Only mainRef's placement is undone here, so those of subRef and leafRef stay in.
    ASSERT_TRUE(path.getPosOriUpTo(top, inSub, chain.sub));
    TMatrix expected;
    path.getPosOri(expected, chain.sub);
    expectSameMatrix(inSub, expected);
    // Element 0 lies in the main model: nothing to undo.
    TMatrix same;
    ASSERT_TRUE(path.getPosOriUpTo(top, same, chain.main));
    expectSameMatrix(same, top);
    TMatrix untouched;
    // Although it returns false, the call still hands the given matrix on.
    EXPECT_FALSE(TLinePath().getPosOriUpTo(top, untouched, nullptr));
    expectSameMatrix(untouched, top);

    // And back up: the lines above the leaf model carry the leaf placement to
    // the top, the sub model's line and those above it the placement in the sub model.
    TMatrix up = local;
    ASSERT_TRUE(path.transformToTop(up, chain.leaf, false));
    expectSameMatrix(up, top);
    TMatrix fromSub = inSub;
    // inSub already contains subRef's placement, so false leaves that line out and just mainRef's
    // is applied; with true it would count twice.
    ASSERT_TRUE(path.transformToTop(fromSub, chain.sub, false));
    expectSameMatrix(fromSub, top);
    // Including the start line's own placement: from the identity to the top.
    TMatrix whole;
    // A new TMatrix is the identity, and with true the start line leafRef adds its placement
    // before subRef and mainRef.
    ASSERT_TRUE(path.transformToTop(whole, chain.leaf, true));
    expectSameMatrix(whole, top);
}

TEST_F(LinePathTest, TransformToTopStartsAndStops)
{
    const TLinePath path = chain.fullPath();
    TMatrix m;
    // No sub-file: from the last line, which is left out without include.
    ASSERT_TRUE(path.transformToTop(m, nullptr, false));
    TMatrix parent;
    path.getParentPosOri(parent);
    expectSameMatrix(m, parent);
    // A sub-file off the path changes nothing.
    TMatrix off;
    off.setScale(3, 3, 3);
    // Returns true although no line on the path lies in the brick: having nothing to apply is not
    // a failure.
    EXPECT_TRUE(path.transformToTop(off, chain.brick, true));
    EXPECT_DOUBLE_EQ(off[0], 3);
    EXPECT_DOUBLE_EQ(off[12], 0);
    // A line without a placement on the way ends it with false.
    TMatrix stopped;
    EXPECT_FALSE(chain.pathTo(chain.leafComment).transformToTop(stopped, nullptr, true));
    // Both later lines lie in the leaf model; whichever one the walk starts from, it meets the
    // comment before it can reach mainRef.
    EXPECT_FALSE(pathOf({chain.mainRef, chain.leafComment, chain.leafRef}).transformToTop(stopped, chain.leaf, true));
}

// ---- inherited colour ----

TEST_F(LinePathTest, EffectiveColourInheritsCodes16And24)
{
    TLDrawColor* red = chain.library.getColor(4, true);
    TLDrawColor* green = chain.library.getColor(2, true);
    TLDrawColor* blue = chain.library.getColor(1, true);
    TLDrawColor* inherited = chain.library.getInheritedColor();
    // The leaf reference drawn in 24 (edge colour, inherited like 16).
    TLDRefLine* edgeRef = chain.leafRef;
    edgeRef->setColour(chain.library.getColor(24, true), true);
    ASSERT_EQ(edgeRef->getColour()->code, 24u);

    struct Case {
        const char* what;
        TLinePath path;
        TLDrawColor* start;
        TLDrawColor* expected;
    };
    // The walk goes from the top line down, beginning with the start colour. A line with a colour
    // of its own replaces the current one, 16 and 24 keep it, and a line without a colour ends the
    // walk: green stays in the sixth case, because the comment comes before mainRef's 4. With no
    // start colour, a lone 16 gives the library's inherited colour, while an empty path gives
    // nullptr.
    const Case cases[] = {
        {"4, 16, 24", chain.fullPath(), nullptr, red},
        {"16 alone, no start colour", pathOf({chain.subRef}), nullptr, inherited},
        {"16 alone, start colour", pathOf({chain.subRef}), blue, blue},
        {"4 over a start colour", pathOf({chain.mainRef}), blue, red},
        {"16 then an own colour", pathOf({chain.subRef, chain.mainRef}), blue, red},
        {"stops at an uncoloured line", pathOf({chain.leafComment, chain.mainRef}), green, green},
        {"empty path", TLinePath(), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.path.getEffectiveColour(c.start), c.expected);
    }
}

// ---- list operations ----

TEST_F(LinePathTest, EqualityAndLookupByLines)
{
    EXPECT_TRUE(chain.fullPath().equals(chain.fullPath()));
    EXPECT_TRUE(TLinePath().equals(TLinePath()));
    EXPECT_FALSE(chain.fullPath().equals(chain.pathTo(chain.subRef)));
    EXPECT_FALSE(pathOf({chain.mainRef, chain.subRef}).equals(pathOf({chain.subRef, chain.mainRef})));

    const TLinePath path = chain.fullPath();
    EXPECT_EQ(path.lineInSubFile(chain.sub), chain.subRef);
    EXPECT_EQ(path.lineInSubFile(chain.brick), nullptr);
}

TEST_F(LinePathTest, ReplaceLineOnlyWithinTheSameSubFile)
{
    struct Case {
        const char* what;
        TLinePath path;
        TLDLine* oldLine;
        TLDLine* newLine;
        bool found;
        bool refused;
        std::vector<TLDLine*> after;
    };
    // The return value tells whether the old line was found, even if the exchange was refused. A
    // line from another sub-file would no longer fit the reference above it, so the path stays as
    // it was. A one-line path has no line above, so it takes mainRef in place of leafRef.
    const Case cases[] = {
        {"same sub-file", chain.pathTo(chain.leafRef), chain.leafRef, chain.leafComment, true, false,
         {chain.mainRef, chain.subRef, chain.leafComment}},
        {"other sub-file", chain.pathTo(chain.leafRef), chain.leafRef, chain.mainRef, true, true,
         {chain.mainRef, chain.subRef, chain.leafRef}},
        {"one-line path", pathOf({chain.leafRef}), chain.leafRef, chain.mainRef, true, false, {chain.mainRef}},
        {"not on the path", chain.pathTo(chain.subRef), chain.leafRef, chain.leafComment, false, false,
         {chain.mainRef, chain.subRef}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLinePath path = c.path;
        bool refused = false;
        EXPECT_EQ(path.replaceLine(c.oldLine, c.newLine, &refused), c.found);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(linesOf(path), c.after);
    }
    TLinePath path = chain.fullPath();
    EXPECT_TRUE(path.replaceLine(chain.leafRef, chain.mainRef, nullptr));   // no flag to set
}

TEST_F(LinePathTest, CopyUntilSubFile)
{
    struct Case {
        TLDSubFile* subFile;
        bool include;
        std::vector<TLDLine*> copied;
    };
    // Copying runs from the top to the line that lies in the given sub-file, and include decides
    // whether that line comes along. The main model holds the first line, so without include
    // nothing is copied; the brick holds none, so the whole path is copied either way.
    const Case cases[] = {
        {chain.sub, false, {chain.mainRef}},
        {chain.sub, true, {chain.mainRef, chain.subRef}},
        {chain.main, false, {}},
        {chain.brick, false, {chain.mainRef, chain.subRef, chain.leafRef}},
        {chain.brick, true, {chain.mainRef, chain.subRef, chain.leafRef}},
    };
    const TLinePath source = chain.fullPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subFile->name.toUTF8() + (c.include ? " including" : ""));
        TLinePath copy = pathOf({chain.leafComment});   // emptied first
        EXPECT_EQ(copy.copyUntilSubFile(source, c.subFile, c.include), static_cast<int>(c.copied.size()));
        EXPECT_EQ(linesOf(copy), c.copied);
    }
}

TEST_F(LinePathTest, AppendGrowsToTheExactCount)
{
    TLinePath path = pathOf({chain.mainRef});
    ASSERT_EQ(path.capacity, 32);
    TLinePath many;
    for (int i = 0; i < 40; i++) many.add(chain.leafRef);
    // One line and 40 more exceed the 32 places, and the capacity becomes just 41, with no room to
    // spare.
    path.append(many);
    EXPECT_EQ(path.count, 41);
    EXPECT_EQ(path.capacity, 41);
    EXPECT_EQ(path[0], chain.mainRef);
    EXPECT_EQ(path[40], chain.leafRef);
}

TEST_F(LinePathTest, ClearPathsDeletesOwnedPaths)
{
    TOwningArray<TLinePath> paths;
    paths.add(std::make_unique<TLinePath>(chain.fullPath()));
    paths.add(std::make_unique<TLinePath>());
    // The array owns the paths, while the lines on them stay with the chain.
    clearPaths(paths);
    EXPECT_EQ(paths.count, 0);
    // Clearing an array that is already empty must work as well.
    clearPaths(paths);
    EXPECT_EQ(paths.count, 0);
}

}  // namespace
