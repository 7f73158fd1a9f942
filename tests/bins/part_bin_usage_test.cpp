// The part bin's view of the current model: the overview group lists the
// parts the model uses as its options and rules say, with their counts, and
// is built again after an undo step changed what the model uses; a basic
// group with counted colours counts down what the model uses, hiding the
// parts that are used up when the window asks, and follows undo steps and
// the window's countdown switch.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_overview_group.h"
#include "bins/part_bin_part_cell.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/line_color_mutation.h"
#include "edit/mutation_list.h"
#include "edit/placement_mutation.h"
#include "edit/ref_file_name_mutation.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "library/ldraw_color.h"
#include "part_bin_fixture.h"
#include "support/test_library.h"

namespace vornik::test {
namespace {

// Loads a small model into an edit session and compares what part bin groups say about it before
// and after undoable steps. `openModel()` must come first, since the overview's contents and the
// used counts come from the current session's model; `loadGroup()` then writes a group file and
// loads it. Steps registered with the session change the model, and the tests read the outcome
// either from the group with `itemTexts()` or from a window's level with `visibleCells()`.
const char* const brickText = "0 Brick\n0 Name: 3001.dat\n0 !LDRAW_ORG Part UPDATE 2004-01\n"
                              "4 16 -20 0 -10 20 0 -10 20 0 10 -20 0 10\n";
const char* const plateText = "0 Plate\n0 Name: 3003.dat\n0 !LDRAW_ORG Part UPDATE 2004-01\n"
                              "4 16 -10 0 -10 10 0 -10 10 0 10 -10 0 10\n";
// Two red bricks, a blue one and a green sub-model of two plates, one of
// them taking the sub-model's colour.
const char* const modelText = "0 Set\n0 Name: set.ldr\n"
                              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
                              "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
                              "1 1 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
                              "1 2 0 -72 0 1 0 0 0 1 0 0 0 1 sub.ldr\n";
// Colour 16 takes over the colour of the referencing line, which is 2 in the model. The plates
// therefore count as one of colour 14 and one of colour 2.
const char* const subText = "0 Sub\n0 Name: sub.ldr\n"
                            "1 14 0 0 0 1 0 0 0 1 0 0 0 1 3003.dat\n"
                            "1 16 0 -8 0 1 0 0 0 1 0 0 0 1 3003.dat\n";
// With the first rule sub.ldr itself stays out of the list while the plates inside it are still
// counted.
const char* const partRules = "include bomItemKind part\nkeep current session bomTree\n";

class PartBinUsage : public PartBinFixture {
protected:
    void SetUp() override
    {
        PartBinFixture::SetUp();
        library.add("parts/3001.dat", brickText);
        library.add("parts/3003.dat", plateText);
        library.add("models/sub.ldr", subText);
        library.add("models/set.ldr", modelText);
        library.install(libraries);
        libraries.defThreadCount = 2;
        // The workers have to run before `openModel()`, which waits for them and then applies
        // their results.
        libraries.threadManager->start();
    }
    void TearDown() override
    {
        // The view shows groups of the manager, so it has to go first.
        view.reset();
        usePartBin.reset();
        manager.reset();
        libraries.threadManager->stop();
    }

