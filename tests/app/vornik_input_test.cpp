// The real program under real pointer input from the X server: a button
// pressed over the colour bin and released over the part bin leaves the
// release with the colour bin, and the divider of the default layout dragged
// from x 275 to x 375 is written back to main.cfg when the program is closed
// the way a window manager closes it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/running_program.h"
#include "support/test_data.h"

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

}  // namespace
