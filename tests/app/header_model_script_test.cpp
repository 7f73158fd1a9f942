// A model's script named in Session > Edit header, worked by scripted answers
// on the real dialog: a script made from a template or typed in starts as
// soon as the dialog closes, once the user agreed to run it; naming another
// one runs that in its place; a declined or cleared one stops and its macro
// leaves the Scripts menu. An outside save of the script starts it anew,
// unless its model is reloaded in the same batch, which starts it anyway.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/app_environment.h"
#include "app/shell/file_monitor.h"
#include "app/shell/file_watcher.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/file_change_notice.h"
#include "base/hub_channel.h"
#include "base/log_main_context.h"
#include "model_session_fixture.h"
#include "script/macro.h"
#include "script/macro_manager.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"
#include "support/wide_path.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const Lines bricks = {"0 Bricks", "0 Name: bricks.ldr", "0 Author: Tester", "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"};

// A script that says it ran and offers a macro of that name.
std::string sayingScript(const std::string& said)
{
    return "print('" + said + "')\nfunction run() end\nlocal m = vnk.macro('" + said + "')\nm:setEvent('run', 'run')\n";
}

// Saved by another program the given while after it was loaded.
void saveOutside(const fs::path& path, const std::string& text, std::chrono::seconds later)
{
    vornik::test::writeBytes(path, text);
    fs::last_write_time(path, fs::last_write_time(path) + later);
}

class HeaderModelScript : public vornik::test::TModelSessionFixture<> {
protected:
    void SetUp() override
    {
        TModelSessionFixture::SetUp();
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        fs::create_directories(dir / "scripts" / "mine" / "templates");
        vornik::test::writeBytes(dir / "scripts" / "mine" / "templates" / "hello.lua", sayingScript("hello"));
        environment.userFolders[ufScripts] = vornik::test::widePath((dir / "scripts").string() + "/");
        scripts.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
        scripts.consoleClear = [this] { console.clear(); };
        scripts.subscribeEvents();
        // Start-up is over: models' scripts may run.
        scripts.active = true;
        openModel("bricks.ldr", bricks);
        edits.sfHeaderDlgShowKind = hdsNone;
        edits.defAuthor = TWideString("Tester");
    }
    // The header dialog of the session worked by the answers, then the
    // program's next idle moment.
    bool runHeader(const std::string& answers)
    {
        answered.addText(answers);
        const bool accepted = session->editHeader(false, false);
        hub.pump();
        return accepted;
    }
    // The macros the Scripts menu offers, by name.
    std::vector<std::string> macroNames() const
    {
        std::vector<std::string> names;
        for (const std::unique_ptr<TMacro>& macro : macros.macros) names.push_back(macro->name.toUTF8());
        return names;
    }
    int consentQuestions() const
    {
        int count = 0;
        for (const auto& asked : answered.asked) count += asked.title == "Run model script" ? 1 : 0;
        return count;
    }

    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    // The program's log, which the file monitor's batch writes to.
    TLogMainContext logContext;
    vornik::test::TScopedGlobal<TLogMainContext> useLogContext{logMainContext, &logContext};
    TScriptedAnswers answered;
    vornik::test::TScopedGlobal<TScriptedAnswers> useAnswers{scriptedAnswers, &answered};
    TScriptManager scripts;
    vornik::test::TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
    TMacroManager macros;
    vornik::test::TScopedGlobal<TMacroManager> useMacros{macroMan, &macros};
    std::vector<std::string> console;
};

