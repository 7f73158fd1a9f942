// The search paths dialog worked through scripted answers that set its
// fields, switch its type buttons and press its buttons: rows are added,
// retyped, moved and deleted in the working list, a shadow field left empty
// stores no shadow, "Accept" refuses equal or nested locations with its
// message and stays open, a folder that is no library is questioned for a
// library row only, and the library's own list changes only on "Accept".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/ld_library_action.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_search_path_list.h"
#include "support/main_frame_test.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;

// The script takes the user's place: each dialog that opens takes the next line from its queue,
// and script.asked keeps a record of what was opened, with its title, text and value.
class SearchPathsDialog : public vornik::test::MainFrameTest {
protected:
    // One script object serves several cases, so the leftover answers, records and failure count
    // of the previous case are dropped first. An ASSERT here leaves only this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void restartScript(const std::string& answers)
    {
        script.queue.clear();
        script.asked.clear();
        script.failures = 0;
        ASSERT_TRUE(script.addText(answers)) << answers;
    }
    // The settings lines of the list's entries.
    static std::vector<std::string> linesOf(const TLDSearchPathList& list)
    {
        // A line reads kind, location, shadow and name, joined by "->". A row parsed without a
        // shadow part prints an empty one, as in "user->/a/->", while a row edited in the dialog
        // prints "none". The expected results below depend on that difference.
        std::vector<std::string> lines;
        for (const TLDSearchPath* entry : list) lines.push_back(entry->toSettingsText().toUTF8());
        return lines;
    }
    static void fill(TLDSearchPathList& list, const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines) {
            // The list takes ownership of the entry, so a new one is made for each line.
            auto entry = std::make_unique<TLDSearchPath>();
            entry->parseLine(TWideString(line.c_str()));
            list.add(std::move(entry));
        }
    }
    std::vector<std::string> messagesShown() const
    {
        std::vector<std::string> shown;
        // Only message boxes and questions are kept; the dialog itself and the folder pickers are
        // recorded in script.asked too, but are left out here.
        for (const TAskedDialog& asked : script.asked) {
            if (asked.kind == "message" || asked.kind == "confirm") shown.push_back(asked.text);
        }
        return shown;
    }

    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
};

