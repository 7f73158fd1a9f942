// The saved window state: fitted to the displays there are now, and kept as
// one configuration key.
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/win_state.h"
#include "base/ini_key_list.h"
#include "base/wide_string.h"

namespace {

// A saved rectangle that shares some area with a display comes back unchanged, without being moved
// or clipped. Otherwise the whole rectangle is replaced by the default size at the origin.
TEST(WinState, RectangleIsFittedToTheDisplays)
{
    // The two displays meet at x = 1920, so a window saved at x = 2000 lies on the second one
    // alone and is lost when only the first is passed. One starting at exactly 1920 shares just an
    // edge with the first, which doesn't count as overlap. The one at (-300, -200) still shows 340
    // x 280 pixels and stays.
    const TRect left(0, 0, 1920, 1080);
    const TRect right(1920, 0, 1280, 1024);
    const TRect fallback(0, 0, 800, 600);
    const struct {
        const char* name;
        TRect saved;
        std::vector<TRect> displays;
        TRect fitted;
    } cases[] = {
        {"inside the first display", TRect(100, 50, 640, 480), {left, right}, TRect(100, 50, 640, 480)},
        {"on the second display", TRect(2000, 100, 640, 480), {left, right}, TRect(2000, 100, 640, 480)},
        {"partly off screen still overlaps", TRect(-300, -200, 640, 480), {left}, TRect(-300, -200, 640, 480)},
        {"on a display removed since", TRect(2000, 100, 640, 480), {left}, fallback},
        {"touching the edge only", TRect(1920, 0, 640, 480), {left}, fallback},
        {"no display reported", TRect(100, 50, 640, 480), {}, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fallback's 800 x 600 comes from these constructor arguments.
        TWinState state(true, 800, 600);
        state.rect = c.saved;
        state.fitToDisplays(c.displays);
        EXPECT_EQ(state.rect, c.fitted);
    }
}

TEST(WinState, KeyValueReadsAndWrites)
{
    // Where a value holds isMax, defMaximised is its opposite, so the expected flag can only come
    // from the text.
    const struct {
        const char* name;
        const char* value;
        bool defMaximised;
        bool hasRect;
        TRect rect;
        bool maximised;
        const char* rewritten;
    } cases[] = {
        {"normal window", "[dims=10, 20, 800, 600] [isMax=false]", true, true, TRect(10, 20, 800, 600), false,
         "[dims=10, 20, 800, 600] [isMax=false]"},
        {"maximised keeps its normal rectangle", "[dims=-5, 0, 1024, 768] [isMax=true]", false, true,
         TRect(-5, 0, 1024, 768), true, "[dims=-5, 0, 1024, 768] [isMax=true]"},
        {"empty value: default state", "", true, false, TRect(), true, ""},
        {"no maximised flag: the default", "[dims=1, 2, 3, 4]", true, true, TRect(1, 2, 3, 4), true,
         "[dims=1, 2, 3, 4] [isMax=true]"},
        {"no rectangle", "[isMax=false]", true, false, TRect(), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIniKeyList keys;
        keys.setValue(TWideString("windowState"), TWideString(c.value));
        TWinState state(c.defMaximised, 800, 600);
        // True reads the key into the state, false below writes it.
        state.cfgIO(keys, TWideString("windowState"), true);
        EXPECT_EQ(state.hasRect, c.hasRect);
        EXPECT_EQ(state.rect, c.rect);
        EXPECT_EQ(state.maximised, c.maximised);
        TIniKeyList written;
        state.cfgIO(written, TWideString("windowState"), false);
        // Without a rectangle the key is written empty, dropping even a flag that was read;
        // "(none)" would show that no key was written.
        EXPECT_EQ(written.getValue(TWideString("windowState"), TWideString("(none)")).toUTF8(), c.rewritten);
    }
}

TEST(WinState, CaptureBeforeApplyChangesNothing)
{
    // No window is attached and update(true) has not run, so update(false) must leave the values
    // set here alone.
    TWinState state(true, 800, 600);
    state.rect = TRect(1, 2, 3, 4);
    state.update(false);
    EXPECT_EQ(state.rect, TRect(1, 2, 3, 4));
    EXPECT_TRUE(state.maximised);
    EXPECT_FALSE(state.hasRect);
}

}  // namespace
