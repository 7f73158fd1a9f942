// The property dialogs of the selection's main item on scripted answers that
// type into their named fields and press "Accept": what the fields open
// with, what the record gets back, the colour field's two bases, the group
// dialog's refusal that keeps it open for another try, the layer list text,
// and answers that name no control or no dialog failing loudly.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "app/dlg_control_values.h"
#include "app/env_manager.h"
#include "app/group_layers_text.h"
#include "app/item_props_record.h"
#include "app/main_frame.h"
#include "app/ref_props_dlg.h"
#include "app/scripted_answers.h"
#include "app/wx_text.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

std::string fieldText(wxWindow* dialog, const char* name)
{
    auto* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(name, dialog));
    return field ? field->GetValue().utf8_string() : std::string("<no field ") + name + ">";
}

// The focus leaves the field, as when the user tabs on.
void leaveField(wxWindow* dialog, const char* name)
{
    wxWindow* field = wxWindow::FindWindowByName(name, dialog);
    ASSERT_NE(field, nullptr) << name;
    wxFocusEvent left(wxEVT_KILL_FOCUS, field->GetId());
    left.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(left);
}

class ItemPropsDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
    }
    void TearDown() override { delete frame; }

    // A record whose apply keeps what it was given; refusals answers the
    // first tries with a refusal.
    TItemPropsRecord record(int kind, int refusals = 0)
    {
        TItemPropsRecord shown;
        shown.kind = kind;
        shown.decimals = 3;
        shown.apply = [this, refusals](const TItemPropsRecord& accepted) {
            applied.push_back(accepted);
            return int(applied.size()) <= refusals ? TWideString("Not that one.") : TWideString();
        };
        return shown;
    }

    bool run(TItemPropsRecord& shown, const std::string& answers)
    {
        script.addText(answers);
        return env.runItemPropsDlg(shown);
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    std::vector<TItemPropsRecord> applied;
};

TEST_F(ItemPropsDialogs, TheReferenceDialogHandsBackTheTypedNameColourAndPlacement)
{
    TItemPropsRecord shown = record(ipkReference);
    shown.name = TWideString("3001.dat");
    shown.colour = 4;
    shown.placement.set(10, -24, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    ASSERT_TRUE(run(shown, "dialog accept reference=parts/3002.dat color=14 posY=-48.5 oriA=0 oriC=-1\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].name.toUTF8(), "parts/3002.dat");
    EXPECT_EQ(applied[0].colour, 14u);
    EXPECT_EQ(applied[0].placement.m[12], 10.0);
    EXPECT_EQ(applied[0].placement.m[13], -48.5);
    EXPECT_EQ(applied[0].placement.m[0], 0.0);
    EXPECT_EQ(applied[0].placement.m[8], -1.0);
    EXPECT_EQ(applied[0].placement.m[5], 1.0);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].title, "Reference / selection properties");
    EXPECT_EQ(script.asked[0].value, "3001.dat");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(ItemPropsDialogs, TheColourFieldOpensInTheBaseOfTheCodeAndReadsThePrefixes)
{
    struct TCase {
        unsigned code;
        const char* shown;
        bool hex;
    };
    for (const TCase& c : {TCase{4, "4", false}, TCase{0x2000000, "02000000", true},
                           TCase{0x1FFFFFF, "33554431", false}}) {
        SCOPED_TRACE(c.shown);
        TItemPropsRecord shown = record(ipkReference);
        shown.colour = c.code;
        auto* dialog = new TLDRefPropsDlg(frame);
        dialog->loadValues(shown);
        EXPECT_EQ(fieldText(dialog, "color"), c.shown);
        EXPECT_EQ(dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByName("hexadecimal", dialog))->GetValue(), c.hex);
        dialog->Destroy();
    }
    struct TTyped {
        const char* answer;
        unsigned code;
    };
    for (const TTyped& t : {TTyped{"color=0x1F", 31}, TTyped{"color=", 0}, TTyped{"color=red", 0},
                            TTyped{"hexadecimal=1 color=1F", 31}, TTyped{"color=4 hexadecimal=1 hexadecimal=0", 4}}) {
        SCOPED_TRACE(t.answer);
        applied.clear();
        TItemPropsRecord shown = record(ipkReference);
        ASSERT_TRUE(run(shown, std::string("dialog accept ") + t.answer + "\n"));
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_EQ(applied[0].colour, t.code);
    }
}

TEST_F(ItemPropsDialogs, TickingHexadecimalKeepsTheNumberAndChangesTheBase)
{
    TItemPropsRecord shown = record(ipkReference);
    shown.colour = 4;
    auto* dialog = new TLDRefPropsDlg(frame);
    dialog->loadValues(shown);
    auto* hex = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByName("hexadecimal", dialog));
    wxCommandEvent click(wxEVT_CHECKBOX, hex->GetId());
    hex->SetValue(true);
    hex->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(fieldText(dialog, "color"), "00000004");
    hex->SetValue(false);
    hex->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(fieldText(dialog, "color"), "4");
    dialog->Destroy();
}

TEST_F(ItemPropsDialogs, AMirroringOrScalingOrientationIsFlaggedInRed)
{
    struct TCase {
        const char* typed;
        const char* warning;
    };
    for (const TCase& c : {TCase{"oriA=1", ""}, TCase{"oriA=-1", "Determinant is negative"},
                           TCase{"oriA=0.5", "Matrix is non orthogonal"}, TCase{"oriA=-0.5", "Negative and non orthogonal"}}) {
        SCOPED_TRACE(c.typed);
        TItemPropsRecord shown = record(ipkReference);
        auto* dialog = new TLDRefPropsDlg(frame);
        dialog->loadValues(shown);
        std::string problem;
        ASSERT_TRUE(setControlValues(dialog, {c.typed}, problem)) << problem;
        leaveField(dialog, "oriA");
        auto* warning = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("warning", dialog));
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->GetLabel().utf8_string(), c.warning);
        EXPECT_EQ(warning->IsShown(), *c.warning != 0);
        dialog->Destroy();
    }
}

