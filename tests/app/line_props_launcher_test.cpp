// The line property dialog launchers: each opens the dialog with its caption
// and its kind's page over the main frame, under the modal lock, and answers
// whether it was accepted. The dialogs are answered while they run.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/items/props_dlg_registration.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_con_line.h"
#include "ldraw/lines/ld_edge_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_unknown_meta_line.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

enum TAnswer { answerAccept, answerDiscard, answerCloseBox };

// What the running dialog showed.
struct TSeen {
    std::string caption;
    std::vector<std::string> pages;
    int modalCount = -1;
    bool parentIsMainFrame = false;
};

wxDialog* runningDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->GetName() == "dialog") return dialog;
    }
    return nullptr;
}

class LinePropsLaunchers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
    }
    void TearDown() override { delete frame; }

    // Runs the launcher while the dialog is answered from the event loop.
    bool launch(const std::function<bool()>& launcher, TAnswer answer, TSeen& seen)
    {
        wxTheApp->CallAfter([this, answer, &seen] {
            wxDialog* dialog = runningDialog();
            if (!dialog) {
                ADD_FAILURE() << "no property dialog is running";
                return;
            }
            seen.caption = dialog->GetTitle().utf8_string();
            seen.modalCount = env.modalCount;
            seen.parentIsMainFrame = dialog->GetParent() == frame;
            wxNotebook* pages = nullptr;
            for (wxWindow* child : dialog->GetChildren()) {
                if (auto* book = dynamic_cast<wxNotebook*>(child)) pages = book;
            }
            for (size_t i = 0; pages && i < pages->GetPageCount(); i++) {
                seen.pages.push_back(pages->GetPageText(i).utf8_string());
            }
            if (answer == answerCloseBox) {
                dialog->Close();
                return;
            }
            auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(answer == answerAccept ? wxID_OK : wxID_CANCEL));
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        });
        return launcher();
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

TEST_F(LinePropsLaunchers, EachOpensItsCaptionAndPageAndAnswersTheButton)
{
    TLDCommentLine comment(nullptr, TWideString("0 // a remark"), nullptr);
    TLDConLine conditional(nullptr, TWideString(), nullptr);
    TLDEdgeLine edge(nullptr, TWideString(), nullptr);
    TLDUnknownMetaLine meta(nullptr, TWideString("0 FOO bar"), nullptr);
    struct Case {
        const char* name;
        std::function<bool()> launcher;
        TAnswer answer;
        bool accepted;
        std::string caption;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"comment, accepted", [&] { return env.runCommentPropsDlg(&comment, nullptr); }, answerAccept, true,
         "Comment line properties", {"Main", "Comment"}},
        {"comment, discarded", [&] { return env.runCommentPropsDlg(&comment, nullptr); }, answerDiscard, false,
         "Comment line properties", {"Main", "Comment"}},
        {"comment, closed by its close box", [&] { return env.runCommentPropsDlg(&comment, nullptr); },
         answerCloseBox, false, "Comment line properties", {"Main", "Comment"}},
        {"the caption names the geometry line's type",
         [&] { return env.runGeometryLinePropsDlg(&conditional, nullptr); }, answerAccept, true,
         "Conditional line properties", {"Main", "Geometry"}},
        {"an edge line", [&] { return env.runGeometryLinePropsDlg(&edge, nullptr); }, answerDiscard, false,
         "Line properties", {"Main", "Geometry"}},
        {"the generic launcher shows exactly the caption given",
         [&] { return env.runMetaPropsDlg(&meta, nullptr, TWideString("LPub meta properties")); }, answerAccept,
         true, "LPub meta properties", {"Main", "Value"}},
        {"the registry reaches the launcher of the kind",
         [&] {
             registerPropsDlgs();
             return runPropsDlg(ikComment, &comment, nullptr);
         },
         answerDiscard, false, "Comment line properties", {"Main", "Comment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSeen seen;
        EXPECT_EQ(launch(c.launcher, c.answer, seen), c.accepted);
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.pages, c.pages);
        EXPECT_TRUE(seen.parentIsMainFrame);
        // The lock is held while the dialog runs and given back after it.
        EXPECT_EQ(seen.modalCount, 1);
        EXPECT_EQ(env.modalCount, 0);
    }
}

TEST_F(LinePropsLaunchers, NothingIsShownWithoutAMainFrame)
{
    TLDCommentLine comment(nullptr, TWideString("0 // a remark"), nullptr);
    vornik::test::TScopedGlobal<TMainFrame> noFrame{mainFrame, nullptr};
    EXPECT_FALSE(env.runCommentPropsDlg(&comment, nullptr));
    EXPECT_FALSE(env.runCommentPropsDlg(nullptr, nullptr));
    EXPECT_EQ(env.modalCount, 0);
}

}  // namespace
