#include <gtest/gtest.h>

#include <wx/stattext.h>

#include <string>

#include "app/dialogs/kit/splash_dlg.h"
#include "base/program_version.h"
#include "support/toolkit_app.h"

namespace {

TEST(SplashDlg, ShowsOnceWithItsTextsAndGoesOnClose)
{
    ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
    showSplash();
    TSplashDlg* shown = splashDlg;
    ASSERT_NE(shown, nullptr);
    showSplash();
    EXPECT_EQ(splashDlg, shown);
    EXPECT_EQ(shown->GetTitle().utf8_string(), vornik::programTitle());
    EXPECT_EQ(shown->GetName(), "id");
    EXPECT_FALSE(shown->HasFlag(wxCAPTION));
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"ID_STATICTEXT1", "Starting Vornik please wait..."},
        {"ID_STATICTEXT4", std::string("version ") + vornik::programVersion + " (LNX64)"},
    };
    for (const auto& row : rows) {
        auto* text = dynamic_cast<wxStaticText*>(shown->FindWindow(row.name));
        ASSERT_NE(text, nullptr) << row.name;
        EXPECT_EQ(text->GetLabel().utf8_string(), row.text);
    }
    EXPECT_NE(shown->FindWindow("ID_STATICLINE2"), nullptr);
    closeSplash();
    EXPECT_EQ(splashDlg, nullptr);
    closeSplash();
}

}  // namespace
