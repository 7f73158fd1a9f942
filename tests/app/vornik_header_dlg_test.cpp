// The header dialog in the real program: a model opened from the command
// line, the dialog opened from the Session menu and worked by the scripted
// answers (a new description and a history line), the model saved with the
// new header, and one undo giving the old header back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/program_menu.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr auto headerModelWait = std::chrono::minutes(3);
constexpr auto headerKeyPause = std::chrono::milliseconds(400);
// The menu bar's "Session" button, and the Session menu's "Edit header .."
// row (separators counted) among the rows the menu window shows at the
// program's first window size.
constexpr int sessionButtonX = 80;
constexpr int sessionButtonY = 17;
constexpr int sessionRowsShown = 21;
constexpr int editHeaderRow = 8;

class VornikHeaderDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("VORNIK_TEST_DATA");
        if (root && *root) data = root;
        fs::create_directories(models);
    }
    void TearDown() override
    {
        if (program && !program->ended) EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    }

    void writeSettings()
    {
        const fs::path config = home.path() / ".vornik";
        fs::create_directories(config);
        const fs::path library = data / "ldraw" / "complete.zip";
        std::ofstream(config / "main.cfg") << "<LDrawPaths>\noff->" << library.string() << "\n";
        seedPreparedInventory(config, library);
    }

    void start(const fs::path& model, const std::string& answers)
    {
        const fs::path file = home.path() / "answers.txt";
        std::ofstream(file) << "confirm no\n" << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, file);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                            headerModelWait))
            << program->log();
        program->settledPicture([](const TWindowPicture&) { return true; }, headerModelWait);
    }

    static bool key(const std::string& name)
    {
        const bool done = xdotool("key " + name);
        std::this_thread::sleep_for(headerKeyPause);
        return done;
    }

    bool click(int x, int y)
    {
        const bool moved = program->pointer(x, y);
        // The canvas hands moves over on its input timer, presses at once.
        std::this_thread::sleep_for(headerKeyPause);
        return moved && program->pointer(x, y, "click 1");
    }

    // Saves and waits until the file differs from before; its text then.
    std::string save(const fs::path& model, const std::string& before)
    {
        if (!key("ctrl+s")) return before;
        std::string text = before;
        waitFor([&] {
            text = readBytes(model);
            return text != before;
        });
        return text;
    }

    void shot(const char* name)
    {
        program->settledPicture([](const TWindowPicture&) { return true; });
        program->screenshot(name);
    }

    fs::path data;
    TempDir home;
    fs::path models = home.path() / "models";
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikHeaderDialog, TheSessionMenusHeaderDialogWritesTheHeaderAndUndoTakesItBack)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = models / "car.mpd";
    fs::copy_file(data / "models" / "car.mpd", model);
    const std::string original = readBytes(model);
    // The new description and a history line; then, with no default author
    // set yet, the offer of the header's author as the default is declined.
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept description=\"Car with a new header\" pages=History "
                                         "historyAdd=1 historyText=\"Header edited\"\nnotice no\n"));
    ASSERT_TRUE(program->pointer(sessionButtonX, sessionButtonY, "click 1"));
    const TOpenedMenu menu = waitForMenu(*program, "Session", 1);
    ASSERT_GE(menu.x, 0) << program->log();
    program->settledPicture([](const TWindowPicture&) { return true; });
    ASSERT_TRUE(click(menu.x + rowX, menu.rowY(sessionRowsShown, editHeaderRow)));
    ASSERT_TRUE(waitFor([&] { return program->logHas("to the dialog dialog \"Edit header\""); })) << program->log();
    ASSERT_TRUE(waitFor([&] { return program->logHas("to the notice dialog"); })) << program->log();

    // Keys go to the view under the pointer.
    ASSERT_TRUE(program->pointer(editAreaLeft + 300, editAreaTop + 300));
    const std::string saved = save(model, original);
    const std::vector<std::string> lines = linesOf(saved);
    ASSERT_GE(lines.size(), 4u) << program->log();
    EXPECT_EQ(lines[0], "0 FILE car.ldr");
    EXPECT_EQ(lines[1], "0 Car with a new header");
    const auto history = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("0 !HISTORY ", 0) == 0 && line.find("Header edited") != std::string::npos;
    });
    EXPECT_NE(history, lines.end()) << saved;
    shot("header-dlg-accepted.png");

    // One undo takes the whole header edit back.
    ASSERT_TRUE(key("ctrl+z"));
    const std::string undone = save(model, saved);
    const std::vector<std::string> back = linesOf(undone);
    ASSERT_GE(back.size(), 4u) << program->log();
    EXPECT_EQ(back[1], "0 Example Car for Demonstration of LDRAW Library");
    EXPECT_EQ(std::count_if(back.begin(), back.end(),
                            [](const std::string& line) { return line.find("Header edited") != std::string::npos; }),
              0)
        << undone;
    EXPECT_EQ(back, linesOf(original));
}

}  // namespace
