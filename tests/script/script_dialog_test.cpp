// The script library's dialog class: each box shows through the program's
// standard dialogs (answered here as the dialog gateway answers them), gives
// the script what the user chose, and a cancelled box stops the script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "base/wide_string_list.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

using vornik::test::TempDir;
using vornik::test::TScopedGlobal;
using vornik::test::writeBytes;

// The toolkit's boxes answer from the scripted answers; the text entry and
// the choice, which need the program's window, take the next queued answer
// ("" cancels) and record what they showed.
class TAnsweringEnv : public TEnvManager {
public:
    using TEnvManager::runInput;
    bool runInput(TWideString& text, const TWideString& message, const TWideString&) override
    {
        shown.push_back(message.toUTF8() + "|" + text.toUTF8());
        if (next.empty()) return false;
        text = TWideString(next, true);
        return true;
    }
    int runChoice(const TWideString&, const TWideString& message, const TWideStringList& options,
                  const TWideStringList*, int preset) override
    {
        std::string list;
        for (int i = 0; i < options.count(); i++) list += (i ? "," : "") + options[i].toUTF8();
        shown.push_back(message.toUTF8() + "|" + list + "|" + std::to_string(preset));
        return next.empty() ? -1 : std::stoi(next);
    }
    std::string next;
    std::vector<std::string> shown;
};

class ScriptDialogTest : public ::testing::Test {
protected:
    ScriptDialogTest()
    {
        scripts.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
    }
    // The script run with the user's answers; what it printed, or its error.
    std::string run(const std::string& text, const std::string& answers)
    {
        console.clear();
        scripts.clearScripts();
        answered.queue.clear();
        env.shown.clear();
        // "entry <text>" answers a text entry or a choice; the rest are the gateway's answers.
        env.next = answers.rfind("entry ", 0) == 0 ? answers.substr(6) : std::string();
        if (env.next.empty()) answered.addText(answers);
        writeBytes(dir / "ask.lua", text);
        scripts.getOrCreateEnv(TWideString((dir / "ask.lua").string(), true));
        return console.empty() ? std::string() : console.front();
    }

    TempDir dir;
    TAnsweringEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers answered;
    TScopedGlobal<TScriptedAnswers> useAnswers{scriptedAnswers, &answered};
    TScriptManager scripts;
    TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
    std::vector<std::string> console;
};

TEST_F(ScriptDialogTest, EachBoxGivesTheScriptWhatTheUserChose)
{
    struct Case {
        const char* script;
        const char* answers;
        const char* printed;
    };
    const Case cases[] = {
        {"print(vnk.dialog.runConfirm('Build it?'))", "confirm yes", "true"},
        {"print(vnk.dialog.runConfirm('Build it?'))", "confirm no", "false"},
        {"print(vnk.dialog.runChoice('Which?', {'red', 'green', 'blue'}))", "entry 1", "2"},
        {"print(vnk.dialog.runChoice({'red', 'green'}, 2))", "entry 0", "1"},
        {"print(vnk.dialog.runInput('Name?', 'wall'))", "entry tower", "tower"},
        {"vnk.dialog.runMessage('Done.') print('after')", "message ok", "after"},
        {"local d = vnk.dialog() d:setChoices({'a', 'b', 3}) d:setChoices({'c'})\n"
         "print(table.concat(d:getChoices(), ','))",
         "", "a,b,c"},
        {"local d = vnk.dialog() d:setChoices({'a', 'b', 'c'}) print(d:runChoice())", "entry 2", "3"},
        {"local d = vnk.dialog() d:setValue('kept') print(d:runInput('Again?') .. ' ' .. d:getValue())",
         "entry typed", "typed kept"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.script, c.answers), c.printed) << c.script;
    }
    // The last entry showed the message given and started from the object's value.
    EXPECT_EQ(env.shown, (std::vector<std::string>{"Again?|kept"}));
}

TEST_F(ScriptDialogTest, ACancelledBoxAndAWrongCallStopTheScript)
{
    struct Case {
        const char* script;
        const char* answers;
        const char* shown;
    };
    const Case cases[] = {
        {"vnk.dialog.runConfirm('Build it?') print('went on')", "confirm cancel",
         "ask.lua:1: Script execution cancelled by user."},
        {"vnk.dialog.runInput('Name?') print('went on')", "",
         "ask.lua:1: Script execution cancelled by user."},
        {"vnk.dialog.runConfirm('a', 'b')", "", "ask.lua:1: Invalid number of parameters."},
        {"vnk.dialog.runChoice('only a message')", "", "ask.lua:1: Invalid number of parameters."},
        {"local d = vnk.dialog() d:runChoice({'a', 'b', 'c'}, 4)", "", "ask.lua:1: Invalid parameter value."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.script, c.answers), c.shown) << c.script;
    }
}

}  // namespace
