// The menu bar configuration dialog in the real program, opened by its own
// key: the user moves the bar's first submenu, File, one place down and its
// first tool button one place down. The bar shows Session first at once,
// main.cfg holds both new orders once the program ends, and after a restart
// the bar's first button opens Session and its second File. The dialog is
// answered by the scripted answers, which set the real dialog's controls and
// press its button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "start_menu_run.h"
#include "support/byte_files.h"
#include "support/program_keys.h"
#include "support/program_menu.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

const char* const dialogKeyLines = "[globalHotKeys]\nmenuMan_menuBarCfgDlg=F08\n";
// Clicks along the bar, this far apart, find the button after the first.
constexpr int barScanStep = 12;
constexpr int barScanEnd = 300;

class VornikMenuBarConfig : public TStartMenuRun {
protected:
    // The caption of the menu a click on the bar at x opens; empty when none
    // opens after the attempts (a click that comes before the canvas has its
    // size finds no bar, one between two buttons none).
    std::string openFromBar(int x, int attempts = 5)
    {
        const std::string opened = "Menu \"";
        for (int attempt = 0; attempt < attempts; attempt++) {
            const size_t before = countOf(program->log(), opened);
            if (!program->pointer(x, fileButtonY, "click 1")) return {};
            if (waitFor([&] { return countOf(program->log(), opened) > before; }, std::chrono::seconds(3))) {
                const std::string log = program->log();
                const size_t at = log.rfind(opened) + opened.size();
                return log.substr(at, log.find('"', at) - at);
            }
        }
        return {};
    }

    // The menus the bar's buttons open from the left, one per button, as
    // far as the first two.
    std::vector<std::string> firstTwoBarMenus()
    {
        std::vector<std::string> menus{openFromBar(fileButtonX)};
        for (int x = fileButtonX + barScanStep; x < barScanEnd && menus.size() < 2; x += barScanStep) {
            const std::string caption = openFromBar(x, 1);
            if (!caption.empty() && caption != menus.back()) menus.push_back(caption);
        }
        return menus;
    }

    // The lines of main.cfg's line group, up to the next group.
    std::string group(const char* name) const
    {
        const std::string text = readBytes(config / "main.cfg");
        const std::string header = std::string("<") + name + ">\n";
        const size_t at = text.find(header);
        if (at == std::string::npos) return std::string();
        const size_t begin = at + header.size();
        return text.substr(begin, text.find("\n\n", begin) - begin);
    }
};

TEST_F(VornikMenuBarConfig, AMovedSubmenuAndToolButtonStayMovedAfterARestart)
{
    fs::create_directories(config);
    std::ofstream(config / "main.hkc") << dialogKeyLines;
    ASSERT_NO_FATAL_FAILURE(start(std::string(noLibraryAnswer) +
                                  "dialog accept barMenus=0 menusDown pages=Toolbuttons barButtons=0 buttonsDown\n"));
    ASSERT_TRUE(program->pointer(canvasX, canvasY));
    ASSERT_TRUE(pressKey("F8"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("to the dialog dialog \"Menubar configuration\""); }))
        << program->log();
    EXPECT_TRUE(program->logHas("shown with \"menus=File,Session,View,Select,Scripts,Prefs buttons=38\""))
        << program->log();
    program->settledPicture();
    EXPECT_EQ(openFromBar(fileButtonX), "Session") << program->log();
    EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    EXPECT_EQ(group("menuBarMenus"), "model\nfile\nview\neditSelect\nscripts\nprefs");
    const std::string buttons = group("menuBarBtns");
    EXPECT_EQ(buttons.rfind("file_save\nfile_open\nfile_saveAll\nsep\n", 0), 0u) << buttons;

    ASSERT_NO_FATAL_FAILURE(start(noLibraryAnswer));
    EXPECT_EQ(firstTwoBarMenus(), (std::vector<std::string>{"Session", "File"})) << program->log();
    EXPECT_FALSE(program->logHas("Scripted answers: ")) << program->log();
    EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    EXPECT_EQ(group("menuBarBtns"), buttons);
}

}  // namespace
