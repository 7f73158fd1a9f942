// The line property dialog launchers: each opens the dialog of its kind with
// its caption over the main frame, under the modal lock, and answers whether
// it was accepted. The dialogs are shown and answered while they run.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/statbox.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/items/props_dlg_registration.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/editor_line_hooks.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"
#include "model_session_fixture.h"
#include "support/window_shot.h"

namespace {

// The close box is kept apart from the discard button because it takes another route out of the
// dialog, though both must count as not accepted.
enum TAnswer { answerAccept, answerDiscard, answerCloseBox };

// What the running dialog showed.
struct TSeen {
    std::string caption;
    std::vector<std::string> boxes;
    // Starts at -1, a count that no check expects, so a callback that never reached the dialog
    // cannot pass for one that saw the lock.
    int modalCount = -1;
    bool parentIsMainFrame = false;
};

// Looks for a dialog that is modal and bears the toolkit's default window name, which passes over
// the main frame and dialogs with names of their own. Null when none is running.
wxDialog* runningDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->GetName() == "dialog") return dialog;
    }
    return nullptr;
}

// Fixture that calls the launchers directly and answers the real dialogs through window events,
// with no script in between.
class LinePropsLaunchers : public vornik::test::TModelSessionFixture<> {
protected:
    void SetUp() override
    {
        TModelSessionFixture::SetUp();
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        // An accepted page hands its value to the editor, as in the program.
        registerEditorLineHooks();
        // The tests address these lines by zero-based index: 1 is the comment, 2 the conditional
        // line, 3 the edge, 4 the meta line, 5 the quad, 6 the ROTSTEP, 7 the colour and 8 the
        // texture map. A line inserted higher up shifts those numbers.
        openModel("lines.ldr", {"0 Lines", "0 // a remark", "5 24 0 0 0 1 0 0 0 1 0 1 1 0",
                                      "2 24 0 0 0 1 0 0", "0 FOO bar", "4 16 0 0 0 10 0 0 10 0 10 0 0 10",
                                      "0 ROTSTEP 0 90 0 ABS", "0 !COLOUR Dark_Red CODE 59 VALUE #720E0F EDGE #333333",
                                      "0 !TEXMAP START PLANAR -10 0 0 10 0 0 -10 0 10 logo.png",
                                      "3 16 0 0 0 10 0 0 0 0 10", "0 !TEXMAP END"});
    }
    TLDLine* line(int index) { return file->subFiles[0]->getLine(index); }

    // Runs the launcher while the dialog is answered from the event loop.
    // shot: the name of the dialog's picture in VORNIK_SCREENSHOT_DIR, none when null.
    bool launch(const std::function<bool()>& launcher, TAnswer answer, TSeen& seen, const char* shot = nullptr)
    {
        // Queued before the launcher is called, because the launcher blocks until its dialog
        // closes. The dialog's own event loop then runs this callback. seen is captured by
        // reference so the caller gets the results.
        wxTheApp->CallAfter([this, answer, &seen, shot] {
            wxDialog* dialog = runningDialog();
            if (!dialog) {
                ADD_FAILURE() << "no property dialog is running";
                return;
            }
            seen.caption = dialog->GetTitle().utf8_string();
            if (shot) vornik::test::saveWindowShot(*dialog, shot);
            // Has to be read here, with the dialog open, as the count is back at 0 once the
            // launcher returns.
            seen.modalCount = env.modalCount;
            seen.parentIsMainFrame = dialog->GetParent() == frame;
            // Looks at direct children of the dialog, not at boxes nested deeper.
            for (wxWindow* child : dialog->GetChildren()) {
                if (auto* box = dynamic_cast<wxStaticBox*>(child)) seen.boxes.push_back(box->GetLabel().utf8_string());
            }
            if (answer == answerCloseBox) {
                // Closing needs no button, so the callback ends here and the dialog handles the
                // close event itself.
                dialog->Close();
                return;
            }
            // Accept is found by its window name, discard by the standard cancel id.
            auto* button = dynamic_cast<wxButton*>(answer == answerAccept ? dialog->FindWindow("accept")
                                                                           : dialog->FindWindow(wxID_CANCEL));
            // A click is made up and handled at once, without mouse or focus, so the result does
            // not depend on where the pointer or the active window is.
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        });
        return launcher();
    }

};

