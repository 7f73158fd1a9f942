// The placement panel's clipboard menu the user's way: a right click on the
// panel between its fields opens the menu, the keyboard chooses its first
// item, and the placement lands on the clipboard. A right click on a field
// is the field's own and opens no menu of the panel's.
#include <gtest/gtest.h>

#include <wx/textctrl.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/ref_props_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"
#include "support/toolkit_events.h"
#include "text_clipboard_env.h"

namespace {

using vornik::test::processToolkitUntil;

constexpr int settleMs = 300;

// Runs the toolkit's events for a while, for the window to settle.
void settle(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    processToolkitUntil([&] { return std::chrono::steady_clock::now() > until; });
}

bool runXdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

bool rightClickAt(const wxPoint& at)
{
    return runXdotool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 3");
}

// Acts once a menu had time to open, from inside the menu's own loop.
class TLateInput : public wxTimer {
public:
    explicit TLateInput(std::string arguments) : arguments(std::move(arguments)) { StartOnce(menuOpenMs); }
    void Notify() override { sent = runXdotool(arguments); }

    bool sent = false;

private:
    static constexpr int menuOpenMs = 700;
    std::string arguments;
};

TEST(PosOriPopup, ARightClickBetweenTheFieldsOpensTheClipboardMenu)
{
    ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
    TTextClipboardEnv clipboard;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &clipboard);
    auto* frame = new TMainFrame(nullptr);
    TItemPropsRecord shown;
    shown.decimals = 3;
    shown.placement.set(20, -24, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    auto* dialog = new TLDRefPropsDlg(frame);
    dialog->loadValues(shown);
    // Away from the corner where windows open without a window manager.
    const wxPoint place(300, 200);
    dialog->Move(place);
    dialog->Show();
    dialog->Raise();
    ASSERT_TRUE(processToolkitUntil([&] { return dialog->GetScreenPosition() == place; }));
    wxWindow* panel = wxWindow::FindWindowByName("posOriPanel", dialog);
    auto* posX = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("posX", dialog));
    ASSERT_TRUE(panel && posX);
    ASSERT_TRUE(processToolkitUntil([&] { return posX->IsShownOnScreen(); }));
    settle(settleMs);

    // On a field: the field's own menu takes the keys, the panel's menu does
    // not open, so nothing is copied.
    {
        TLateInput fieldsMenu("key Down Return");
        ASSERT_TRUE(rightClickAt(posX->GetScreenRect().GetPosition() + wxPoint(5, 5)));
        processToolkitUntil([&] { return fieldsMenu.sent; });
        settle(settleMs);
    }
    EXPECT_TRUE(clipboard.clip.isEmpty()) << clipboard.clip.toUTF8();

    // Between the heading "Part position:" and the fields: the panel itself.
    const wxRect field = posX->GetScreenRect();
    const wxRect area = panel->GetScreenRect();
    const wxPoint between(area.GetLeft() + area.GetWidth() / 2, field.GetTop() - 12);
    TLateInput choose("key Down Return");
    ASSERT_TRUE(rightClickAt(between));
    EXPECT_TRUE(processToolkitUntil([&] { return !clipboard.clip.isEmpty(); }));
    // The first item: "Copy position and orientation".
    EXPECT_EQ(clipboard.clip.toUTF8(), "20 -24 0 1 0 0 0 1 0 0 0 1");
    dialog->Destroy();
    delete frame;
    processToolkitUntil([] { return true; });
}

}  // namespace
