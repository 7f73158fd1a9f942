// The menu bar configuration dialog on a small bar: what its four lists open
// with, what "Accept" hands the bar (and that nothing reaches it otherwise),
// moving submenus and tool buttons on and off the bar and within it,
// separators, the filter of the available tool buttons and the defaults.
// The dialog is shown on the test display and worked through its controls,
// or answered by scripted answers that set the same controls; its picture
// is saved when VORNIK_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/prefs/menu_bar_cfg_target.h"
#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "support/control_events.h"
#include "support/main_frame_test.h"
#include "support/modal_driver.h"
#include "support/scoped_global.h"
#include "support/window_shot.h"

namespace menubardlg {

using vornik::test::click;
using vornik::test::TModalDriver;
using vornik::test::TScopedGlobal;

// Row text the dialog shows for a separator. In the action lists a separator is a null pointer, so
// {&save, nullptr, &open} is expected to read as the save row, this text, then the open row.
const char* const separator = "---===SEP===---";

// An action reduced to what the dialog reads. Name, caption and hint all return the same text, so
// these tests cannot tell which of them a row is built from.
class TBarAction : public TAction {
public:
    TBarAction(const char* hint, const char* key, bool builtIn) : hint(hint), builtIn(builtIn)
    {
        // hotKey belongs to the base class, so it is assigned in the body rather than in the
        // initializer list. "CTRL+O" shows up in a row as "[ctrl+o]", while an empty key leaves
        // the row without brackets.
        hotKey = str2HotKey(TWideString(key));
    }
    bool execute(int) override { return true; }
    int getId() const override { return 0; }
    void getName(TWideString& out) const override { out = TWideString(hint); }
    int getDefHotKey() const override { return noHotKey; }
    void getCaption(TWideString& out) const override { out = TWideString(hint); }
    void getHint(TWideString& out) const override { out = TWideString(hint); }
    void getCategory(TWideString& out) const override { out = TWideString("Test"); }
    bool isBuiltIn() const override { return builtIn; }

    // Only the pointer is kept, so the text must outlive the action; the string literals used
    // below do.
    const char* hint;
    // False marks a macro, which the dialog leaves out of both button lists.
    bool builtIn;
};

// A bar of its own: five submenus, four actions, one of them a macro.
class TTestBar : public TMenuBarCfgTarget {
public:
    // at() throws for an id outside 1 to 5, so a wrong id from the dialog cannot pass as an empty
    // label.
    TWideString menuLabel(int id) const override { return TWideString(labels.at(id)); }
    void getCandidates(std::vector<int>& menus, std::vector<TAction*>& actions) const override
    {
        menus = {1, 2, 3, 4, 5};
        // The null entry offers the separator as a candidate. It gets no row among the available
        // buttons, since separators come from the "addSep" button.
        actions = {&open, &save, &undo, &macro, nullptr};
    }
    // The defaults are fixed and differ from the current bar in both lists, so a test can tell
    // which of the two was loaded.
    void getBar(std::vector<int>& menus, std::vector<TAction*>& buttons, bool defaults) const override
    {
        menus = defaults ? std::vector<int>{4, 1} : barMenus;
        buttons = defaults ? std::vector<TAction*>{&undo, nullptr} : barButtons;
    }
    // Replaces both lists whole and counts the call. The counter lets a test tell a discarded
    // dialog from one that handed back an unchanged bar.
    void setBar(const std::vector<int>& menus, const std::vector<TAction*>& buttons) override
    {
        barMenus = menus;
        barButtons = buttons;
        sets++;
    }

