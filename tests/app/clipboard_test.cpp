// The clipboard and the desktop hand-off: text goes to the clipboard and
// comes back, other content reads as no text, and files are opened only when
// they are there, scripts in a text editor with the name kept in one piece.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/editor_command.h"
#include "app/shell/env_manager.h"
#include "support/test_data.h"
#include "support/toolkit_environment.h"

namespace {

TEST(Clipboard, TextRoundTripsAndAnImageIsNoText)
{
    TEnvManager env;
    const TWideString text(L"1 0 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\nGr\u00fc\u00dfe \u2764");
    env.setClipboardText(text);
    EXPECT_TRUE(env.clipboardHasText());
    TWideString back("stale");
    EXPECT_TRUE(env.getClipboardText(back));
    EXPECT_EQ(back.text, text.text);

    // The toolkit hands bitmaps over as PNG.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(4, 4)));
    wxTheClipboard->Close();
    EXPECT_FALSE(env.clipboardHasText());
    back = TWideString("stale");
    EXPECT_FALSE(env.getClipboardText(back));
    EXPECT_TRUE(back.isEmpty());
}

TEST(DesktopHandOff, MissingFilesStartNothing)
{
    vornik::test::TempDir dir;
    TEnvManager env;
    const TWideString deleted((dir / "gone.lua").string(), true);
    EXPECT_FALSE(env.openWithDefaultApp(deleted));
    EXPECT_FALSE(env.openInTextEditor(deleted));
    // A folder is no text to edit.
    EXPECT_FALSE(env.openInTextEditor(TWideString(dir.path().string(), true)));
}

TEST(DesktopHandOff, TheFileIsOneArgumentOfTheEditorWhateverItsName)
{
    const std::string file = "/home/u/my scripts/a'b\";rm -rf ~ $(x).lua";
    const std::string placeholder(editorFilePlaceholder);
    struct TCase {
        std::string command;
        std::vector<std::string> args;
    };
    const TCase cases[] = {
        {"gedit " + placeholder, {"gedit", file}},
        {"\"/opt/my editor/edit\" --new-window '" + placeholder + "'", {"/opt/my editor/edit", "--new-window", file}},
        {"xed", {"xed", file}},
        {"less < '" + placeholder + "'", {"less", file}},
        {"viewer file://" + placeholder, {"viewer", "file://" + file}},
        {"", {}},
        {"sh -c 'edit " + placeholder + "'", {}},
        {"edit --file=" + placeholder, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(editorCommandArgs(c.command, file), c.args);
    }
}

}  // namespace
