// The option dialogs of the editing commands, and the list dialogs of the
// configuration files and template locations, shown for real on the test
// display: what they open with, what the user's clicks leave in the caller's
// values on "Accept", that "Discard" leaves them alone, and that a scripted
// answer works the same controls and presses the same button. Each dialog's
// picture is saved when VORNIK_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/prefs/copy_paste_cfg_dlg.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepping_presets.h"
#include "base/wide_string_list.h"
#include "edit/stepping_preset_copies.h"
#include "ldraw/documents/shadow_header_cfg.h"
#include "ldraw/lines/ld_mirror_request.h"
#include "library/copy_paste_options.h"
#include "library/ld_environment.h"
#include "support/control_events.h"
#include "support/main_frame_test.h"
#include "support/modal_driver.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/toolkit_app.h"
#include "support/window_shot.h"

namespace optiondlgs {

using vornik::test::choose;
using vornik::test::click;
using vornik::test::saveWindowShot;

// Walks the window tree depth first: a child is pushed before its own descendants, and siblings
// keep the order of GetChildren(). The root itself is left out. Tests that pick a control by
// position, such as the first wxChoice or the second wxTextCtrl, rest on this order, so creating a
// dialog's controls in another order changes what they find.
void collect(wxWindow* root, std::vector<wxWindow*>& out)
{
    for (wxWindow* child : root->GetChildren()) {
        out.push_back(child);
        // The recursion reaches controls nested in panels or boxes, which GetChildren() of the
        // dialog alone would not list.
        collect(child, out);
    }
}

// Filters the windows under the root by their C++ type, in the order collect() gives them. Hidden
// and disabled controls are included, so a caller that cares about visibility has to test for it.
template <class T>
std::vector<T*> allOf(wxWindow* root)
{
    std::vector<wxWindow*> all;
    collect(root, all);
    std::vector<T*> found;
    for (wxWindow* window : all) {
        // The cast also accepts classes derived from T, so a control subclassed by a dialog is
        // still found under its toolkit type.
        if (auto* one = dynamic_cast<T*>(window)) found.push_back(one);
    }
    return found;
}

// Returns the first control of type T whose whole label equals the text. The match is exact:
// "Relative" does not pick "Relative pos only", and "New" does not pick "New auto". A missing
// control records a failure without ending the test and gives null.
template <class T>
T* findLabelled(wxWindow* root, const char* label)
{
    for (T* one : allOf<T>(root)) {
        if (one->GetLabel() == label) return one;
    }
    ADD_FAILURE() << "no control \"" << label << "\"";
    return nullptr;
}

// Flips the box rather than setting it to a given state, so ticking twice restores it. A test must
// know the state before the call to know the one after.
void tick(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    // SetValue() on a check box sends no event, so the one a user's click would send is built by
    // hand. Without it the dialog's handlers would not run and dependent controls would keep their
    // old state.
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    // IsChecked() of the event reads this number, so it has to agree with the new value of the
    // box.
    event.SetInt(box->GetValue() ? 1 : 0);
    // ProcessEvent() runs the handlers before it returns, so the next step of a test already sees
    // their effect.
    box->GetEventHandler()->ProcessEvent(event);
}

// The check box of the grid row whose label is the caption (the boxes carry
// no label of their own).
wxCheckBox* boxOfRow(wxDialog& dialog, const char* caption)
{
    // Positions are relative to the parent window, so the comparison below needs the label and the
    // boxes to share a parent.
    wxStaticText* label = findLabelled<wxStaticText>(&dialog, caption);
    if (!label) return nullptr;
    const std::vector<wxCheckBox*> boxes = allOf<wxCheckBox>(&dialog);
    // The box sits right of its label.
    for (wxCheckBox* box : boxes) {
        // A box belongs to the row when the tops differ by less than the label's height. With a
        // label at y 40 that is 17 high, boxes from y 24 to 56 match. The tolerance allows for
        // controls of unlike height centred in one row; rows have to lie further apart than this,
        // as the first match wins.
        if (std::abs(box->GetPosition().y - label->GetPosition().y) < label->GetSize().y) return box;
    }
    ADD_FAILURE() << "no box in row \"" << caption << "\"";
    return nullptr;
}

using vornik::test::TModalDriver;

// Base of the dialog tests. A modal dialog blocks its caller until it closes, so the steps cannot
// follow the call: work() hands them to a driver that runs them while the call is still in
// progress. Values the checks need later are copied out by the steps, because the controls belong
// to the dialog.
class OptionDialogs : public vornik::test::MainFrameTest {
protected:
    // Runs the dialog while the steps work it; fails when none came.
    bool work(const std::function<bool()>& run, const std::function<void(wxDialog&)>& steps)
    {
        // The driver has to exist before run() is called, since run() returns after the dialog has
        // closed. It takes its lambda by reference to this scope, which is fine as it does not
        // outlive work().
        TModalDriver driver([&](wxDialog& dialog) {
            // The title is taken before the steps, which may close the dialog, so that a test can
            // check it after the run. The next call of work() overwrites it.
            title = dialog.GetTitle().utf8_string();
            steps(dialog);
        });
        const bool result = run();
        // The check does not stop the test, so the result is still returned and the caller's own
        // expectations run as well.
        EXPECT_TRUE(driver.found) << "no dialog ran";
        return result;
    }

