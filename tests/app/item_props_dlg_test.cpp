// The property dialogs of the selection's main item on scripted answers that
// type into their named fields and press "Accept": what the fields open
// with, what the record gets back, the colour field's two bases, the group
// dialog's refusal that keeps it open for another try, the layer list text,
// and answers that name no control or no dialog failing loudly.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/dialogs/items/group_layers_text.h"
#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/pos_ori_menu.h"
#include "app/dialogs/items/pos_ori_menu_request.h"
#include "app/dialogs/items/ref_props_dlg.h"
#include "app/dialogs/kit/dlg_control_values.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"
#include "text_clipboard_env.h"

namespace {

// A missing control, or one that is not a text field, gives a marker such as "<no field posX>", so
// the comparison in the test fails with the field's name instead of crashing on a null pointer.
std::string fieldText(wxWindow* dialog, const char* name)
{
    auto* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(name, dialog));
    return field ? field->GetValue().utf8_string() : std::string("<no field ") + name + ">";
}

// Joins the texts with one space in the order of the names, so a whole position or matrix is
// compared as one string such as "10 -24 0". A missing field shows up in it as fieldText's marker.
std::string fieldTexts(wxWindow* dialog, const std::vector<const char*>& names)
{
    std::string out;
    for (const char* name : names) out += (out.empty() ? "" : " ") + fieldText(dialog, name);
    return out;
}

const std::vector<const char*> positionFields = {"posX", "posY", "posZ"};
const std::vector<const char*> orientationFields = {"oriA", "oriB", "oriC", "oriD", "oriE", "oriF",
                                                    "oriG", "oriH", "oriI"};
const std::vector<const char*> centreFields = {"centerX", "centerY", "centerZ"};

// A radio button that is missing or of another type counts as not chosen. Only a true result
// therefore proves that the control exists.
bool isChosen(wxWindow* dialog, const char* name)
{
    auto* radio = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowByName(name, dialog));
    return radio && radio->GetValue();
}

// A command of the clipboard menu that a right click on the window opens.
void panelMenuCommand(wxWindow* window, int kind)
{
    // A fatal assertion in a helper leaves only the helper. The calling test goes on, so its own
    // checks still run after this failure.
    ASSERT_NE(window, nullptr);
    wxCommandEvent event(wxEVT_MENU, TPosOriMenu::commandId(kind));
    event.SetEventObject(window);
    // ProcessEvent runs the handlers before it returns, with no menu popped up, so the caller can
    // check fields and clipboard on its next line.
    window->GetEventHandler()->ProcessEvent(event);
}

// For dialogs that a test builds itself to look at their fields. Those opened by run() are
// accepted by the scripted answer instead.
void pressAccept(wxWindow* dialog)
{
    wxWindow* accept = wxWindow::FindWindowByName("accept", dialog);
    ASSERT_NE(accept, nullptr);
    // The event needs the button's own id and is sent to the button's handler. As a command event
    // it also travels up to the dialog if the button does not handle it.
    wxCommandEvent press(wxEVT_BUTTON, accept->GetId());
    press.SetEventObject(accept);
    accept->GetEventHandler()->ProcessEvent(press);
}

// The focus leaves the field, as when the user tabs on.
void leaveField(wxWindow* dialog, const char* name)
{
    wxWindow* field = wxWindow::FindWindowByName(name, dialog);
    ASSERT_NE(field, nullptr) << name;
    // Unlike a command event, a focus event does not travel up to the parents, so it has to be
    // sent to the field itself.
    wxFocusEvent left(wxEVT_KILL_FOCUS, field->GetId());
    left.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(left);
}

