// The saved window state on a real top-level window: applied when the window
// is made, captured afterwards. Runs in the program that brings the toolkit up.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/frame.h>

#include <utility>

#include "app/shell/win_state.h"
#include "base/event_hub.h"
#include "support/scoped_global.h"

namespace {

// A frame destroyed at the end of the test.
struct ScopedFrame {
    ScopedFrame() : frame(new wxFrame(nullptr, wxID_ANY, "state")) {}
    ~ScopedFrame() { frame->Destroy(); }
    ScopedFrame(const ScopedFrame&) = delete;
    ScopedFrame& operator=(const ScopedFrame&) = delete;
    wxFrame* frame;
};

TEST(WinStateWindow, ApplyWithoutRectangleCentresTheDefaultSize)
{
    ScopedFrame window;
    TWinState state(false, 320, 240);
    state.setWindow(window.frame);
    state.update(true);
    EXPECT_TRUE(state.applied);
    EXPECT_TRUE(state.hasRect);
    EXPECT_EQ(window.frame->GetSize(), wxSize(320, 240));
    const wxPoint at = window.frame->GetPosition();
    EXPECT_EQ(state.rect, TRect(at.x, at.y, 320, 240));
    state.setWindow(nullptr);
}

TEST(WinStateWindow, ApplyThenCaptureFollowsTheWindow)
{
    ScopedFrame window;
    TWinState state(false, 320, 240);
    state.rect = TRect(30, 40, 400, 300);
    state.hasRect = true;
    state.setWindow(window.frame);
    state.update(false);  // not applied yet: nothing is captured
    EXPECT_EQ(state.rect, TRect(30, 40, 400, 300));
    state.update(true);
    EXPECT_EQ(window.frame->GetSize(), wxSize(400, 300));
    EXPECT_EQ(window.frame->GetPosition(), wxPoint(30, 40));
    window.frame->SetSize(50, 60, 500, 350);
    state.update(false);
    EXPECT_EQ(state.rect, TRect(50, 60, 500, 350));
    EXPECT_FALSE(state.maximised);
    state.setWindow(nullptr);
}

// A first start asks for a maximised window. Where no window manager takes
// that request (the test display has none) the toolkit still reports the
// window as maximised: it counts as maximised while it fills its display's
// work area, and the size the user gives it otherwise is captured.
TEST(WinStateWindow, AWindowReportedMaximisedIsMaximisedOnlyWhileItFillsItsDisplay)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    const struct {
        const char* name;
        TRect given;
        bool maximised;
    } cases[] = {
        {"sized by the user", TRect(50, 60, 500, 350), false},
        {"filling the display", TRect(area.x, area.y, area.width, area.height), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedFrame window;
        TWinState state(true, 320, 240);
        state.setWindow(window.frame);
        state.update(true);
        const TRect centred = state.rect;
        window.frame->Show();
        window.frame->SetSize(c.given.x, c.given.y, c.given.width, c.given.height);
        state.update(false);
        EXPECT_EQ(state.maximised, c.maximised);
        // A maximised window keeps the normal rectangle for when it is restored.
        EXPECT_EQ(state.rect, c.maximised ? centred : c.given);
        state.setWindow(nullptr);
    }
}

// Whether the window fills its display is judged at each tick by the size it
// has then, also when an earlier tick judged it at another size.
TEST(WinStateWindow, AWindowResizedBetweenTicksIsJudgedByItsNewSize)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    const TRect filling(area.x, area.y, area.width, area.height);
    const TRect sized(50, 60, 500, 350);
    ScopedFrame window;
    TWinState state(true, 320, 240);
    state.setWindow(window.frame);
    state.update(true);
    window.frame->Show();
    for (const auto& [given, maximised] : {std::pair{filling, true}, {sized, false}, {filling, true}}) {
        window.frame->SetSize(given.x, given.y, given.width, given.height);
        state.update(false);
        EXPECT_EQ(state.maximised, maximised) << given.width << " x " << given.height;
    }
    state.setWindow(nullptr);
}

// The main window's record is made before the hub exists; attaching the
// window still lets every idle tick capture it.
TEST(WinStateWindow, IdleTickCapturesARecordMadeBeforeTheHub)
{
    vornik::test::TScopedGlobal<TEventHub> noHub{eventHub, nullptr};
    TWinState state(false, 320, 240);
    TEventHub hub;
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    ScopedFrame window;
    state.setWindow(window.frame);
    state.update(true);
    window.frame->SetSize(70, 80, 360, 280);
    hub.pump();
    EXPECT_EQ(state.rect, TRect(70, 80, 360, 280));
    state.setWindow(nullptr);
}

}  // namespace
