// A model built from nothing in the real program, as a new user builds it: the
// first start without settings (but with the official library's snap archive)
// asks where the library is and is told the folder of complete.zip; the colour
// bin and the part bin show the groups they were seeded with. A new model gets
// a 2 x 4 brick from the part bin's basic bricks, then three more, each dropped
// onto the studs of the one before with part snapping on, each given its colour
// by a number typed over the colour bin's label; one of them is turned a
// quarter by a drag around the editing pin's disc and dragged onto the studs
// again; the last two bricks go into a second building step and are moved to a
// sub-model through the selection's context menu. A flexible hose from the part
// bin's templates becomes a sub-file of the model, and its ends go onto studs
// of two bricks through their dialogs, reached from the rows of a source window
// opened from the View menu and made taller by its border. Every step is read
// back from the saved file. LeoCAD reads the saved file with every piece it
// places, its front orthographic picture has our silhouette, undo all the way
// back leaves the model empty and redo all the way gives the saved file byte
// for byte. The window's close then ends the program cleanly. With
// VORNIK_SCREENSHOT_DIR set the run leaves pictures of the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/clean_end.h"
#include "support/new_user_session.h"
#include "support/saved_sub_files.h"
#include "support/snap_shadow_seed.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;
using namespace vornik::test::newUser;

class VornikNewUserBuild : public TNewUserSession, public ::testing::Test {};

TEST_F(VornikNewUserBuild, ANewUserBuildsAModelFromNothingAndLeoCadReadsItAsWeDrawIt)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    const fs::path library = data / "ldraw" / "complete.zip";
    model = home / "tower.ldr";
    // The new model's header as it is offered.
    ASSERT_NO_FATAL_FAILURE(startFirstTime(library, buildAnswers(data, "dialog accept") + "dialog discard\n"));
    ASSERT_NO_FATAL_FAILURE(buildTower());

    // Undo all the way back leaves the model empty, the sub-model the move
    // made gone with the MPD form it gave the file; redo all the way gives
    // the saved file back byte for byte.
    ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
    for (int undo = 0; undo < historySteps + hoseSteps + 2; undo++) ASSERT_TRUE(key("ctrl+z"));
    const std::string emptied = save(saved);
    EXPECT_TRUE(subFilesOf(emptied).empty()) << emptied;
    EXPECT_TRUE(placedOf(emptied).empty()) << emptied;
    for (int redo = 0; redo < historySteps + hoseSteps + 2; redo++) ASSERT_TRUE(key("ctrl+shift+z"));
    EXPECT_EQ(save(emptied), built);

    ASSERT_NO_FATAL_FAILURE(expectLeoCadReadsItAsWeDrawIt(library));
    closeCleanly(*program);
    EXPECT_EQ(countOf(program->log(), "Scripted answers: no answer left"), 0u) << program->log();
    EXPECT_FALSE(program->logHas(buildingSnapShadowLog)) << "the archive it had was not taken";
}

}  // namespace