TEST_F(SearchPathsDialog, EditsTheWorkingListAsTheControlsSay)
{
    // The words after "dialog accept" are carried out from left to right, starting with the last
    // row current. With rows /a/ and /b/, "up=1 up=1" first moves /b/ to the top; the second step
    // cannot be done, counts as one failure, and the dialog is not accepted. The list still reads
    // /b/, /a/, because the dialog edits the very list it is given. For the same reason the
    // discard case ends with /changed/ in its list.
    struct Case {
        const char* what;
        std::vector<std::string> start;
        const char* answers;
        bool accepted;
        std::vector<std::string> result;
        int failures;
    } cases[] = {
        {"new on an empty list is a user row without a shadow", {}, "dialog accept new=1 location=/own/parts/\n", true,
         {"user->/own/parts/->none"}, 0},
        {"new copies the current row to the end; the copy is retyped", {"off->/lib/->none", "user->/a/"},
         "dialog accept list=0 new=1 unofficial=1 location=/other/ shadow=/other-shadow/ name=extra\n", true,
         {"off->/lib/->none", "user->/a/->", "unOff->/other/->/other-shadow/->extra"}, 0},
        {"a library archive switched to a user folder becomes a folder without shadow or name",
         {"off->/x/complete.zip->/x/shadow.csl->main"}, "dialog accept user=1\n", true, {"user->/x/complete.zip/->none"},
         0},
        {"an emptied shadow field stores none", {"off->/lib/->/lib-shadow/"}, "dialog accept shadow=\n", true,
         {"off->/lib/->none"}, 0},
        {"the shadow's None button drops the shadow", {"off->/lib/->/lib-shadow/"}, "dialog accept shadowNone=1\n", true,
         {"off->/lib/->none"}, 0},
        {"a user row has no shadow or name to type", {"user->/a/"}, "dialog accept shadow=/s/ name=x\n", false,
         {"user->/a/->"}, 1},
        {"the last row moves up, then the first cannot", {"user->/a/", "user->/b/"}, "dialog accept up=1 up=1\n", false,
         {"user->/b/->", "user->/a/->"}, 1},
        {"delete leaves no row current: nothing to delete or move", {"user->/a/", "user->/b/"},
         "dialog accept delete=1 delete=1\n", false, {"user->/a/->"}, 1},
        {"discard keeps nothing the caller must keep, the dialog says no", {"user->/a/"},
         "dialog discard location=/changed/\n", false, {"user->/changed/->none"}, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(restartScript(c.answers));
        TLDSearchPathList list;
        fill(list, c.start);
        EXPECT_EQ(env.runSearchPathsDlg(list), c.accepted) << c.what;
        EXPECT_EQ(linesOf(list), c.result) << c.what;
        EXPECT_EQ(script.failures, c.failures) << c.what;
    }
}

TEST_F(SearchPathsDialog, AcceptRefusesEqualAndNestedLocationsAndStaysOpen)
{
    // Equal rows of one kind get the "unique" message, while an official and a user row of one
    // folder count as overlapping. "/lib/ab/" and "/lib/a/" pass because the closing slash keeps
    // the one from being the beginning of the other. An empty location beside a folder counts as
    // an overlap.
    struct Case {
        const char* what;
        std::vector<std::string> start;
        const char* message;   // null: accepted at once
    } cases[] = {
        {"two user rows of one folder", {"user->/a/", "user->/a/"}, "All locations must be unique."},
        {"an official and a user row of one folder", {"off->/a/", "user->/a/"}, "Some locations are overlapping."},
        {"a user folder inside the official one", {"off->/lib/", "user->/lib/models/"}, "Some locations are overlapping."},
        {"folders that only begin alike", {"user->/lib/ab/", "user->/lib/a/"}, nullptr},
        {"an official and an unofficial row of one archive", {"off->/x/lib.zip", "unOff->/x/lib.zip"}, nullptr},
        {"two official rows of one archive", {"off->/x/lib.zip", "off->/x/lib.zip"}, "All locations must be unique."},
        {"an empty location among folders", {"user->/a/", "user->"}, "Some locations are overlapping."},
        {"an empty list", {}, nullptr},
    };
    for (const Case& c : cases) {
        // A refused accept shows its message and takes the next answer in the open dialog.
        ASSERT_NO_FATAL_FAILURE(restartScript(c.message ? "dialog accept\nmessage ok\ndialog discard\n" : "dialog accept\n"));
        TLDSearchPathList list;
        fill(list, c.start);
        EXPECT_EQ(env.runSearchPathsDlg(list), c.message == nullptr) << c.what;
        const std::vector<std::string> expected = c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(messagesShown(), expected) << c.what;
        // An empty queue shows that the refused dialog stayed open: "dialog discard" is the third
        // answer, and only a dialog that is still asking would take it.
        EXPECT_TRUE(script.queue.empty()) << c.what;
    }
}

TEST_F(SearchPathsDialog, AFolderThatIsNoLibraryIsQuestionedForALibraryRowOnly)
{
    vornik::test::TempDir root;
    // Two levels deep, so that "one level up" gives a folder of its own, "plain", that can be told
    // from the starting folder and from the root.
    const fs::path plain = root / "plain" / "inner";
    const fs::path library = root / "ldraw";
    fs::create_directories(plain);
    // The subfolders parts and p are enough for this folder to be taken as a library without a
    // question.
    fs::create_directories(library / "parts");
    fs::create_directories(library / "p");
    // The list keeps folders with their closing slash, so the expected text needs it too.
    const std::string plainFolder = plain.string() + "/";
    const std::string libraryFolder = library.string() + "/";

    // Turned down, the picker opens again one level up; a library is taken.
    ASSERT_NO_FATAL_FAILURE(restartScript("dialog accept browseFolder=1\nfolder ok " + plainFolder +
                                          "\nconfirm no\nfolder ok " + libraryFolder + "\n"));
    TLDSearchPathList list;
    fill(list, {"off->/old/"});
    ASSERT_TRUE(env.runSearchPathsDlg(list));
    EXPECT_EQ(linesOf(list), std::vector<std::string>{"off->" + libraryFolder + "->none"});
    // The four are the search paths dialog, the picker, the question and the second picker. This
    // is an ASSERT because the indexes below would otherwise read past the end.
    ASSERT_EQ(script.asked.size(), 4u);
    EXPECT_EQ(script.asked[1].title, "Locate LDraw library location");
    // The first picker starts at the row's present location.
    EXPECT_EQ(script.asked[1].value, "/old/");
    EXPECT_EQ(script.asked[2].text, "This is not a valid LDraw library, use it anyway?");
    // For the second picker the recorded value is where it opened: the parent of the folder that
    // was just turned down.
    EXPECT_EQ(script.asked[3].value, (root / "plain").string() + "/");

    // The same folder for a user row is taken without a question.
    ASSERT_NO_FATAL_FAILURE(restartScript("dialog accept browseFolder=1\nfolder ok " + plainFolder + "\n"));
    TLDSearchPathList users;
    fill(users, {"user->/old/"});
    ASSERT_TRUE(env.runSearchPathsDlg(users));
    EXPECT_EQ(linesOf(users), std::vector<std::string>{"user->" + plainFolder + "->none"});
    EXPECT_TRUE(messagesShown().empty());
}

TEST_F(SearchPathsDialog, TheLibrarysListChangesOnlyOnAccept)
{
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    fill(library.searchPaths, {"off->/lib/->none"});
    TLDLibraryAction action(2);
    ASSERT_TRUE(action.isEnabled());

    // The new row is typed before the dialog is discarded. The dialog changes the list it is
    // handed even then, as the first test shows, so the action has to keep the library's own list
    // apart from it.
    ASSERT_NO_FATAL_FAILURE(restartScript("dialog discard new=1 location=/own/\n"));
    EXPECT_FALSE(action.execute(0));
    EXPECT_EQ(linesOf(library.searchPaths), std::vector<std::string>{"off->/lib/->none"});

    // A new row starts as a copy of the current one, here the official /lib/, so user=1 is needed
    // to make it a user row.
    ASSERT_NO_FATAL_FAILURE(restartScript("dialog accept new=1 user=1 location=/own/\n"));
    EXPECT_TRUE(action.execute(0));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(linesOf(library.searchPaths), (std::vector<std::string>{"off->/lib/->none", "user->/own/->none"}));
}

}  // namespace