// record() makes a record whose apply logs into applied, and run() queues the scripted answers and
// opens the dialog through env. Tests that need to see the fields build a TLDRefPropsDlg on frame
// instead and drive its controls directly.
class ItemPropsDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a display the test fails rather than being skipped. The body is then not run,
        // but TearDown still is, where deleting the null frame does nothing.
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
    }
    // TearDown runs before the fixture's members are destroyed, so env and script are still
    // installed while the frame goes away.
    void TearDown() override { delete frame; }

    // A record whose apply keeps what it was given; refusals answers the
    // first tries with a refusal.
    TItemPropsRecord record(int kind, int refusals = 0)
    {
        TItemPropsRecord shown;
        shown.kind = kind;
        shown.decimals = 3;
        // The lambda holds the fixture's address, so neither the record nor a copy of it may be
        // applied after the test has ended.
        shown.apply = [this, refusals](const TItemPropsRecord& accepted) {
            applied.push_back(accepted);
            // The try has already been added to applied, so the count includes it. With refusals
            // at 1 the first try is refused (1 <= 1) and the second accepted (2 > 1). Clearing
            // applied starts the count again.
            return int(applied.size()) <= refusals ? TWideString("Not that one.") : TWideString();
        };
        return shown;
    }

    // The answers are added to whatever the queue still holds. The result is true when the dialog
    // was accepted, and false when it was discarded or an answer failed.
    bool run(TItemPropsRecord& shown, const std::string& answers)
    {
        script.addText(answers);
        return env.runItemPropsDlg(shown);
    }

    TMainFrame* frame = nullptr;
    // env and script are declared before the guards that take their addresses, so they are
    // destroyed after them.
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    // Every record handed to apply, in order, the refused ones included.
    std::vector<TItemPropsRecord> applied;
};