    // Declared before useEnv because members are built in declaration order and destroyed in
    // reverse: the pointer given to useEnv refers to a finished manager, and useEnv is gone before
    // the manager is.
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    std::string title;
};

// Runs the dialog twice on the same record. The first run is accepted and must change exactly the
// clicked values; the second changes a box and is discarded, and must leave the record as the
// first run left it.
TEST_F(OptionDialogs, MirrorOptionsOpenWithTheRecordAndStoreTheClicksOnlyOnAccept)
{
    // The axis in the record counts from 1 while the choice counts its entries from 0. Axis 3
    // therefore opens as "Z axis", the entry at index 2, and selecting index 1 below comes back as
    // axis 2.
    TMirrorRequest options{3, true, true, true, false};
    std::string opened;
    std::vector<std::string> axes;
    EXPECT_TRUE(work([&] { return env.runMirrorOptionsDlg(options); }, [&](wxDialog& dialog) {
        saveWindowShot(dialog, "mirror-options.png");
        wxChoice* direction = allOf<wxChoice>(&dialog).at(0);
        opened = direction->GetStringSelection().utf8_string();
        for (unsigned i = 0; i < direction->GetCount(); i++) axes.push_back(direction->GetString(i).utf8_string());
        direction->SetSelection(1);
        // Position starts ticked and ends false; "Incl models" starts clear and ends true. Rotate
        // and the substitution flag are not touched and have to come back true.
        tick(boxOfRow(dialog, "Position"));
        tick(boxOfRow(dialog, "Incl models"));
        click(findLabelled<wxButton>(&dialog, "Accept"));
    }));
    EXPECT_EQ(title, "Mirror options");
    EXPECT_EQ(opened, "Z axis");
    EXPECT_EQ(axes, (std::vector<std::string>{"X axis", "Y axis", "Z axis"})) << "never \"none\"";
    EXPECT_EQ(options.axis, 2);
    EXPECT_TRUE(options.mirrorOri);
    EXPECT_FALSE(options.mirrorPos);
    EXPECT_TRUE(options.swapPart);
    EXPECT_TRUE(options.allowNonParts);

    // A copy is needed for comparison because the dialog works on the caller's record itself, and
    // a leak from the discarded run would show there.
    const TMirrorRequest before = options;
    EXPECT_FALSE(work([&] { return env.runMirrorOptionsDlg(options); }, [&](wxDialog& dialog) {
        tick(boxOfRow(dialog, "Rotate"));
        click(findLabelled<wxButton>(&dialog, "Discard"));
    }));
    EXPECT_EQ(options.axis, before.axis);
    EXPECT_EQ(options.mirrorOri, before.mirrorOri);
    EXPECT_EQ(options.allowNonParts, before.allowNonParts);
}

// The two questions are separate radio groups: choosing "New file" turns doMPD false and choosing
// "Absolute" makes placement 2, and neither choice cancels the other. Placement 0 is what opens as
// "Relative pos only".
TEST_F(OptionDialogs, MoveToNewSubModelOpensWithTheAnswersAndStoresTheChoices)
{
    bool doMPD = true;
    int placement = 0;
    bool mpdShown = false;
    bool relPosShown = false;
    EXPECT_TRUE(work([&] { return env.runMoveSel2NewSfOptionsDlg(doMPD, placement); }, [&](wxDialog& dialog) {
        saveWindowShot(dialog, "move-to-new-submodel.png");
        mpdShown = findLabelled<wxRadioButton>(&dialog, "New MPD submodel")->GetValue();
        relPosShown = findLabelled<wxRadioButton>(&dialog, "Relative pos only")->GetValue();
        // SetValue() on a radio button sends no event, so the dialog has to read the buttons when
        // it is accepted for these choices to count.
        findLabelled<wxRadioButton>(&dialog, "New file")->SetValue(true);
        findLabelled<wxRadioButton>(&dialog, "Absolute")->SetValue(true);
        click(findLabelled<wxButton>(&dialog, "Accept"));
    }));
    EXPECT_EQ(title, "Move selection to new submodel");
    EXPECT_TRUE(mpdShown);
    EXPECT_TRUE(relPosShown);
    EXPECT_FALSE(doMPD);
    EXPECT_EQ(placement, 2);

    // The steps choose another placement but press no button. The run has to count as not
    // accepted, and placement keeps the 2 stored by the first run.
    EXPECT_FALSE(work([&] { return env.runMoveSel2NewSfOptionsDlg(doMPD, placement); }, [&](wxDialog& dialog) {
        findLabelled<wxRadioButton>(&dialog, "Relative")->SetValue(true);
    }));
    EXPECT_EQ(placement, 2);
}

// Follows the removal box through changes of the prefix. The caller passes false, yet the box
// opens ticked and disabled because the prefix is empty. With "p-" it is enabled and still ticked,
// the tick clears it, and blanks force it on again. After "new-" it stays ticked, so the last tick
// clears it and false comes back.
TEST_F(OptionDialogs, DetachOptionsForceRemovalWithoutAPrefix)
{
    vornik::test::TempDir dir;
    // The blanks around the path are there on purpose: the dialog has to accept the folder and
    // hand it back without them.
    TWideString folder(" " + dir.path().string() + " ", true);
    TWideString prefix;
    bool remove = false;
    struct TSeen {
        bool checked;
        bool enabled;
    };
    std::vector<TSeen> seen;
    EXPECT_TRUE(work([&] { return env.runSubfileDetachDlg(folder, prefix, remove); }, [&](wxDialog& dialog) {
        wxCheckBox* box = allOf<wxCheckBox>(&dialog).at(0);
        // The second text field is the prefix; the folder field comes before it in the window
        // order.
        wxTextCtrl* prefixField = allOf<wxTextCtrl>(&dialog).at(1);
        seen.push_back({box->GetValue(), box->IsEnabled()});
        // Unlike a check box, a text control sends its text event from SetValue(), so the dialog
        // reacts at once and the state can be read on the next line.
        prefixField->SetValue("p-");
        seen.push_back({box->GetValue(), box->IsEnabled()});
        tick(box);
        prefixField->SetValue("  ");
        seen.push_back({box->GetValue(), box->IsEnabled()});
        prefixField->SetValue("new-");
        tick(box);
        saveWindowShot(dialog, "subfiles-detachment.png");
        click(findLabelled<wxButton>(&dialog, "Accept"));
    }));
    EXPECT_EQ(title, "Subfiles detachment options");
    // A fatal check, because the lines below index the three recorded states.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].checked && !seen[0].enabled) << "opened with an empty prefix";
    EXPECT_TRUE(seen[1].checked && seen[1].enabled) << "a prefix typed";
    EXPECT_TRUE(seen[2].checked && !seen[2].enabled) << "only blanks again";
    EXPECT_EQ(folder.toUTF8(), dir.path().string()) << "handed back trimmed";
    EXPECT_EQ(prefix.toUTF8(), "new-");
    EXPECT_FALSE(remove);
}

// Scripted answers act on the real dialogs: a refused "Accept" tells why,
// keeps the dialog open and the next answer works it on.
TEST_F(OptionDialogs, ScriptedAnswersWorkTheControlsAndPressTheButtons)
{
    vornik::test::TempDir dir;
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    // The answers are used up in the order in which dialogs and messages appear. The first two
    // lines serve the mirror and submodel dialogs. The detach dialog then takes three answers,
    // with a "message ok" after each of the two refusals, and the last line discards the second
    // mirror dialog.
    ASSERT_TRUE(script.addText("dialog accept y rotate\n"
                               "dialog accept file abs\n"
                               "dialog accept folder=/no/such/folder\nmessage ok\n"
                               "dialog accept folder=" + dir.path().string() + " prefix=a:b\nmessage ok\n"
                               "dialog accept prefix=p- remove\n"
                               "dialog discard\n"));
    TMirrorRequest mirror{1, true, true, true, false};
    EXPECT_TRUE(env.runMirrorOptionsDlg(mirror));
    EXPECT_EQ(mirror.axis, 2);
    // The bare word "rotate" flips its box, which was ticked, so the result is false. The word
    // "remove" further down works the same way on a flag that starts true.
    EXPECT_FALSE(mirror.mirrorOri);
    EXPECT_TRUE(mirror.mirrorPos);

    bool doMPD = true;
    int placement = 0;
    EXPECT_TRUE(env.runMoveSel2NewSfOptionsDlg(doMPD, placement));
    EXPECT_FALSE(doMPD);
    EXPECT_EQ(placement, 2);

    TWideString folder("/first/");
    TWideString prefix;
    bool remove = true;
    EXPECT_TRUE(env.runSubfileDetachDlg(folder, prefix, remove));
    // The folder was set by the second answer and the third names a prefix alone. That it arrives
    // here shows that a refused "Accept" keeps what the controls hold.
    EXPECT_EQ(folder.toUTF8(), dir.path().string());
    EXPECT_EQ(prefix.toUTF8(), "p-");
    EXPECT_FALSE(remove);

    // Each answered dialog or message adds one entry, and a dialog kept open is entered again for
    // its next answer. The order is mirror 0, submodel 1, detach 2, message 3, detach 4, message
    // 5, which is why the two refusal texts stand at 3 and 5.
    ASSERT_GE(script.asked.size(), 6u);
    EXPECT_EQ(script.asked[0].value, "X axis rotate=1 position=1 substitute=1 models=0");
    EXPECT_EQ(script.asked[1].value, "mpd relpos");
    EXPECT_EQ(script.asked[2].value, "folder=/first/ prefix= remove=1");
    EXPECT_EQ(script.asked[3].text, "A valid destination folder must be selected in order to continue.");
    EXPECT_EQ(script.asked[5].text, "The prefix must be a filename safe string, \":?*\" are invalid characters.");

    TMirrorRequest kept{3, false, false, false, false};
    EXPECT_FALSE(env.runMirrorOptionsDlg(kept));
    EXPECT_EQ(kept.axis, 3);
    EXPECT_EQ(script.failures, 0);
}

// A list box row chosen as a click chooses it.
void selectRow(wxListBox* list, int row)
{
    // SetSelection() on a list box sends no event, so the selection event follows by hand. Without
    // it the buttons that depend on the selected row would not be updated.
    list->SetSelection(row);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(row);
    list->GetEventHandler()->ProcessEvent(event);
}

// Both lists run through the same steps: choose a row, press a button that changes the list, then
// close. The configuration files are accepted, so their new order is stored; the template
// locations are discarded, so the removed folder is still there.
TEST_F(OptionDialogs, ConfigurationFilesOpenWithNothingSelectedAndTheButtonsFollowTheSelection)
{
    TWideStringList files;
    files.add(TWideString("auto->LDConfig.ldr"));
    files.add(TWideString("/m/extra.ldr"));
    std::vector<bool> unselected;
    std::vector<bool> first;
    EXPECT_TRUE(work([&] { return env.runConfigFilesDlg(files); }, [&](wxDialog& dialog) {
        saveWindowShot(dialog, "configuration-files.png");
        // The expected lists of flags further down follow the order of these captions, so a
        // caption added here needs a flag at the same place in both.
        const char* captions[] = {"Change", "New", "New auto", "Remove", "Move up", "Move down"};
        for (const char* caption : captions) unselected.push_back(findLabelled<wxButton>(&dialog, caption)->IsEnabled());
        auto* list = allOf<wxListBox>(&dialog).at(0);
        selectRow(list, 0);
        for (const char* caption : captions) first.push_back(findLabelled<wxButton>(&dialog, caption)->IsEnabled());
        click(findLabelled<wxButton>(&dialog, "Move down"));
        click(findLabelled<wxButton>(&dialog, "Accept"));
    }));
    EXPECT_EQ(title, "LDraw configuration files");
    EXPECT_EQ(unselected, (std::vector<bool>{false, true, true, false, false, false}));
    // Row 0 of two is selected, so it can move down but not up. "New" and "New auto" need no
    // selection and stay enabled in both states.
    EXPECT_EQ(first, (std::vector<bool>{true, true, true, true, false, true}));
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files[0].toUTF8(), "/m/extra.ldr");
    EXPECT_EQ(files[1].toUTF8(), "auto->LDConfig.ldr");