    std::map<int, const char*> labels{{1, "File"}, {2, "Session"}, {3, "View"}, {4, "Ses pref"}, {5, "Scripts"}};
    // The actions are mutable because getCandidates and getBar are const yet hand out non-const
    // pointers to them. Tests compare these addresses, so each action must stay the same object
    // throughout.
    mutable TBarAction open{"Open a model", "CTRL+O", true};
    mutable TBarAction save{"Save the model", "CTRL+S", true};
    mutable TBarAction undo{"Undo the last change", "", true};
    mutable TBarAction macro{"Count the bricks", "", false};
    std::vector<int> barMenus{2, 1, 3};
    // Holds a separator and a macro on purpose: four entries here become three rows in the dialog.
    std::vector<TAction*> barButtons{&save, nullptr, &macro, &open};
    int sets = 0;
};

// Finds a control by its window name anywhere below root, including on a notebook page that is not
// selected. The cast also gives null when the name belongs to another type of control. EXPECT is
// used because ASSERT needs a function returning void.
template <class T>
T* named(wxWindow& root, const char* name)
{
    T* found = dynamic_cast<T*>(wxWindow::FindWindowByName(name, &root));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The rows, selected ones marked with "*".
std::string rowsOf(wxDialog& dialog, const char* list)
{
    wxListBox* box = named<wxListBox>(dialog, list);
    std::string text;
    for (unsigned row = 0; row < box->GetCount(); row++) {
        if (row > 0) text += "|";
        text += box->GetString(row).utf8_string() + (box->IsSelected(row) ? "*" : "");
    }
    return text;
}

// Row clicks with CTRL held: exactly these rows end up selected.
void pick(wxDialog& dialog, const char* list, std::initializer_list<int> rows)
{
    wxListBox* box = named<wxListBox>(dialog, list);
    box->DeselectAll();
    for (int row : rows) box->SetSelection(row);
    // Selecting rows from code sends no event in wxWidgets, so the one a user's click would send
    // is made by hand. Without it the dialog would not hear of the new selection and could not
    // update its buttons.
    wxCommandEvent event(wxEVT_LISTBOX, box->GetId());
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
}

void press(wxDialog& dialog, const char* button) { click(named<wxButton>(dialog, button)); }

bool enabled(wxDialog& dialog, const char* button) { return named<wxButton>(dialog, button)->IsEnabled(); }

class MenuBarDialog : public vornik::test::MainFrameTest {
protected:
    // Runs the dialog on the bar and returns its result: true after "accept", false after
    // "discard". The steps run while the dialog is modal, so they must end by pressing one of the
    // two.
    bool work(const std::function<void(wxDialog&)>& steps)
    {
        // Must exist before the next call, which does not return until the dialog closes.
        TModalDriver driver(steps);
        const bool result = env.runMenuBarCfgDlg(bar);
        EXPECT_TRUE(driver.found) << "no dialog ran";
        return result;
    }

    TEnvManager env;
    // Declared after env because it takes its address; members are also destroyed in reverse, so
    // this one goes before env does.
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TTestBar bar;
};

TEST_F(MenuBarDialog, OpensWithTheBarAndAcceptHandsItBackWithoutMacros)
{
    std::vector<std::string> lists;
    EXPECT_TRUE(work([&](wxDialog& dialog) {
        vornik::test::saveWindowShot(dialog, "menu-bar-submenus.png");
        // Turns the page only for the second picture; the lists of both pages are read below
        // regardless.
        named<wxNotebook>(dialog, "pages")->SetSelection(1);
        vornik::test::saveWindowShot(dialog, "menu-bar-toolbuttons.png");
        for (const char* list : {"availMenus", "barMenus", "availButtons", "barButtons"}) {
            lists.push_back(rowsOf(dialog, list));
        }
        press(dialog, "accept");
    }));
    // The available submenus are sorted by label, so "Scripts" precedes "Ses pref" although its id
    // is higher, while the bar's lists keep the bar's order.
    EXPECT_EQ(lists, (std::vector<std::string>{"Scripts|Ses pref", "Session|File|View", "Undo the last change",
                                               "Save the model [ctrl+s]|" + std::string(separator) +
                                                   "|Open a model [ctrl+o]"}));
    EXPECT_EQ(bar.sets, 1);
    EXPECT_EQ(bar.barMenus, (std::vector<int>{2, 1, 3}));
    // The macro was on the bar before, so accepting without any change still drops it.
    EXPECT_EQ(bar.barButtons, (std::vector<TAction*>{&bar.save, nullptr, &bar.open}));
}

TEST_F(MenuBarDialog, SubmenusMoveOnAndOffTheBarAndWithinItAsABlock)
{
    // Set before the dialog runs, as it reads the bar on opening. Only Scripts, id 5, is left
    // available.
    bar.barMenus = {1, 2, 3, 4};
    std::vector<std::string> seen;
    std::string buttons;
    EXPECT_TRUE(work([&](wxDialog& dialog) {
        auto note = [&] { seen.push_back(rowsOf(dialog, "availMenus") + " / " + rowsOf(dialog, "barMenus")); };
        // One digit per button in the order add, remove, clear, up, down. "01101" thus means the
        // selection can be removed or moved down but is already at the top.
        auto state = [&] {
            std::string text;
            for (const char* name : {"menusAdd", "menusRemove", "menusClear", "menusUp", "menusDown"}) {
                text += enabled(dialog, name) ? "1" : "0";
            }
            return text;
        };
        buttons += state() + " ";
        pick(dialog, "barMenus", {1, 2});
        buttons += state() + " ";
        press(dialog, "menusUp");
        note();
        buttons += state() + " ";
        press(dialog, "menusDown");
        // The second step brings the block to the end: from rows 0 and 1 it goes to 1 and 2, then
        // to 2 and 3 of four, where "menusDown" turns off.
        press(dialog, "menusDown");
        note();
        buttons += state() + " ";
        // Added at the bar's end and selected there; taken off in sorted place.
        pick(dialog, "availMenus", {0});
        press(dialog, "menusAdd");
        note();
        pick(dialog, "barMenus", {0, 4});
        press(dialog, "menusRemove");
        note();
        press(dialog, "menusClear");
        note();
        buttons += state();
        // With all five submenus back in sorted order, row 3 is Session, which is id 2 in the
        // final check.
        pick(dialog, "availMenus", {3});
        press(dialog, "menusAdd");
        press(dialog, "accept");
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Scripts / Session*|View*|File|Ses pref",
                        "Scripts / File|Ses pref|Session*|View*",
                        " / File|Ses pref|Session|View|Scripts*",
                        "File|Scripts / Ses pref|Session|View",
                        "File|Scripts|Ses pref|Session|View / ",
                    }));
    // With no selection only "clear" is enabled, and once the bar is empty that goes off too.
    EXPECT_EQ(buttons, "00100 01111 01101 01110 00000");
    EXPECT_EQ(bar.barMenus, (std::vector<int>{2}));
}

TEST_F(MenuBarDialog, SeparatorsComeAndGoAndTheFilterKeepsWhatMatchesItsText)
{
    std::vector<std::string> seen;
    EXPECT_FALSE(work([&](wxDialog& dialog) {
        auto* filter = named<wxTextCtrl>(dialog, "filter");
        auto note = [&] {
            seen.push_back(filter->GetValue().utf8_string() + ": " + rowsOf(dialog, "availButtons") + " / " +
                           rowsOf(dialog, "barButtons"));
        };
        // With nothing selected, "<<<" stays enabled and does nothing here.
        EXPECT_TRUE(enabled(dialog, "buttonsRemove"));
        press(dialog, "addSep");
        note();
        // A separator taken off the bar is gone; the action comes back.
        pick(dialog, "barButtons", {0, 1});
        press(dialog, "buttonsRemove");
        note();
        // The hot key's text counts; blanks and capitals do not matter.
        filter->SetValue("  CTRL+ ");
        note();
        // "Clear" keeps the filter text and lists every action off the bar.
        press(dialog, "buttonsClear");
        note();
        // Matches "Save the model" and "Undo the last change" but not "Open a model", so row 0
        // picked next is the save action.
        filter->SetValue("the");
        note();
        pick(dialog, "availButtons", {0});
        press(dialog, "buttonsAdd");
        note();
        // "<<<" empties the filter first.
        pick(dialog, "barButtons", {0});
        press(dialog, "buttonsRemove");
        note();
        filter->SetValue("model");
        // Loading the defaults also empties the filter: "Open a model" and "Save the model" are
        // listed under an empty text, and undo moves to the bar.
        press(dialog, "loadDefault");
        note();
        press(dialog, "discard");
    }));
    const std::string sep(separator);
    // Each entry reads filter text, available rows, bar rows. Undo has no hot key, so it is
    // missing from both entries taken under "CTRL+".
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  ": Undo the last change / Save the model [ctrl+s]|" + sep + "|Open a model [ctrl+o]|" + sep + "*",
                  ": Save the model [ctrl+s]|Undo the last change / Open a model [ctrl+o]|" + sep,
                  "  CTRL+ : Save the model [ctrl+s] / Open a model [ctrl+o]|" + sep,
                  "  CTRL+ : Open a model [ctrl+o]|Save the model [ctrl+s] / ",
                  "the: Save the model [ctrl+s]|Undo the last change / ",
                  "the: Undo the last change / Save the model [ctrl+s]*",
                  ": Open a model [ctrl+o]|Save the model [ctrl+s]|Undo the last change / ",
                  ": Open a model [ctrl+o]|Save the model [ctrl+s] / Undo the last change|" + sep,
              }));
    EXPECT_EQ(bar.sets, 0);
    // Discarding leaves even the macro in place, unlike accepting.
    EXPECT_EQ(bar.barButtons, (std::vector<TAction*>{&bar.save, nullptr, &bar.macro, &bar.open}));
}

