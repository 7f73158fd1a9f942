// The part bin display filter dialog on a level's filter: what it opens with
// (a switch that the level's group forces shows forced and cannot be
// changed), what "Accept" stores, and its options, which act on the default
// record and on many levels at once and outlast a "Discard".
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/bins/part_bin_display_filter.h"
#include "app/dialogs/bins/part_bin_display_filter_overrides.h"
#include "app/dialogs/bins/part_bin_filter_target.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "support/modal_driver.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"
#include "support/window_shot.h"

namespace {

// A level's filter that records what the dialog did to it.
class TRecordingFilter : public TPartBinFilterTarget {
public:
    const TWideString& getText() const override { return text; }
    void setText(const TWideString& newText) override
    {
        text = newText;
        calls.push_back("setText");
    }
    // The dialog gets the record by reference, so whatever it writes there leaves no entry in
    // calls. Tests therefore check the fields of record as well as the list.
    TPartBinDisplayFilter& getRecord() override { return record; }
    const TPartBinDisplayFilterOverrides* getOverrides() const override { return overrides.get(); }
    // Overrides may be null, and then the record is left alone. The call is logged either way, so
    // the entry tells which argument the dialog passed, not whether a switch changed.
    void refresh(bool applyOverrides) override
    {
        if (applyOverrides && overrides) overrides->applyTo(record);
        calls.push_back(applyOverrides ? "refresh overrides" : "refresh");
    }
    // One record stands in for every level here: it takes a copy of the applied settings, and the
    // logged name keeps the two reaches apart.
    void applyToLevels(const TPartBinDisplayFilter& applied, bool allWindows) override
    {
        record = applied;
        calls.push_back(allWindows ? "apply all windows" : "apply window");
    }

    TWideString text{"brick"};
    TPartBinDisplayFilter record;
    std::unique_ptr<TPartBinDisplayFilterOverrides> overrides;
    std::vector<std::string> calls;
};

class DisplayFilterDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
        mainFrame = frame;
        filter.overrides = std::make_unique<TPartBinDisplayFilterOverrides>();
        // The group forces the switch on while the record holds it off. Because the two disagree,
        // a test can tell whether a value came from the override or from the record.
        filter.overrides->values[pbinOff] = pboForceTrue;
        filter.record.inclOff = false;
    }
    void TearDown() override
    {
        // The global is cleared first, so that mainFrame never points at a frame being destroyed.
        // If SetUp stopped at its assertion, frame is still null and the delete does nothing.
        mainFrame = nullptr;
        delete frame;
    }
    // The script is the active answer source only for the length of this call, and the result is
    // the dialog's own: true after an accept, false after a discard. The script itself is a
    // member, so its record of asked dialogs and failures carries on from one run to the next in
    // the same test.
    bool run(const std::string& answers)
    {
        EXPECT_TRUE(script.addText(answers));
        vornik::test::TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
        return env.runPartBinDisplayFilterDlg(filter);
    }

    TMainFrame* frame = nullptr;
    // Members are destroyed in reverse order, so each object stands before the scoped global that
    // points at it. Swapping such a pair would leave the global pointing at a dead object for a
    // moment.
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TAppEnvironment environment{TWideString("/inst")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TScriptedAnswers script;
    TRecordingFilter filter;
};

using vornik::test::TModalDriver;

template <class T>
T* named(wxDialog& dialog, const char* name)
{
    // The cast gives null both for a name that the dialog lacks and for a control of another
    // class, so the message carries the name looked for.
    auto* control = dynamic_cast<T*>(wxWindow::FindWindowByName(name, &dialog));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

TEST_F(DisplayFilterDlg, OpensWithTheLevelsSettingsAndTheForcedSwitchFixed)
{
    filter.record.kind = pbmkExact;
    filter.record.testKeywords = true;
    filter.record.inclHid = true;
    // The call that opens the dialog blocks until it closes, so the checks have to be handed over
    // beforehand as a callback that runs while it is open.
    TModalDriver driver([&](wxDialog& dialog) {
        vornik::test::saveWindowShot(dialog, "part-bin-display-filter.png");
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "Part bin display filter");
        EXPECT_EQ(named<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->GetValue().utf8_string(), "brick");
        EXPECT_TRUE(named<wxRadioButton>(dialog, "ID_RADIOBUTTON3")->GetValue());
        EXPECT_FALSE(named<wxRadioButton>(dialog, "ID_RADIOBUTTON2")->GetValue());
        EXPECT_TRUE(named<wxCheckBox>(dialog, "ID_CHECKBOX3")->GetValue());
        wxCheckBox* official = named<wxCheckBox>(dialog, "ID_CHECKBOX4");
        // The record says false here; the tick comes from the group's pboForceTrue.
        EXPECT_TRUE(official->GetValue());
        EXPECT_FALSE(official->IsEnabled());
        EXPECT_TRUE(named<wxCheckBox>(dialog, "ID_CHECKBOX11")->GetValue());
        EXPECT_TRUE(named<wxCheckBox>(dialog, "ID_CHECKBOX5")->IsEnabled());
    });
    EXPECT_FALSE(env.runPartBinDisplayFilterDlg(filter));
    // Without this check the test would pass even if no dialog had come up, since none of the
    // expectations in the callback would have run.
    EXPECT_TRUE(driver.found);
    EXPECT_TRUE(filter.calls.empty());
    // Showing the forced value must not write it: the record keeps its own false until an accept.
    EXPECT_FALSE(filter.record.inclOff);
}

