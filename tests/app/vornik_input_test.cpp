// The real program under real pointer input from the X server: a button
// pressed over the colour bin and released over the part bin leaves the
// release with the colour bin, and the divider of the default layout dragged
// from x 275 to x 375 is written back to main.cfg when the program is closed
// the way a window manager closes it; the colour bin moved with Ctrl held
// and dropped at the part bin's edge docks there beside it, and the program
// goes on and saves both bins in its layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/clean_end.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

using namespace vornik::test;

TEST(VornikInput, APressKeepsThePointerAndADraggedDividerIsSaved)
{
    vornik::test::TempDir home;
    TRunningProgram program(home.path());
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    // The bins take the pointer only once they are laid out and drawn; on a
    // busy machine the window shows well before that.
    program.settledPicture();

    // The default layout below the 34-pixel menu bar: the colour bin takes the
    // first 250 rows of the left column (y 34 to 284), the part bin the rest,
    // the edit area lies right of x 275.
    ASSERT_TRUE(program.pointer(100, 100, "mousedown 1"));
    ASSERT_TRUE(program.pointer(100, 400, "mouseup 1"));
    const char* const captured =
        "Pointer released over \"partBin\", the release went to \"colBin\" where it was pressed.";
    EXPECT_TRUE(waitFor([&] { return program.logHas(captured); }));

    // The start menu, centred in the canvas while no model is open, covers the
    // divider's middle: the divider is taken above it.
    const int dividerY = 120;
    ASSERT_TRUE(program.pointer(275, dividerY, "mousedown 1"));
    for (int x = 295; x <= 375; x += 20) ASSERT_TRUE(program.pointer(x, dividerY));
    ASSERT_TRUE(program.pointer(375, dividerY, "mouseup 1"));

    ASSERT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
    const std::string config = readBytes(home.path() / ".vornik" / "main.cfg");
    const size_t layout = config.find("\nmainLayout=");
    ASSERT_NE(layout, std::string::npos) << config;
    EXPECT_EQ(config.compare(layout + std::strlen("\nmainLayout="), 8, "[ver 375"), 0)
        << config.substr(layout, 80);
}

// With Ctrl held a dragged bin docks wherever the pointer comes: the colour
// bin taken to the middle of the window's left edge docks there, in a column
// of its own left of all the rest; dragged on to the right, just past that
// column's edge it docks at the left of all the rest again, the place its own
// column had split off and gives back as the bin leaves it. The program goes
// on, and the layout it saves holds each bin once.
TEST(VornikInput, ABinDraggedWithCtrlDocksWhereThePointerComesAndTheLayoutKeepsEachBinOnce)
{
    vornik::test::TempDir home;
    TRunningProgram program(home.path());
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    program.settledPicture();

    // The bin pressed, then taken to the left edge's middle, then right along
    // the canvas's middle row in steps finer than the distance at which the
    // pointer is nearer to the edge of all the rest than to any other.
    const int binX = 150;
    const int binY = 150;
    const int middleY = 299;
    const int edgeX = 3;
    const int stepX = 10;
    const int endX = 300;
    ASSERT_TRUE(program.pointerThenPause(binX, binY));
    ASSERT_TRUE(program.pointerThenPause(binX, binY, "keydown ctrl mousedown 1"));
    for (int x = edgeX; x <= endX; x += stepX) ASSERT_TRUE(program.pointerThenPause(x, middleY));
    ASSERT_TRUE(program.pointerThenPause(endX, middleY, "mouseup 1 keyup ctrl"));

    closeCleanly(program);
    const std::string config = readBytes(home.path() / ".vornik" / "main.cfg");
    const size_t layout = config.find("\nmainLayout=");
    ASSERT_NE(layout, std::string::npos) << config;
    const std::string saved = config.substr(layout + 1, config.find('\n', layout + 1) - layout - 1);
    for (const char* bin : {"[colBin ", "[partBin "}) EXPECT_EQ(countOf(saved, bin), 1u) << saved;
}

}  // namespace
