// The hot key dialog on a small set of actions in two groups: what it lists
// for a group and a filter, a key built from the modifier boxes and the key
// choice or sampled from the keyboard, kept by the action and in main.hkc
// only on "Accept", a key that another action of the group holds (or of the
// global, menu and macro groups, which all take the keys no window took)
// taken with both rows shown in red, kept as given on "Accept", the group
// buttons, and a hot key file that cannot be written. The dialog is shown on
// the test display and worked through its controls, or answered by scripted
// answers that set the same controls; its picture is saved when
// VORNIK_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "support/byte_files.h"
#include "support/control_events.h"
#include "support/main_frame_test.h"
#include "support/modal_driver.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/window_shot.h"

namespace hotkeydlg {

using vornik::test::click;
using vornik::test::TModalDriver;
using vornik::test::TScopedGlobal;

struct TTestActionText {
    const char* name;
    const char* category;
    const char* hint;
    const char* key;
};

class TTestAction : public TAction {
public:
    explicit TTestAction(const TTestActionText& text) : text(text) { hotKey = getDefHotKey(); }
    bool execute(int) override { return true; }
    int getId() const override { return 0; }
    void getName(TWideString& out) const override { out = TWideString(text.name); }
    int getDefHotKey() const override { return str2HotKey(TWideString(text.key)); }
    void getCaption(TWideString& out) const override { out = TWideString(text.name); }
    void getHint(TWideString& out) const override { out = TWideString(text.hint); }
    void getCategory(TWideString& out) const override { out = TWideString(text.category); }

    TTestActionText text;
};

// A registered provider's actions under one hot key group.
class TTestList : public TActionList {
public:
    TTestList(int group, std::initializer_list<TTestActionText> texts, TEnvManager& env)
        : TActionList(true, true, &env), group(group)
    {
        for (const TTestActionText& text : texts) add(new TTestAction(text));
    }
    int getHotKeyGroup() const override { return group; }

    int group;
};

class HotKeyDialog : public vornik::test::MainFrameTest {
protected:
    HotKeyDialog() { environment.cfgDir = TWideString(dir.path().string() + "/", true); }

    TAction* action(const char* name) const { return env.findAction(TWideString(name)); }
    std::string key(const char* name) const { return hotKey2Str(action(name)->hotKey, false, false).toUTF8(); }
    std::string savedKeys() const { return vornik::test::readBytes(dir / "main.hkc"); }

    // The dialog shown, worked by steps; its result.
    bool work(const std::function<void(wxDialog&)>& steps)
    {
        TModalDriver driver(steps);
        const bool result = env.runHotKeyManDlg();
        EXPECT_TRUE(driver.found) << "no dialog ran";
        return result;
    }