TEST_F(HeaderModelScript, TheScriptTheHeaderNamesRunsAtOnceAndStopsWhenItIsNamedNoMore)
{
    vornik::test::writeBytes(dir / "other.lua", sayingScript("other"));
    struct Step {
        const char* what;
        std::string answers;
        const char* saved;   // other.lua as the user saved it before, or null
        bool asked;          // whether the user is asked to run the script
        Lines printed;
        Lines offered;       // the macros in the Scripts menu afterwards
    };
    const Step steps[] = {
        {"made from a template", "dialog accept pages=Scripting scriptTemplates=1\nchoice select 0\nconfirm yes\n",
         nullptr, true, {"hello"}, {"hello"}},
        {"another one typed in runs in its place", "dialog accept pages=Scripting scriptFile=other.lua\nconfirm yes\n",
         nullptr, true, {"other"}, {"other"}},
        {"the template made again over the first: run as agreed before",
         "dialog accept pages=Scripting scriptTemplates=1\nchoice select 0\nconfirm yes\n", nullptr, false, {"hello"},
         {"hello"}},
        {"a changed script declined: the running one stops too",
         "dialog accept pages=Scripting scriptFile=other.lua\nconfirm no\n", "print('changed')\n", true, {}, {}},
        {"named back, as agreed before", "dialog accept pages=Scripting scriptFile=bricks.lua\n", nullptr, false,
         {"hello"}, {"hello"}},
        {"cleared", "dialog accept pages=Scripting scriptFile=\"\"\n", nullptr, false, {}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.saved) vornik::test::writeBytes(dir / "other.lua", step.saved);
        console.clear();
        answered.asked.clear();
        ASSERT_TRUE(runHeader(step.answers)) << logText();
        EXPECT_EQ(answered.failures, 0);
        EXPECT_EQ(consentQuestions(), step.asked ? 1 : 0);
        EXPECT_EQ(console, step.printed);
        EXPECT_EQ(macroNames(), step.offered);
    }
    EXPECT_TRUE(scripts.getScripts(false).empty());
}

// Claims the changes of one file as the library does for an open model it
// will read again.
class TModelReloadClaim : public TEventListener {
public:
    explicit TModelReloadClaim(const TWideString& model) : model(model)
    {
        hubSubscribe(this, hubChannelFileChangeOffered);
    }
    void onEvent(TEvent* event) override
    {
        auto* notice = static_cast<TFileChangeNotice*>(event);
        if (notice->path == model) notice->addHandler(std::make_unique<TClaim>(notice->changeValue, model), false);
    }

private:
    class TClaim : public TFileChangeHandler {
    public:
        using TFileChangeHandler::TFileChangeHandler;
        void process() override {}
        bool refersToAny(const TGrowArray<TLDFile*>&) const override { return false; }
    };
    TWideString model;
};

TEST_F(HeaderModelScript, AnOutsideSaveStartsTheScriptAnewUnlessItsModelIsReloadedWithIt)
{
    env.fileMonitor = std::make_unique<TFileMonitor>();
    TFileMonitor& monitor = *env.fileMonitor;
    vornik::test::writeBytes(dir / "bricks.lua", sayingScript("hello"));
    ASSERT_TRUE(runHeader("dialog accept pages=Scripting scriptFile=bricks.lua\nconfirm yes\n")) << logText();
    ASSERT_EQ(console, Lines{"hello"});
    const TWideString model = vornik::test::widePath(dir / "bricks.ldr");
    TModelReloadClaim library(model);
    struct Case {
        const char* what;
        bool modelSaved;
        Lines printed;
    };
    const Case cases[] = {
        {"the script alone", false, {"hello again"}},
        {"the script and its model", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.clear();
        answered.asked.clear();
        // Each save later than the one before, as the script's restart took its time.
        saveOutside(dir / "bricks.lua", sayingScript("hello again"), std::chrono::seconds(10 * (&c - cases + 1)));
        monitor.notify(vornik::test::widePath(dir / "bricks.lua"), fckChange);
        if (c.modelSaved) monitor.notify(model, fckChange);
        answered.addText(c.modelSaved ? "reload accept 1 1\n" : "reload accept 1\n");
        monitor.processBatch();
        EXPECT_EQ(answered.failures, 0);
        EXPECT_FALSE(monitor.hasPending());
        EXPECT_EQ(console, c.printed);
        EXPECT_EQ(logText().find("Skipping script reload, as script owner \"" + model.toUTF8() +
                                 "\" is also scheduled for reload.") != std::string::npos,
                  c.modelSaved);
    }
}

}  // namespace