TEST_F(ItemPropsDialogs, TheReferenceDialogHandsBackTheTypedNameColourAndPlacement)
{
    TItemPropsRecord shown = record(ipkReference);
    shown.name = TWideString("3001.dat");
    shown.colour = 4;
    shown.placement.set(10, -24, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    // The answer's words name controls. Fields it leaves out keep what they opened with: posX
    // stays 10 and oriE, which is m[5], stays 1. The typed rotation has determinant 0, and the
    // dialog accepts it all the same.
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
    // The logged value is the name the field opened with, not the one that the answer typed over
    // it.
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
    // The two large codes are neighbours on either side of the change of base: 0x1FFFFFF still
    // opens as decimal 33554431, and 0x2000000 opens as eight hexadecimal digits with the box
    // ticked.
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
    // A 0x prefix is read without the box being ticked, 0x1F giving 1 * 16 + 15 = 31. Empty text
    // and text that is no number give 0. In the last answer the 4 survives a change to base 16 and
    // back.
    for (const TTyped& t : {TTyped{"color=0x1F", 31}, TTyped{"color=", 0}, TTyped{"color=red", 0},
                            TTyped{"hexadecimal=1 color=1F", 31}, TTyped{"color=4 hexadecimal=1 hexadecimal=0", 4}}) {
        SCOPED_TRACE(t.answer);
        // The fixture is shared by all rounds of the loop, so records of the round before would
        // break the count checked below.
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
    // SetValue sends no event, so the click is sent by hand after it. The one event object serves
    // both clicks and carries no checked state, so the handler has to read the state from the box.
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
    // The other eight values are those of the identity, so the determinant equals oriA. The four
    // cases pair a positive or negative sign with a size of 1 or 0.5.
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
        // A case without a warning has an empty string, whose first character is 0. The label then
        // has to be hidden as well as empty.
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
    // The count of failures runs on through the whole test, so only its increase is compared.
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
    // The record is reused and set to the opposite of what the answer chooses, so that static=1
    // has something to change.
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
    // The three answers are used up in turn: the first try, the message box with the refusal, and
    // the second try in the same dialog. If the dialog closed after the refusal, run() would not
    // return true.
    ASSERT_TRUE(run(shown, "dialog accept name=Roof\nmessage ok\ndialog accept name=Body layers=3,1,,7\n"))
        << "the dialog did not stay open after the refusal";
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].name.toUTF8(), "Roof");
    EXPECT_EQ(applied[1].name.toUTF8(), "Body");
    // Layer n is bit n - 1, so 3, 1 and 7 give 4 + 1 + 64 = 0b1000101. The empty entry is skipped,
    // and the typed list replaces the old one: layer 2 is no longer set.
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
    // With fixedGroup set, the name and the layer bits come back as they went in, while the
    // placement can still be edited.
    shown.fixedGroup = true;
    ASSERT_TRUE(run(shown, "dialog accept posX=5\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].name.toUTF8(), "Path start");
    EXPECT_EQ(applied[0].layerBits, 0b1u);
    EXPECT_EQ(applied[0].placement.m[12], 5.0);
}

TEST_F(ItemPropsDialogs, DiscardAndAnswersThatFitNoControlApplyNothing)
{
    // The refused answers fail in different ways: a name that no control has (the field is called
    // color), a word without a value, and an answer meant for a message box. Each counts as one
    // failure, while a discard counts as none.
    for (const char* answer : {"dialog discard\n", "dialog accept colour=4\n", "dialog accept color\n", "message ok\n"}) {
        SCOPED_TRACE(answer);
        TItemPropsRecord shown = record(ipkReference);
        const int failuresBefore = script.failures;
        EXPECT_FALSE(run(shown, answer));
        EXPECT_TRUE(applied.empty());
        EXPECT_EQ(script.failures, failuresBefore + (std::string(answer) == "dialog discard\n" ? 0 : 1));
        // An answer left in the queue would be taken by the dialog of the next round.
        script.queue.clear();
    }
}

// Needs neither the toolkit nor the fixture, as both functions only convert between a bit mask and
// text.
TEST(GroupLayersText, LayerListsAreWrittenRisingAndReadLeniently)
{
    EXPECT_EQ(layersToText(0b111).toUTF8(), "1,2,3");
    EXPECT_EQ(layersToText(0).toUTF8(), "");
    // Bits 0 and 31 are the lowest and the highest layer, 1 and 32.
    EXPECT_EQ(layersToText(0x80000001u).toUTF8(), "1,32");
    struct TCase {
        const char* text;
        uint32_t bits;
    };
    // Blanks around a number are ignored and a repeated layer sets its bit once. Entries outside 1
    // to 32, with a leading zero or that are no number are skipped without spoiling the rest of
    // the list.
    for (const TCase& c : {TCase{"3 , 1,,7", 0b1000101}, TCase{"0,33,01,x", 0}, TCase{"", 0}, TCase{"32", 0x80000000u},
                           TCase{" 2 ,2", 0b10}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToLayers(TWideString(c.text)), c.bits);
    }
}

// A grid turned a quarter about Y, its origin at (100, 0, 0).
TMatrix quarterTurnedGrid()
{
    TMatrix grid;
    // The first three values are the origin, then come the rows of the rotation. A grid point (x,
    // y, z) lies at (100 + z, y, -x) in the model, so a model point (x, y, z) reads (-z, y, x -
    // 100) on the grid.
    grid.set(100, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    return grid;
}

TEST_F(ItemPropsDialogs, ThePlacementShowsGridOrModelValuesAndTheCentreInModelOrPartSpace)
{
    TItemPropsRecord flat = record(ipkReference);
    auto* dialog = new TLDRefPropsDlg(frame);
    dialog->loadValues(flat);
    // The grid at the model's origin and axes: both modes show the same.
    EXPECT_TRUE(isChosen(dialog, "absolute"));
    dialog->Destroy();

    TItemPropsRecord shown = record(ipkReference);
    shown.placement.set(110, -24, 20, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    shown.centre = TVec3d(110, -24, 20);
    shown.grid = quarterTurnedGrid();
    dialog = new TLDRefPropsDlg(frame);
    dialog->loadValues(shown);
    EXPECT_TRUE(isChosen(dialog, "relative"));
    // The model position (110, -24, 20) gives -20, -24 and 110 - 100 = 10 on the grid. The part is
    // not turned in the model, so its orientation here is the inverse of the grid's.
    EXPECT_EQ(fieldTexts(dialog, positionFields), "-20 -24 10");
    EXPECT_EQ(fieldTexts(dialog, orientationFields), "0 0 -1 0 1 0 1 0 0");
    std::string problem;
    ASSERT_TRUE(setControlValues(dialog, {"absolute=1"}, problem)) << problem;
    EXPECT_EQ(fieldTexts(dialog, positionFields), "110 -24 20");
    // What is typed counts in the mode it was typed in, and keeps its form there.
    ASSERT_TRUE(setControlValues(dialog, {"posX=101.50000", "relative=1"}, problem)) << problem;
    // The model's x runs along the grid's z, so the 101.5 typed in the absolute mode turns up as
    // the third value, 101.5 - 100 = 1.5.
    EXPECT_EQ(fieldTexts(dialog, positionFields), "-20 -24 1.5");
    ASSERT_TRUE(setControlValues(dialog, {"absolute=1"}, problem)) << problem;
    EXPECT_EQ(fieldTexts(dialog, positionFields), "101.50000 -24 20");
    // Without a custom centre the centre follows the part.
    EXPECT_EQ(fieldTexts(dialog, centreFields), "101.5 -24 20");
    ASSERT_TRUE(setControlValues(dialog, {"customCenter=1", "centerZ=25", "partSpace=1"}, problem)) << problem;
    // In part space the centre is measured from the part: (101.5, -24, 25) less (101.5, -24, 20)
    // is (0, 0, 5).
    EXPECT_EQ(fieldTexts(dialog, centreFields), "0 0 5");
    // In the relative mode the centre is in grid coordinates whatever the space.
    ASSERT_TRUE(setControlValues(dialog, {"relative=1"}, problem)) << problem;
    // The same centre on the grid: -25, -24 and 101.5 - 100 = 1.5.
    EXPECT_EQ(fieldTexts(dialog, centreFields), "-25 -24 1.5");
    pressAccept(dialog);
    ASSERT_EQ(applied.size(), 1u);
    // The dialog is accepted in the relative mode, yet the record gets the placement and the
    // centre in model coordinates.
    EXPECT_EQ(applied[0].placement.m[12], 101.5);
    EXPECT_EQ(applied[0].placement.m[14], 20);
    EXPECT_TRUE(applied[0].customCentre);
    ASSERT_NE(applied[0].customCentreToApply(), nullptr);
    EXPECT_TRUE(applied[0].centre.sameAs(TVec3d(101.5, -24, 25), 1e-9));
}

TEST_F(ItemPropsDialogs, TheClipboardMenuOfThePlacementCopiesPastesAndResets)
{
    TTextClipboardEnv clipboard;
    // Replaces the fixture's env as envMan for this test, so that the menu commands work on the
    // text in clipboard.clip.
    vornik::test::TScopedGlobal<TEnvManager> useClipboard(envMan, &clipboard);
    TItemPropsRecord shown = record(ipkReference);
    shown.placement.set(10, -24, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    shown.centre = TVec3d(10, -24, 0);
    auto* dialog = new TLDRefPropsDlg(frame);
    dialog->loadValues(shown);
    wxWindow* panel = wxWindow::FindWindowByName("posOriPanel", dialog);
    auto* warning = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("warning", dialog));
    ASSERT_NE(warning, nullptr);
    panelMenuCommand(panel, pmkCopyItemOri);
    EXPECT_EQ(clipboard.clip.toUTF8(), "10 -24 0 1 0 0 0 1 0 0 0 1");
    // A field still being edited is copied as it reads.
    std::string problem;
    ASSERT_TRUE(setControlValues(dialog, {"posX=12.50"}, problem)) << problem;
    panelMenuCommand(panel, pmkCopyItem);
    EXPECT_EQ(clipboard.clip.toUTF8(), "12.50 -24 0");

    // The steps run on one dialog and each starts from the fields the one before left, so their
    // order matters: the normalizing step needs the skewed matrix pasted just above it. Pasting
    // empty text as position and orientation gives zeros throughout, while pasting it as
    // orientation alone gives the identity.
    const struct {
        int kind;
        const char* clip;
        const char* position;
        const char* orientation;
        const char* warning;
    } steps[] = {
        {pmkPasteItemOri, "1 2 3", "1 2 3", "1 0 0 0 1 0 0 0 1", ""},
        {pmkPasteItemOri, "", "0 0 0", "0 0 0 0 0 0 0 0 0", "Matrix is non orthogonal"},
        {pmkPasteOri, "", "0 0 0", "1 0 0 0 1 0 0 0 1", ""},
        {pmkPasteOri, "-1 0 0 0 1 0 0 0 1", "0 0 0", "-1 0 0 0 1 0 0 0 1", "Determinant is negative"},
        {pmkResetItemOri, "5 5 5", "0 0 0", "1 0 0 0 1 0 0 0 1", ""},
        {pmkPasteOri, "1 0.1 0 0 1 0 0 0 1", "0 0 0", "1 0.1 0 0 1 0 0 0 1", ""},
        {pmkNormalize, "", "0 0 0", "0.995 0.1 0 -0.1 0.995 0 0 0 1", ""},
        {pmkPasteItem, "7 8 9 1 1 1", "7 8 9", "0.995 0.1 0 -0.1 0.995 0 0 0 1", ""},
        // The centre is not custom: it takes nothing.
        {pmkPasteCentre, "40 0 0", "7 8 9", "0.995 0.1 0 -0.1 0.995 0 0 0 1", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.kind) + " \"" + step.clip + "\"");
        // Set for every step, also for those that do not read it: the reset must give zeros
        // although 5 5 5 lies on the clipboard.
        clipboard.clip = TWideString(step.clip);
        panelMenuCommand(panel, step.kind);
        EXPECT_EQ(fieldTexts(dialog, positionFields), step.position);
        EXPECT_EQ(fieldTexts(dialog, orientationFields), step.orientation);
        EXPECT_EQ(warning->GetLabel().utf8_string(), step.warning);
        EXPECT_EQ(warning->IsShown(), *step.warning != 0);
    }
    EXPECT_EQ(fieldTexts(dialog, centreFields), "7 8 9");
    pressAccept(dialog);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].placement.m[12], 7);
    // The rotation is kept exactly, not as its rounded texts.
    EXPECT_NEAR(applied[0].placement.m[4], 0.1 / std::sqrt(1.01), 1e-12);
    EXPECT_FALSE(applied[0].customCentre);
}

TEST_F(ItemPropsDialogs, AScriptedAnswerChoosesAnItemOfTheClipboardMenu)
{
    TTextClipboardEnv clipboard;
    vornik::test::TScopedGlobal<TEnvManager> useClipboard(envMan, &clipboard);
    clipboard.clip = TWideString("1 2 3 0 0 -1 0 1 0 1 0 0");
    TItemPropsRecord shown = record(ipkReference);
    // Underscores stand for the blanks of the menu caption. The words act from left to right: the
    // paste sets z to 3, then posZ=4 replaces it.
    ASSERT_TRUE(run(shown, "dialog accept menu=Paste_position_and_orientation posZ=4\n"));
    ASSERT_EQ(applied.size(), 1u);
    // Only the placement of this record is used, as the matrix to compare with.
    TItemPropsRecord expected;
    expected.placement.set(1, 2, 4, 0, 0, -1, 0, 1, 0, 1, 0, 0);
    EXPECT_TRUE(applied[0].placement.isNear(&expected.placement, true, true, 1e-12));
    // A caption the menu does not have fails as a word that names no control.
    const int failuresBefore = script.failures;
    EXPECT_FALSE(run(shown, "dialog accept menu=Paste_everything\n"));
    EXPECT_EQ(script.failures, failuresBefore + 1);
    // Still the one record of the first run: the failed answer applied nothing.
    EXPECT_EQ(applied.size(), 1u);
}

// The words of a menu: its captions in order, "-" for a separator.
std::string menuWords(const wxMenu& menu)
{
    std::string out;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        // GetItemLabelText leaves out mnemonic and shortcut marks, so only the visible captions
        // are compared.
        out += (out.empty() ? "" : "|") + (item->IsSeparator() ? std::string("-") : item->GetItemLabelText().utf8_string());
    }
    return out;
}

