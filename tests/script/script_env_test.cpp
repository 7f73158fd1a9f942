// Script environments running real Lua: what a script prints reaches the
// console, an endless loop is stopped at the time limit with its message, an
// error names its line, and the libraries a script gets leave out the ones
// that start programs or load native code. The program goes on after each.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/event_hub.h"
#include "base/file_change_notice.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

using vornik::test::TempDir;
using vornik::test::TScopedGlobal;
using vornik::test::writeBytes;

class ScriptEnvTest : public ::testing::Test {
protected:
    ScriptEnvTest()
    {
        manager.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
        manager.consoleClear = [this] { console.clear(); };
    }
    // A script file of the folder, loaded as a global script.
    TScriptEnv* load(const std::string& name, const std::string& text)
    {
        writeBytes(dir / name, text);
        return manager.getOrCreateEnv(TWideString((dir / name).string(), true));
    }
    std::string consoleText() const
    {
        std::string text;
        for (const std::string& line : console) text += line + "\n";
        return text;
    }

    TempDir dir;
    TScriptManager manager;
    TScopedGlobal<TScriptManager> useManager{scriptMan, &manager};
    std::vector<std::string> console;
};

TEST_F(ScriptEnvTest, PrintJoinsItsArgumentsIntoOneConsoleLineAndClearEmptiesTheConsole)
{
    TScriptEnv* env = load("hello.lua", "print(1, 'a', true, nil)\nprint('caf\xC3\xA9')\n");
    ASSERT_TRUE(env->hasState()) << consoleText();
    EXPECT_EQ(console, (std::vector<std::string>{"1atruenil", "caf\xC3\xA9"}));
    load("clear.lua", "clear()\nprint('after')\n");
    EXPECT_EQ(console, (std::vector<std::string>{"after"}));
}

TEST_F(ScriptEnvTest, AnEndlessLoopIsStoppedAtTheLimitAndTheNextScriptRuns)
{
    ASSERT_EQ(manager.maxExecTime, 250);
    const auto start = std::chrono::steady_clock::now();
    TScriptEnv* looping = load("loop.lua", "local n = 0\nwhile true do n = n + 1 end\n");
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_FALSE(looping->hasState());
    EXPECT_NE(consoleText().find("\"" + (dir / "loop.lua").string() +
                                 "\" execution exceeded the maximum duration of 250ms."),
              std::string::npos)
        << consoleText();
    EXPECT_NE(consoleText().find("Script main run failed."), std::string::npos);
    EXPECT_GE(took.count(), 250);
    EXPECT_LT(took.count(), 10000);

    TScriptEnv* next = load("next.lua", "print('still here')\n");
    EXPECT_TRUE(next->hasState());
    EXPECT_EQ(console.back(), "still here");
}

TEST_F(ScriptEnvTest, AnEndlessLoopInAFunctionIsStoppedAndTheStateStaysForTheNextCall)
{
    TScriptEnv* env = load("macro.lua", "calls = 0\nfunction spin() while true do end end\n"
                                        "function count() calls = calls + 1 print('call ' .. calls) end\n");
    ASSERT_TRUE(env->hasState()) << consoleText();
    EXPECT_FALSE(env->callFunction("spin", nullptr));
    EXPECT_NE(consoleText().find("\"spin\" execution exceeded the maximum duration of 250ms."), std::string::npos)
        << consoleText();
    EXPECT_TRUE(env->callFunction("count", nullptr));
    EXPECT_EQ(console.back(), "call 1");
}

TEST_F(ScriptEnvTest, ErrorsNameTheirFileAndLine)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"local a = 1\nlocal b = nil\nprint(b.field)\n", "broken.lua:3: attempt to index a nil value"},
        {"print('x'\n", "broken.lua:2:"},
        {"local v = vnk.vector(1, 2)\n", "broken.lua:1: Invalid number of parameters."},
        {"vnk.vector.foo = 1\n", "broken.lua:1: Attempt to change read only table."},
        {"local v = vnk.vector(1, 2, 3)\nlocal w = v + 'x'\n", "broken.lua:2: Invalid parameter value."},
    };
    for (const Case& c : cases) {
        console.clear();
        manager.clearScripts();
        TScriptEnv* env = load("broken.lua", c.text);
        EXPECT_FALSE(env->hasState()) << c.text;
        EXPECT_NE(consoleText().find(c.shown), std::string::npos) << c.text << "\n" << consoleText();
    }
}

