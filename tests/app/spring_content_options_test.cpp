// The "Spring" page of the header dialog of a spring part, on scripted
// answers that type into its fields and press "Accept": what it opens with,
// the coil and wire settings handed back as typed, and "Discard", which hands
// nothing to the spring.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/flex/spring_content_options_page.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/library/file_header_dlg.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

// Builds a spring part from a few header lines and opens its header dialog on it, with settings
// chosen so that rounding, units and choices show. SetUp moves a settings record into the page,
// and an accepted page calls back into the fixture, which keeps a copy in applied for the checks.
// The manager and the script are installed as globals while the fixture lives, so a test adds its
// answer first and runs the dialog after. Fields are found by window name, and a name without a
// text control reads as "(missing)", which fails the comparison instead of reaching through null.
std::string springField(wxWindow* root, const char* name)
{
    auto* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(name, root));
    return field ? field->GetValue().utf8_string() : std::string("(missing)");
}

class SpringContentOptions : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
        TLDFile* file = loadText("spring.dat", {"0 Spring", "0 Name: spring.dat", "0 Author: Tester",
                                                "0 !VORNIK CONTENT [type=spring]"});
        record.subFile = file->subFiles[0];
        record.defaults.showKind = hdsNone;
        record.defaults.author = TWideString("Tester");
        // Reads record.subFile when called, not when set; the captured fixture has to outlive the
        // record's callbacks.
        record.apply = [this](const TSubFileHeaderProps& props) {
            return record.subFile->applyHeaderProps(&props, false);
        };
        record.storeDefaults = [] {};
        TSpringContentOptionsRecord options;
        // Settings left out here keep the record's own defaults, which the opening test expects as
        // 16, 16, 8 and 2.
        options.cDia = TLength(TLength::mm, 3.5);
        options.cRoll = 12.3456;
        options.wCol = 4;
        options.addFallBack = 2;
        options.quality = 1;
        options.apply = [this](const TSpringContentOptionsRecord& stored) {
            applied.push_back(stored);
            return true;
        };
        // The record is moved away here, so every setting and the callback must be in place before
        // this line.
        record.contentPage = std::make_unique<TSpringContentOptionsPage>(std::move(options));
    }
    void TearDown() override
    {
        // Runs while env and script are still installed, because members are destroyed only after
        // TearDown. If SetUp stopped early, frame is null and the delete does nothing.
        delete frame;
        DocumentFixture::TearDown();
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    THeaderDlgRecord record;
    std::vector<TSpringContentOptionsRecord> applied;
};

TEST_F(SpringContentOptions, ThePageOpensWithTheSettings)
{
    auto* dialog = new TFileHeaderDlg(frame, record);
    dialog->loadHeader();
    EXPECT_EQ(springField(dialog, "cRes"), "16");
    EXPECT_EQ(springField(dialog, "cResLD"), "16");
    EXPECT_EQ(springField(dialog, "cDia"), "3.5mm");
    // 12.3456 shown with three decimals.
    EXPECT_EQ(springField(dialog, "cRoll"), "12.346");
    EXPECT_EQ(springField(dialog, "wRes"), "8");
    EXPECT_EQ(springField(dialog, "wDia"), "2");
    EXPECT_EQ(springField(dialog, "color"), "4");
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByName("sepMesh", dialog))->GetValue());
    EXPECT_EQ(dynamic_cast<wxChoice*>(wxWindow::FindWindowByName("addFallBack", dialog))->GetStringSelection(),
              "always");
    EXPECT_EQ(dynamic_cast<wxChoice*>(wxWindow::FindWindowByName("quality", dialog))->GetStringSelection(), "LQ");
    // A top-level window is given up with Destroy, which lets the toolkit delete it, rather than
    // with delete.
    dialog->Destroy();
}

TEST_F(SpringContentOptions, AcceptingHandsTheSettingsAsTypedToTheSpring)
{
    // The answers mix the cases: "abc" is no number and arrives as 0, "10" without a unit arrives
    // as 10 LDU, and "1.5mm" keeps its millimetres.
    script.addText("dialog accept cRes=24 cResLD=abc cDia=10 cRoll=-45 wRes=6 wResLD=12 wDia=1.5mm color=14 "
                   "sepMesh=1 addFallBack=never quality=HQ\n");
    ASSERT_TRUE(env.runFileHeaderDlg(record));
    ASSERT_EQ(applied.size(), 1u);
    const TSpringContentOptionsRecord& got = applied[0];
    EXPECT_EQ(got.cRes, 24);
    EXPECT_EQ(got.cResLD, 0);
    EXPECT_EQ(got.cDia, TLength(TLength::ldu, 10));
    EXPECT_EQ(got.cRoll, -45.0);
    EXPECT_EQ(got.wRes, 6);
    EXPECT_EQ(got.wResLD, 12);
    EXPECT_EQ(got.wDia, TLength(TLength::mm, 1.5));
    EXPECT_EQ(got.wCol, 14u);
    EXPECT_TRUE(got.sepMesh);
    EXPECT_EQ(got.addFallBack, 1);
    EXPECT_EQ(got.quality, 2);
    EXPECT_EQ(script.failures, 0);
}

TEST_F(SpringContentOptions, DiscardHandsNothingToTheSpring)
{
    script.addText("dialog discard\n");
    EXPECT_FALSE(env.runFileHeaderDlg(record));
    EXPECT_TRUE(applied.empty());
}

}  // namespace
