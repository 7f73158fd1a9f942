#include <gtest/gtest.h>

#include <wx/stattext.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/dialogs/kit/splash_dlg.h"
#include "base/program_version.h"
#include "support/toolkit_app.h"
// Last: its macros (None, Bool, Status ...) would reach the headers above.
#include "support/window_picture.h"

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

// The viewable top-level window with the title, as the display shows it;
// empty when the display shows no such window.
vornik::test::TWindowPicture shownWindow(const std::string& title)
{
    vornik::test::TWindowPicture picture;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return picture;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && picture.pixels.empty(); i++) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        if (!XFetchName(display, children[i], &name) || !name) continue;
        const bool named = title == name;
        XFree(name);
        if (!named || !XGetWindowAttributes(display, children[i], &attributes)) continue;
        if (attributes.map_state == IsViewable) vornik::test::takeWindowPicture(children[i], picture);
    }
    if (children) XFree(children);
    XCloseDisplay(display);
    return picture;
}

// The program's start runs no event loop between the splash's show and its
// close: the splash is on the display, painted, once showSplash returns.
TEST(SplashDlg, IsOnTheDisplayWithItsTextsWhenShowReturns)
{
    ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
    showSplash();
    const std::vector<std::uint32_t> pixels = shownWindow(vornik::programTitle()).pixels;
    closeSplash();
    ASSERT_FALSE(pixels.empty()) << "the display shows no splash";
    // The most common colour is the window's background; the texts are drawn
    // over it in other colours.
    std::map<std::uint32_t, size_t> counts;
    for (std::uint32_t pixel : pixels) counts[pixel]++;
    const auto background = std::max_element(counts.begin(), counts.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
    const size_t drawn = pixels.size() - background->second;
    // The title alone, in a font three times the size of the others, covers
    // far more than a hundredth of the window.
    EXPECT_GT(drawn * 100, pixels.size()) << "the splash shows its background only";
}

}  // namespace