TEST_F(ScriptEnvTest, NoScriptStartsProgramsOrLoadsNativeCode)
{
    TScriptEnv* env = load("libs.lua",
                           "print(type(io.popen), type(package.loadlib), #package.searchers, package.cpath)\n"
                           "print(type(os), type(debug), type(coroutine))\n"
                           "print(type(io.open), type(string.format), type(table.concat), type(utf8.char))\n"
                           "print(vnk.getApiVersion(), math.type(vnk.getApiVersion()))\n");
    ASSERT_TRUE(env->hasState()) << consoleText();
    EXPECT_EQ(console, (std::vector<std::string>{"nilnil2", "nilnilnil", "functionfunctionfunctionfunction",
                                                 "6integer"}));
}

TEST_F(ScriptEnvTest, ARequiredModuleIsFoundBesideTheScript)
{
    writeBytes(dir / "helper.lua", "return { twice = function(n) return 2 * n end }\n");
    TScriptEnv* env = load("user.lua", "local helper = require('helper')\nprint(helper.twice(21))\n");
    ASSERT_TRUE(env->hasState()) << consoleText();
    EXPECT_EQ(console.back(), "42");
}

TEST_F(ScriptEnvTest, VectorsAndMatricesComputeWhatTheirMethodsSay)
{
    TScriptEnv* env = load("maths.lua",
                           "local v = vnk.vector(1, 2, 3) + vnk.vector(1)\nprint(v)\n"
                           "local m = vnk.matrix(10, 20, 30)\nprint(vnk.vector(1, 1, 1):getTransformed(m))\n"
                           "local r = vnk.matrix()\nr:setRotate(90, 0, 1, 0)\n"
                           "local x, y, z = r:getTransformed(1, 0, 0)\n"
                           "print(string.format('%.0f %.0f %.0f', x, y, z))\n"
                           "print(vnk.matrix(1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1))\n"
                           "print(vnk.vector(3, 4, 0):getLength())\n");
    ASSERT_TRUE(env->hasState()) << consoleText();
    ASSERT_EQ(console.size(), 5u) << consoleText();
    EXPECT_EQ(console[0], "2 3 4");
    EXPECT_EQ(console[1], "11 21 31");
    EXPECT_EQ(console[3], "1 2 3 1 0 0 0 1 0 0 0 1");
    EXPECT_EQ(console[4], "5.0");
}

TEST_F(ScriptEnvTest, AnObjectCollectedByTheScriptItselfIsAnErrorNotACrash)
{
    TScriptEnv* env = load("gc.lua", "local v = vnk.vector(1, 2, 3)\ngetmetatable(v).__gc(v)\n"
                                     "getmetatable(v).__gc(v)\nprint(v:getX())\n");
    EXPECT_FALSE(env->hasState());
    EXPECT_NE(consoleText().find("gc.lua:4: Invalid parameter value."), std::string::npos) << consoleText();
}

