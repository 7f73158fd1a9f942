// The snap info list a part gathers while it is prepared: its own snap metas
// and those of what it references, in the part's frame; SNAP_CLEAR within
// the sub-file that holds it, SNAP_INCL with its grid and its guard against
// includes that lead back; what is logged and when the part keeps the list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ldraw/documents/render_prep_fixture.h"
#include "snap/sel_snap_point_list.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"

namespace {

using vornik::test::part;

const char* const circularText = "Circular reference detected in SNAP_INCL usage.";
const char* const face = "3 16 0 0 0 1 0 0 0 0 1";

class SnapInfoListTest : public vornik::test::RenderPrepTest {
protected:
    // The document of the blocks ("0 FILE" blocks), its main.dat (the first
    // block) prepared as a worker prepares it for a view. A face ends the
    // first block: a part without geometry is not prepared.
    TLDSubFile* prepareMain(const std::vector<std::vector<std::string>>& blocks)
    {
        std::vector<std::string> lines;
        for (const std::vector<std::string>& block : blocks) {
            lines.insert(lines.end(), block.begin(), block.end());
            if (lines.size() == block.size()) lines.push_back(face);
        }
        file = loadText("doc.mpd", lines);
        TLDSubFile* main = named(file, "main.dat");
        EXPECT_NE(main, nullptr);
        if (main) main->setPrepResult(main->prepData());
        return main;
    }
    // The items of main.dat's list as "ID x y z", in order; empty without a list.
    std::vector<std::string> gathered(const std::vector<std::vector<std::string>>& blocks)
    {
        const TSnapInfoList* list = TSnapInfoList::of(prepareMain(blocks));
        std::vector<std::string> out;
        if (!list) return out;
        for (const TSnapInfo* item : list->items) {
            const TMatrix& at = item->placement;
            out.push_back(item->getIdText().toUTF8() + " " + vec3dToStr(TVec3d(at[12], at[13], at[14])).toUTF8());
        }
        return out;
    }
    int occurrences(const std::string& text) const
    {
        const std::string log = logText();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) count++;
        return count;
    }

    TLDFile* file = nullptr;
};

using TItems = std::vector<std::string>;

// A document (its "0 FILE" blocks, main.dat first) and what main.dat gathers.
struct Case {
    const char* name;
    std::vector<std::vector<std::string>> blocks;
    TItems items;
};

std::string cyl(const std::string& keys) { return "0 !VORNIK SNAP_CYL [secs=R 6 4] " + keys; }

