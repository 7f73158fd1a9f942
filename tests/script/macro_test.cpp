// Macros that global scripts register: each appears as a program action
// under its identification text, its hot key from the hot key file runs it,
// and a reload of the script gives the macro back the same action with the
// same key; the checks of setEvent refuse what they must.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "script/macro_manager.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/unhurried_script_manager.h"

namespace {

using vornik::test::TempDir;
using vornik::test::TScopedGlobal;
using vornik::test::writeBytes;

const char* const helloScript =
    "local m = vnk.macro('Say hello')\n"
    "m:setHint('Prints a greeting.')\n"
    "m:setEvent('run', 'hello', 'tools')\n"
    "tools = { greeting = 'hello' }\n"
    "function tools:hello() print(self.greeting .. ' from ' .. vnk.macro.getCurrent():getName()) end\n";

class MacroTest : public ::testing::Test {
protected:
    MacroTest()
    {
        scripts.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
    }
    TScriptEnv* load(const std::string& name, const std::string& text)
    {
        writeBytes(dir / name, text);
        return scripts.getOrCreateEnv(TWideString((dir / name).string(), true));
    }
    // The key as the user writes it into the hot key file, read as the program reads it.
    void bindKey(const TWideString& actionName, const char* key)
    {
        writeBytes(dir / "main.hkc", "[macroHotKeys]\n" + actionName.toUTF8() + "=" + key + "\n");
        ASSERT_TRUE(env.hotKeyFileIO(TWideString((dir / "main.hkc").string(), true), true));
    }
    bool pressKey(const char* key)
    {
        TInputEvent event;
        event.hotKey = str2HotKey(TWideString(key));
        env.dispatchHotKey(event);
        return event.handled;
    }

    TempDir dir;
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    vornik::test::TUnhurriedScriptManager scripts;
    TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
    TMacroManager macros;
    TScopedGlobal<TMacroManager> useMacros{macroMan, &macros};
    std::vector<std::string> console;
};

TEST_F(MacroTest, AGlobalMacroIsAnActionWhoseHotKeyRunsItAndSurvivesAReload)
{
    TScriptEnv* script = load("tool.lua", helloScript);
    ASSERT_TRUE(script->hasState()) << (console.empty() ? "" : console.back());
    const TWideString name((dir / "tool.lua").string() + ":.toolshello", true);
    TAction* action = env.findAction(name);
    ASSERT_NE(action, nullptr) << name.toUTF8();
    TWideString caption;
    TWideString category;
    action->getCaption(caption);
    action->getCategory(category);
    EXPECT_EQ(caption.toUTF8(), "Say hello");
    EXPECT_EQ(category.toUTF8(), "tool.lua/.toolshello");

    const char* const key = "CTRL+SHIFT+F09";
    bindKey(name, key);
    EXPECT_EQ(action->hotKey, str2HotKey(TWideString(key)));
    EXPECT_TRUE(pressKey(key));
    EXPECT_EQ(console, (std::vector<std::string>{"hello from Say hello"}));

    ASSERT_TRUE(script->restart());
    TAction* reloaded = env.findAction(name);
    ASSERT_EQ(reloaded, action);
    EXPECT_EQ(reloaded->hotKey, str2HotKey(TWideString(key)));
    EXPECT_TRUE(pressKey(key));
    EXPECT_EQ(console.back(), "hello from Say hello");
}

TEST_F(MacroTest, AMacroWhoseScriptFailedToReloadRunsNothing)
{
    TScriptEnv* script = load("tool.lua", helloScript);
    ASSERT_TRUE(script->hasState());
    const char* const key = "CTRL+SHIFT+F10";
    bindKey(TWideString((dir / "tool.lua").string() + ":.toolshello", true), key);
    writeBytes(dir / "tool.lua", "error('broken on purpose')\n");
    EXPECT_FALSE(script->restart());
    console.clear();
    EXPECT_FALSE(pressKey(key));
    EXPECT_TRUE(console.empty());
}

TEST_F(MacroTest, SetEventRefusesWhatItMust)
{
    struct Case {
        const char* call;
        const char* shown;
    };
    const Case cases[] = {
        {"local a = vnk.macro('a') a:setEvent('run', 'go')\nlocal b = vnk.macro('b') b:setEvent('run', 'go')",
         "run function must be unique among all macros in file."},
        {"vnk.macro('a'):setEvent('Run', 'go')", "Unknown event."},
        {"local m = vnk.macro() m:setHint('x')", "Active macro link needed."},
    };
    for (const Case& c : cases) {
        console.clear();
        scripts.clearScripts();
        TScriptEnv* script = load("refuse.lua", c.call);
        EXPECT_FALSE(script->hasState()) << c.call;
        ASSERT_FALSE(console.empty()) << c.call;
        EXPECT_NE(console.front().find(c.shown), std::string::npos) << console.front();
    }
    console.clear();
    scripts.clearScripts();
    TScriptEnv* script = load("tables.lua", "vnk.macro('a'):setEvent('run', 'go')\nvnk.macro('b'):setEvent('run', 'go', 't')\n"
                                            "print(vnk.macro('b'):getId():match(':.*$'))");
    ASSERT_TRUE(script->hasState()) << (console.empty() ? "" : console.front());
    EXPECT_EQ(console.back(), ":.tgo");
}

}  // namespace
