// The hot key dialog in the real program, opened by its own key: the user
// gives the File menu a key, first trying the Export menu's and then the
// snap info switch's, each refused with its holder's description; the key
// it then takes opens the menu at once, stands in main.hkc as soon as the
// dialog is accepted, and opens the menu again after a restart. The dialog is answered by the scripted
// answers, which set the real dialog's controls and press its button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "start_menu_run.h"
#include "support/byte_files.h"
#include "support/program_keys.h"
#include "support/program_menu.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

const char* const dialogKeyLines = "[globalHotKeys]\nmenuMan_hotKeyManDlg=F09\n";

class VornikHotKeyDialog : public TStartMenuRun {
protected:
    void start(const std::string& answers)
    {
        ASSERT_NO_FATAL_FAILURE(TStartMenuRun::start(answers));
        ASSERT_TRUE(program->pointer(canvasX, canvasY));
    }

    // Presses the key; whether the File menu opens for the times-th time.
    bool opensFileMenu(const std::string& key, size_t times)
    {
        return pressKey(key) && waitForMenu(*program, "File", times).width > 0;
    }

    fs::path hkc = config / "main.hkc";
};

TEST_F(VornikHotKeyDialog, AKeyGivenInTheDialogWorksAtOnceAndAfterARestart)
{
    fs::create_directories(hkc.parent_path());
    std::ofstream(hkc) << dialogKeyLines;
    ASSERT_NO_FATAL_FAILURE(start(std::string(noLibraryAnswer) +
                                  "dialog accept group=menus filter=\"SAVE  open\" list=0 key=E alt=1 key=F11 "
                                  "key=F10\nmessage ok\nmessage ok\n"));
    ASSERT_TRUE(pressKey("F9"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("to the dialog dialog \"Hotkey management\""); }))
        << program->log();
    // Refused: the Export menu's key, and the snap info switch's, which as a
    // global command would take the key before any menu.
    EXPECT_TRUE(waitFor([&] {
        return program->logHas("to the message dialog \"Message\" (ALT+E is already the hot key of \"Export the "
                               "current view into a 3rd party format.\" in the group \"menus\".");
    })) << program->log();
    EXPECT_TRUE(program->logHas("to the message dialog \"Message\" (F11 is already the hot key of \"Enable/disable "
                                "visible (LQ) snap info"))
        << program->log();
    ASSERT_TRUE(waitFor([&] { return readBytes(hkc).find("file=F10\n") != std::string::npos; }))
        << readBytes(hkc);
    const std::string saved = readBytes(hkc);
    EXPECT_NE(saved.find("viewExport=ALT+E\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("menuMan_hotKeyManDlg=F09\n"), std::string::npos) << saved;
    EXPECT_TRUE(opensFileMenu("F10", 1)) << program->log();
    EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");

    ASSERT_NO_FATAL_FAILURE(start(noLibraryAnswer));
    EXPECT_TRUE(opensFileMenu("F10", 1)) << program->log();
    EXPECT_FALSE(program->logHas("Scripted answers: ")) << program->log();
    EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace
