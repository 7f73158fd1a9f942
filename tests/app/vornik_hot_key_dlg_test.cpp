// The hot key dialog in the real program, opened by its own key: the user
// swaps its key with the menu bar dialog's, giving the hot key dialog the
// other's key first, which both then hold for a moment, and the other this
// one's old key. Each key opens the other dialog at once, both stand in
// main.hkc as soon as the dialog is accepted, and they still open those
// dialogs after a restart. The dialogs are answered by the scripted answers,
// which set the real dialog's controls and press its button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "start_menu_run.h"
#include "support/byte_files.h"
#include "support/program_keys.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

const char* const dialogKeyLines = "[globalHotKeys]\nmenuMan_hotKeyManDlg=F09\nmenuMan_menuBarCfgDlg=F08\n";
const char* const hotKeyDialog = "to the dialog dialog \"Hotkey management\"";
const char* const menuBarDialog = "to the dialog dialog \"Menubar configuration\"";

class VornikHotKeyDialog : public TStartMenuRun {
protected:
    void start(const std::string& answers)
    {
        ASSERT_NO_FATAL_FAILURE(TStartMenuRun::start(answers));
        ASSERT_TRUE(program->pointer(canvasX, canvasY));
    }

    // Presses the key; whether the dialog then opens for the times-th time.
    bool opens(const std::string& key, const char* dialog, size_t times)
    {
        return pressKey(key) && waitFor([&] { return countOf(program->log(), dialog) >= times; });
    }

    fs::path hkc = config / "main.hkc";
};

TEST_F(VornikHotKeyDialog, TwoCommandsSwapTheirKeysWhichWorkAtOnceAndAfterARestart)
{
    fs::create_directories(hkc.parent_path());
    std::ofstream(hkc) << dialogKeyLines;
    ASSERT_NO_FATAL_FAILURE(start(std::string(noLibraryAnswer) +
                                  "dialog accept group=global filter=\"hotkey assignments\" list=0 key=F08 "
                                  "filter=\"contents of the menu bar\" list=0 key=F09\n"
                                  "dialog discard\ndialog discard\n"));
    ASSERT_TRUE(opens("F9", hotKeyDialog, 1)) << program->log();
    ASSERT_TRUE(waitFor([&] { return readBytes(hkc).find("menuMan_hotKeyManDlg=F08\n") != std::string::npos; }))
        << readBytes(hkc);
    EXPECT_NE(readBytes(hkc).find("menuMan_menuBarCfgDlg=F09\n"), std::string::npos) << readBytes(hkc);
    // Opened again by its new key on the row it was left on, which holds a
    // key of its own: no row is red.
    EXPECT_TRUE(opens("F8", hotKeyDialog, 2)) << program->log();
    EXPECT_TRUE(program->logHas(std::string(hotKeyDialog) +
                                " (), shown with \"rows=1 current=Manage the contents of the menu bar.=F09\""))
        << program->log();
    EXPECT_TRUE(opens("F9", menuBarDialog, 1)) << program->log();
    EXPECT_FALSE(program->logHas("Scripted answers: ")) << program->log();
    EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");

    ASSERT_NO_FATAL_FAILURE(start(std::string(noLibraryAnswer) + "dialog discard\ndialog discard\n"));
    EXPECT_TRUE(opens("F8", hotKeyDialog, 1)) << program->log();
    EXPECT_TRUE(opens("F9", menuBarDialog, 1)) << program->log();
    EXPECT_FALSE(program->logHas("Scripted answers: ")) << program->log();
    EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace
