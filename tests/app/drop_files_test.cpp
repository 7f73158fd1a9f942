// Names from the command line and from drops on the canvas: sorted by
// extension, opened, used by reference, made a script or stored into a data
// sub-file, with the questions each case asks; names that are no files are
// reported and names with control characters refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/session_host.h"
#include "base/wide_string_list.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"
#include "support/toolkit_environment.h"

namespace fs = std::filesystem;

namespace {

using vornik::test::TScopedGlobal;

// Sessions as the drop routing sees them; records what it was asked to do.
class TDropSessionHost : public TSessionHost {
public:
    bool hasCurrentSession() const override { return hasSession; }
    // Only the file name is noted, so the expected texts do not depend on where the temporary
    // folder lies.
    void openFileByName(const TWideString& name) override { done.push_back("open " + leaf(name)); }
    bool closeAllSessions(TSessionCloseMode, bool& cancelled) override
    {
        // Both ways of answering are filled in: not cancelled, and closed. The call leaves no
        // entry in `done`.
        cancelled = false;
        return true;
    }
    // The flag alone is not enough; without a session there is no current sub-file to be data.
    bool currentSubFileIsData() const override { return hasSession && dataSubFile; }
    bool setCurrentDataFromFile(const TWideString& path) override
    {
        done.push_back("data " + leaf(path));
        return true;
    }
    bool setCurrentScriptFile(const TWideString& path) override
    {
        done.push_back("script " + leaf(path));
        return true;
    }
    bool insertFilesByRef(const TWideStringList& names) override
    {
        // One entry is made for the whole call, so "byRef car.ldr brick.dat" shows that both names
        // arrived together, while opening leaves an entry for each file.
        std::string text = "byRef";
        for (int i = 0; i < names.count(); i++) text += " " + leaf(names[i]);
        done.push_back(text);
        return true;
    }
    static std::string leaf(const TWideString& path) { return fs::path(path.toUTF8()).filename().string(); }

    bool hasSession = false;
    bool dataSubFile = false;
    std::vector<std::string> done;
};

class DropFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.sessionHost = &host;
        for (const char* name : {"car.ldr", "town.mpd", "brick.dat", "CAPS.LDR", "notes.txt", "a.lua", "b.lua",
                                 "image.png"}) {
            // The stream is a temporary and closes at the end of the statement, so the content is
            // on disk before a test uses the file.
            std::ofstream(dir / name) << "0 x\n";
        }
        // A folder whose name has a model extension: judged by its name it would be opened, so it
        // shows that the routing looks at what the name stands for.
        fs::create_directories(dir / "folder.ldr");
    }
    // Puts the temporary folder in front of each name. The files need not exist, which the test of
    // missing names relies on.
    void addNames(TWideStringList& list, std::initializer_list<std::string> leaves) const
    {
        for (const std::string& leafName : leaves) list.add(TWideString((dir / leafName).string(), true));
    }
    // "kind: text" of each dialog asked.
    std::vector<std::string> asked() const
    {
        std::vector<std::string> out;
        for (const TAskedDialog& dialog : script.asked) out.push_back(dialog.kind + ": " + dialog.text);
        return out;
    }

    vornik::test::TempDir dir;
    vornik::test::TScopedLog log;
    TScriptedAnswers script;
    // Takes the address of `script`, so it is declared after it. Members are destroyed in reverse
    // order, and the guard is gone before the answers it points to. The same holds for `useEnv`
    // and `env`.
    TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TDropSessionHost host;
};

// The expected entries start with the kind of dialog, as `asked` writes it, so a question that
// turns into a plain message fails the comparison too.
constexpr const char* unknownExtNotice =
    "notice: Not all dropped files have a known LDraw file extension, use those files anyway?";
constexpr const char* nothingToDo = "message: Nothing to do.";
// The options follow the question in their order: "choice select 0" opens the files and "choice
// select 1" uses them by reference.
constexpr const char* fileDropChoice =
    "choice: What would you like to do with the dropped file(s)?: Open the file(s) | Use file(s) by reference (like "
    "a sub model)";