TEST_F(DisplayFilterDlg, AcceptStoresTheTextTheModeTheTestsAndTheForcedSwitch)
{
    EXPECT_TRUE(run("dialog accept ID_TEXTCTRL1=\"2 x 4\" ID_RADIOBUTTON5=1 ID_CHECKBOX3=1 ID_CHECKBOX1=0 "
                    "ID_CHECKBOX7=1\n"));
    EXPECT_EQ(filter.text.toUTF8(), "2 x 4");
    EXPECT_EQ(filter.record.kind, pbmkPartial);
    EXPECT_FALSE(filter.record.testName);
    EXPECT_TRUE(filter.record.testKeywords);
    EXPECT_TRUE(filter.record.inclAlias);
    EXPECT_TRUE(filter.record.inclOff);   // forced by the group
    // The text goes in before the refresh, and the refresh asks for the overrides. The other
    // settings reach the record directly and so do not appear here.
    EXPECT_EQ(filter.calls, (std::vector<std::string>{"setText", "refresh overrides"}));
    ASSERT_EQ(script.asked.size(), 1u);
    // The logged value describes the dialog as it opened, before the answers changed the controls:
    // the old text and the default mode.
    EXPECT_EQ(script.asked[0].value, "text=\"brick\" kind=and");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(DisplayFilterDlg, TheOptionsActAtOnceAndADiscardKeepsWhatTheyDid)
{
    environment.defaultDisplayFilter.kind = pbmkOr;
    environment.defaultDisplayFilter.inclOff = false;
    environment.defaultDisplayFilter.inclCol = true;
    // Load default, then apply to every window, then discard.
    EXPECT_FALSE(run("dialog discard ID_BUTTON3=1 ID_CHECKBOX2=0 ID_BUTTON3=1\n"
                     "choice select 0\nchoice select 3\n"));
    // Each press of ID_BUTTON3 uses up one choice line. Entry 0 fills the controls from the
    // default record, ID_CHECKBOX2=0 then clears the description test, and entry 3 applies the
    // controls to all windows. Loading the default touches only the controls, so a single call is
    // logged.
    EXPECT_EQ(filter.calls, (std::vector<std::string>{"apply all windows"}));
    EXPECT_EQ(filter.record.kind, pbmkOr);
    EXPECT_TRUE(filter.record.inclCol);
    EXPECT_FALSE(filter.record.testDescription);
    EXPECT_TRUE(filter.record.inclOff);   // the default's switch stays forced
    EXPECT_EQ(filter.text.toUTF8(), "brick");
    // Applying to the levels does not write back to the default record, which keeps the
    // description test that the dialog had cleared.
    EXPECT_EQ(environment.defaultDisplayFilter.testDescription, true);

    // "Set as default" stores the controls, never the text; "apply to the bin" reaches the window.
    filter.calls.clear();
    EXPECT_FALSE(run("dialog discard ID_TEXTCTRL1=plate ID_RADIOBUTTON3=1 ID_BUTTON3=1 ID_BUTTON3=1\n"
                     "choice select 1\nchoice select 2\n"));
    EXPECT_EQ(environment.defaultDisplayFilter.kind, pbmkExact);
    // The default had this switch off; it is now on because the stored controls include the forced
    // box.
    EXPECT_TRUE(environment.defaultDisplayFilter.inclOff);
    EXPECT_EQ(filter.calls, (std::vector<std::string>{"apply window"}));
    EXPECT_EQ(filter.text.toUTF8(), "brick");

    // The last entry does both.
    environment.defaultDisplayFilter = TPartBinDisplayFilter();
    filter.calls.clear();
    EXPECT_TRUE(run("dialog accept ID_RADIOBUTTON1=1 ID_BUTTON3=1\nchoice select 4\n"));
    // The default was reset to a fresh record, whose mode is pbmkAnd, so pbmkOr can only have come
    // from entry 4. The accept then adds its own two calls after the one for all windows.
    EXPECT_EQ(environment.defaultDisplayFilter.kind, pbmkOr);
    EXPECT_EQ(filter.calls, (std::vector<std::string>{"apply all windows", "setText", "refresh overrides"}));
    EXPECT_EQ(script.failures, 0);
}

}  // namespace