    TWideStringList folders;
    folders.add(TWideString("/t/"));
    // Starts as the opposite of the expected value, so the check fails if the steps do not run.
    bool autoShown = true;
    EXPECT_FALSE(work([&] { return env.runTemplateLocsDlg(folders); }, [&](wxDialog& dialog) {
        autoShown = findLabelled<wxButton>(&dialog, "New auto")->IsShown();
        selectRow(allOf<wxListBox>(&dialog).at(0), 0);
        click(findLabelled<wxButton>(&dialog, "Remove"));
        click(findLabelled<wxButton>(&dialog, "Discard"));
    }));
    EXPECT_EQ(title, "User template locations");
    EXPECT_FALSE(autoShown);
    EXPECT_EQ(folders.count(), 1) << "discarded";
}

// Paste mode first: two questions are switched on and answered. Then the settings mode, where
// every row is shown and the changes are thrown away.
TEST_F(OptionDialogs, CopyPasteOptionsShowTheQuestionsThatApplyAndStoreTheirAnswers)
{
    TCopyPasteOptions options;
    options.setCopyEnabled(false);
    options.setPasteEnabled(false);
    options.pasteStripSteps.enabled = true;
    options.pasteStripNonVis.enabled = true;
    // This option is not switched on, so its row stays hidden. It carries an unusual answer to
    // show that accepting the dialog does not reset a row the user could not see.
    options.pasteCorPos.mode = TCopyPasteOptions::always;
    std::vector<std::string> shown;
    std::string action;
    EXPECT_TRUE(work([&] { return env.runCopyPasteCfgDlg(options, TLDEnvironment::copyPasteModePaste); }, [&](wxDialog& dialog) {
        saveWindowShot(dialog, "copy-paste-options-paste.png");
        for (wxStaticText* text : allOf<wxStaticText>(&dialog)) {
            if (text->IsShown()) shown.push_back(text->GetLabel().utf8_string());
        }
        std::vector<wxRadioButton*> answers;
        for (wxRadioButton* radio : allOf<wxRadioButton>(&dialog)) {
            // IsShownOnScreen() also takes hidden parents into account, whereas IsShown() tells
            // about the control alone.
            if (radio->IsShownOnScreen()) answers.push_back(radio);
        }
        // Two rows with four answers each. The index is row * 4 + answer, so 1 is "No" in the
        // first row and 6 = 1 * 4 + 2 is "Always" in the second. On failure ASSERT leaves these
        // steps only, not the test, and the indexing below is skipped.
        ASSERT_EQ(answers.size(), 8u);
        EXPECT_TRUE(answers[1]->GetValue()) << "No preselected";
        answers[6]->SetValue(true);   // row 10: Always
        for (wxButton* button : allOf<wxButton>(&dialog)) {
            // With the cancel button passed over, the remaining label is that of the accepting
            // button, which is named after the mode.
            if (button->GetId() != wxID_CANCEL) action = button->GetLabel().utf8_string();
        }
        click(findLabelled<wxButton>(&dialog, "Paste"));
    }));
    EXPECT_EQ(title, "Paste from clipboard");
    EXPECT_EQ(action, "Paste");
    EXPECT_EQ(shown, (std::vector<std::string>{"There are step instructions on the clipboard, remove these?",
                                               "There are invisible (non step) items on the clipboard, remove "
                                               "these?"}));
    EXPECT_EQ(options.pasteStripSteps.mode, TCopyPasteOptions::no);
    EXPECT_EQ(options.pasteStripNonVis.mode, TCopyPasteOptions::always);
    EXPECT_EQ(options.pasteCorPos.mode, TCopyPasteOptions::always) << "a hidden row comes back unchanged";

    // The settings mode shows all ten; "Discard" keeps every answer.
    options.setCopyEnabled(true);
    options.setPasteEnabled(true);
    int rows = 0;
    EXPECT_FALSE(work([&] { return env.runCopyPasteCfgDlg(options, TLDEnvironment::copyPasteModeSettings); }, [&](wxDialog& dialog) {
        saveWindowShot(dialog, "copy-paste-options-settings.png");
        for (wxStaticText* text : allOf<wxStaticText>(&dialog)) rows += text->IsShown() ? 1 : 0;
        for (wxRadioButton* radio : allOf<wxRadioButton>(&dialog)) {
            // Gives every row the answer "Yes", so a leak past "Discard" would turn the "Always"
            // stored for pasteStripNonVis into "Yes".
            if (radio->GetLabel() == "Yes") radio->SetValue(true);
        }
        click(findLabelled<wxButton>(&dialog, "Discard"));
    }));
    EXPECT_EQ(title, "Copy paste options");
    EXPECT_EQ(rows, TCopyPasteCfgDlg::rowCount);
    EXPECT_EQ(options.pasteStripNonVis.mode, TCopyPasteOptions::always);
    EXPECT_EQ(options.copyMoveMainLine.mode, TCopyPasteOptions::yes);
}

