// Copying the selection puts its lines on the desktop's clipboard exactly as
// a save would write them, read back by another program (xclip), and leaves
// the file unchanged.
#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/clipbrd.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>
#include <string>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/logger.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/toolkit_environment.h"

namespace {

using vornik::test::TScopedGlobal;

// The clipboard's text as another program reads it. The synchronous start
// keeps the toolkit's events flowing, so this process can hand the text over;
// a clipboard owner that never answers ends the read after a while.
std::string readClipboardWithXclip()
{
    wxArrayString output;
    wxArrayString errors;
    if (wxExecute(wxString("timeout 10 xclip -o -selection clipboard"), output, errors, wxEXEC_SYNC) != 0) {
        return "<xclip failed>";
    }
    std::string text;
    for (size_t i = 0; i < output.size(); i++) {
        if (i > 0) text += "\n";
        text += output[i].utf8_string();
    }
    return text;
}

class SessionCopyTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        manager.threadManager->stop();
        // The text handed to the clipboard goes with the test: once a later
        // test's program takes the clipboard over, the toolkit lets go of it
        // without freeing it, and the leak check at the end of a whole run
        // of this test program finds it.
        if (wxTheClipboard->Open()) {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
    }
    // The lines written to a file in the temporary folder, then read.
    TLDFile* loadText(const char* name, const std::vector<std::string>& lines)
    {
        const std::filesystem::path path = dir / name;
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
        out.close();
        file = std::make_unique<TLDFile>(TWideString(path.string(), true), TWideString(), lkNormal, skModel, false);
        file->load();
        file->finishLoad();
        return file.get();
    }

    vornik::test::TempDir dir;
    TLDLibraryManager manager;
    TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    // Made before the edit manager, so that its sessions go first.
    std::unique_ptr<TLDFile> file;
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edit;
    TScopedGlobal<TEditManager> useEdit{editMan, &edit};
};

TEST_F(SessionCopyTest, CopyPutsTheLinesOnTheClipboardAsTheyWouldBeSaved)
{
    loadText("copy.ldr", {"0 Copy", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                          "1 14 20.5 -8 0 0 0 1 0 1 0 -1 0 0 3002.dat",
                                          "1 0x2FF0000 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat"});
    TEditManagerSession* session = edit.newSession(file->subFiles[0], false);
    session->setWaiting(false, false);
    TLDSubFile* model = file->subFiles[0];
    // Selected last line first: the clipboard keeps the order of the selection.
    ASSERT_TRUE(session->selection.selectLine(model->getLine(3), true, 2));
    ASSERT_TRUE(session->selection.selectLine(model->getLine(1), true, 2));
    TAction* copy = env.findAction(TWideString("editSes_editCopy"));
    ASSERT_TRUE(copy && copy->isEnabled());
    ASSERT_TRUE(copy->execute(1));

    TWideStringList saved;
    file->collectSaveLines(saved, false);
    const std::string expected = saved[3].toUTF8() + "\n" + saved[1].toUTF8();
    EXPECT_EQ(readClipboardWithXclip(), expected);
    EXPECT_FALSE(file->needsSave);
    EXPECT_FALSE(file->mainChanged);

    // Nothing selected: nothing is copied and the clipboard stays.
    session->selection.clearSel(4);
    EXPECT_FALSE(copy->execute(1));
    EXPECT_EQ(readClipboardWithXclip(), expected);
}

}  // namespace