TEST_F(SnapInfoListTest, ClearRemovesWhatItsOwnSubFileGatheredBeforeIt)
{
    const Case cases[] = {
        {"without ID everything before it",
         {part("main.dat",
               {cyl("[ID=a] [pos=1 0 0]"), cyl("[ID=b] [pos=2 0 0]"), cyl("[pos=3 0 0]"), "0 !VORNIK SNAP_CLEAR",
                "0 !VORNIK SNAP_CLP [ID=clip] [pos=4 0 0]"},
               false)},
         {"clip 4; 0; 0"}},
        {"with an ID that ID's items, the others in order",
         {part("main.dat",
               {cyl("[ID=a] [pos=1 0 0]"), cyl("[ID=b] [pos=2 0 0]"), cyl("[ID=a] [pos=3 0 0]"),
                cyl("[ID=c] [group=a] [pos=4 0 0]"), "0 !VORNIK SNAP_CLEAR [ID=a]", cyl("[ID=a] [pos=5 0 0]")},
               false)},
         {"b 2; 0; 0", "c 4; 0; 0", "a 5; 0; 0"}},
        {"in a referenced sub-file only within its walk",
         {part("main.dat", {cyl("[ID=own] [pos=0 0 5]"), "1 16 0 -24 0 1 0 0 0 1 0 0 0 1 sub.dat"}, false),
          part("sub.dat", {cyl("[ID=a] [pos=1 0 0]"), "0 !VORNIK SNAP_CLEAR", cyl("[ID=a] [pos=2 0 0]")}, false)},
         {"own 0; 0; 5", "a 2; -24; 0"}},
        {"a clear in an included file reaches the including list",
         {part("main.dat",
               {cyl("[ID=a] [pos=1 0 0]"), cyl("[ID=b] [pos=2 0 0]"), "0 !VORNIK SNAP_INCL [ref=clear.dat]"}, false),
          part("clear.dat", {"0 !VORNIK SNAP_CLEAR [ID=a]"}, false)},
         {"b 2; 0; 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gathered(c.blocks), c.items);
    }
}

TEST_F(SnapInfoListTest, AnIncludeTakesTheTargetsOwnMetasAtEveryCellOfItsGrid)
{
    // Turned a quarter about Y, the include's own X axis is the part's -Z.
    const TItems items = gathered(
        {part("main.dat",
              {"0 !VORNIK SNAP_INCL [ref=shadow.dat] [pos=0 -8 0] [ori=0 0 1 0 1 0 -1 0 0] "
               "[grid=2 1 1 20 0 0]",
               "0 !VORNIK SNAP_INCL [ref=missing.dat]"},
              false),
         part("shadow.dat",
              {cyl("[ID=stud]"), "0 !VORNIK SNAP_GEN [ID=point] [bounding=pnt] [pos=0 -4 0]",
               "1 16 0 0 0 1 0 0 0 1 0 0 0 1 deeper.dat"},
              false),
         part("deeper.dat", {cyl("[ID=deeper]")}, false)});
    // The included file's references are not followed; a file that cannot be
    // found adds nothing.
    EXPECT_EQ(items, (TItems{"stud 0; -8; 0", "point 0; -12; 0", "stud 0; -8; -20", "point 0; -12; -20"}));
    EXPECT_EQ(occurrences("Subfile has 4 snap info points."), 1);
}

TEST_F(SnapInfoListTest, IncludesThatLeadBackEndWithWhatWasGathered)
{
    const Case cases[] = {
        // main's include of b reaches main's include of b again.
        {"through another file",
         {part("main.dat", {cyl("[ID=a] [pos=7 0 0]"), "0 !VORNIK SNAP_INCL [ref=b.dat]"}, false),
          part("b.dat", {"0 !VORNIK SNAP_INCL [ref=main.dat]"}, false)},
         {"a 7; 0; 0", "a 7; 0; 0"}},
        // An include nested below the outermost one that leads back to itself.
        {"a nested include of itself",
         {part("main.dat", {"0 !VORNIK SNAP_INCL [ref=c.dat]", cyl("[ID=after] [pos=1 0 0]")}, false),
          part("c.dat", {cyl("[ID=c] [pos=9 0 0]"), "0 !VORNIK SNAP_INCL [ref=c.dat]"}, false)},
         {"c 9; 0; 0", "c 9; 0; 0", "after 1; 0; 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = occurrences(circularText);
        EXPECT_EQ(gathered(c.blocks), c.items);
        EXPECT_EQ(occurrences(circularText), before + 1);
    }
}

TEST_F(SnapInfoListTest, MirroredAndScaledReferencesApplyEachMetasOwnRules)
{
    const TItems items = gathered(
        {part("main.dat",
              {"1 16 0 0 0 -1 0 0 0 1 0 0 0 1 sub.dat", "1 16 0 0 0 2 0 0 0 1 0 0 0 2 sub.dat"}, false),
         part("sub.dat",
              {cyl("[ID=refused] [pos=1 0 0] [mirror=none]"), cyl("[ID=corrected] [pos=2 0 0] [scale=ROnly]"),
               "0 !VORNIK SNAP_INCL [ref=shadow.dat] [pos=3 0 0]"},
              false),
         part("shadow.dat", {cyl("[ID=included] [mirror=corY]")}, false)});
    // Mirrored: the meta without a mirror rule is refused. Scaled in X and Z:
    // only the meta that scales its radius stays.
    EXPECT_EQ(items, (TItems{"corrected -2; 0; 0", "included -3; 0; 0", "corrected 4; 0; 0"}));
    const TSnapInfoList* list = TSnapInfoList::of(named(file, "main.dat"));
    ASSERT_NE(list, nullptr);
    for (const TSnapInfo* item : list->items) EXPECT_EQ(item->placement.getOriKind(), 0);
    EXPECT_EQ(list->items[2]->getMaxRadius(), 1200);
}

TEST_F(SnapInfoListTest, APartKeepsItsListOnlyWhileThePreparationFindsAPoint)
{
    TLDSubFile* main = prepareMain({part("main.dat", {}, false)});
    EXPECT_EQ(main->snapInfo, nullptr);
    EXPECT_EQ(occurrences("| Info     | render prep | main.dat | Subfile has no snap info."), 1);

    // Inactive metas add nothing: seq 4 0 4 is malformed, shape X unknown.
    main = prepareMain({part("main.dat",
                             {"0 !VORNIK SNAP_FGR [seq=4 0 4]", "0 !VORNIK SNAP_CYL [secs=X 8 2]",
                              "0 !VORNIK SNAP_CLP [ID=clip]", "0 !VORNIK SNAP_CLP [ID=clip] [pos=0 -4 0]"},
                             false)});
    const TSnapInfoList* list = TSnapInfoList::of(main);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items.count, 2);
    EXPECT_EQ(list->owner, main);
    EXPECT_EQ(list->logContext, nullptr) << "the preparation's log context is gone with it";
    EXPECT_EQ(occurrences("| Info     | render prep | main.dat | Subfile has 2 snap info points."), 1);
    // Prepared again after the metas went out of use, the part keeps none.
    for (int i = 0; i < main->lineCount; i++) {
        if (main->getLine(i)->getMetaId() == miSnapClp) main->getLine(i)->state = lsUnusable;
    }
    main->setPrepResult(main->prepData());
    EXPECT_EQ(main->snapInfo, nullptr);
    EXPECT_EQ(occurrences("Subfile has no snap info."), 2);

    // A model has no mesh and no list of its own.
    file = loadText("model.ldr", {"0 Model", "0 Name: model.ldr", cyl(""), "1 16 0 0 0 1 0 0 0 1 0 0 0 1 main.dat"});
    TLDSubFile* model = file->subFiles[0];
    ASSERT_EQ(model->renderMode, rmRefs);
    model->setPrepResult(model->prepData());
    EXPECT_EQ(model->state, sfReady);
    EXPECT_EQ(TSnapInfoList::of(model), nullptr);
}

TEST_F(SnapInfoListTest, TheSteppingListTakesThePreparedPointsOfTheParts)
{
    TLDSubFile* main = prepareMain({part("main.dat", {cyl("[grid=C 2 1 1 20 0 0]")}, false)});
    TMatrix moved;
    moved[12] = 100;
    TSelSnapPointList points;
    points.update({{main, moved}});
    EXPECT_EQ(points.count(), 2);
    ASSERT_TRUE(points.step(1, false));
    EXPECT_TRUE(points.currentPosition().sameAs(TVec3d(90, 0, 0), 1e-9));
    ASSERT_TRUE(points.step(1, false));
    EXPECT_TRUE(points.currentPosition().sameAs(TVec3d(110, 0, 0), 1e-9));
    // Prepared again, the part brings a new list and the points are built anew.
    main->state = sfPrepping;
    points.update({{main, moved}});
    EXPECT_EQ(points.count(), 0) << "a part being prepared has no points to give";
    main->setPrepResult(main->prepData());
    points.update({{main, moved}});
    EXPECT_EQ(points.count(), 2);
}

}  // namespace