    vornik::test::TempDir dir;
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    // Registered in this order: the session's, then the view's.
    TTestList session{hkgEditSes,
                      {{"ses_undo", "Edit", "Undo the last change", "CTRL+Z"},
                       {"ses_redo", "Edit", "Redo the change undone last", "CTRL+Y"},
                       {"ses_copy", "Clipboard", "Copy the selection", "CTRL+C"},
                       {"ses_mark", "Edit", "Mark the selection", ""}},
                      env};
    TTestList view{hkgEditWin, {{"view_front", "View", "Look at the model from the front", "CTRL+Z"}}, env};
    TTestList macros{hkgMacro, {{"set/global/count.lua:count", "Macro", "Count the bricks", ""}}, env};
};

template <class T>
T* named(wxWindow& root, const char* name)
{
    T* found = dynamic_cast<T*>(wxWindow::FindWindowByName(name, &root));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void select(wxChoice* choice, const char* text)
{
    choice->SetStringSelection(text);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(choice->GetSelection());
    choice->GetEventHandler()->ProcessEvent(event);
}

void tick(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->GetEventHandler()->ProcessEvent(event);
}

void selectRow(wxListCtrl* list, long row)
{
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxListEvent event(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    event.SetEventObject(list);
    event.m_itemIndex = row;
    list->GetEventHandler()->ProcessEvent(event);
}

// A key as it reaches the focused sample button.
void press(wxButton* button, wxEventType transition, int keyCode, bool shift)
{
    wxKeyEvent event(transition);
    event.m_keyCode = keyCode;
    event.m_uniChar = WXK_NONE;
    event.m_shiftDown = shift;
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Every row as "<description>=<key>", red rows marked with "!".
std::vector<std::string> rows(wxListCtrl* list)
{
    std::vector<std::string> out;
    for (long row = 0; row < list->GetItemCount(); row++) {
        std::string text = list->GetItemText(row, 2).utf8_string() + "=" + list->GetItemText(row, 3).utf8_string();
        if (list->GetItemTextColour(row) == *wxRED) text += "!";
        out.push_back(text);
    }
    return out;
}

TEST_F(HotKeyDialog, ListsAGroupByCategoryAndFiltersOnEveryWordOfTheDescriptions)
{
    std::vector<std::string> group;
    std::vector<std::string> columns;
    std::vector<std::string> filtered;
    std::vector<std::string> bothGroups;
    std::string firstRow;
    size_t noMatch = 1;
    std::string keptControls;
    EXPECT_FALSE(work([&](wxDialog& dialog) {
        auto* list = named<wxListCtrl>(dialog, "list");
        auto* filter = named<wxTextCtrl>(dialog, "filter");
        select(named<wxChoice>(dialog, "group"), "edit session");
        vornik::test::saveWindowShot(dialog, "hot-key-management.png");
        group = rows(list);
        for (int c = 0; c < list->GetColumnCount(); c++) {
            wxListItem column;
            list->GetColumn(c, column);
            columns.push_back(column.GetText().utf8_string());
        }
        firstRow = list->GetItemText(0, 0).utf8_string() + "|" + list->GetItemText(0, 1).utf8_string();
        // Words in any case and with blanks around and between them; group
        // names, categories and keys are not searched.
        filter->SetValue("  The  SELECTION ");
        filtered = rows(list);
        filter->SetValue("edit");
        noMatch = rows(list).size();
        // The controls keep the last current row's key when nothing is shown.
        tick(named<wxCheckBox>(dialog, "shift"));
        select(named<wxChoice>(dialog, "key"), "Q");
        filter->SetValue("");
        select(named<wxChoice>(dialog, "group"), "[All]");
        bothGroups = rows(list);
        keptControls = bothGroups.front();
    }));
    EXPECT_EQ(group, (std::vector<std::string>{"Copy the selection=CTRL+C", "Undo the last change=CTRL+Z",
                                               "Redo the change undone last=CTRL+Y", "Mark the selection="}));
    EXPECT_EQ(columns, (std::vector<std::string>{"Group", "Subgroup", "Description", "HotKey"}));
    EXPECT_EQ(firstRow, "edit session|Clipboard");
    EXPECT_EQ(filtered, (std::vector<std::string>{"Copy the selection=CTRL+C", "Mark the selection="}));
    EXPECT_EQ(noMatch, 0u);
    // The same key in two groups is no conflict; nothing was changed.
    const std::vector<std::string> ours{"Copy the selection=CTRL+C", "Undo the last change=CTRL+Z",
                                        "Redo the change undone last=CTRL+Y", "Mark the selection=",
                                        "Look at the model from the front=CTRL+Z"};
    std::vector<std::string> shownOurs;
    for (const std::string& row : bothGroups) {
        if (std::find(ours.begin(), ours.end(), row) != ours.end()) shownOurs.push_back(row);
    }
    EXPECT_EQ(shownOurs, ours);
    EXPECT_EQ(key("ses_copy"), "CTRL+C");
}

TEST_F(HotKeyDialog, AKeyMadeOfTheBoxesAndTheChoiceIsKeptOnlyOnAccept)
{
    std::vector<std::string> built;
    // Discarded: the action and the file stay as they were.
    EXPECT_FALSE(work([&](wxDialog& dialog) {
        select(named<wxChoice>(dialog, "group"), "edit session");
        selectRow(named<wxListCtrl>(dialog, "list"), 3);
        select(named<wxChoice>(dialog, "key"), "A");
        click(named<wxButton>(dialog, "discard"));
    }));
    EXPECT_EQ(key("ses_mark"), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "main.hkc"));

    EXPECT_TRUE(work([&](wxDialog& dialog) {
        auto* list = named<wxListCtrl>(dialog, "list");
        select(named<wxChoice>(dialog, "group"), "edit session");
        selectRow(list, 3);
        select(named<wxChoice>(dialog, "key"), "A");
        built.push_back(rows(list)[3]);
        tick(named<wxCheckBox>(dialog, "ctrl"));
        built.push_back(rows(list)[3]);
        tick(named<wxCheckBox>(dialog, "shift"));
        built.push_back(rows(list)[3]);
        // "None" clears the key whatever the boxes show; a box ticked then
        // keeps it cleared.
        selectRow(list, 0);
        select(named<wxChoice>(dialog, "key"), "None");
        tick(named<wxCheckBox>(dialog, "alt"));
        built.push_back(rows(list)[0]);
        // "Reset" brings the default back and shows it in the controls.
        click(named<wxButton>(dialog, "reset"));
        built.push_back(rows(list)[0] + " " + named<wxChoice>(dialog, "key")->GetStringSelection().utf8_string() +
                        (named<wxCheckBox>(dialog, "alt")->GetValue() ? " alt" : " no alt"));
        click(named<wxButton>(dialog, "accept"));
    }));
    EXPECT_EQ(built, (std::vector<std::string>{"Mark the selection=A", "Mark the selection=CTRL+A",
                                               "Mark the selection=CTRL+SHIFT+A", "Copy the selection=",
                                               "Copy the selection=CTRL+C C no alt"}));
    EXPECT_EQ(key("ses_mark"), "CTRL+SHIFT+A");
    const std::string saved = savedKeys();
    EXPECT_NE(saved.find("[editSesHotKeys]\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("ses_mark=CTRL+SHIFT+A\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("ses_copy=CTRL+C\n"), std::string::npos) << saved;
}

TEST_F(HotKeyDialog, ASampledKeyIsTakenOnTheTransitionThatFiresHotKeysOnceItIsMoreThanAModifier)
{
    struct TCase {
        bool fireOnUp;
        wxEventType fires;
        wxEventType other;
    };
    for (const TCase& c : {TCase{false, wxEVT_KEY_DOWN, wxEVT_KEY_UP}, TCase{true, wxEVT_KEY_UP, wxEVT_KEY_DOWN}}) {
        SCOPED_TRACE(c.fireOnUp ? "fired on release" : "fired on press");
        env.fireHotKeyOnUp = c.fireOnUp;
        std::vector<std::string> labels;
        std::string sampled;
        EXPECT_TRUE(work([&](wxDialog& dialog) {
            auto* list = named<wxListCtrl>(dialog, "list");
            auto* sample = named<wxButton>(dialog, "sample");
            auto note = [&] { labels.push_back(sample->GetLabel().utf8_string() + " " + rows(list)[3]); };
            select(named<wxChoice>(dialog, "group"), "edit session");
            selectRow(list, 3);
            note();
            click(sample);
            note();
            press(sample, c.fires, WXK_SHIFT, true);
            note();
            press(sample, c.other, WXK_F5, true);
            note();
            press(sample, c.fires, WXK_F5, true);
            note();
            sampled = named<wxChoice>(dialog, "key")->GetStringSelection().utf8_string() +
                      (named<wxCheckBox>(dialog, "shift")->GetValue() ? " shift" : "");
            click(named<wxButton>(dialog, "accept"));
        }));
        EXPECT_EQ(labels, (std::vector<std::string>{"!!Sample!! Mark the selection=", "Sampling Mark the selection=",
                                                    "Sampling Mark the selection=", "Sampling Mark the selection=",
                                                    "!!Sample!! Mark the selection=SHIFT+F05"}));
        EXPECT_EQ(sampled, "F05 shift");
        EXPECT_EQ(key("ses_mark"), "SHIFT+F05");
        action("ses_mark")->hotKey = noHotKey;
    }
}

TEST_F(HotKeyDialog, AKeyTakenInTheGroupOrAmongTheKeysNoWindowTookTurnsTheRowsHoldingItRed)
{
    std::vector<std::vector<std::string>> seen;
    EXPECT_TRUE(work([&](wxDialog& dialog) {
        auto* list = named<wxListCtrl>(dialog, "list");
        auto* group = named<wxChoice>(dialog, "group");
        auto* filter = named<wxTextCtrl>(dialog, "filter");
        auto* keyChoice = named<wxChoice>(dialog, "key");
        // A macro is offered every key no window took, as the global
        // commands are: with the zoom's CTRL+SPACE both rows turn red.
        select(group, "macros");
        select(keyChoice, "SPACE");
        tick(named<wxCheckBox>(dialog, "ctrl"));
        seen.push_back(rows(list));
        select(group, "[All]");
        filter->SetValue("unzoom");
        seen.push_back(rows(list));
        filter->SetValue("");
        // The view's CTRL+Z is in a group of its own: no clash with Undo's.
        select(group, "edit window");
        seen.push_back(rows(list));
        // Undo and Redo swap their keys, Redo first: red while both hold
        // CTRL+Z, plain again once Undo has Redo's old key.
        select(group, "edit session");
        selectRow(list, 2);
        select(keyChoice, "Z");
        vornik::test::saveWindowShot(dialog, "hot-key-management-shared-key.png");
        seen.push_back(rows(list));
        selectRow(list, 1);
        select(keyChoice, "Y");
        seen.push_back(rows(list));
        // Mark takes Copy's key; "Clear group" on Mark's row alone (the
        // filter shows no other) leaves Copy's row plain; Mark takes the
        // key again, and is accepted with it.
        selectRow(list, 3);
        select(keyChoice, "C");
        tick(named<wxCheckBox>(dialog, "ctrl"));
        seen.push_back(rows(list));
        filter->SetValue("mark");
        click(named<wxButton>(dialog, "clearGroup"));
        filter->SetValue("");
        seen.push_back(rows(list));
        selectRow(list, 3);
        select(keyChoice, "C");
        tick(named<wxCheckBox>(dialog, "ctrl"));
        click(named<wxButton>(dialog, "accept"));
    }));
    using TRows = std::vector<std::string>;
    EXPECT_EQ(seen, (std::vector<TRows>{
                        {"Count the bricks=CTRL+SPACE!"},
                        {"Zoom/unzoom editing area.=CTRL+SPACE!"},
                        {"Look at the model from the front=CTRL+Z"},
                        {"Copy the selection=CTRL+C", "Undo the last change=CTRL+Z!",
                         "Redo the change undone last=CTRL+Z!", "Mark the selection="},
                        {"Copy the selection=CTRL+C", "Undo the last change=CTRL+Y",
                         "Redo the change undone last=CTRL+Z", "Mark the selection="},
                        {"Copy the selection=CTRL+C!", "Undo the last change=CTRL+Y",
                         "Redo the change undone last=CTRL+Z", "Mark the selection=CTRL+C!"},
                        {"Copy the selection=CTRL+C", "Undo the last change=CTRL+Y",
                         "Redo the change undone last=CTRL+Z", "Mark the selection="},
                    }));
    // Every key as the rows showed it, shared ones too, in the actions and
    // in the file.
    EXPECT_EQ(key("ses_undo"), "CTRL+Y");
    EXPECT_EQ(key("ses_redo"), "CTRL+Z");
    EXPECT_EQ(key("ses_copy"), "CTRL+C");
    EXPECT_EQ(key("ses_mark"), "CTRL+C");
    EXPECT_EQ(key("set/global/count.lua:count"), "CTRL+SPACE");
    EXPECT_EQ(key("env_flipZoomEditArea"), "CTRL+SPACE");
    const std::string saved = savedKeys();
    for (const char* line : {"ses_undo=CTRL+Y\n", "ses_redo=CTRL+Z\n", "ses_copy=CTRL+C\n", "ses_mark=CTRL+C\n",
                             "set/global/count.lua:count=CTRL+SPACE\n", "env_flipZoomEditArea=CTRL+SPACE\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
    }

    // Opened again, the dialog shows the keys two actions share in red at
    // once.
    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    ASSERT_TRUE(script.addText("dialog discard\n"));
    EXPECT_FALSE(env.runHotKeyManDlg());
    EXPECT_EQ(script.failures, 0);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].value, "rows=4 current=Copy the selection=CTRL+C red=Copy the selection=CTRL+C "
                                     "red=Mark the selection=CTRL+C");
}

TEST_F(HotKeyDialog, GroupButtonsChangeTheRowsShownAndAKeyTheyMadeSharedIsAccepted)
{
    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    // Undo moves to U and Copy takes CTRL+Z; "Reset group" on the rows the
    // filter shows gives Undo CTRL+Z back, which Copy now holds as well:
    // both keep it, without a word. Opened again on the rows of "undo"
    // (Redo's "undone" among them), Undo's is red;
    // "Clear group" on Copy's row leaves the key to Undo alone.
    ASSERT_TRUE(script.addText("dialog accept group=\"edit session\" filter= list=1 key=U list=0 key=Z "
                               "filter=undo resetGroup\n"
                               "dialog accept filter=copy clearGroup\n"));
    EXPECT_TRUE(env.runHotKeyManDlg());
    EXPECT_EQ(key("ses_undo"), "CTRL+Z");
    EXPECT_EQ(key("ses_copy"), "CTRL+Z");
    EXPECT_NE(savedKeys().find("ses_copy=CTRL+Z\n"), std::string::npos) << savedKeys();
    EXPECT_NE(savedKeys().find("ses_undo=CTRL+Z\n"), std::string::npos) << savedKeys();
    EXPECT_TRUE(env.runHotKeyManDlg());
    EXPECT_EQ(script.failures, 0);
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].value,
              "rows=2 current=Undo the last change=CTRL+Z red=Undo the last change=CTRL+Z");
    EXPECT_EQ(key("ses_undo"), "CTRL+Z");
    EXPECT_EQ(key("ses_copy"), "");
    // Reopened with the last group and filter; "Reset all" reaches every group.
    ASSERT_TRUE(script.addText("dialog accept group=\"edit window\" key=F07 group=[All] resetAll\n"));
    EXPECT_TRUE(env.runHotKeyManDlg());
    EXPECT_EQ(script.failures, 0);
    ASSERT_EQ(script.asked.size(), 3u);
    EXPECT_EQ(script.asked[2].value, "rows=1 current=Copy the selection=");
    EXPECT_EQ(key("ses_copy"), "CTRL+C");
    EXPECT_EQ(key("view_front"), "CTRL+Z");
}

TEST_F(HotKeyDialog, KeysThatCannotBeSavedAreToldAndHoldUntilTheProgramEnds)
{
    // A folder in the file's place takes no file, whoever runs the test.
    std::filesystem::create_directory(dir / "main.hkc");
    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    ASSERT_TRUE(script.addText("dialog accept group=\"edit session\" filter= list=3 key=Q\nmessage ok\n"));
    EXPECT_TRUE(env.runHotKeyManDlg());
    EXPECT_EQ(script.failures, 0);
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].text, "The hot keys could not be saved to the hot key file \"" +
                                        (dir / "main.hkc").string() + "\". The new keys hold until the program ends.");
    EXPECT_EQ(key("ses_mark"), "Q");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "main.hkc"));
}

}  // namespace hotkeydlg