    // The model as the current session's, loaded with what it uses.
    void openModel()
    {
        model = libraries.openFilePath(TWideString((library.dir / "models" / "set.ldr").string(), true), false);
        // A fatal assertion needs a function returning void, so the model and session are handed
        // on through fields instead of a return value.
        ASSERT_NE(model, nullptr);
        session = edits.newSession(model, true);
        edits.setCurSession(session, true);
        // Job results are applied on this thread once the workers are idle. That has to happen
        // before `checkDependencies()`, so that it meets the loaded files.
        libraries.threadManager->waitUntilIdle();
        libraries.processJobResults();
        // As the first drawing does.
        model->checkDependencies();
    }
    // The group of the file written into the shelf.
    TPartBinGroup* loadGroup(const std::string& name, const std::string& text)
    {
        writeText("bins/shelf/" + name + ".pbg", text);
        // The manager starts with the first group, after that group's file is written. Later calls
        // in the same test reuse it, so their groups live side by side.
        if (!manager) start();
        bool loaded = false;
        return manager->loadGroupFile(TWideString(name.c_str()), TWideString("shelf"), loaded, false, false);
    }
    // The items as "name colour x count" (colour "-" for none).
    static std::vector<std::string> itemTexts(TPartBinGroup& group)
    {
        std::vector<std::string> out;
        // `getItems()` also brings a stale overview up to date, so calling this helper changes the
        // group's state. Look at `contentStale` before it.
        for (TPartBinItem* item : group.getItems()) {
            // The cast is unchecked: pass only groups whose items are all part items, not ones
            // that list other groups.
            auto* part = static_cast<TPartBinPartItem*>(item);
            const std::string colour = part->hasColor() ? std::to_string(part->colorCode) : "-";
            out.push_back(part->getNameText().toUTF8() + " " + colour + " x" + std::to_string(part->count));
        }
        return out;
    }
    // The n-th reference line of the model.
    TLDLine* nthRef(int n)
    {
        for (int i = 0; i < model->lineCount; i++) {
            TLDLine* line = model->getLine(i);
            // `n` is zero-based and drops only on active reference lines, because the tests before
            // it cut the condition short. In the set, 0 and 1 are the red bricks, 2 the blue one
            // and 3 the sub-model; a higher number gives null.
            if (line->state == lsActive && line->isRef() && n-- == 0) return line;
        }
        return nullptr;
    }
    // Gives the model's n-th reference the colour, as one undo step.
    void recolour(int n, int code)
    {
        // The step is handed over to the session, which is what lets `undoStep()` take the colour
        // back later. `n` must name an existing reference, as the line goes on unchecked.
        auto step = std::make_unique<TMutationList>(session, hubChannelChangeColour);
        step->add(std::make_unique<TLineColorMutation>(nthRef(n), libraries.getColor(code, true)));
        session->registerStep(std::move(step));
    }
    // A window whose current tab shows the group.
    TPartBinCellList& show(TPartBinGroup* group)
    {
        // A second call replaces the view, so the level returned by an earlier one must no longer
        // be used.
        view = std::make_unique<TPartBinView>(true);
        view->localRect = view->rect = TRect(0, 0, 40 * 4 + 31, 400);
        view->zoom = 4;
        view->calcLayout();
        view->currentView().pushGroup(group);
        return *view->currentView().shownLevel();
    }
    // The visible cells as "name colour used", after the list's update.
    static std::vector<std::string> visibleCells(TPartBinCellList& level)
    {
        std::vector<std::string> out;
        // A false update counts as a failure here, so this helper suits only levels expected to
        // have something to show. The used counts are read after it because the update brings them
        // in line with the model.
        EXPECT_TRUE(level.update());
        for (int i = 0; i < level.visibleCount(); i++) {
            auto* cell = static_cast<TPartBinPartCell*>(level.cellAt(i));
            const std::string colour = cell->partItem->hasColor() ? std::to_string(cell->partItem->colorCode) : "-";
            out.push_back(cell->partItem->getNameText().toUTF8() + " " + colour + " used " +
                          std::to_string(cell->usedCount));
        }
        return out;
    }