TEST_F(MenuBarDialog, ScriptedAnswersWorkTheListsAndButtons)
{
    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    // Each script line answers one run of the dialog. ASSERT stops the test here if the script is
    // not taken, before a dialog is opened that nothing would answer.
    ASSERT_TRUE(script.addText("dialog accept barMenus=0 menusDown pages=Toolbuttons barButtons=2 buttonsUp "
                               "addSep\n"
                               "dialog discard loadDefault\n"));
    EXPECT_TRUE(env.runMenuBarCfgDlg(bar));
    EXPECT_FALSE(env.runMenuBarCfgDlg(bar));
    EXPECT_EQ(script.failures, 0);
    ASSERT_EQ(script.asked.size(), 2u);
    // The recorded value describes the bar as the dialog opened, before the answers changed it.
    // Three buttons are counted, not four, because the macro is left out.
    EXPECT_EQ(script.asked[0].value, "menus=Session,File,View buttons=3");
    EXPECT_EQ(script.asked[1].value, "menus=File,Session,View buttons=4");
    EXPECT_EQ(bar.barMenus, (std::vector<int>{1, 2, 3}));
    // Row 2, the open action, moved up past the separator, and "addSep" then put a second one at
    // the end. The defaults loaded in the second run were discarded, so they do not show here.
    EXPECT_EQ(bar.barButtons, (std::vector<TAction*>{&bar.save, &bar.open, nullptr, nullptr}));
    EXPECT_EQ(bar.sets, 1);
}

}  // namespace menubardlg
