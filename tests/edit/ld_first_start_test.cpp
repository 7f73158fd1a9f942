// The first start: the user is asked for the official library, folder or zip
// archive, with dialogs answered by a script.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "base/file_utils.h"
#include "base/wide_string_list.h"
#include "library/ld_search_path.h"
#include "library/location_fixture.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::wideFolder;
using vornik::test::widePath;
using vornik::test::writeText;

// Answers the dialogs from queues (an empty queue cancels) and notes each
// dialog as "folder <start>", "confirm <question>" or "choice <items>".
class TFirstStartEnvManager : public TEnvManager {
public:
    bool runFolderDlg(const TWideString&, const TWideString& startFolder, TWideString& folder) override
    {
        // The call is noted before the answer is looked up, so a cancelled dialog shows in the
        // list as well. On cancel the folder of the caller stays untouched.
        calls.push_back("folder " + startFolder.toUTF8());
        if (folders.empty()) return false;
        folder = TWideString(folders.front(), true);
        folders.pop_front();
        return true;
    }
    int runConfirm(const TWideString& title, const TWideString& question, int, bool*) override
    {
        // Title and question are joined with a space, which is why the expected texts below begin
        // with "Confirm".
        calls.push_back(title.toUTF8() + " " + question.toUTF8());
        // 4 is neither yes nor no, so an empty queue is told apart from a refusal.
        if (confirms.empty()) return 4;
        const int answer = confirms.front();
        confirms.pop_front();
        return answer;
    }
    int runChoice(const TWideString&, const TWideString&, const TWideStringList& items, const TWideStringList*,
                  int) override
    {
        std::string text = "choice";
        for (int i = 0; i < items.count(); i++) text += " " + items[i].toUTF8();
        calls.push_back(text);
        // -1 means that no item was picked; valid answers are indexes into items, from 0.
        if (choices.empty()) return -1;
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }

    std::deque<std::string> folders;
    std::deque<int> confirms;
    std::deque<int> choices;
    std::vector<std::string> calls;
};

constexpr int yes = 3;
constexpr int no = 2;
const std::string bothQuestion =
    "Confirm The given folder contains both a zipped and an unzipped library, use the zipped one?";
const std::string anywayQuestion = "Confirm This is not a valid LDraw library, use it anyway?";

class FirstStart : public LocationFixture {
protected:
    void SetUp() override
    {
        LocationFixture::SetUp();
    }
    // The result ends with a slash, so tests append a file name or a subfolder directly.
    std::string folder(const char* name) const { return wideFolder(dir / name).toUTF8(); }
    // The one search path made, as "path" or "" for none.
    std::string chosen() const
    {
        if (manager.searchPaths.isEmpty()) return "";
        // An unexpected number of paths fails the test but does not stop it, and the first path is
        // still returned.
        EXPECT_EQ(manager.searchPaths.count, 1);
        EXPECT_EQ(manager.searchPaths[0]->kind, spkOff);
        return manager.searchPaths[0]->path.toUTF8();
    }

    TFirstStartEnvManager env;
    TAppEnvironment environment{TWideString("/inst")};
    // The two overrides are declared behind the objects they point to, and so end before those are
    // destroyed. As members they are in place before SetUp runs.
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
};

TEST_F(FirstStart, UnpackedLibraryWithTheDefaultZipAsksWhichToUse)
{
    // The files hold just an "x", so the zip is no real archive: the library is recognised by
    // names alone, and "P" in capitals passes for the parts folder's companion.
    for (const char* name : {"lib/parts/3001.dat", "lib/P/4-4cyli.dat", "lib/complete.zip"}) writeText(dir / name, "x");
    for (int answer : {no, yes}) {
        SCOPED_TRACE(answer);
        // The path of the round before has to go, as chosen() expects a single one.
        manager.searchPaths.clear();
        env.calls.clear();
        env.folders = {folder("lib")};
        env.confirms = {answer};
        EXPECT_TRUE(manager.askOfficialLibrary(logMainContext));
        EXPECT_EQ(chosen(), folder("lib") + (answer == yes ? "complete.zip" : ""));
        EXPECT_EQ(manager.searchPaths[0]->zipped, answer == yes);
        EXPECT_EQ(env.calls, (std::vector<std::string>{"folder " + getCurrentDir().toUTF8(), bothQuestion}));
    }
    // The log gathers both rounds, so it is checked once after the loop; the line on using the zip
    // comes from the round answered with yes.
    EXPECT_TRUE(logHas("No LDraw search paths known, will ask for official library location."));
    EXPECT_TRUE(logHas("User selected \"" + folder("lib") + "\""));
    EXPECT_TRUE(logHas("Folder seems to contain an unpacked library."));
    EXPECT_TRUE(logHas("Folder contains zipped library \"complete.zip\"."));
    EXPECT_TRUE(logHas("Using \"" + folder("lib") + "complete.zip\"."));
}

TEST_F(FirstStart, FolderAnswersLeadToTheirLibrary)
{
    // Only zips directly in the folder are offered, sorted by name: b.zip is written first but
    // listed second, so choice 1 picks it, and notes.txt and sub/c.zip do not appear. A pick of 5
    // from one item is handled like none and leads to the question whether to use the folder
    // anyway.
    struct TCase {
        const char* what;
        std::vector<const char*> files;  // below the chosen folder "lib"
        std::deque<int> confirms;
        std::deque<int> choices;
        const char* result;              // behind the folder; "-" for no library
        std::vector<std::string> questions;
    } cases[] = {
        {"unpacked only", {"parts/a.dat", "p/b.dat"}, {}, {}, "", {}},
        // Only "parts": not unpacked, so the default zip is taken unasked.
        {"parts and the default zip", {"parts/a.dat", "complete.zip"}, {}, {}, "complete.zip", {}},
        {"two other zips, second picked", {"b.zip", "a.zip", "notes.txt", "sub/c.zip"}, {}, {1}, "b.zip",
         {"choice a.zip b.zip"}},
        {"zips offered, none picked, used anyway", {"a.zip"}, {yes}, {}, "", {"choice a.zip", anywayQuestion}},
        {"nothing, used anyway", {"readme.txt"}, {yes}, {}, "", {anywayQuestion}},
        {"a choice out of range is no choice", {"a.zip"}, {yes}, {5}, "", {"choice a.zip", anywayQuestion}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        vornik::test::TempDir case_dir;
        for (const char* name : c.files) writeText(case_dir / "lib" / name, "x");
        manager.searchPaths.clear();
        env.calls.clear();
        env.folders = {wideFolder(case_dir / "lib").toUTF8()};
        env.confirms = c.confirms;
        env.choices = c.choices;
        EXPECT_TRUE(manager.askOfficialLibrary(logMainContext));
        EXPECT_EQ(chosen(), wideFolder(case_dir / "lib").toUTF8() + c.result);
        // The first call is skipped below by begin() + 1, which needs at least one entry, so an
        // empty list must stop the test here.
        ASSERT_FALSE(env.calls.empty());
        EXPECT_EQ(std::vector<std::string>(env.calls.begin() + 1, env.calls.end()), c.questions);
    }
}

TEST_F(FirstStart, RefusingAFolderAsksAgainOneLevelUpUntilCancelled)
{
    writeText(dir / "a" / "b" / "readme.txt", "x");
    // Only one folder is queued. After the refusal the dialog opens again, starting at a/ instead
    // of a/b/, finds the queue empty and so counts as cancelled, which ends the loop with false.
    env.folders = {folder("a") + "b/"};
    env.confirms = {no};
    EXPECT_FALSE(manager.askOfficialLibrary(logMainContext));
    EXPECT_EQ(chosen(), "");
    EXPECT_EQ(env.calls, (std::vector<std::string>{"folder " + getCurrentDir().toUTF8(), anywayQuestion,
                                                   "folder " + folder("a")}));
}

TEST_F(FirstStart, RunsOnlyWithoutSearchPathsAndCancellingLeavesNoLibrary)
{
    // Cancelled at once: start-up goes on without a library.
    manager.initLocations(logMainContext);
    // Cancelling is final for this run: the question comes once and is not repeated.
    EXPECT_EQ(env.calls.size(), 1u);
    EXPECT_EQ(chosen(), "");
    EXPECT_EQ(manager.dirCaches.rootCount, 0);

    writeText(dir / "lib" / "parts" / "1.dat", "x");
    writeText(dir / "lib" / "p" / "2.dat", "x");
    env.folders = {folder("lib")};
    manager.initLocations(logMainContext);
    EXPECT_EQ(chosen(), folder("lib"));
    // One library gives two roots, its parts folder and its p folder.
    EXPECT_EQ(manager.dirCaches.rootCount, 2);
    // With a search path the question is not asked again.
    env.calls.clear();
    manager.initLocations(logMainContext);
    EXPECT_TRUE(env.calls.empty());
}

TEST_F(FirstStart, InstallationDonorsAndShadowJoinTheSearchPaths)
{
    writeText(dir / "lib" / "parts" / "1.dat", "x");
    writeText(dir / "lib" / "p" / "2.dat", "x");
    writeText(dir / "inst" / "donors" / "d.dat", "x");
    writeText(dir / "inst" / "shadow" / "offLib" / "offLibShadow.csl", "x");
    // The user folders have to be set before the locations are built by useLines, or the donors
    // and the shadow would not be found in that pass.
    appEnv->userFolders[ufDonors] = wideFolder(dir / "inst" / "donors");
    appEnv->userFolders[ufShadow] = wideFolder(dir / "inst" / "shadow");
    useLines({"off->" + folder("lib"), "user->" + folder("lib") + "models/"});
    ASSERT_EQ(manager.searchPaths.count, 3);
    // Two lines are given and three paths result: the donors folder is added behind them.
    EXPECT_EQ(manager.searchPaths[2]->kind, spkDonors);
    // The official path gets the shadow library found below the shadow folder, while the user path
    // is marked with the word "none" and not with an empty text.
    EXPECT_EQ(manager.searchPaths[0]->shadow, wideFolder(dir / "inst" / "shadow") + TWideString("offLib/offLibShadow.csl"));
    EXPECT_TRUE(manager.searchPaths[0]->useShadow);
    EXPECT_EQ(manager.searchPaths[1]->shadow, TWideString("none"));
    EXPECT_EQ(manager.dirCaches[0]->shadowIndex, 0);
    EXPECT_TRUE(manager.dirCaches[0]->hasZippedShadow());
    // Building again adds the donors folder only once.
    manager.initLocations(logMainContext);
    EXPECT_EQ(manager.searchPaths.count, 3);
}

}  // namespace