// ---- Grid stepping ----

template <class T>
T* named(wxDialog& dialog, const char* name)
{
    // The search covers the dialog and its descendants. A missing name and a control of another
    // type both end as null here and record the same failure without stopping the test.
    auto* found = dynamic_cast<T*>(wxWindow::FindWindowByName(name, &dialog));
    if (!found) ADD_FAILURE() << "no control \"" << name << "\"";
    return found;
}

// A left click on a cell of the grid, as the grid reports it.
void clickCell(wxGrid* grid, int row, int col = 0)
{
    // The event goes straight to the grid's handler, without a mouse position, so the cell does
    // not have to be scrolled into view.
    wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, grid, row, col);
    grid->GetEventHandler()->ProcessEvent(event);
}

// The cell texts from left to right, with the caption in column 0, as typed or loaded and not as
// they would be stored.
std::vector<std::string> rowOf(wxGrid* grid, int row)
{
    std::vector<std::string> cells;
    for (int c = 0; c < grid->GetNumberCols(); c++) cells.push_back(grid->GetCellValue(row, c).utf8_string());
    return cells;
}

// Which of the grid's Move up, Move down and Delete buttons are enabled, as
// three letters ("u", "d", "x", or "-").
std::string rowButtons(wxDialog& dialog, const std::string& list)
{
    std::string state;
    const std::pair<const char*, char> buttons[] = {{"Up", 'u'}, {"Down", 'd'}, {"Delete", 'x'}};
    for (const auto& [name, letter] : buttons) {
        // The control name is the list name plus the suffix: "move" and "Up" give "moveUp". A
        // button that is missing shows as "-" like a disabled one, but named() has then already
        // recorded a failure.
        wxButton* button = named<wxButton>(dialog, (list + name).c_str());
        state += button && button->IsEnabled() ? letter : '-';
    }
    return state;
}

