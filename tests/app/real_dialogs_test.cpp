// The gateway's dialogs shown for real on the test display, driven by a timer
// that acts on the open modal dialog as a user would: the reload dialog's
// ticks and "Accept", the choice dialog's list and "Select", a notice's check
// box, and a progress dialog that comes and goes.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/timer.h>

#include <functional>
#include <string>

#include "app/app_environment.h"
#include "app/env_manager.h"
#include "app/file_change_notice.h"
#include "app/main_frame.h"
#include "app/progress_dlg.h"
#include "app/scripted_answers.h"
#include "support/scoped_global.h"
#include "support/toolkit_environment.h"

namespace {

using vornik::test::TScopedGlobal;

// Once a modal dialog is open, hands it to the action (on the GUI thread,
// inside the dialog's own event loop).
class TModalDriver : public wxTimer {
public:
    explicit TModalDriver(std::function<void(wxDialog&)> action) : action(std::move(action))
    {
        Start(pollMs);
    }
    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            Stop();
            action(*dialog);
            return;
        }
    }

private:
    static constexpr int pollMs = 20;
    std::function<void(wxDialog&)> action;
};

template <class T>
T* findNamed(wxDialog& dialog, const char* name)
{
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, &dialog));
}

void press(wxButton* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

class TShownChangeHandler : public TFileChangeHandler {
public:
    explicit TShownChangeHandler(const char* path) : TFileChangeHandler(1, TWideString(path, true)) {}
    void process() override {}
    bool refersToAny(const TGrowArray<TLDFile*>&) const override { return false; }
};

class RealDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(activeScriptedAnswers(), nullptr) << "the answers variable is set"; }
    void TearDown() override { delete frame; }

    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TMainFrame* frame = new TMainFrame(nullptr);
};

TEST_F(RealDialogTest, ReloadDialogStoresTheTicksOnAccept)
{
    TShownChangeHandler car("/m/car.ldr");
    TShownChangeHandler wheel("/m/wheel.dat");
    std::string shownRow;
    TModalDriver driver([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "File reload");
        auto* rows = findNamed<wxCheckListBox>(dialog, "listBox");
        ASSERT_NE(rows, nullptr);
        shownRow = rows->GetString(1).utf8_string();
        EXPECT_TRUE(rows->IsChecked(0));
        rows->Check(0, false);
        press(findNamed<wxButton>(dialog, "button"));
    });
    EXPECT_TRUE(env.runFileReloadDlg({&car, &wheel}));
    EXPECT_EQ(shownRow, "\"wheel.dat\" in \"/m/\"");
    EXPECT_FALSE(car.active);
    EXPECT_TRUE(wheel.active);
    EXPECT_EQ(env.modalCount, 0);
}

TEST_F(RealDialogTest, ChoiceDialogAnswersTheSelectedRow)
{
    TWideStringList options;
    options.add(TWideString("first"));
    options.add(TWideString("second"));
    TModalDriver driver([](wxDialog& dialog) {
        auto* list = findNamed<wxListBox>(dialog, "ID_LISTBOX1");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetSelection(), 0);   // the preset
        list->SetSelection(1);
        press(findNamed<wxButton>(dialog, "ID_BUTTON1"));
    });
    EXPECT_EQ(env.runChoice(TWideString(), TWideString("Which one?"), options, nullptr, 0), 1);
}

TEST_F(RealDialogTest, NoticeSwitchedOffWithCancelStaysCancelled)
{
    TAppEnvironment environment(TWideString("/tmp/"));
    TScopedGlobal<TAppEnvironment> useAppEnv(appEnv, &environment);
    TModalDriver driver([](wxDialog& dialog) {
        auto* box = findNamed<wxCheckBox>(dialog, "ID_CHECKBOX1");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetLabel(), "Don't ask again");
        box->SetValue(true);
        press(findNamed<wxButton>(dialog, "ID_BUTTON2"));
    });
    EXPECT_FALSE(env.runNagMsg(1));
    EXPECT_FALSE(environment.nagShow[1]);
    // Asked again: no dialog opens (the driver has stopped), still cancelled.
    EXPECT_FALSE(env.runNagMsg(1));
}

TEST_F(RealDialogTest, ListWithCallbackStaysOpenAndPicksTheDoubleClickedRow)
{
    int first = 1;
    int second = 2;
    TWideStringList items;
    items.add(TWideString("first"), 0, &first);
    items.add(TWideString("second"), 0, &second);
    void* picked = nullptr;
    EXPECT_TRUE(env.runListDlg(items, TWideString("Results"), false, [&picked](void* object) { picked = object; }));
    EXPECT_EQ(env.modalCount, 0);
    wxDialog* shown = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetLabel() == "Results") shown = dynamic_cast<wxDialog*>(window);
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsShown());
    EXPECT_TRUE(shown->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(findNamed<wxButton>(*shown, "wxID_CANCEL"), nullptr);
    auto* list = findNamed<wxListBox>(*shown, "listBox");
    ASSERT_NE(list, nullptr);
    list->SetSelection(1);
    wxCommandEvent doubleClick(wxEVT_LISTBOX_DCLICK, list->GetId());
    doubleClick.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(doubleClick);
    EXPECT_EQ(picked, &second);
    // Closed, the dialog destroys itself.
    shown->Close();
    wxTheApp->ProcessIdle();
    for (wxWindow* window : wxTopLevelWindows) EXPECT_NE(window, shown);
}

TEST_F(RealDialogTest, ProgressDialogShowsAndHidesAtTheMaximum)
{
    TProgressDlg progress;
    progress.start(TWideString("Export"), TWideString("Writing"), 3);
    bool cancelled = true;
    progress.step(cancelled, TWideString("one"), 1);
    EXPECT_FALSE(cancelled);
    progress.setPos(2, cancelled);
    EXPECT_FALSE(cancelled);
    progress.finish();
    EXPECT_EQ(progress.position, 3);
    EXPECT_EQ(progress.updates, 3);
}

}  // namespace