// Goes through the launchers with a table of lines, answers and captions, and checks the lock and
// the parent window for each one.
TEST_F(LinePropsLaunchers, EachOpensItsCaptionAndAnswersTheButton)
{
    TLDLine* comment = line(1);
    TLDLine* conditional = line(2);
    TLDLine* edge = line(3);
    TLDLine* meta = line(4);
    struct Case {
        const char* name;
        std::function<bool()> launcher;
        TAnswer answer;
        bool accepted;
        std::string caption;
        const char* shot;
    };
    // One geometry launcher serves several line types, and the captions show that it goes by the
    // line. Accepted and discarded runs both occur, so a launcher that always gave the same answer
    // would fail.
    const Case cases[] = {
        {"comment, accepted", [&] { return env.runCommentPropsDlg(comment, session); }, answerAccept, true,
         "Comment line properties", "comment_page.png"},
        {"comment, discarded", [&] { return env.runCommentPropsDlg(comment, session); }, answerDiscard, false,
         "Comment line properties", nullptr},
        {"comment, closed by its close box", [&] { return env.runCommentPropsDlg(comment, session); },
         answerCloseBox, false, "Comment line properties", nullptr},
        {"the caption names the geometry line's type",
         [&] { return env.runGeometryLinePropsDlg(conditional, session); }, answerAccept, true,
         "Conditional line properties", nullptr},
        {"an edge line", [&] { return env.runGeometryLinePropsDlg(edge, session); }, answerDiscard, false,
         "Line properties", nullptr},
        {"the generic launcher shows exactly the caption given",
         [&] { return env.runMetaPropsDlg(meta, session, TWideString("LPub meta properties")); }, answerAccept,
         true, "LPub meta properties", nullptr},
        {"the registry reaches the launcher of the kind",
         [&] {
             // SetUp does not register the dialogs, as the other cases call their launchers
             // directly. This case goes through the registry and so has to fill it first.
             registerPropsDlgs();
             return runPropsDlg(ikComment, comment, session);
         },
         answerDiscard, false, "Comment line properties", nullptr},
        {"a quad", [&] { return env.runGeometryLinePropsDlg(line(5), session); }, answerDiscard, false,
         "Quad properties", "quad_page.png"},
        {"a ROTSTEP", [&] { return env.runStepPropsDlg(line(6), session); }, answerDiscard, false, "Step properties",
         "rotstep_page.png"},
        {"a colour definition", [&] { return env.runColourPropsDlg(line(7), session); }, answerDiscard, false,
         "Colour properties", "colour_page.png"},
        {"a texture map", [&] { return env.runTexMapPropsDlg(line(8), session); }, answerDiscard, false,
         "Texture map properties", "texmap_page.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSeen seen;
        // The launcher's own result is compared, so this covers the path from the button pressed
        // to the value the editor receives.
        EXPECT_EQ(launch(c.launcher, c.answer, seen, c.shot), c.accepted);
        EXPECT_EQ(seen.caption, c.caption);
        // Lines without a placement show their rows without a "Main" box.
        EXPECT_TRUE(seen.boxes.empty());
        EXPECT_TRUE(seen.parentIsMainFrame);
        // The lock is held while the dialog runs and given back after it.
        EXPECT_EQ(seen.modalCount, 1);
        EXPECT_EQ(env.modalCount, 0);
    }
}

// No answer is queued here. A launcher that did open its dialog would wait in its event loop
// instead of returning false.
TEST_F(LinePropsLaunchers, NothingIsShownWithoutAMainFrameOrASession)
{
    EXPECT_FALSE(env.runCommentPropsDlg(line(1), nullptr));
    // Takes the main frame away for the rest of the test, so the two calls below have a null
    // frame; the first has a valid line and session, which leaves the frame as the reason for the
    // refusal.
    vornik::test::TScopedGlobal<TMainFrame> noFrame{mainFrame, nullptr};
    EXPECT_FALSE(env.runCommentPropsDlg(line(1), session));
    EXPECT_FALSE(env.runCommentPropsDlg(nullptr, session));
    // A refused launch must leave the lock balanced too, or the program would go on as if a dialog
    // were open.
    EXPECT_EQ(env.modalCount, 0);
}

}  // namespace