    TTestLibrary library;
    TLDLibraryManager libraries;
    // Members are destroyed in reverse order, so each scoped global stands after the object it
    // points to and lets go of it first. The model and session pointers below are not owned by the
    // fixture.
    TScopedGlobal<TLDLibraryManager> useLibraries{libMan, &libraries};
    TEditManager edits;
    TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TLDSubFile* model = nullptr;
    TEditManagerSession* session = nullptr;
    std::unique_ptr<TPartBinView> view;
};

using TTexts = std::vector<std::string>;

TEST_F(PartBinUsage, TheOverviewListsTheModelsPartsAsItsOptionsAndRulesSay)
{
    openModel();
    struct Case {
        const char* what;
        const char* options;
        const char* rules;
        TTexts items;
    };
    // With both options each pair of part and colour is an item of its own: two red bricks give
    // "3001.dat 4 x2". Equal names follow the colour code as a number, 2 before 14. Without
    // colours the bricks add up to 2 + 1 = 3 and the plates to 1 + 1 = 2. Without counts the
    // number stays 0, and without rules nothing is included.
    const Case cases[] = {
        {"colours and counts", "showColors=true\nshowCounts=true\n", partRules,
         {"3001.dat 1 x1", "3001.dat 4 x2", "3003.dat 2 x1", "3003.dat 14 x1"}},
        // The uses in every colour add up.
        {"counts without colours", "showCounts=true\n", partRules, {"3001.dat - x3", "3003.dat - x2"}},
        // Every sub-file of the session's tree once, the sub-model too.
        {"neither", "", "include all\n", {"3001.dat - x0", "3003.dat - x0", "set.ldr - x0", "sub.ldr - x0"}},
        {"sub-models only", "showCounts=true\n", "include bomItemKind model\n", {"sub.ldr - x1"}},
        {"no rules", "showColors=true\nshowCounts=true\n", "", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A name of its own for each row keeps it from meeting a group loaded for an earlier one.
        const std::string name = "overview" + std::to_string(n++);
        TPartBinGroup* group = loadGroup(name, std::string("[options]\nkind=overview\nsortOn=name\n") + c.options +
                                                   "\n\n<rules>\n" + c.rules);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->kind, pbgkOverview);
        EXPECT_EQ(itemTexts(*group), c.items);
        EXPECT_FALSE(group->isSaved());
    }
}

// No window shows the group here. A step then only marks it stale and changes its count of
// changes; the items are worked out anew when they are next asked for.
TEST_F(PartBinUsage, TheOverviewIsBuiltAgainAfterAStepChangedWhatTheModelUses)
{
    openModel();
    TPartBinGroup* group = loadGroup("overview", std::string("[options]\nkind=overview\nsortOn=name\n"
                                                             "showColors=true\nshowCounts=true\n\n\n<rules>\n") +
                                                     partRules);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(itemTexts(*group), TTexts({"3001.dat 1 x1", "3001.dat 4 x2", "3003.dat 2 x1", "3003.dat 14 x1"}));

    // A red brick becomes blue.
    const int seen = group->changeCount;
    // Reference 0 is a red brick, so red falls from 2 to 1 and blue rises from 1 to 2.
    recolour(0, 1);
    EXPECT_TRUE(group->contentStale);
    EXPECT_NE(group->changeCount, seen);
    EXPECT_EQ(itemTexts(*group), TTexts({"3001.dat 1 x2", "3001.dat 4 x1", "3003.dat 2 x1", "3003.dat 14 x1"}));

    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(itemTexts(*group), TTexts({"3001.dat 1 x1", "3001.dat 4 x2", "3003.dat 2 x1", "3003.dat 14 x1"}));
}

// While a window shows the overview, each step is announced at once, and the group is marked stale
// only if its listed uses differ. The change count moves in both cases, so it does not tell
// whether a rebuild is due.
TEST_F(PartBinUsage, AShownOverviewTellsItsWindowOfEveryStepAndRebuildsForNewUsesOnly)
{
    openModel();
    TPartBinGroup* group = loadGroup("overview", std::string("[options]\nkind=overview\nsortOn=name\n"
                                                             "showCounts=true\n\n\n<rules>\n") +
                                                     partRules);
    ASSERT_NE(group, nullptr);
    // The environment manager owns the window, and `window` is only a borrowed pointer. Both
    // locals end with the test body, before `TearDown()` resets the part bin manager.
    auto env = std::make_unique<TEnvManager>();
    TScopedGlobal<TEnvManager> useEnv{envMan, env.get()};
    auto* window = static_cast<TPartBinView*>(env->addGLWin(std::make_unique<TPartBinView>(true)));
    window->currentView().pushGroup(group);
    const TTexts parts = {"3001.dat - x3", "3003.dat - x2"};
    // This first reading builds the items, so the group is not stale when the steps begin.
    ASSERT_EQ(itemTexts(*group), parts);

    struct Case {
        const char* what;
        std::function<void()> step;
        bool rebuilt;
        TTexts items;
    };
    // The rows build on one another, with no undo between them. The last one turns the sub-model's
    // line into a fourth brick: 3 + 1 = 4, and both plates vanish because only sub.ldr held them.
    const Case cases[] = {
        {"a brick moved",
         [&] {
             TMatrix move;
             move.mulTranslateAB(0, -8, 0);
             auto step = std::make_unique<TMutationList>(session, hubChannelChangePlacement);
             TLinePath path;
             path.add(nthRef(0));
             step->add(std::make_unique<TPlacementMutation>(path, move, true, false));
             session->registerStep(std::move(step));
         },
         false, parts},
        // The counts of a part over all its colours stay.
        {"a brick recoloured", [&] { recolour(0, 1); }, false, parts},
        {"the sub-model given a brick's name",
         [&] {
             auto step = std::make_unique<TMutationList>(session, hubChannelChangeRefName);
             step->add(std::make_unique<TRefFileNameMutation>(nthRef(3), nthRef(0)->getRefSubFile()));
             session->registerStep(std::move(step));
         },
         true, {"3001.dat - x4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the record first makes the comparison below cover this step alone: exactly one
        // content event, and nothing else recorded.
        channels.channels.clear();
        const int seen = group->changeCount;
        c.step();
        EXPECT_EQ(channels.channels, std::vector<int>({hubChannelPartBinGroupContent}));
        EXPECT_NE(group->changeCount, seen);
        // This has to be checked before `itemTexts()`, which rebuilds a stale group.
        EXPECT_EQ(group->contentStale, c.rebuilt);
        EXPECT_EQ(itemTexts(*group), c.items);
    }

    // Once the window shows another group the overview only counts changes.
    window->currentView().pushGroup(loadGroup("other", "[options]\nkind=basic\n"));
    channels.channels.clear();
    // Only the renaming is undone, so the sub-model and its plates are back. The moved and
    // recoloured brick does not alter the totals. With no window showing the group, no event is
    // sent and it is simply marked stale.
    ASSERT_TRUE(session->undoStep());
    EXPECT_TRUE(channels.channels.empty());
    EXPECT_TRUE(group->contentStale);
    EXPECT_EQ(itemTexts(*group), parts);
}

// Each counted item is compared with the uses of the same part in the same colour. The switches
// belong to the window, so the group's own counts stay as the file gives them.
TEST_F(PartBinUsage, AGroupWithCountedColoursCountsDownWhatTheModelUses)
{
    openModel();
    TPartBinGroup* group = loadGroup("set", "[options]\nkind=basic\n\n\n<items>\n"
                                            "3001.dat:[color=4] [count=2]\n"
                                            "3001.dat:[color=1] [count=3]\n"
                                            "3003.dat:[color=15] [count=1]\n"
                                            "3003.dat\n");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->hasCountdown());
    TPartBinCellList& level = show(group);
    // The model has two bricks of colour 4 and one of colour 1. Its plates have colours 2 and 14,
    // so they count neither for the item of colour 15 nor for the one without a colour.
    const TTexts counted = {"3001.dat 4 used 2", "3001.dat 1 used 1", "3003.dat 15 used 0", "3003.dat - used 0"};
    const TTexts none = {"3001.dat 4 used 0", "3001.dat 1 used 0", "3003.dat 15 used 0", "3003.dat - used 0"};
    EXPECT_EQ(visibleCells(level), none);

    struct Case {
        const char* what;
        bool active;
        bool hideZero;
        TTexts cells;
    };
    // Two used of two leaves zero, so the red item is the one hidden, while one of three and none
    // of one remain. An item without a count is never used up. The last row keeps hiding switched
    // on, yet all four cells return, since it has no effect without the countdown.
    const Case cases[] = {
        {"countdown", true, false, counted},
        // The red bricks are used up.
        {"hiding the used up parts", true, true, {"3001.dat 1 used 1", "3003.dat 15 used 0", "3003.dat - used 0"}},
        // Switching off forgets the uses found.
        {"off", false, true, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->countDownActive = c.active;
        view->countDownHideZero = c.hideZero;
        // The event names only the kind of change, not the new values, so both switches must be
        // set before it is posted.
        TPartBinWinEvent flipped(hubChannelPartBinWinIndication, view.get(), pbiCountdown);
        hub.post(&flipped);
        EXPECT_EQ(visibleCells(level), c.cells);
    }

    // A red brick becomes blue: one red one is left.
    view->countDownActive = true;
    TPartBinWinEvent flipped(hubChannelPartBinWinIndication, view.get(), pbiCountdown);
    hub.post(&flipped);
    // Hiding is still on from the last row, which is why three cells appear and not four.
    ASSERT_EQ(visibleCells(level).size(), 3U);
    // No window event is posted after this step; the list's own update has to notice it. Red is
    // now 1 of 2 and visible again, blue 2 of 3.
    recolour(0, 1);
    EXPECT_EQ(visibleCells(level),
              TTexts({"3001.dat 4 used 1", "3001.dat 1 used 2", "3003.dat 15 used 0", "3003.dat - used 0"}));
    // Both back: the red bricks are used up again.
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(visibleCells(level), TTexts({"3001.dat 1 used 1", "3003.dat 15 used 0", "3003.dat - used 0"}));
}

TEST_F(PartBinUsage, OnlyABasicGroupWithAColouredCountedPartCountsDown)
{
    struct Case {
        const char* what;
        const char* file;
        bool countsDown;
    };
    // One item with both a fixed colour and a count is enough, even beside plain ones. Colour 24
    // is LDraw's code for an edge colour taken from the surroundings, so it does not count as a
    // colour of its own. The last two rows fail by their kind, although the overview does show
    // counts.
    const Case cases[] = {
        {"coloured and counted", "kind=basic\n\n\n<items>\n3001.dat\n3001.dat:[color=4] [count=1]\n", true},
        {"counted without colour", "kind=basic\n\n\n<items>\n3001.dat:[count=2]\n", false},
        {"coloured without count", "kind=basic\n\n\n<items>\n3001.dat:[color=4]\n", false},
        {"inherited colour", "kind=basic\n\n\n<items>\n3001.dat:[color=24] [count=2]\n", false},
        {"a history", "kind=history\n", false},
        {"an overview", "kind=overview\nshowCounts=true\n\n\n<rules>\ninclude all\n", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPartBinGroup* group = loadGroup("group" + std::to_string(n++), std::string("[options]\n") + c.file);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->hasCountdown(), c.countsDown);
    }
    // Counts exist only for the current session, which the overview's rule
    // of every session's parts leaves behind.
    EXPECT_TRUE(logHas("One or more rules are multiple session depended"));
}

}  // namespace
}  // namespace vornik::test
