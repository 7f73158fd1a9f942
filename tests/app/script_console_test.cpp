// The scripting console: output lines, the run time after each script run,
// the switch that ignores the maximum run time, and its life from first use
// to its close.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/script/script_console_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "base/event_hub.h"
#include "base/script_event.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

// Lets the toolkit delete the windows destroyed so far.
void settle()
{
    // In wxWidgets, Destroy() on a top-level window only queues it, and the deletion waits until
    // the application next handles its pending work. These tests run no event loop of their own,
    // so they have to drive that work by hand.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// Members are destroyed in reverse order after TearDown, so each guard puts its global pointer
// back before the hub or script manager behind it dies.
class ScriptConsole : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display"; }
    void TearDown() override
    {
        // The console is reached through a global and outlives the test body. It has to go here,
        // while the hub and the script manager are still installed. Some tests have already closed
        // it, so the call must also work without a console.
        closeScriptConsole();
        settle();
    }

    // A finished run of a script that took the time.
    void postRun(int channel, double milliseconds)
    {
        // The event carries the address of this local, so the run must be delivered before post
        // returns. The tests rely on the same thing when they read the status text straight
        // afterwards.
        TScriptEnv env(TWideString("/scripts/a.lua"), nullptr);
        env.lastRunTime = milliseconds;
        TScriptEvent event(channel, nullptr, &env, false);
        hub.post(&event);
    }

    // Needs an open console, as the global is followed without a check.
    std::string status() const { return scriptConsole->statusText->GetLabel().utf8_string(); }

    TEventHub hub;
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    // A console without a main frame stands on its own.
    vornik::test::TScopedGlobal<TMainFrame> noFrame{mainFrame, nullptr};
    TScriptManager scripts;
    vornik::test::TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
};

TEST_F(ScriptConsole, LinesAppendInOrderWithTheLastInView)
{
    TScriptConsoleDlg* console = TScriptConsoleDlg::show();
    ASSERT_TRUE(scriptConsoleExists());
    EXPECT_EQ(console->GetTitle(), "Scripting console");
    EXPECT_EQ(status(), "No active scripts.");
    // The last line ends in a euro sign: three bytes in UTF-8, one character in the control, and
    // the same three bytes again when read back.
    for (const char* line : {"one", "two", "three \xE2\x82\xAC"}) console->addOutput(TWideString(line, true));
    EXPECT_EQ(console->output->GetValue().utf8_string(), "one\ntwo\nthree \xE2\x82\xAC\n");
    EXPECT_EQ(console->output->GetInsertionPoint(), console->output->GetLastPosition());
    // Asking again brings up the same console.
    EXPECT_EQ(TScriptConsoleDlg::show(), console);

    // No mouse is involved: the event goes straight to the button's handler and is finished when
    // ProcessEvent returns.
    wxCommandEvent clear(wxEVT_BUTTON, console->clearButton->GetId());
    console->clearButton->GetEventHandler()->ProcessEvent(clear);
    EXPECT_TRUE(console->output->IsEmpty());
}

TEST_F(ScriptConsole, AClosedConsoleComesBackEmpty)
{
    struct Case {
        const char* name;
        void (*close)(TScriptConsoleDlg*);
    };
    const Case cases[] = {
        {"the program's close check", [](TScriptConsoleDlg*) { EXPECT_TRUE(envMan->queryClose()); }},
        {"the close button",
         [](TScriptConsoleDlg* console) {
             wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
             console->closeButton->GetEventHandler()->ProcessEvent(click);
         }},
        {"the title bar", [](TScriptConsoleDlg* console) { console->Close(false); }},
    };
    // This environment dies before TearDown runs, which is why each round closes its second
    // console itself.
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TScriptConsoleDlg::show()->addOutput(TWideString("printed"));
        c.close(scriptConsole);
        // Checked before settle: the console must be forgotten on closing, not only once the
        // toolkit deletes the window.
        EXPECT_FALSE(scriptConsoleExists());
        settle();
        EXPECT_TRUE(TScriptConsoleDlg::show()->output->IsEmpty());
        closeScriptConsole();
        settle();
    }
}

