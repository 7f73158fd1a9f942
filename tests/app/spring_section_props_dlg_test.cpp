// The spring section dialog on scripted answers: the values it shows (three
// decimals at most), the values it hands back as typed (a text that is no
// number reads as 0), and "Discard", which hands back nothing.
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include <vector>

#include "app/dialogs/flex/spring_props_dlg_records.h"
#include "app/dialogs/flex/spring_section_props_dlg.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

// Runs the spring section dialog twice over: built directly to read its fields, then through the
// manager with scripted answers to see what it hands back. The record shown carries a callback
// that copies each accepted record into applied, so the number of entries tells whether and how
// often the dialog accepted. The manager and the script are globals while the fixture lives, and
// an answer must be added before the dialog that uses it runs.
class SpringSectionDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
        shown.windingCnt = 7.25;
        // More than three decimals on purpose: the field shows 1.235, and an unedited accept
        // returns that instead of 1.23456.
        shown.proportion = 1.23456;
        shown.apply = [this](const TSpringSectionDlgRecord& accepted) { applied.push_back(accepted); };
    }
    void TearDown() override { delete frame; }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    TSpringSectionDlgRecord shown;
    std::vector<TSpringSectionDlgRecord> applied;
};

TEST_F(SpringSectionDialog, ShowsTheValuesWithThreeDecimalsAndHandsBackWhatIsTyped)
{
    TSpringSectionPropsDlg dialog(frame);
    dialog.loadData(shown);
    auto* windings = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("windingCnt", &dialog));
    auto* proportion = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("proportion", &dialog));
    // Stops here if a field is missing, before the pointers are used.
    ASSERT_NE(windings, nullptr);
    ASSERT_NE(proportion, nullptr);
    EXPECT_EQ(windings->GetValue().ToStdString(), "7.25");
    EXPECT_EQ(proportion->GetValue().ToStdString(), "1.235");

    struct Case {
        const char* answer;
        double windings;
        double proportion;
    };
    const Case cases[] = {
        {"dialog accept windingCnt=2.5 proportion=0", 2.5, 0},
        {"dialog accept windingCnt=abc proportion=-1", 0, -1},
        // Accepting without an edit hands back the values shown.
        {"dialog accept", 7.25, 1.235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The fixture's list outlives a case; without clearing, the second case would find two
        // entries.
        applied.clear();
        script.addText(std::string(c.answer) + "\n");
        // A fresh copy for each case, so nothing a run leaves in its record reaches the next.
        TSpringSectionDlgRecord record = shown;
        ASSERT_TRUE(env.runSpringSectionPropsDlg(record));
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_DOUBLE_EQ(applied[0].windingCnt, c.windings);
        EXPECT_DOUBLE_EQ(applied[0].proportion, c.proportion);
    }
}

TEST_F(SpringSectionDialog, DiscardHandsBackNothing)
{
    script.addText("dialog discard\n");
    EXPECT_FALSE(env.runSpringSectionPropsDlg(shown));
    EXPECT_TRUE(applied.empty());
}

}  // namespace