// Adds the application environment, which supplies the default presets, and two short lists of the
// user's own. Tests hand the dialog copies made from these lists, so ownMove and ownRotate can
// serve for a second, fresh set of copies in the same test.
class GridSteppingDialog : public OptionDialogs {
protected:
    // Presets of the user's own, unlike the defaults.
    void SetUp() override
    {
        OptionDialogs::SetUp();
        // The text is the caption, "->", then the values in the order of the grid's columns: for
        // movement three steps, three frequencies and the slide, for rotation the step and the
        // frequency.
        for (const char* text : {"Fine->1,1,1,5,5,5,1", "Brick->20,8,20,5,5,5,10", "Plate->20,24,20,5,5,5,10"}) {
            auto set = std::make_unique<TMoveSteppingSet>();
            set->fromText(TWideString(text));
            ownMove.add(std::move(set));
        }
        for (const char* text : {"Quarter->90,2", "Eighth->45,4"}) {
            auto set = std::make_unique<TRotateSteppingSet>();
            set->fromText(TWideString(text));
            ownRotate.add(std::move(set));
        }
    }

    TAppEnvironment environment{TWideString("/inst/")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TMoveSteppingList ownMove;
    TRotateSteppingList ownRotate;
};

// Edits both grids and checks what "Accept" makes of the cells. The typed text is read when the
// dialog is accepted, so odd values may sit in the grid until then and are put right in the stored
// presets.
TEST_F(GridSteppingDialog, OpensWithThePresetsAndStoresTheEditedRowsOnAccept)
{
    TSteppingPresetCopies presets(ownMove, ownRotate);
    std::vector<std::string> opened;
    std::vector<std::string> labels;
    std::vector<std::string> columns;
    std::vector<std::string> buttons;
    std::vector<std::string> newRow;
    EXPECT_TRUE(work([&] { return env.runGridCfgDlg(presets); }, [&](wxDialog& dialog) {
        wxGrid* move = named<wxGrid>(dialog, "move");
        wxGrid* rotate = named<wxGrid>(dialog, "rotate");
        ASSERT_TRUE(move && rotate);
        saveWindowShot(dialog, "grid-stepping.png");
        opened = rowOf(move, 1);
        for (int r = 0; r < move->GetNumberRows(); r++) labels.push_back(move->GetRowLabelValue(r).utf8_string());
        for (int c = 0; c < move->GetNumberCols(); c++) columns.push_back(move->GetColLabelValue(c).utf8_string());
        // Nothing is current yet; a click makes a row current, the buttons
        // follow it, and a row moved down swaps all of its cells.
        buttons.push_back(rowButtons(dialog, "move"));
        // Row 0 of three gives "-dx". The first move down takes it to row 1, "udx", and the second
        // to row 2, "u-x". The current row follows the moved preset, which is why the second press
        // carries "Fine" on without another click.
        clickCell(move, 0, 3);
        buttons.push_back(rowButtons(dialog, "move"));
        click(named<wxButton>(dialog, "moveDown"));
        buttons.push_back(rowButtons(dialog, "move"));
        EXPECT_EQ(rowOf(move, 0)[0], "Brick");
        EXPECT_EQ(rowOf(move, 1)[0], "Fine");
        click(named<wxButton>(dialog, "moveDown"));
        buttons.push_back(rowButtons(dialog, "move"));
        EXPECT_EQ(rowOf(move, 2)[0], "Fine");
        // Unreadable and too small numbers are typed in; Accept takes them.
        const char* typed[] = {"Odd", "0.05", "-3", "abc", "0", "7", "-1", "0,5"};
        // After the two moves row 1 holds "Plate", which is overwritten whole. The array needs one
        // text for each of the moveSteppingCells columns, caption included.
        for (int c = 0; c < moveSteppingCells; c++) move->SetCellValue(1, c, typed[c]);
        // A new rotation row is current, selected and labelled with its
        // number; its cells start empty.
        click(named<wxButton>(dialog, "rotateNew"));
        newRow = rowOf(rotate, 2);
        newRow.push_back(rotate->GetRowLabelValue(2).utf8_string());
        EXPECT_TRUE(rotate->IsInSelection(2, 0));
        buttons.push_back(rowButtons(dialog, "rotate"));
        rotate->SetCellValue(2, 0, "Technic");
        rotate->SetCellValue(2, 1, "ASIN 0,8");
        rotate->SetCellValue(2, 2, "1");
        click(named<wxButton>(dialog, "rotateNew"));
        // The new row's caption is left empty, which is allowed. Its step is beyond half a turn,
        // to show how the angle is limited.
        rotate->SetCellValue(3, 1, "200");
        rotate->SetCellValue(3, 2, "3");
        click(named<wxButton>(dialog, "accept"));
    }));
    EXPECT_EQ(title, "Grid stepping");
    EXPECT_EQ(opened, (std::vector<std::string>{"Brick", "20", "8", "20", "5", "5", "5", "10"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(columns, (std::vector<std::string>{"Caption", "X step", "Y step", "Z step", "X freq", "Y freq",
                                                 "Z freq", "Slide"}));
    EXPECT_EQ(buttons, (std::vector<std::string>{"---", "-dx", "udx", "u-x", "u-x"}));
    EXPECT_EQ(newRow, (std::vector<std::string>{"", "", "", "3"}));

    ASSERT_EQ(presets.move.count, 3);
    EXPECT_EQ(presets.move[0]->caption.toUTF8(), "Brick");
    const TMoveSteppingSet& odd = *presets.move[1];
    EXPECT_EQ(odd.caption.toUTF8(), "Odd");
    // The steps 0.05, -3 and "abc" all become 1.0, not the 20, 24 and 20 the row had before.
    // Frequencies 0 and -1 become 5 while 7 is kept, and the slide "0,5" is read with a decimal
    // comma as 0.5.
    EXPECT_DOUBLE_EQ(odd.xStep, 1.0);
    EXPECT_DOUBLE_EQ(odd.yStep, 1.0);
    EXPECT_DOUBLE_EQ(odd.zStep, 1.0);
    EXPECT_EQ(odd.xFreq, 5);
    EXPECT_EQ(odd.yFreq, 7);
    EXPECT_EQ(odd.zFreq, 5);
    EXPECT_DOUBLE_EQ(odd.slide, 0.5);
    EXPECT_EQ(presets.move[2]->caption.toUTF8(), "Fine");
    ASSERT_EQ(presets.rotate.count, 4);
    const TRotateSteppingSet& technic = *presets.rotate[2];
    // The step text is stored in a tidied form, lower case and with a decimal point, while the
    // angle is its value in degrees: the arcsine of 0.8 is about 53.13.
    EXPECT_EQ(technic.stepText.toUTF8(), "asin 0.8");
    EXPECT_NEAR(technic.angle, 53.13010235415598, 1e-9);
    const TRotateSteppingSet& wide = *presets.rotate[3];
    EXPECT_EQ(wide.caption.toUTF8(), "");
    // The text keeps the 200 as typed while the angle is held to 180, and the frequency 3 comes
    // back as 1.
    EXPECT_EQ(wide.stepText.toUTF8(), "200");
    EXPECT_DOUBLE_EQ(wide.angle, 180.0);
    EXPECT_EQ(wide.freq, 1);
    EXPECT_EQ(env.modalCount, 0);
}

// "Default" resets its own list at once and reloads only its grid; deleting
// the last row leaves none current. Discard then stores none of the rows,
// edited or not.
TEST_F(GridSteppingDialog, DefaultResetsItsOwnListAndDiscardStoresNothing)
{
    TSteppingPresetCopies presets(ownMove, ownRotate);
    int moveRows = 0;
    std::vector<std::string> lastDefault;
    std::vector<std::string> editedRotation;
    std::vector<std::string> buttons;
    // Starts at -1 because 0 is the expected result; a run whose steps were skipped would
    // otherwise pass.
    int rotateRows = -1;
    EXPECT_FALSE(work([&] { return env.runGridCfgDlg(presets); }, [&](wxDialog& dialog) {
        wxGrid* move = named<wxGrid>(dialog, "move");
        wxGrid* rotate = named<wxGrid>(dialog, "rotate");
        ASSERT_TRUE(move && rotate);
        // Edited before "Default" is pressed in the other list: the 30 has to survive, which shows
        // that the rotation grid was not reloaded.
        rotate->SetCellValue(0, 1, "30");
        clickCell(move, 2);
        click(named<wxButton>(dialog, "moveDefault"));
        moveRows = move->GetNumberRows();
        lastDefault = rowOf(move, moveRows - 1);
        editedRotation = rowOf(rotate, 0);
        // The current row 2 is still there; it stays current.
        buttons.push_back(rowButtons(dialog, "move"));
        // Typed after the reload, so the stored caption "Fine" checked below shows that the grid's
        // text did not reach the working list.
        move->SetCellValue(0, 0, "Edited");
        // Deletes from the last row up, so that the number of the row still to be deleted does not
        // shift.
        for (int row : {1, 0}) {
            clickCell(rotate, row);
            click(named<wxButton>(dialog, "rotateDelete"));
        }
        rotateRows = rotate->GetNumberRows();
        buttons.push_back(rowButtons(dialog, "rotate"));
        click(named<wxButton>(dialog, "discard"));
    }));
    EXPECT_EQ(moveRows, environment.defEditMoveStepping.count());
    EXPECT_EQ(lastDefault, (std::vector<std::string>{"Modulex", "12.5", "12.5", "12.5", "5", "5", "5", "0.5"}));
    EXPECT_EQ(editedRotation, (std::vector<std::string>{"Quarter", "30", "2"}));
    EXPECT_EQ(rotateRows, 0);
    EXPECT_EQ(buttons, (std::vector<std::string>{"udx", "---"}));
    // The working movement list holds the defaults; no grid row was stored.
    ASSERT_EQ(presets.move.count, environment.defEditMoveStepping.count());
    EXPECT_EQ(presets.move[0]->caption.toUTF8(), "Fine");
    // Both deleted rows are still in the working list, and the first still has 90 rather than the
    // typed 30.
    ASSERT_EQ(presets.rotate.count, 2);
    EXPECT_EQ(presets.rotate[0]->stepText.toUTF8(), "90");
}

// Scripted answers click rows, type into cells and press the buttons; an
// Accept with an empty grid is refused with a message and the dialog stays
// open for the next answer.
TEST_F(GridSteppingDialog, ScriptedAnswersWorkTheGridsAndAnEmptyGridIsRefused)
{
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    // Rows count from 1 in scripted answers. Deleting rotate.1 twice empties that grid, since the
    // second row moves up after the first deletion. The refused answer has already set 25 in
    // "Brick", and that edit is still there when the second answer adds a rotation row and deletes
    // "Fine".
    ASSERT_TRUE(script.addText("dialog accept rotate.1 rotateDelete rotate.1 rotateDelete move.2.xstep=25\n"
                               "message ok\n"
                               "dialog accept rotateNew rotate.1.step=360/16 rotate.1.freq=2 move.1 moveDelete\n"));
    TSteppingPresetCopies presets(ownMove, ownRotate);
    EXPECT_TRUE(env.runGridCfgDlg(presets));
    // Three entries: the dialog, the refusal message, and the dialog again for its next answer.
    ASSERT_EQ(script.asked.size(), 3u);
    EXPECT_EQ(script.asked[0].value, "move 1=Fine,1,1,1,5,5,5,1 2=Brick,20,8,20,5,5,5,10 3=Plate,20,24,20,5,5,5,10 "
                                     "rotate 1=Quarter,90,2 2=Eighth,45,4");
    EXPECT_EQ(script.asked[1].text, "Both rotation and movement must have at least one step.");
    EXPECT_EQ(script.failures, 0);
    ASSERT_EQ(presets.move.count, 2);
    EXPECT_EQ(presets.move[0]->caption.toUTF8(), "Brick");
    EXPECT_DOUBLE_EQ(presets.move[0]->xStep, 25.0);
    ASSERT_EQ(presets.rotate.count, 1);
    EXPECT_EQ(presets.rotate[0]->stepText.toUTF8(), "360/16");
    // The step may be a quotient: 360 / 16 = 22.5 degrees, while the text stays as typed.
    EXPECT_DOUBLE_EQ(presets.rotate[0]->angle, 22.5);
    EXPECT_EQ(presets.rotate[0]->freq, 2);

    // A button that is disabled cannot be pressed, nor a row beyond the grid
    // clicked: each such word fails loudly.
    ASSERT_TRUE(script.addText("dialog accept moveUp move.9 move.1.nosuchcolumn=1\ndialog discard\n"));
    TSteppingPresetCopies again(ownMove, ownRotate);
    EXPECT_TRUE(env.runGridCfgDlg(again));
    EXPECT_EQ(script.failures, 3);
    EXPECT_EQ(again.move.count, 3);
}

// ---- Shadow header generation options ----

// The controls that the official format fixes: enabled, and their values.
struct TFixedControls {
    // True only when all six controls accept input; one disabled or missing control makes it
    // false.
    bool enabled = false;
    std::string user;
    bool userIsLDraw = false;
    std::string license;
    // In the order description, author, licence, the same as the names read by fixedControls().
    bool forces[3] = {};
};

// Takes a copy of the controls' state, so it can be called before and after a format change and
// compared once the dialog is gone.
TFixedControls fixedControls(wxDialog& dialog)
{
    TFixedControls seen;
    wxTextCtrl* user = named<wxTextCtrl>(dialog, "user");
    wxComboBox* license = named<wxComboBox>(dialog, "license");
    wxCheckBox* ldraw = named<wxCheckBox>(dialog, "userIsLDraw");
    // The missing control has been reported by named() already; the defaults are returned so that
    // the steps can go on.
    if (!user || !license || !ldraw) return seen;
    seen.enabled = user->IsEnabled() && license->IsEnabled() && ldraw->IsEnabled();
    seen.user = user->GetValue().utf8_string();
    seen.userIsLDraw = ldraw->GetValue();
    seen.license = license->GetValue().utf8_string();
    const char* names[] = {"forceDescr", "forceAuthor", "forceLic"};
    for (int i = 0; i < 3; i++) {
        wxCheckBox* box = named<wxCheckBox>(dialog, names[i]);
        seen.forces[i] = box && box->GetValue();
        seen.enabled = seen.enabled && box && box->IsEnabled();
    }
    return seen;
}

class ShadowHeaderDialog : public OptionDialogs {
protected:
    void SetUp() override
    {
        OptionDialogs::SetUp();
        // The defaults have to come first, as they would otherwise overwrite the author and the
        // cool-down set here.
        options.setDefaults();
        options.author = TWideString("A. Builder");
        options.hisCoolDown = 2;
        licenses.add(TWideString(officialShadowLicense));
        licenses.add(TWideString("CC0"));
    }
    TShadowHeaderCfg options;
    TWideStringList licenses;
};

// The first run switches from the official format to the custom one, edits the freed controls and
// accepts. The second opens with those stored values, switches back and cancels, so the preset
// shows in the controls but not in the options.
TEST_F(ShadowHeaderDialog, OfficialFixesItsControlsAndCustomFreesThemWithTheirValues)
{
    TFixedControls official;
    TFixedControls custom;
    std::vector<std::string> offered;
    bool authorEnabled = false;
    EXPECT_TRUE(work([&] { return env.runShadowHeaderCfgDlg(options, licenses); }, [&](wxDialog& dialog) {
        saveWindowShot(dialog, "shadow-header-options.png");
        EXPECT_TRUE(named<wxRadioButton>(dialog, "official")->GetValue());
        official = fixedControls(dialog);
        authorEnabled = named<wxTextCtrl>(dialog, "author")->IsEnabled();
        wxComboBox* license = named<wxComboBox>(dialog, "license");
        for (unsigned i = 0; i < license->GetCount(); i++) offered.push_back(license->GetString(i).utf8_string());
        choose(named<wxRadioButton>(dialog, "custom"));
        // Read straight after the switch and before any edit, to tell what the switch itself
        // changes: the controls become enabled and keep their values.
        custom = fixedControls(dialog);
        named<wxTextCtrl>(dialog, "user")->SetValue("builder");
        tick(named<wxCheckBox>(dialog, "userIsLDraw"));
        license->SetValue("My own licence");
        // The box was ticked by the official format, so this clears it, and the same goes for
        // delEmptyFile, which starts ticked by default.
        tick(named<wxCheckBox>(dialog, "forceLic"));
        tick(named<wxCheckBox>(dialog, "delEmptyFile"));
        named<wxSpinCtrl>(dialog, "hisCoolDown")->SetValue(5);
        click(named<wxButton>(dialog, "accept"));
    }));
    EXPECT_EQ(title, "Shadow header generation options");
    EXPECT_FALSE(official.enabled);
    EXPECT_TRUE(authorEnabled);
    EXPECT_EQ(official.user, "");
    EXPECT_FALSE(official.userIsLDraw);
    EXPECT_EQ(official.license, officialShadowLicense);
    EXPECT_TRUE(official.forces[0] && official.forces[1] && official.forces[2]);
    EXPECT_TRUE(custom.enabled);
    EXPECT_EQ(custom.license, officialShadowLicense) << "Custom keeps what the controls show";
    EXPECT_EQ(offered, (std::vector<std::string>{officialShadowLicense, "CC0"}));

    EXPECT_EQ(options.format, shfFree);
    EXPECT_EQ(options.author.toUTF8(), "A. Builder");
    EXPECT_EQ(options.user.toUTF8(), "builder");
    EXPECT_TRUE(options.userIsLDraw);
    EXPECT_EQ(options.license.toUTF8(), "My own licence");
    EXPECT_TRUE(options.forceDescr);
    EXPECT_FALSE(options.forceLic);
    EXPECT_FALSE(options.delEmptyFile);
    EXPECT_EQ(options.hisCoolDown, 5);
    EXPECT_EQ(licenses.count(), 2) << "a licence typed in is not added to the list";

    // Official again puts the preset into the fixed controls and leaves the
    // author, the empty-file box and the cool-down; Cancel keeps all of it
    // out of the options.
    TFixedControls reset;
    // Both start unlike the expected false and 5, so the checks hold only if the steps have read
    // the controls.
    bool delEmpty = true;
    int coolDown = 0;
    EXPECT_FALSE(work([&] { return env.runShadowHeaderCfgDlg(options, licenses); }, [&](wxDialog& dialog) {
        EXPECT_TRUE(named<wxRadioButton>(dialog, "custom")->GetValue());
        EXPECT_TRUE(fixedControls(dialog).enabled);
        choose(named<wxRadioButton>(dialog, "official"));
        reset = fixedControls(dialog);
        delEmpty = named<wxCheckBox>(dialog, "delEmptyFile")->GetValue();
        coolDown = named<wxSpinCtrl>(dialog, "hisCoolDown")->GetValue();
        click(named<wxButton>(dialog, "cancel"));
    }));
    EXPECT_FALSE(reset.enabled);
    EXPECT_EQ(reset.user, "");
    EXPECT_FALSE(reset.userIsLDraw);
    EXPECT_EQ(reset.license, officialShadowLicense);
    EXPECT_TRUE(reset.forces[2]);
    EXPECT_FALSE(delEmpty);
    EXPECT_EQ(coolDown, 5);
    EXPECT_EQ(options.format, shfFree);
    EXPECT_EQ(options.user.toUTF8(), "builder");
    EXPECT_EQ(options.license.toUTF8(), "My own licence");
}

// Scripted answers set the controls by name; a control the official format
// disabled takes no value, the cool-down keeps to its range, and a word that
// is not a number is refused; each refusal fails loudly.
TEST_F(ShadowHeaderDialog, ScriptedAnswersSetTheControlsByNameAndKeepToWhatTheyAllow)
{
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    // The words of an answer act from left to right, so custom=1 stands before the user, the box
    // and the licence: these are disabled until the format changes.
    ASSERT_TRUE(script.addText("dialog accept user=nobody author=Else hisCoolDown=12\n"
                               "dialog accept custom=1 user=me userIsLDraw=1 license=Mine hisCoolDown=x\n"
                               "dialog discard\n"));
    EXPECT_TRUE(env.runShadowHeaderCfgDlg(options, licenses));
    // The one failure is user=nobody, refused by a disabled field. The cool-down of 12 is not
    // counted as a failure but cut to 7, the top of its range.
    EXPECT_EQ(script.failures, 1);
    EXPECT_EQ(options.user.toUTF8(), "");
    EXPECT_EQ(options.author.toUTF8(), "Else");
    EXPECT_EQ(options.hisCoolDown, 7);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].value, "format=official author=A. Builder user= license=" +
                                         std::string(officialShadowLicense) +
                                         " userIsLDraw=0 forceDescr=1 forceAuthor=1 forceLic=1 delEmptyFile=1 "
                                         "hisCoolDown=2");

    EXPECT_TRUE(env.runShadowHeaderCfgDlg(options, licenses));
    // The count runs on over the whole script: one from the first dialog and one for the "x". The
    // refused cool-down keeps the 7 stored before, and the other words of the answer still take
    // effect.
    EXPECT_EQ(script.failures, 2);
    EXPECT_EQ(options.format, shfFree);
    EXPECT_EQ(options.user.toUTF8(), "me");
    EXPECT_TRUE(options.userIsLDraw);
    EXPECT_EQ(options.license.toUTF8(), "Mine");
    EXPECT_EQ(options.hisCoolDown, 7);

    const TShadowHeaderCfg before = options;
    EXPECT_FALSE(env.runShadowHeaderCfgDlg(options, licenses));
    EXPECT_EQ(options.license.toUTF8(), before.license.toUTF8());
}

}  // namespace optiondlgs
