// Action lists: hot key dispatch in list order, ownership, and envMan's
// registry by name and by number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/action.h"
#include "app/action_list.h"
#include "app/env_manager.h"
#include "app/hot_key.h"
#include "app/input_event.h"
#include "support/scoped_global.h"

namespace {

// An action that notes its runs and answers `result`; counts its deletion.
class TTestAction : public TAction {
public:
    TTestAction(int id, const char* name, bool result, std::vector<std::string>& log, int* deleted = nullptr)
        : id(id), name(name), result(result), log(log), deleted(deleted)
    {
    }
    ~TTestAction() override
    {
        if (deleted) (*deleted)++;
    }
    bool execute(int step) override
    {
        log.push_back(std::string(name) + " " + std::to_string(step));
        return result;
    }
    int getId() const override { return id; }
    void getName(TWideString& out) const override { out = TWideString(name); }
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
    EXPECT_EQ(log, (std::vector<std::string>{"failing 1", "winner 1"}));

    // A handled event and the code without a key reach nobody.
    list.dispatchHotKey(event);
    TInputEvent none;
    failing->hotKey = noHotKey;
    list.dispatchHotKey(none);
    EXPECT_FALSE(none.handled);
    EXPECT_EQ(log.size(), 2u);

    list.resetHotKeys();
    EXPECT_EQ(winner->hotKey, 3);
    EXPECT_EQ(list.findById(4), later);
    EXPECT_EQ(list.findById(5), nullptr);
    EXPECT_EQ(list.indexOf(winner, 0), 2);
    EXPECT_EQ(list.indexOf(winner, 3), -1);
    EXPECT_EQ(list.indexOf(winner, 9), -1);
    EXPECT_EQ(list.getHotKeyGroup(), 0);
    EXPECT_EQ(TActionList(false, true).getHotKeyGroup(), hkgNone);
}

TEST(ActionList, RegisteredListsAreFoundByNameAndIdUntilTheyGo)
{
    TEnvManager env;
    vornik::test::TScopedGlobal useEnv(envMan, &env);
    std::vector<std::string> log;
    int deleted = 0;
    // envMan's own list is there from the start.
    const int ownLists = env.actionLists.count;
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
        unregistered.add(first);
        EXPECT_EQ(env.findAction(TWideString("MISC_SECOND")), second);
        EXPECT_EQ(env.findActionById(101), first);
        EXPECT_EQ(env.actionRegistry.count(), ownActions + 2);

        list.removeAt(5);
        list.removeAt(0);
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(env.findAction(TWideString("misc_first")), nullptr);
        EXPECT_EQ(list.count(), 1);
        unregistered.clear();   // does not own its actions
        EXPECT_EQ(deleted, 1);
    }
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(env.actionLists.count, ownLists);
    EXPECT_EQ(env.actionRegistry.count(), ownActions);
    EXPECT_EQ(env.findActionById(102), nullptr);
}

TEST(Action, DefaultsAndStateTexts)
{
    std::vector<std::string> log;
    TTestAction action(1, "a", true, log);
    EXPECT_FALSE(action.hasState());
    EXPECT_TRUE(action.isBuiltIn());
    TWideString text("x");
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