TEST_F(ScriptEnvTest, CallsWithValuesNoObjectHoldsAreLuaErrors)
{
    struct Case {
        const char* call;
        const char* shown;   // null: the call is refused quietly
    };
    const Case cases[] = {
        {"getmetatable(vnk.vector()).__gc('x')", nullptr},
        {"getmetatable(vnk.vector()).__gc(io.stdout) io.stdout:write('')", nullptr},
        {"vnk.view(1e308)", "Invalid parameter value."},
        {"vnk.view(0 / 0)", "Invalid parameter value."},
        {"vnk.subfile():getLine(-1e300)", "Active subfile link needed."},
        {"vnk.dialog(5)", "bad argument #2"},
    };
    for (const Case& c : cases) {
        console.clear();
        manager.clearScripts();
        TScriptEnv* env = load("bad.lua", std::string(c.call) + "\nprint('went on')\n");
        if (!c.shown) {
            EXPECT_TRUE(env->hasState()) << c.call << "\n" << consoleText();
            EXPECT_EQ(console, (std::vector<std::string>{"went on"})) << c.call;
            continue;
        }
        EXPECT_FALSE(env->hasState()) << c.call;
        EXPECT_NE(consoleText().find(std::string("bad.lua:1: ") + c.shown), std::string::npos) << c.call << "\n"
                                                                                               << consoleText();
    }
}

// What the file monitor does with a changed file: it offers the notice on
// the hub, then runs the handlers the owners attached.
void offerChange(const std::filesystem::path& path)
{
    TFileChangeNotice notice(TWideString(path.string(), true), changeNone);
    eventHub->post(&notice);
    for (TFileChangeHandler* handler : notice.handlers) handler->process();
}

TEST_F(ScriptEnvTest, AScriptSavedLaterStartsAnewAndANewGlobalScriptIsLoaded)
{
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TAppEnvironment environment{TWideString("/nowhere/")};
    environment.userFolders[ufScripts] = TWideString(dir.path().string() + "/", true);
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    manager.subscribeEvents();
    std::filesystem::create_directories(dir / "set" / "global");
    std::filesystem::create_directories(dir / "set" / "templates");

    load("set/global/tool.lua", "print('first')\n");
    ASSERT_EQ(console, (std::vector<std::string>{"first"}));
    // Saved with the time it had: no change.
    offerChange(dir / "set" / "global" / "tool.lua");
    EXPECT_EQ(console.size(), 1u);
    writeBytes(dir / "set" / "global" / "tool.lua", "print('second')\n");
    std::filesystem::last_write_time(dir / "set" / "global" / "tool.lua",
                                     std::filesystem::last_write_time(dir / "set" / "global" / "tool.lua") +
                                         std::chrono::seconds(5));
    offerChange(dir / "set" / "global" / "tool.lua");
    EXPECT_EQ(console.back(), "second");

    writeBytes(dir / "set" / "global" / "new.lua", "print('new global')\n");
    offerChange(dir / "set" / "global" / "new.lua");
    EXPECT_EQ(console.back(), "new global");
    writeBytes(dir / "set" / "templates" / "template.lua", "print('a template')\n");
    offerChange(dir / "set" / "templates" / "template.lua");
    EXPECT_EQ(console.back(), "new global");
    EXPECT_EQ(manager.getScripts(true).size(), 2u);
}

TEST_F(ScriptEnvTest, TheLimitIsReadWithinItsBoundsAndTheSwitchIsNotStored)
{
    struct Case {
        const char* stored;   // null: no key
        int read;
    };
    const Case cases[] = {{"3", 5}, {"-1", 0}, {"0", 0}, {"7", 7}, {nullptr, 250}};
    for (const Case& c : cases) {
        TScriptManager fresh;
        TIniFile file;
        if (c.stored) file.getKeyGroup(TWideString("scripting"))->keys.setValue(TWideString("maxExecTime"), TWideString(c.stored));
        fresh.configIO(file, true);
        EXPECT_EQ(fresh.maxExecTime, c.read) << (c.stored ? c.stored : "absent");
    }
    TIniFile written;
    manager.enforceMaxExecTime = false;
    manager.configIO(written, false);
    const TIniKeyList& keys = written.getKeyGroup(TWideString("scripting"))->keys;
    EXPECT_EQ(keys.getValue(TWideString("enforceMaxExecTime"), TWideString("absent")).toUTF8(), "absent");
    EXPECT_EQ(keys.getValue(TWideString("maxExecTime"), TWideString("absent")).toUTF8(), "250");
}

}  // namespace