TEST_F(ScriptConsole, TheRunTimeShowsWithTheMaximumOnlyWhileItIsEnforced)
{
    struct Case {
        const char* name;
        int maxExecTime;
        bool enforced;
        bool boxEnabled;
        const char* status;
    };
    const Case cases[] = {
        {"no maximum", 0, true, false, "Last runtime 1.50ms"},
        {"an enforced maximum", 200, true, true, "Last runtime 1.50ms (max 200ms)"},
        {"a maximum the user ignores", 200, false, true, "Last runtime 1.50ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripts.maxExecTime = c.maxExecTime;
        scripts.enforceMaxExecTime = c.enforced;
        TScriptConsoleDlg* console = TScriptConsoleDlg::show();
        EXPECT_EQ(console->enforceBox->IsEnabled(), c.boxEnabled);
        if (c.boxEnabled) {
            EXPECT_EQ(console->enforceBox->GetValue(), c.enforced);
        }
        // Each channel ends with the 1.5 run, so the text must read 1.50ms; what a run of 0.0
        // shows is not asserted.
        for (int channel : {hubChannelScriptRunGlobal, hubChannelScriptRunLocal}) {
            postRun(channel, 0.0);
            postRun(channel, 1.5);
            EXPECT_EQ(status(), c.status);
        }
        closeScriptConsole();
        settle();
    }
}

TEST_F(ScriptConsole, UncheckingEnforceTakesEffectForTheNextRun)
{
    scripts.maxExecTime = 50;
    TScriptConsoleDlg* console = TScriptConsoleDlg::show();
    postRun(hubChannelScriptRunGlobal, 2.25);
    EXPECT_EQ(status(), "Last runtime 2.25ms (max 50ms)");
    // SetValue changes the box without sending an event, so the toggle is sent by hand. Its int of
    // 0 is what a handler reads as unchecked.
    console->enforceBox->SetValue(false);
    wxCommandEvent toggle(wxEVT_CHECKBOX, console->enforceBox->GetId());
    toggle.SetInt(0);
    console->enforceBox->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_FALSE(scripts.enforceMaxExecTime);
    postRun(hubChannelScriptRunGlobal, 2.25);
    EXPECT_EQ(status(), "Last runtime 2.25ms");
}

// The main frame takes its console down with it: the console is then gone
// for everyone, and the next output makes a new one.
TEST_F(ScriptConsole, AConsoleTakenDownWithTheMainFrameIsForgotten)
{
    auto* frame = new TMainFrame(nullptr);
    vornik::test::TScopedGlobal<TMainFrame> useFrame{mainFrame, frame};
    // wxWidgets deletes child windows together with their parent, so the parent is asserted first.
    // Nothing calls closeScriptConsole before the check below: destruction alone has to clear the
    // global.
    ASSERT_EQ(TScriptConsoleDlg::show()->GetParent(), frame);
    delete frame;
    EXPECT_FALSE(scriptConsoleExists());
}

// The console comes back where the user left it, from envMan's record.
TEST_F(ScriptConsole, AReopenedConsoleTakesTheSizeItWasClosedWith)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptConsoleDlg* console = TScriptConsoleDlg::show();
    EXPECT_EQ(console->GetSize(), wxSize(TEnvManager::consoleDefWidth, TEnvManager::consoleDefHeight));
    console->SetSize(640, 320);
    closeScriptConsole();
    settle();
    // Closing has to drop the window pointer but keep the rectangle, which the next show then uses
    // in place of the default size.
    EXPECT_EQ(env.consoleWinState.window, nullptr);
    ASSERT_TRUE(env.consoleWinState.hasRect);
    EXPECT_EQ(env.consoleWinState.rect.width, 640);
    EXPECT_EQ(env.consoleWinState.rect.height, 320);
    EXPECT_EQ(TScriptConsoleDlg::show()->GetSize(), wxSize(640, 320));
    closeScriptConsole();
    settle();
}

}  // namespace