TEST_F(ItemPropsDialogs, AClipboardMenuOffersItsGroupsInTheirOrder)
{
    // Separators stand between groups only, not at the ends. The normalizing command joins the
    // orientation group when that is shown and otherwise forms a group of its own. The name given
    // replaces "position" in the captions of the item group.
    const struct {
        int groups;
        const char* name;
        const char* words;
    } cases[] = {
        {pmgOri | pmgNormalize, "position",
         "Copy orientation|Paste orientation|Reset orientation|Normalize orientation"},
        {pmgItem | pmgNormalize, "position", "Copy position|Paste position|Reset position|-|Normalize orientation"},
        {pmgCentre, "position", "Copy selection center|Paste selection center|Reset selection center"},
        {pmgItem, "coordinates", "Copy coordinates|Paste coordinates|Reset coordinates"},
        {pmgAll, "position",
         "Copy position and orientation|Paste position and orientation|Reset position and orientation|-|"
         "Copy position|Paste position|Reset position|-|"
         "Copy orientation|Paste orientation|Reset orientation|Normalize orientation|-|"
         "Copy selection center|Paste selection center|Reset selection center|-|"
         "Copy selection center and orientation|Paste selection center and orientation|"
         "Reset selection center and orientation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // A fresh window for each case keeps the handlers of one menu from answering the command
        // sent to the next.
        auto* window = new wxPanel(frame);
        TPosOriMenu menu(window, c.groups, true, nullptr);
        menu.showPosOriMenu(TWideString(c.name));
        EXPECT_EQ(menuWords(menu.getMenu()), c.words);
        // Without a listener or a handler of its own a command does nothing.
        panelMenuCommand(window, pmkResetItem);
        // A child panel is deleted at once here, while the menu lives until the end of the round.
        // Its destructor therefore runs after its window is gone.
        window->Destroy();
    }
}

}  // namespace
