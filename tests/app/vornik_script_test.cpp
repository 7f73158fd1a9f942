// Scripts in the real program: the shipped brick wall example is opened from
// the File menu's Example menu, its model script runs once the user agreed,
// its macro is run from the Scripts menu and tells the console what it did,
// the saved model holds the wall, and one Ctrl+Z takes the whole wall back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/byte_files.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/program_menu.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// The File menu in the program's first window shows 21 of its 22 rows (the
// last scrolls); its "Example" row.
constexpr int fileMenuRows = 21;
constexpr int exampleRow = 19;
// The Example menu lists the shipped models by name: brick_wall, door, staircase, tower.
constexpr int exampleRows = 4;
constexpr int brickWallRow = 0;
// The brick wall's script menu: reload, open, "Macros", then "Build wall".
constexpr int buildWallRow = 3;

// What the example's wall holds: the plate and ten bricks.
int referenceLines(const std::string& text) { return static_cast<int>(countOf(text, "\n1 ")); }

// The error lines of the log that concern scripts or the script and example
// folders, one a line.
std::string scriptErrors(const std::string& log)
{
    std::istringstream lines(log);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        const bool error = line.find("| Error    |") != std::string::npos;
        if (error && (line.find("cript") != std::string::npos || line.find("xample") != std::string::npos ||
                      line.find(".lua") != std::string::npos)) {
            found += line + "\n";
        }
    }
    return found;
}

TEST(VornikScript, AnExamplesScriptRunsFromTheScriptsMenuAndOneUndoTakesItsWorkBack)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    const fs::path config = home.path() / ".vornik";
    writeLibraryHome(config, data);
    std::ofstream(home.path() / "answers.txt") << "confirm yes\n";
    TRunningProgram program(home.path(), {}, home.path() / "answers.txt");
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("Start menu shown."); })) << program.log();
    const fs::path model = config / "examples" / "brick_wall.ldr";
    const std::string shipped = readBytes(model);
    ASSERT_EQ(referenceLines(shipped), 1) << shipped;

    const TOpenedMenu file = openFileMenu(program);
    ASSERT_GT(file.width, 0) << program.log();
    program.settledPicture();
    ASSERT_TRUE(clickAt(program, file.x + rowX, file.rowY(fileMenuRows, exampleRow)));
    const TOpenedMenu examples = waitForMenu(program, "Example", 1);
    ASSERT_GT(examples.width, 0) << program.log();
    program.settledPicture();
    ASSERT_TRUE(clickAt(program, examples.x + rowX, examples.rowY(exampleRows, brickWallRow)));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Scripted answer \"yes \" to the confirm dialog \"Run model script\""); }))
        << program.log();
    ASSERT_TRUE(waitFor([&] { return program.logHas("Initializing LUA environment for \"" + (config / "examples" / "brick_wall.lua").string()); }))
        << program.log();

    const TPrefsSubMenu script = openLocalScriptMenu(program, "brick_wall");
    ASSERT_GT(script.menu.width, 0) << program.log();
    program.screenshot("script_menu.png");
    ASSERT_TRUE(clickAt(program, script.menu.x + rowX, script.rowY(buildWallRow)));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Scripting console: Brick wall: 10 bricks laid in 4 courses."); }))
        << program.log();

    // The wall is in the model: saved, the file holds the plate and the ten bricks.
    ASSERT_TRUE(program.pointer(400, 400));
    const std::string built = saveChanged(model, shipped);
    EXPECT_EQ(referenceLines(built), 11) << built;
    ASSERT_TRUE(pressKey("ctrl+z"));
    const std::string undone = saveChanged(model, built);
    EXPECT_EQ(referenceLines(undone), 1) << undone;
    EXPECT_EQ(scriptErrors(program.log()), "") << program.log();
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace
