// Action lists: hot key dispatch in list order, ownership, and envMan's
// registry by name and by number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "support/scoped_global.h"

namespace {

// An action that notes its runs and answers `result`; counts its deletion.
class TTestAction : public TAction {
public:
    // The log is held by reference, so the runs of several actions land in one list in the order
    // they happened. The name is kept as a bare pointer and has to outlive the action.
    TTestAction(int id, const char* name, bool result, std::vector<std::string>& log, int* deleted = nullptr)
        : id(id), name(name), result(result), log(log), deleted(deleted)
    {
    }
    ~TTestAction() override
    {
        // The counter is optional; tests that do not follow deletions leave it null.
        if (deleted) (*deleted)++;
    }
    bool execute(int step) override
    {
        log.push_back(std::string(name) + " " + std::to_string(step));
        return result;
    }
    int getId() const override { return id; }
    void getName(TWideString& out) const override { out = TWideString(name); }
    // With the id as default key, a reset key can be told from one set by a test.
    int getDefHotKey() const override { return id; }
    void getCaption(TWideString& out) const override { out = TWideString(name); }
    void getHint(TWideString& out) const override { out = TWideString(); }
    void getCategory(TWideString& out) const override { out = TWideString("Test"); }
    bool isEnabled() const override { return enabled; }

    int id;
    const char* name;
    bool result;
    bool enabled = true;
    std::vector<std::string>& log;
    int* deleted;
};

TEST(ActionList, HotKeyRunsTheFirstEnabledActionThatSucceeds)
{
    std::vector<std::string> log;
    // The list owns its actions, so the ones made with new below are not deleted by the test.
    TActionList list(true, false);
    auto* failing = new TTestAction(1, "failing", false, log);
    auto* disabled = new TTestAction(2, "disabled", true, log);
    auto* winner = new TTestAction(3, "winner", true, log);
    auto* later = new TTestAction(4, "later", true, log);
    disabled->enabled = false;
    for (TTestAction* action : {failing, disabled, winner, later}) {
        action->hotKey = 9;
        list.add(action);
    }
    TInputEvent event;
    event.hotKey = 9;
    list.dispatchHotKey(event);
    EXPECT_TRUE(event.handled);
    // All four actions share key 9, so order, state and result decide. The failing one runs but
    // does not end the search, the disabled one leaves no entry, and the winner stops it before
    // the later one is reached.
    EXPECT_EQ(log, (std::vector<std::string>{"failing 1", "winner 1"}));

    // A handled event and the code without a key reach nobody.
    list.dispatchHotKey(event);
    TInputEvent none;
    failing->hotKey = noHotKey;
    // The event has no key and the failing action now has none either. Comparing the codes alone
    // would match them and add a third entry to the log.
    list.dispatchHotKey(none);
    EXPECT_FALSE(none.handled);
    EXPECT_EQ(log.size(), 2u);

    list.resetHotKeys();
    // The reset brings back the default, which is the id here, so the key goes from 9 to 3.
    EXPECT_EQ(winner->hotKey, 3);
    EXPECT_EQ(list.findById(4), later);
    EXPECT_EQ(list.findById(5), nullptr);
    // The second argument is where the search starts: the winner at index 2 is found from 0 and
    // missed from 3, and a start beyond the end gives -1 as well.
    EXPECT_EQ(list.indexOf(winner, 0), 2);
    EXPECT_EQ(list.indexOf(winner, 3), -1);
    EXPECT_EQ(list.indexOf(winner, 9), -1);
    EXPECT_EQ(list.getHotKeyGroup(), 0);
    EXPECT_EQ(TActionList(false, true).getHotKeyGroup(), hkgNone);
}

TEST(ActionList, RegisteredListsAreFoundByNameAndIdUntilTheyGo)
{
    TEnvManager env;
    // Lists join the registry that envMan points to when they are made, so it has to be set before
    // the first one.
    vornik::test::TScopedGlobal useEnv(envMan, &env);
    std::vector<std::string> log;
    int deleted = 0;
    // envMan's own list is there from the start.
    const int ownLists = env.actionLists.count;
    // The later checks count from this state, so they hold however many actions the environment
    // brings along.
    const int ownActions = env.actionRegistry.count();
    {
        TActionList list(true, true);
        TActionList unregistered(false, true);   // only an owning list registers
        EXPECT_TRUE(list.registered);
        EXPECT_FALSE(unregistered.registered);
        ASSERT_EQ(env.actionLists.count, ownLists + 1);
        auto* first = new TTestAction(101, "misc_first", true, log, &deleted);
        auto* second = new TTestAction(102, "misc_second", true, log, &deleted);
        list.add(first);
        list.add(second);
        // The action is now in both lists, but only the owning one deletes it.
        unregistered.add(first);
        // The name was given in lower case: the lookup ignores case.
        EXPECT_EQ(env.findAction(TWideString("MISC_SECOND")), second);
        EXPECT_EQ(env.findActionById(101), first);
        EXPECT_EQ(env.actionRegistry.count(), ownActions + 2);

        // Index 5 is out of range and changes nothing. Index 0 then deletes the first action and
        // takes it out of the registry too.
        list.removeAt(5);
        list.removeAt(0);
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(env.findAction(TWideString("misc_first")), nullptr);
        EXPECT_EQ(list.count(), 1);
        unregistered.clear();   // does not own its actions
        EXPECT_EQ(deleted, 1);
    }
    // The end of the block destroyed the owning list, which deleted the second action and withdrew
    // both it and itself from the registry.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(env.actionLists.count, ownLists);
    EXPECT_EQ(env.actionRegistry.count(), ownActions);
    EXPECT_EQ(env.findActionById(102), nullptr);
}

// A list that is not owning but keeps its keys in a group of its own.
class TGroupedList : public TActionList {
public:
    // Not owning its actions, the list can hold ones that live on a test's stack.
    TGroupedList(int group) : TActionList(false, false), group(group) {}
    int getHotKeyGroup() const override { return group; }
    int group;
};

TEST(ActionList, HotKeysGoToTheListsGroupSortedAndComeBack)
{
    std::vector<std::string> log;
    TTestAction zoom(201, "b_zoom", true, log);
    TTestAction undo(202, "a_undo", true, log);
    TTestAction none(203, "c_none", true, log);
    TGroupedList list(hkgEditWin);
    // Added as b, a, c, so the sorted lines expected below cannot come from the order of adding.
    for (TTestAction* action : {&zoom, &undo, &none}) list.add(action);
    zoom.hotKey = 481;
    undo.hotKey = 201;
    none.hotKey = noHotKey;

    TIniFile file;
    list.hotKeysIO(file, false);
    // The whole list goes into one group, named after the list's hot key group.
    ASSERT_EQ(file.count(), 1);
    TIniKeyGroup* group = file.getKeyGroupAt(0);
    EXPECT_EQ(group->name.toUTF8(), "editWinHotKeys");
    TWideStringList lines;
    group->keys.toStrings(lines, TWideString("="), false);
    ASSERT_EQ(lines.count(), 3);
    // The codes are stored as readable text: 201 becomes CTRL+Z and 481 becomes CTRL+SPACE. An
    // action without a key still gets a line, with an empty value.
    EXPECT_EQ(lines[0].toUTF8(), "a_undo=CTRL+Z");
    EXPECT_EQ(lines[1].toUTF8(), "b_zoom=CTRL+SPACE");
    EXPECT_EQ(lines[2].toUTF8(), "c_none=");

    // Reading back: the empty value keeps c_none without its default key.
    for (TTestAction* action : {&zoom, &undo, &none}) action->hotKey = 7;
    list.hotKeysIO(file, true);
    // All keys were 7 before the read, so these values can only come from the file. For c_none, 7
    // would mean its line was skipped and 203 that the default was used.
    EXPECT_EQ(zoom.hotKey, 481);
    EXPECT_EQ(undo.hotKey, 201);
    EXPECT_EQ(none.hotKey, noHotKey);

    // A list whose keys are not stored neither reads nor writes.
    list.group = hkgNone;
    EXPECT_EQ(list.getHotKeyGroupName().toUTF8(), "");
    TIniFile untouched;
    list.hotKeysIO(untouched, false);
    list.hotKeysIO(untouched, true);
    // The write made no group, and the read left the key at 481.
    EXPECT_EQ(untouched.count(), 0);
    EXPECT_EQ(zoom.hotKey, 481);
    list.clear();
}

TEST(ActionList, AddAllRegistersForARegisteredListOnlyAndListsLeaveTheirOwnRegistry)
{
    TEnvManager env;
    TEnvManager other;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    std::vector<std::string> log;
    auto* first = new TTestAction(301, "misc_one", true, log);
    auto* second = new TTestAction(302, "misc_two", true, log);
    // This list neither owns nor registers, so it only carries the two actions to the lists under
    // test.
    TActionList source(false, false);
    source.add(first);
    source.add(second);
    {
        TActionList plain(false, false);
        plain.addAll(source);
        EXPECT_EQ(plain.count(), 2);
        // The plain list holds both actions, yet the registry does not know them: being in a list
        // is not enough.
        EXPECT_EQ(env.findAction(TWideString("misc_one")), nullptr);

        // Held by pointer so that it can be destroyed at a chosen moment, while envMan points
        // elsewhere. It is the only owner of the two actions.
        auto registered = std::make_unique<TActionList>(true, true);
        registered->addAll(source);
        EXPECT_EQ(env.findAction(TWideString("misc_two")), second);
        // The process-wide envMan moves on; the list still leaves the one it joined.
        vornik::test::TScopedGlobal<TEnvManager> useOther(envMan, &other);
        registered.reset();
    }
    // Had the list looked up envMan when it was destroyed, it would have left the other registry
    // and its actions would still be found in this one.
    EXPECT_EQ(env.findAction(TWideString("misc_one")), nullptr);
    EXPECT_EQ(env.findActionById(301), nullptr);
    EXPECT_EQ(other.actionLists.count, 1);   // only its own list
}

TEST(Action, DefaultsAndStateTexts)
{
    std::vector<std::string> log;
    TTestAction action(1, "a", true, log);
    EXPECT_FALSE(action.hasState());
    EXPECT_TRUE(action.isBuiltIn());
    TWideString text("x");
    // The default appends a question mark to the text it is given and does not replace it, which
    // the starting "x" makes visible.
    action.getStateText(text);
    EXPECT_EQ(text.toUTF8(), "x?");
    action.setHotKey(17);
    EXPECT_EQ(action.hotKey, 17);
    EXPECT_EQ(bool2YesNoStr(true).toUTF8(), "Yes");
    EXPECT_EQ(bool2YesNoStr(false).toUTF8(), "No");
    EXPECT_EQ(bool2EnabledStr(true).toUTF8(), "Enabled");
    EXPECT_EQ(bool2EnabledStr(false).toUTF8(), "Disabled");
}

}  // namespace
