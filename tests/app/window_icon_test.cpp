// The program's icon in the title bar: read from the icon file of the
// resources, and a missing or unreadable file leaving the window without an
// icon, with no box of the toolkit's and the dialog opening as usual.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <fstream>
#include <string>

#include "app/shell/window_icon.h"
#include "support/test_data.h"
#include "support/toolkit_app.h"

namespace {

TEST(WindowIcon, TheProgramsIconIsReadAndAMissingOneLeavesNone)
{
    ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
    // The program registers the icon reader at its start.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler());
    const TWideString programIcon(std::string(VORNIK_SOURCE_DIR) + "/resources/Vornik.ico", true);
    wxIcon icon;
    loadWindowIcon(icon, programIcon);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);

    vornik::test::TempDir dir;
    const std::string broken = (dir / "broken.ico").string();
    std::ofstream(broken) << "no icon";
    for (const std::string& path : {(dir / "gone.ico").string(), broken}) {
        SCOPED_TRACE(path);
        loadWindowIcon(icon, TWideString(path, true));
        EXPECT_FALSE(icon.IsOk());
        auto* dialog = new wxDialog(nullptr, wxID_ANY, "with icon");
        setWindowIcon(dialog, TWideString(path, true));
        EXPECT_FALSE(dialog->GetIcon().IsOk());
        dialog->Destroy();
    }
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "with icon");
    setWindowIcon(dialog, programIcon);
    EXPECT_TRUE(dialog->GetIcon().IsOk());
    dialog->Destroy();
}

}  // namespace