TEST_F(DropFilesTest, NamesAreRoutedByExtensionAskingWhereNeeded)
{
    // The three flags stand in the order drop, session, data sub-file. An empty list in `asked` is
    // a check of its own: no dialog may appear. In the case "asked once" two of three names have
    // an unknown extension, one question covers both, and refusing it drops both while car.ldr is
    // still opened.
    struct Case {
        const char* name;
        std::vector<std::string> files;
        bool isDrop;
        bool hasSession;
        bool dataSubFile;
        // One answer to a line, used up in the order the dialogs come. "notice no\nmessage ok"
        // refuses the extension notice and then closes the message that nothing is left to do.
        const char* answers;
        std::vector<std::string> asked;
        std::vector<std::string> done;
    };
    // Put together at run time because the question names the full path in the temporary folder.
    // With a.lua and b.lua given, the last one is named and used.
    const std::string luaQuestion = "confirm: Would you like to use \"" + (dir / "b.lua").string() +
                                    "\" with the current session, replacing the current script if any.";
    const Case cases[] = {
        {"command line: every LDraw extension, any case, opens without a question",
         {"car.ldr", "town.mpd", "brick.dat", "CAPS.LDR"}, false, true, false, "", {},
         {"open car.ldr", "open town.mpd", "open brick.dat", "open CAPS.LDR"}},
        {"command line: only a text file, refused", {"notes.txt"}, false, false, false, "notice no\nmessage ok",
         {unknownExtNotice, nothingToDo}, {}},
        {"drop without a session: unknown extension accepted, both opened", {"car.ldr", "notes.txt", "image.png"},
         true, false, false, "notice yes", {unknownExtNotice}, {"open car.ldr", "open notes.txt", "open image.png"}},
        {"drop without a session: unknown extension refused, asked once", {"notes.txt", "car.ldr", "image.png"}, true,
         false, false, "notice no", {unknownExtNotice}, {"open car.ldr"}},
        {"drop onto a session: used by reference", {"car.ldr", "brick.dat"}, true, true, false, "choice select 1",
         {fileDropChoice}, {"byRef car.ldr brick.dat"}},
        {"drop onto a session: opened", {"car.ldr"}, true, true, false, "choice select 0", {fileDropChoice},
         {"open car.ldr"}},
        {"drop onto a session: cancelled, nothing happens and nothing more is said", {"car.ldr"}, true, true, false,
         "choice cancel", {fileDropChoice}, {}},
        {"two scripts: one question naming the last", {"a.lua", "b.lua"}, true, true, false, "confirm yes",
         {luaQuestion}, {"script b.lua"}},
        {"a script refused leaves nothing to do", {"a.lua"}, true, true, false, "confirm no\nmessage ok",
         {"confirm: Would you like to use \"" + (dir / "a.lua").string() +
              "\" with the current session, replacing the current script if any.",
          nothingToDo},
         {}},
        {"a script without a session is ignored", {"b.lua"}, true, false, false, "message ok", {nothingToDo}, {}},
        {"one image onto a data sub-file is stored without a question", {"image.png"}, true, true, true, "", {},
         {"data image.png"}},
        {"one image onto an ordinary model is an unknown extension", {"image.png"}, true, true, false,
         "notice no\nmessage ok", {unknownExtNotice, nothingToDo}, {}},
        {"an image among other names is an unknown extension", {"image.png", "car.ldr"}, false, true, true,
         "notice no", {unknownExtNotice}, {"open car.ldr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager, the answers and the session host are shared by the cases, so what the
        // previous case left behind is cleared first.
        script.asked.clear();
        script.failures = 0;
        host.done.clear();
        host.hasSession = c.hasSession;
        host.dataSubFile = c.dataSubFile;
        ASSERT_TRUE(script.addText(c.answers));
        TWideStringList list;
        for (const std::string& file : c.files) addNames(list, {file});
        // The answer is true even when the user refuses or cancels; it does not tell whether a
        // file was opened. An empty list gives false, as the next test shows.
        EXPECT_TRUE(env.dropFiles(list, c.isDrop));
        EXPECT_EQ(asked(), c.asked);
        EXPECT_EQ(host.done, c.done);
        // An answer left in the queue would belong to a dialog that did not come.
        EXPECT_TRUE(script.queue.empty());
        EXPECT_EQ(script.failures, 0);
    }
}

TEST_F(DropFilesTest, NamesThatAreNoFilesAreReportedAndControlCharactersRefused)
{
    const std::string missing = (dir / "missing.ldr").string();
    const std::string folder = (dir / "folder.ldr").string();
    // Two answers for five names: the missing file and the folder are reported, while the name
    // with a line feed and the empty name pass without a message of their own.
    ASSERT_TRUE(script.addText("message ok\nmessage ok\n"));
    TWideStringList list;
    addNames(list, {"missing.ldr", "folder.ldr", "car.ldr"});
    // The line feed stands inside the file name itself. In a text format read line by line, what
    // follows it would count as a new line.
    list.add(TWideString((dir / "evil\n0 1 0 0 0 0 1 0 0 0 1 0 0 0 1 x.dat").string(), true));
    list.add(TWideString());
    EXPECT_TRUE(env.dropFiles(list, false));
    EXPECT_EQ(asked(), (std::vector<std::string>{"message: Could not open or read from file \"" + missing + "\".",
                                                 "message: Could not open or read from file \"" + folder + "\"."}));
    // Bad names do not hold up the good one, which is opened although two messages came before it.
    EXPECT_EQ(host.done, (std::vector<std::string>{"open car.ldr"}));

    // Only names that are no files: what the user was told is all.
    script.asked.clear();
    host.done.clear();
    // A single answer is enough, because the message about the file is not followed by the one
    // that nothing is left to do.
    ASSERT_TRUE(script.addText("message ok\n"));
    TWideStringList missingOnly;
    addNames(missingOnly, {"missing.ldr"});
    EXPECT_TRUE(env.dropFiles(missingOnly, true));
    EXPECT_EQ(asked().size(), 1U);
    EXPECT_TRUE(host.done.empty());

    // A name refused for its control characters leaves nothing to do.
    script.asked.clear();
    ASSERT_TRUE(script.addText("message ok\n"));
    TWideStringList refused;
    // The file car.ldr exists; the carriage return at the end is what gets the name refused. It is
    // not reported as unreadable, so the general message is the only one.
    refused.add(TWideString((dir / "car.ldr\r").string(), true));
    EXPECT_TRUE(env.dropFiles(refused, true));
    EXPECT_EQ(asked(), (std::vector<std::string>{nothingToDo}));

    // No answers are queued here: an empty list must return without asking.
    EXPECT_FALSE(env.dropFiles(TWideStringList(), true));
    EXPECT_EQ(script.failures, 0);
}

TEST_F(DropFilesTest, CommandLineNamesAreRoutedOnceAtTheFirstIdleTickAfterStartUp)
{
    TWideStringList files;
    addNames(files, {"car.ldr", "notes.txt"});
    env.useFileMon = false;
    env.init(files);
    // The names given to `init` wait in `cmdLineFiles`; a tick before the main frame is shown must
    // leave them there.
    env.onIdleTick();
    EXPECT_TRUE(host.done.empty()) << "the main frame is not shown yet";
    env.onMainFrameShown();
    // Queued only now, for the question that notes.txt raises. The earlier tick had no answer to
    // use.
    ASSERT_TRUE(script.addText("notice yes\n"));
    env.onIdleTick();
    EXPECT_EQ(host.done, (std::vector<std::string>{"open car.ldr", "open notes.txt"}));
    // A second tick must not open the files again; the list is emptied once it has been routed.
    env.onIdleTick();
    EXPECT_EQ(host.done.size(), 2U);
    EXPECT_TRUE(env.cmdLineFiles.isEmpty());
}

}  // namespace
