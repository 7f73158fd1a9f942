// Line lists: what a selection or a copied set holds (steps, lines without a
// placement, model references), moving every placed line, finding references
// by name and telling whether lines belong to files about to close.
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/lines/line_list.h"
#include "ref_chain_fixture.h"

using namespace vornik::test;

namespace {

// Checks line lists that listOf builds from lines of a small reference chain. A list takes
// pointers, so the same line can stand in several lists at once, and a change made through a list
// shows on the chain's own line. The query tests take their chain from the fixture, while the test
// that moves lines makes a new one for each round.
TLineList listOf(std::initializer_list<TLDLine*> lines)
{
    TLineList list;
    for (TLDLine* line : lines) list.add(line);
    return list;
}

class LineListTest : public ::testing::Test {
protected:
    // Declared before the lines below, whose initialisers run in declaration order and take their
    // lines from it.
    TRefChain chain;
    TLDLine* step = chain.add("0 STEP");
    TLDLine* rotStep = chain.add("0 ROTSTEP 0 90 0 ABS");
    TLDLine* comment = chain.leafComment;
};

TEST_F(LineListTest, ContentQueries)
{
    struct Case {
        const char* what;
        TLineList list;
        bool step;
        bool nonPlaceable;
        bool nonPlaceableBesideSteps;
        bool modelRef;
    };
    // ROTSTEP counts as a step too: it makes containsStep true, and hasNonPlaceable(true) passes
    // over it. A comment is no step, so only the last list still answers true when steps are left
    // out.
    const Case cases[] = {
        {"empty", TLineList(), false, false, false, false},
        {"references", listOf({chain.mainRef, chain.leafRef}), false, false, false, true},
        {"reference and STEP", listOf({chain.mainRef, step}), true, true, false, true},
        {"ROTSTEP", listOf({rotStep}), true, true, false, false},
        {"comment and STEP", listOf({step, comment}), true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.list.containsStep(), c.step);
        EXPECT_EQ(c.list.hasNonPlaceable(false), c.nonPlaceable);
        EXPECT_EQ(c.list.hasNonPlaceable(true), c.nonPlaceableBesideSteps);
        EXPECT_EQ(c.list.containsModelRef(), c.modelRef);
    }
}

TEST(LineList, TransformAllInParentOrOwnCoordinates)
{
    TMatrix move;
    // With both a turn and a shift, moving before the old placement and moving after it generally
    // give different results, so a mixed-up order shows.
    move.setRotate(true, 90, 0, 0, 1);
    move[12] = 1;
    move[13] = 2;
    move[14] = 3;
    const TVec3d probe{1, 2, 3};
    for (bool after : {true, false}) {
        SCOPED_TRACE(after ? "after" : "before");
        TRefChain fresh;
        const TMatrix oldMain = fresh.mainRef->posOri;
        const TMatrix oldSub = fresh.subRef->posOri;
        TLineList list = listOf({fresh.mainRef, fresh.leafComment, fresh.subRef});
        list.transformAll(move, after);
        for (auto [line, old] : {std::pair{fresh.mainRef, oldMain}, std::pair{fresh.subRef, oldSub}}) {
            const TVec3d expected = after ? place(move, place(old, probe)) : place(old, place(move, probe));
            expectNear(place(line->posOri, probe), expected);
            EXPECT_EQ(line->changeState, csChanged);
        }
        // The comment stands between the two references: it must be passed over without ending the
        // loop or being marked as changed.
        EXPECT_EQ(fresh.leafComment->changeState, csClean);
    }
}

TEST_F(LineListTest, FindRefsByNameIgnoringCase)
{
    TLDLine* secondBrick = chain.add("1 1 0 0 0 1 0 0 0 1 0 0 0 1 3001.DAT");
    const TLineList list = listOf({comment, chain.mainRef, chain.leafRef, chain.subRef, secondBrick});
    struct Case {
        const char* name;
        int n;
        TLDLine* found;
    };
    // n counts matches from 0 in list order: for 3001.dat, 0 gives leafRef, 1 gives secondBrick,
    // and 2 is past the last match. A negative n works like 0. The name is compared with what a
    // line refers to, so main.ldr finds nothing here.
    const Case cases[] = {
        {"3001.dat", 0, chain.leafRef}, {"3001.dat", 1, secondBrick}, {"3001.dat", 2, nullptr},
        {"3001.dat", -5, chain.leafRef}, {"SUB.LDR", 0, chain.mainRef}, {"leaf.ldr", 0, chain.subRef},
        {"main.ldr", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(c.n));
        EXPECT_EQ(list.findRefByName(TWideString(c.name), c.n, chain.main), c.found);
    }
    EXPECT_EQ(list.countRefsByName(TWideString("3001.dat"), chain.main), 2);
    EXPECT_EQ(list.countRefsByName(TWideString("Sub.ldr"), chain.main), 1);
    EXPECT_EQ(list.countRefsByName(TWideString("nothing.dat"), chain.main), 0);
}

TEST_F(LineListTest, TouchesAnyFile)
{
    TTestFile other("other.ldr");
    TGrowArray<TLDFile*> files;
    files.add(&other);
    EXPECT_FALSE(listOf({chain.mainRef, comment}).touchesAnyFile(files));
    files.add(&chain.file);
    EXPECT_TRUE(listOf({chain.mainRef, comment}).touchesAnyFile(files));
    EXPECT_FALSE(TLineList().touchesAnyFile(files));
}

}  // namespace