TEST_F(ItemPropsDialogs, ACustomCentreIsHandedBackOnlyWhenTickedAndAwayFromThePosition)
{
    struct TCase {
        const char* answer;
        bool custom;
        bool applied;
        double centreX;   // the centre handed back
    };
    // Without a custom centre the centre is the part's, and follows it.
    for (const TCase& c : {TCase{"customCenter=1 centerX=40", true, true, 40}, TCase{"customCenter=1 centerX=10", true, false, 10},
                           TCase{"customCenter=1 centerX=40 customCenter=0", false, false, 10},
                           TCase{"posX=12", false, false, 12}}) {
        SCOPED_TRACE(c.answer);
        applied.clear();
        TItemPropsRecord shown = record(ipkMarker);
        shown.placement.set(10, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1);
        shown.centre = TVec3d(10, 2, 3);
        ASSERT_TRUE(run(shown, std::string("dialog accept ") + c.answer + "\n"));
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_EQ(applied[0].customCentre, c.custom);
        const TVec3d* centre = applied[0].customCentreToApply();
        ASSERT_EQ(centre != nullptr, c.applied);
        EXPECT_EQ(applied[0].centre.x, c.centreX);
    }
    // Where the centre may not be changed its controls are disabled, and an
    // answer that reaches for them fails as a user's click would.
    applied.clear();
    TItemPropsRecord shown = record(ipkReference);
    shown.allowCustomCentre = false;
    const int failuresBefore = script.failures;
    EXPECT_FALSE(run(shown, "dialog accept customCenter=1\n"));
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(script.failures, failuresBefore + 1);
}

TEST_F(ItemPropsDialogs, TheMarkerDialogShowsItsKindAndHandsBackTheChosenOne)
{
    TItemPropsRecord shown = record(ipkMarker);
    shown.name = TWideString("Door");
    shown.temporary = false;
    ASSERT_TRUE(run(shown, "dialog accept temporary=1 name=Gate\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0].temporary);
    EXPECT_EQ(applied[0].name.toUTF8(), "Gate");
    EXPECT_EQ(script.asked[0].title, "Marker/ selection properties");
    applied.clear();
    shown.temporary = true;
    ASSERT_TRUE(run(shown, "dialog accept static=1\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_FALSE(applied[0].temporary);
}

TEST_F(ItemPropsDialogs, ARefusedGroupNameIsShownAndTheDialogTakesTheNextTry)
{
    TItemPropsRecord shown = record(ipkGroup, 1);
    shown.name = TWideString("Wheels");
    shown.layerBits = 0b111;
    ASSERT_TRUE(run(shown, "dialog accept name=Roof\nmessage ok\ndialog accept name=Body layers=3,1,,7\n"))
        << "the dialog did not stay open after the refusal";
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].name.toUTF8(), "Roof");
    EXPECT_EQ(applied[1].name.toUTF8(), "Body");
    EXPECT_EQ(applied[1].layerBits, 0b1000101u);
    ASSERT_EQ(script.asked.size(), 3u);
    EXPECT_EQ(script.asked[0].value, "Wheels");
    EXPECT_EQ(script.asked[1].text, "Not that one.");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(ItemPropsDialogs, AFlexiblePartsEndGroupKeepsItsNameAndLayers)
{
    TItemPropsRecord shown = record(ipkGroup);
    shown.name = TWideString("Path start");
    shown.layerBits = 0b1;
    shown.fixedGroup = true;
    ASSERT_TRUE(run(shown, "dialog accept posX=5\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].name.toUTF8(), "Path start");
    EXPECT_EQ(applied[0].layerBits, 0b1u);
    EXPECT_EQ(applied[0].placement.m[12], 5.0);
}

TEST_F(ItemPropsDialogs, DiscardAndAnswersThatFitNoControlApplyNothing)
{
    for (const char* answer : {"dialog discard\n", "dialog accept colour=4\n", "dialog accept color\n", "message ok\n"}) {
        SCOPED_TRACE(answer);
        TItemPropsRecord shown = record(ipkReference);
        const int failuresBefore = script.failures;
        EXPECT_FALSE(run(shown, answer));
        EXPECT_TRUE(applied.empty());
        EXPECT_EQ(script.failures, failuresBefore + (std::string(answer) == "dialog discard\n" ? 0 : 1));
        script.queue.clear();
    }
}

TEST(GroupLayersText, LayerListsAreWrittenRisingAndReadLeniently)
{
    EXPECT_EQ(layersToText(0b111).toUTF8(), "1,2,3");
    EXPECT_EQ(layersToText(0).toUTF8(), "");
    EXPECT_EQ(layersToText(0x80000001u).toUTF8(), "1,32");
    struct TCase {
        const char* text;
        uint32_t bits;
    };
    for (const TCase& c : {TCase{"3 , 1,,7", 0b1000101}, TCase{"0,33,01,x", 0}, TCase{"", 0}, TCase{"32", 0x80000000u},
                           TCase{" 2 ,2", 0b10}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToLayers(TWideString(c.text)), c.bits);
    }
}

}  // namespace
