// Flattening a group to placed lines and to line items, the operations of the
// flat list, and placing a group as a whole through its transform frame.
#include <gtest/gtest.h>

#include "base/matrix.h"
#include "edit/group_flattening.h"
#include "edit/group_item_list.h"
#include "edit/item_group.h"
#include "edit_session_fixture.h"
#include "ldraw/documents/placed_line_list.h"
#include "library/ldraw_color.h"

namespace {

// Elements 12 to 14 hold the translation, which is why the transform test below changes the height
// of a frame through element 13.
TVec3d positionOf(const TMatrix& m) { return TVec3d(m[12], m[13], m[14]); }

// Compares element by element with an absolute tolerance of 1e-9, because products with quarter
// turns leave rounding residue that an exact comparison would reject.
bool near(const TMatrix& a, const TMatrix& b)
{
    for (int i = 0; i < 16; i++) {
        if (std::abs(a[i] - b[i]) > 1e-9) return false;
    }
    return true;
}

class GroupFlatteningTest : public vornik::test::EditSessionFixture {
protected:
    // "Outer" of the model holds a part, a comment and the sub-model's group
    // "Inner", reached through the sub-model's reference (colour 2).
    void build()
    {
        file = loadText("flat.mpd", {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr",
                                     "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 just a note",
                                     "1 2 0 -24 0 0 0 1 0 1 0 -1 0 0 sub.ldr", "0 FILE sub.ldr", "0 Sub",
                                     "0 Name: sub.ldr", "1 16 5 0 0 1 0 0 0 1 0 0 0 1 3002.dat"});
        main = file->subFiles[0];
        sub = file->subFiles[1];
        mainSession = openSession(main);
        subSession = openSession(sub);
        part = nthRef(main, 0);
        subRef = nthRef(main, 1);
        inner = nthRef(sub, 0);
        // Fetched by its index in the sub-file, since nthRef counts reference lines only:
        // nthRef(main, 1) is the sub-model's reference although this comment lies between the two
        // references.
        note = main->getLine(part->index + 1);
        innerGroup = groups->newGroup(subSession, TWideString("Inner"), 1);
        innerGroup->addLineItem(inner, false, true);
        outer = groups->newGroup(mainSession, TWideString("Outer"), 1);
        outer->addLineItem(part, false, true);
        outer->addLineItem(note, false, true);
        // The item needs both the nested group and the path to it. The inner group knows its line
        // only within sub.ldr, so the reference in the path supplies the placement and colour in
        // the model.
        auto nested = std::make_unique<TGroupItem>(pathOf({subRef}));
        nested->nested = innerGroup;
        outer->addItem(std::move(nested), false, true);
    }
    // The absolute placement of a line item of the sub-model, through its reference.
    TMatrix absoluteOfInner() const
    {
        TMatrix out;
        pathOf({subRef, inner}).getPosOri(out, nullptr);
        return out;
    }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TLDSubFile* sub = nullptr;
    TEditManagerSession* mainSession = nullptr;
    TEditManagerSession* subSession = nullptr;
    TLDLine* part = nullptr;
    TLDLine* note = nullptr;
    TLDLine* subRef = nullptr;
    TLDLine* inner = nullptr;
    TItemGroup* innerGroup = nullptr;
    TItemGroup* outer = nullptr;
};

TEST_F(GroupFlatteningTest, PlacedLinesCarryTheirAbsolutePlacementAndColour)
{
    build();
    TMatrix base;
    base.mulTranslateAB(0, 0, 100);
    // The reference to the sub-model is in none of the expected lists: a nested group contributes
    // its members, and with noRecursion it contributes nothing. The comment line passes the
    // default filter but drops out when only the first or only the third flag is set.
    struct Case {
        const char* name;
        TLineFilter filter;
        bool noRecursion;
        std::vector<const TLDLine*> lines;
    } const cases[] = {
        {"everything", {}, false, {part, note, inner}},
        {"placed only", {false, false, true, false}, false, {part, inner}},
        {"references only", {true, false, false, false}, false, {part, inner}},
        {"not into nested groups", {}, true, {part, note}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlacedLineList flat;
        flattenGroupToPlacedLines(*outer, flat, base, nullptr, c.filter, c.noRecursion);
        std::vector<const TLDLine*> lines;
        for (const TPlacedLine& row : flat.rows) lines.push_back(row.line);
        EXPECT_EQ(lines, c.lines);
    }
    TPlacedLineList flat;
    flattenGroupToPlacedLines(*outer, flat, base, nullptr, {}, false);
    ASSERT_EQ(flat.count(), 3);
    EXPECT_TRUE(positionOf(flat.rows[0].matrix).sameAs(TVec3d(10, 0, 100), 1e-9));
    EXPECT_EQ(flat.rows[0].colour->code, 4);
    // Through the sub-model's reference, turned a quarter about Y.
    TMatrix expected = absoluteOfInner();
    // The left operand acts first, so the line is placed in the model before the base moves the
    // whole result. Swapping the two would turn the base's translation along with the reference.
    expected.setMul(expected, base);
    EXPECT_TRUE(near(flat.rows[2].matrix, expected));
    // The inner part sits at x = 5 in the sub-model. The quarter turn takes that to z = -5, the
    // reference adds y = -24, and the base adds 100 to z, which gives (0, -24, 95).
    EXPECT_TRUE(positionOf(flat.rows[2].matrix).sameAs(TVec3d(0, -24, 95), 1e-9));
    EXPECT_EQ(flat.rows[2].colour->code, 2);   // colour 16 takes the reference's colour
}

TEST_F(GroupFlatteningTest, LineItemsRunFromTheGroupsSubFileAndKeepTheMainLine)
{
    build();
    ASSERT_TRUE(outer->setMainItem(pathOf({inner})));   // the nested group's item
    TGroupItemList list;
    // With only the fourth flag set the comment is left out, so two of the group's three lines
    // remain.
    flattenGroupItems(list, *outer, {false, false, false, true});
    ASSERT_EQ(list.count(), 2);
    EXPECT_TRUE(list.get(0)->path.equals(pathOf({part})));
    EXPECT_TRUE(list.get(1)->path.equals(pathOf({subRef, inner})));
    // The main item was named by the path of the inner line alone, yet it must be found again
    // under the longer path that starts at the reference. mainItem points at the list's own entry,
    // so clear() has to reset it as well.
    EXPECT_EQ(list.mainItem, list.get(1));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.mainItem, nullptr);
}

TEST_F(GroupFlatteningTest, TheFlatListKeepsItsRowsInStep)
{
    build();
    TPlacedLineList flat;
    TMatrix mirrored;
    mirrored.setScale(-1, 1, 1);
    flat.add(part, TMatrix(), nullptr);
    flat.insert(99, inner, mirrored, nullptr);   // clamped to the end
    flat.insert(-5, note, TMatrix(), nullptr);   // clamped to the front
    ASSERT_EQ(flat.count(), 3);
    EXPECT_EQ(flat.rows[0].line, note);
    // The row was inserted with a null colour and took the line's own instead.
    EXPECT_EQ(flat.rows[2].colour, inner->getColour());
    // The result is the line's index within its sub-file, not its row, which is 2 here.
    EXPECT_EQ(flat.findLineIndexIn(sub), inner->index);
    EXPECT_FALSE(flat.allIn(main));
    EXPECT_TRUE(flat.hasGeometryOrSkew());

    // The rows are now inner, note, part, so row 1 in the checks that follow is the note, which
    // started at the identity.
    flat.move(2, 0);
    EXPECT_EQ(flat.rows[0].line, inner);
    TMatrix shift;
    shift.mulTranslateAB(1, 2, 3);
    flat.transformAll(shift, false);
    EXPECT_TRUE(positionOf(flat.rows[1].matrix).sameAs(TVec3d(1, 2, 3), 1e-9));
    flat.transformAll(mirrored, true);
    // With true as the second argument only the orientation changes. Had the mirror reached the
    // position too, x would be -1.
    EXPECT_TRUE(positionOf(flat.rows[1].matrix).sameAs(TVec3d(1, 2, 3), 1e-9));
    EXPECT_EQ(flat.rows[1].matrix.getOriKind(), 1);

    TGrowArray<TLDLine*> gone;
    gone.add(inner);
    // Removes by line and not by row: inner leaves row 0, the note moves up into its place, and
    // removeAt(0) then takes the note, leaving the part.
    flat.removeLines(gone);
    flat.removeAt(0);
    ASSERT_EQ(flat.count(), 1);
    EXPECT_EQ(flat.rows[0].line, part);
    EXPECT_TRUE(flat.allIn(main));
    EXPECT_EQ(flat.findLineIndexIn(sub), -1);
    // An empty list has no line outside the sub-file, so the answer is true.
    EXPECT_TRUE(TPlacedLineList().allIn(main));
}

TEST_F(GroupFlatteningTest, APlacedGroupMovesFromWhereItsLinesStarted)
{
    build();
    // A mirrored and scaled main item: only the real inverse keeps the others in place.
    TMatrix odd;
    odd.set(10, 0, 0, -2, 0, 0, 0, 1, 0, 0, 0, 1);
    part->setPosOri(odd);
    outer->setCenterChecked(TVec3d(10, -8, 0));
    // A copy, not a reference, because applyTransform rewrites the line's own matrix.
    const TMatrix partBefore = *part->getPosOri();
    const TMatrix innerBefore = absoluteOfInner();
    // Records the start frame and its inverse, so it has to run before the first applyTransform
    // and after the centre is set.
    outer->beginTransform();
    // The main item's frame, moved to the group's centre.
    TMatrix frame = odd;
    frame[13] = -8;
    EXPECT_TRUE(near(outer->transformStart, frame));

    TMatrix turn;
    turn.setRotate(true, 90, 0, 1, 0);
    TMatrix target = outer->transformStart;
    target.setMul(target, turn);
    target.mulTranslateAB(0, 0, 50);
    for (int round = 0; round < 2; round++) {
        // Each placement starts from the lines' first places, not from the last one.
        SCOPED_TRACE(round);
        outer->applyTransform(target);
        // The inverse takes a placement into the start frame and the target carries it out again.
        // This one delta holds for all lines of the group, whatever their own orientation.
        TMatrix delta = outer->transformInverse;
        delta.setMul(delta, target);
        TMatrix partExpected = partBefore;
        partExpected.setMul(partExpected, delta);
        EXPECT_TRUE(near(*part->getPosOri(), partExpected));
        // Read through the reference and the inner line together, so the check holds whichever of
        // the two the group moved.
        TMatrix innerExpected = innerBefore;
        innerExpected.setMul(innerExpected, delta);
        EXPECT_TRUE(near(absoluteOfInner(), innerExpected));
    }
    // The frame the transform started from puts everything back.
    outer->applyTransform(frame);
    EXPECT_TRUE(near(*part->getPosOri(), partBefore));
    EXPECT_TRUE(near(absoluteOfInner(), innerBefore));
}

}  // namespace
