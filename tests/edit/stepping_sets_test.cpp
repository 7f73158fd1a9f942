// The move and rotation stepping sets: their text forms, the minimum rules
// that repair bad values, the angles the rotation step texts give, and the
// captions, hints and list queries the stepping actions show.
#include <gtest/gtest.h>

#include <string>

#include "edit/edit_manager.h"
#include "edit/move_stepping_list.h"
#include "edit/rotate_stepping_list.h"

namespace {

std::string text(const TWideString& s) { return s.toUTF8(); }

TEST(MoveSteppingSet, TextsReadWithTheirMinimumRules)
{
    // A step that is too small is replaced by 1, not raised to the limit: 0.05 becomes 1 while 0.1
    // is kept. Frequencies that are missing, 0 or negative become 5, and a missing or negative
    // slide becomes 1. Empty places keep their position, so in ",,20,,7" the 20 is still z and the
    // 7 is the y frequency. Without an arrow the whole text is the caption and every value takes
    // its default.
    struct Case {
        const char* line;
        double x, y, z;
        int fx, fy, fz;
        double slide;
        const char* caption;
    } const cases[] = {
        {"Fine->0.05,8,10", 1, 8, 10, 5, 5, 5, 1, "Fine"},
        {"Normal->10,8,10,2,3,4,0.5", 10, 8, 10, 2, 3, 4, 0.5, "Normal"},
        {"Empty parts->,,20,,7", 1, 1, 20, 5, 7, 5, 1, "Empty parts"},
        {"Negative->-4,0.1,2.5,-1,0,1,-2", 1, 0.1, 2.5, 5, 5, 1, 1, "Negative"},
        {"no arrow", 1, 1, 1, 5, 5, 5, 1, "no arrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new set for each row, so no value can carry over from the row before.
        TMoveSteppingSet set;
        set.fromText(TWideString(c.line));
        EXPECT_EQ(text(set.caption), c.caption);
        EXPECT_DOUBLE_EQ(set.xStep, c.x);
        EXPECT_DOUBLE_EQ(set.yStep, c.y);
        EXPECT_DOUBLE_EQ(set.zStep, c.z);
        EXPECT_EQ(set.xFreq, c.fx);
        EXPECT_EQ(set.yFreq, c.fy);
        EXPECT_EQ(set.zFreq, c.fz);
        EXPECT_DOUBLE_EQ(set.slide, c.slide);
    }
}

TEST(MoveSteppingSet, WritesWhatItReadsWithADecimalPoint)
{
    TMoveSteppingSet set;
    set.fromText(TWideString("Odd->2.345,0.25,40,3,4,5,0.5"));
    // Steps are written with at most two decimals, so 2.345 becomes 2.35, and without trailing
    // zeros, as 40 and 0.5 show.
    EXPECT_EQ(text(set.toText()), "Odd->2.35,0.25,40,3,4,5,0.5");
    TMoveSteppingSet again;
    again.fromText(set.toText());
    // The texts are compared, not the numbers, because the first writing may round; after that the
    // form must be stable.
    EXPECT_EQ(text(again.toText()), text(set.toText()));
}

TEST(RotateSteppingSet, StepTextsGiveTheirAngles)
{
    // A step that gives no usable angle, such as ASIN(2), 0/3, -5 or abc, falls back to 15, and
    // its text is replaced too. An angle that is only out of range is limited to 0.1..180 but
    // keeps its text: 500 turns by 180 and still reads "500". A comma always separates fields, so
    // "22,5,3" is a step of 22 with frequency 5, and the 3 is ignored.
    struct Case {
        const char* line;
        double angle;
        const char* stepText;
        int freq;
    } const cases[] = {
        {"A->asin(0.5),2", 30, "asin(0.5)", 2},
        {"B->acos(0.5),2", 60, "acos(0.5)", 2},
        {"C->45/2,4", 22.5, "45/2", 4},
        {"D->ASIN(2),1", 15, "15", 1},
        {"E->0,1", 15, "15", 1},
        {"F->-5,1", 15, "15", 1},
        {"G->abc,1", 15, "15", 1},
        {"H->0/3,1", 15, "15", 1},
        {"I->22,5,3", 22, "22", 5},
        {"J->  90 ,2", 90, "90", 2},
        {"K->500,1", 180, "500", 1},
        {"L->0.01,1", 0.1, "0.01", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TRotateSteppingSet set;
        set.fromText(TWideString(c.line));
        EXPECT_NEAR(set.angle, c.angle, 1e-9);
        EXPECT_EQ(text(set.stepText), c.stepText);
        EXPECT_EQ(set.freq, c.freq);
    }
}

TEST(RotateSteppingSet, FrequencyStaysWithinHalfATurn)
{
    // Step times frequency may reach 180 but not pass it: 45 x 4 is exactly 180 and stays, 45 x 5
    // is 225 and does not. A frequency that fails falls back to 1 and not to the largest that
    // fits, since 50 x 4 gives 1 although 50 x 3 is only 150.
    struct Case {
        const char* step;
        int freq;
        int expected;
    } const cases[] = {
        {"50", 4, 1}, {"45", 4, 4}, {"45", 5, 1}, {"10", 0, 1}, {"10", -3, 1}, {"10", 18, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " x " + std::to_string(c.freq));
        TRotateSteppingSet set;
        set.setValues(TWideString("x"), TWideString(c.step), c.freq);
        EXPECT_EQ(set.freq, c.expected);
    }
}

TEST(RotateSteppingSet, ResetAndTextForm)
{
    TRotateSteppingSet set;
    set.fromText(TWideString("Fine->asin(0.5),3"));
    // The expression is written back as typed, not as the 30 degrees it gives.
    EXPECT_EQ(text(set.toText()), "Fine->asin(0.5),3");
    set.reset();
    // A reset set has an empty caption, so its text starts with the arrow.
    EXPECT_EQ(text(set.toText()), "->20,5");
    EXPECT_DOUBLE_EQ(set.angle, 20);
}

TEST(SteppingLists, CaptionsAndHintsByIndex)
{
    TMoveSteppingList moves;
    auto move = std::make_unique<TMoveSteppingSet>();
    move->fromText(TWideString("Normal->10,8,10,5,5,5,0.5"));
    moves.add(std::move(move));
    EXPECT_EQ(text(moves.getCaption(0)), "Normal (10;8;10;0.5)");
    EXPECT_EQ(text(moves.getHint(0)), "Change position stepping to (10/8/10/0.5) (x/y/z/axis).");
    // An index outside the list gives "?" as caption, and the hint names the place counted from 1,
    // so index 1 reads #2.
    EXPECT_EQ(text(moves.getCaption(1)), "?");
    EXPECT_EQ(text(moves.getHint(1)), "Change position stepping to #2.");
    EXPECT_EQ(text(moves.getCaption(-1)), "?");

    TRotateSteppingList rotations;
    // The second set has no caption: its angle then stands alone without brackets, and 45/2 is
    // shown as the computed 22.5.
    const char* const lines[] = {"Quarter->90,2", "->45/2,1"};
    for (const char* line : lines) {
        auto rotation = std::make_unique<TRotateSteppingSet>();
        rotation->fromText(TWideString(line));
        rotations.add(std::move(rotation));
    }
    EXPECT_EQ(text(rotations.getCaption(0)), "Quarter (90 degrees)");
    EXPECT_EQ(text(rotations.getCaption(1)), "22.5 degrees");
    EXPECT_EQ(text(rotations.getHint(1)), "Change rotation stepping to 22.5 degrees.");
    EXPECT_EQ(text(rotations.getHint(2)), "Change rotation stepping to #3.");
    const int before = rotations.changeCounter;
    rotations.clear();
    EXPECT_EQ(rotations.count, 0);
    // Clearing two sets counts as one change.
    EXPECT_EQ(rotations.changeCounter, before + 1);
}

TEST(SteppingLists, FindingSetsAndTheDefaultIndices)
{
    // A set captioned "normal" in any case is chosen before distances are looked at: NORMAL wins
    // at index 1 although Near matches 10/8/10 exactly. Otherwise the nearest set is taken, and
    // the first on a tie: 9/8/10 and 11/8/10 are both 1 away, so index 0 is returned.
    struct Case {
        const char* what;
        std::vector<const char*> moves;
        std::vector<const char*> rotations;
        int move;
        int rotation;
    } const cases[] = {
        {"empty lists", {}, {}, 0, 0},
        {"the normal caption wins", {"Fine->1,1,1", "NORMAL->20,20,20", "Near->10,8,10"}, {"->90"}, 1, 0},
        {"nearest to 10/8/10, the first on a tie", {"A->9,8,10", "B->11,8,10", "C->1,1,1"}, {}, 0, 0},
        {"one set needs no comparison", {"Far->100,100,100"}, {}, 0, 0},
        {"whole degrees count: 14.5 and 15.9 tie", {}, {"->14.5", "->15.9", "->22.5"}, 0, 0},
        {"the nearest angle", {}, {"->45", "->10", "->16"}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEditManager manager;
        for (const char* line : c.moves) {
            auto set = std::make_unique<TMoveSteppingSet>();
            set->fromText(TWideString(line));
            manager.moveSteppingSets.add(std::move(set));
        }
        for (const char* line : c.rotations) {
            auto set = std::make_unique<TRotateSteppingSet>();
            set->fromText(TWideString(line));
            manager.rotateSteppingSets.add(std::move(set));
        }
        // Started at -1 so that an expected 0 proves the call wrote the index.
        int move = -1;
        int rotation = -1;
        manager.getDefSteppingIndices(move, rotation);
        EXPECT_EQ(move, c.move);
        EXPECT_EQ(rotation, c.rotation);
    }
    TMoveSteppingList empty;
    // The list searches report an empty list with -1, whereas getDefSteppingIndices gives 0 for
    // it, so a default index of 0 does not prove that a set exists.
    EXPECT_EQ(empty.findNearest(1, 2, 3), -1);
    EXPECT_EQ(empty.findByCaption(TWideString("x")), -1);
}

}  // namespace
