// Scripts reaching the program's commands through vnk.action: found by name,
// their texts read, run as their menu item runs them (a greyed one not at
// all), the time a command takes left out of the script's run time limit,
// and a kept object whose command went away refusing with its message.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

using vornik::test::TempDir;
using vornik::test::TScopedGlobal;
using vornik::test::writeBytes;

// A command of the program as the registry of actions holds it.
class TCountingAction : public TAction {
public:
    explicit TCountingAction(const char* name) : name(name) {}
    bool execute(int step) override
    {
        steps.push_back(step);
        if (busyFor.count() > 0) std::this_thread::sleep_for(busyFor);
        return true;
    }
    int getId() const override { return 1; }
    void getName(TWideString& out) const override { out = TWideString(name); }
    int getDefHotKey() const override { return noHotKey; }
    void getCaption(TWideString& out) const override { out = TWideString("Count up"); }
    void getHint(TWideString& out) const override { out = TWideString("Counts one up."); }
    void getCategory(TWideString& out) const override { out = TWideString("Test"); }
    bool isEnabled() const override { return enabled; }

    const char* name;
    bool enabled = true;
    std::chrono::milliseconds busyFor{0};
    std::vector<int> steps;
};

class ScriptActionTest : public ::testing::Test {
protected:
    ScriptActionTest()
    {
        scripts.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
        env.registerAction(&counter, true);
    }
    ~ScriptActionTest() override { env.registerAction(&counter, false); }
    TScriptEnv* load(const std::string& text)
    {
        writeBytes(dir / "act.lua", text);
        return scripts.getOrCreateEnv(TWideString((dir / "act.lua").string(), true));
    }
    std::string consoleText() const
    {
        std::string text;
        for (const std::string& line : console) text += line + "\n";
        return text;
    }

    TempDir dir;
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptManager scripts;
    TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
    TCountingAction counter{"test_countUp"};
    std::vector<std::string> console;
};

TEST_F(ScriptActionTest, AScriptFindsACommandByNameReadsItsTextsAndRunsIt)
{
    counter.setHotKey(str2HotKey(TWideString("CTRL+F09")));
    TScriptEnv* script = load("local a = vnk.action('TEST_countup')\n"
                              "print(a:isLinked(), ' ', a:getName(), ' ', tostring(a), ' ', a:getCaption())\n"
                              "print(a:getHint())\n"
                              "print(a:isEnabled(), ' ', a:run(), ' ', a:run())\n"
                              "local b = vnk.action()\n"
                              "print(b:isLinked(), ' ', b:link('test_countUp'), ' ', b:hasSameLink(a), ' ',\n"
                              "      vnk.action(a):hasSameLink(a), ' ', a:clone():getName())\n"
                              "print(b:link('no_suchAction'), ' ', b:isLinked(), ' [', b:getName(), ']')\n");
    ASSERT_TRUE(script->hasState()) << consoleText();
    EXPECT_EQ(console, (std::vector<std::string>{"true test_countUp test_countUp Count up",
                                                 "Counts one up. [ctrl+f09]", "true true true",
                                                 "false true true true test_countUp", "false false []"}));
    EXPECT_EQ(counter.steps, (std::vector<int>{1, 1}));
}

TEST_F(ScriptActionTest, AGreyedCommandDoesNotRun)
{
    counter.enabled = false;
    TScriptEnv* script = load("local a = vnk.action('test_countUp')\nprint(a:isEnabled(), ' ', a:run())\n");
    ASSERT_TRUE(script->hasState()) << consoleText();
    EXPECT_EQ(console, (std::vector<std::string>{"false false"}));
    EXPECT_TRUE(counter.steps.empty());
}

TEST_F(ScriptActionTest, TheTimeACommandTakesDoesNotCountAgainstTheScriptsLimit)
{
    counter.busyFor = std::chrono::milliseconds(150);
    TScriptEnv* script = load("function runThrice()\n"
                              "  local a = vnk.action('test_countUp')\n"
                              "  for i = 1, 3 do a:run() end\n"
                              "  local n = 0 for i = 1, 1000 do n = n + i end\n"
                              "  print('ran ' .. n)\n"
                              "end\n");
    ASSERT_TRUE(script->hasState()) << consoleText();
    ASSERT_EQ(scripts.maxExecTime, 250);
    EXPECT_TRUE(script->callFunction("runThrice", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "ran 500500");
    EXPECT_EQ(counter.steps.size(), 3u);
}

TEST_F(ScriptActionTest, RefusalsAreScriptErrors)
{
    TAniManager animations;
    TAnimation animation(false);
    struct Case {
        const char* name;
        const char* call;               // the script keeps its object in the global kept first
        std::function<void()> before;   // what the program does before the call
        const char* shown;
    };
    const Case cases[] = {
        {"no action", "vnk.action():run()", [] {}, "Active action link needed."},
        {"an unknown name", "vnk.action('no_suchAction'):run()", [] {}, "Active action link needed."},
        {"the command went away", "kept:run()", [this] { env.registerAction(&counter, false); },
         "Active action link needed."},
        {"too many arguments", "vnk.action('a', 'b')", [] {}, "Invalid number of parameters."},
        {"run with an argument", "kept:run(1)", [] {}, "Invalid number of parameters."},
        {"link without a name", "kept:link()", [] {}, "Invalid number of parameters."},
        {"a name that is no text", "vnk.action({})", [] {}, "bad argument #2"},
        {"an animation playing", "kept:run()",
         [&] {
             animation.active = true;
             animations.current = &animation;
         },
         "Not allowed while an animation is active."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console.clear();
        scripts.clearScripts();
        TScriptEnv* script = load(std::string("kept = vnk.action('test_countUp')\nfunction go() ") + c.call + " end\n");
        ASSERT_TRUE(script->hasState()) << consoleText();
        c.before();
        EXPECT_FALSE(script->callFunction("go", nullptr));
        EXPECT_NE(consoleText().find(std::string("act.lua:2: ") + c.shown), std::string::npos) << consoleText();
        EXPECT_TRUE(counter.steps.empty());
        env.registerAction(&counter, false);
        env.registerAction(&counter, true);
        animations.current = nullptr;
    }
}

}  // namespace
