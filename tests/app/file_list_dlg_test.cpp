// The list dialogs of the configuration files and the template locations,
// worked through scripted answers that press their buttons: "Change" edits an
// "auto->" item in the input and any other item in the picker, "New" and
// "New auto" append and select, the moves keep the item selected, buttons
// that need a selection or are hidden cannot be pressed, and only "Accept"
// changes the caller's list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "base/wide_string_list.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "support/main_frame_test.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"
#include "support/wide_text.h"

namespace {

using vornik::test::utf8ItemsOf;

// Aims the globals envMan and scriptedAnswers at members of the fixture, so a test queues its
// answers in script and afterwards reads there what was asked and what failed. Each object stands
// before the TScopedGlobal that holds its address: members are destroyed in reverse order, so the
// scope ends while the object still exists.
class FileListDialog : public vornik::test::MainFrameTest {
protected:
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
};

TEST_F(FileListDialog, ScriptedButtonPressesEditTheConfigurationFiles)
{
    // The numbers in select= count from 1. In the third case "new" appends /a/b.ldr, "newAuto"
    // appends auto->x.ldr and selects it, and "up" swaps that item with /a/b.ldr. A press that
    // cannot be done adds to failures and the later presses still run: "select=1 up select=2 down
    // remove" on two items fails twice, then removes the second.
    struct Case {
        const char* what;
        std::vector<std::string> start;
        const char* answers;
        bool accepted;
        std::vector<std::string> result;
        int failures;
    } cases[] = {
        {"change on an auto item edits its name", {"auto->LDConfig.ldr"},
         "dialog accept select=1 change\ninput ok Other.ldr\n", true, {"auto->Other.ldr"}, 0},
        {"change on a capital Auto item picks a file", {"Auto->x.ldr"}, "dialog accept select=1 change\nopen ok /c/y.ldr\n",
         true, {"/c/y.ldr"}, 0},
        {"new and new auto append, up moves the selected one", {"auto->LDConfig.ldr"},
         "dialog accept new newAuto up\nopen ok /a/b.ldr\ninput ok x.ldr\n", true,
         {"auto->LDConfig.ldr", "auto->x.ldr", "/a/b.ldr"}, 0},
        {"a cancelled picker adds nothing, an empty name gives the bare prefix", {},
         "dialog accept new newAuto\nopen cancel\ninput ok \n", true, {"auto->"}, 0},
        {"remove and down need a selection", {"/a.ldr", "/b.ldr"}, "dialog accept remove down select=1 down\n", true,
         {"/b.ldr", "/a.ldr"}, 2},
        {"the first item cannot move up, the last not down", {"/a.ldr", "/b.ldr"},
         "dialog accept select=1 up select=2 down remove\n", true, {"/a.ldr"}, 2},
        {"discard keeps the list", {"/a.ldr"}, "dialog discard\n", false, {"/a.ldr"}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one script object, so answers, questions and failures of the case before
        // must go first, or they would be counted again here.
        script.queue.clear();
        script.asked.clear();
        script.failures = 0;
        ASSERT_TRUE(script.addText(c.answers)) << c.what;
        TWideStringList list;
        for (const std::string& item : c.start) list.add(TWideString(item.c_str()));
        EXPECT_EQ(env.runConfigFilesDlg(list), c.accepted) << c.what;
        EXPECT_EQ(utf8ItemsOf(list), c.result) << c.what;
        EXPECT_EQ(script.failures, c.failures) << c.what;
        // An answer left in the queue means that a dialog the case expects was never opened.
        EXPECT_TRUE(script.queue.empty()) << c.what;
    }
}

TEST_F(FileListDialog, PickersStartInTheFolderOfTheLastPickAndTheInputShowsTheName)
{
    // The first line works the list dialog; the lines after it answer the dialogs its buttons
    // open, in the order of the presses: one input for "change", then one picker for each "new".
    ASSERT_TRUE(script.addText("dialog accept select=1 change new new\ninput ok LDConfig.ldr\n"
                               "open ok /picked/one.ldr\nopen ok /picked/two.ldr\n"));
    TWideStringList list;
    list.add(TWideString("auto->LDConfig.ldr"));
    ASSERT_TRUE(env.runConfigFilesDlg(list));
    ASSERT_EQ(script.asked.size(), 4u);
    EXPECT_EQ(script.asked[0].title, "LDraw configuration files");
    EXPECT_EQ(script.asked[0].value, "auto->LDConfig.ldr");
    EXPECT_EQ(script.asked[1].text, "Relative filename (e.g. \"LDConfig.ldr\")");
    // The input gets the item without its "auto->" prefix.
    EXPECT_EQ(script.asked[1].value, "LDConfig.ldr");
    EXPECT_EQ(script.asked[2].title, "Please locate a LDraw configuration file");
    EXPECT_EQ(script.asked[3].value, "/picked/");
}

TEST_F(FileListDialog, AnEmptyListStartsThePickerBesideTheLibrary)
{
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    library.searchPaths.add(std::make_unique<TLDSearchPath>(spkUser, TWideString("/own/parts/")));
    // The expected start folder is the parent of this spkOff path, /data/, although the spkUser
    // path comes first in the list.
    library.searchPaths.add(std::make_unique<TLDSearchPath>(spkOff, TWideString("/data/ldraw/")));
    ASSERT_TRUE(script.addText("dialog accept new\nopen cancel\n"));
    TWideStringList list;
    ASSERT_TRUE(env.runConfigFilesDlg(list));
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].value, "/data/");
}

TEST_F(FileListDialog, TemplateLocationsPickFoldersAndHaveNoAutoItems)
{
    ASSERT_TRUE(script.addText("dialog accept newAuto new\nfolder ok /templates/\n"));
    TWideStringList list;
    ASSERT_TRUE(env.runTemplateLocsDlg(list));
    EXPECT_EQ(utf8ItemsOf(list), std::vector<std::string>{"/templates/"});
    // The one failure is "newAuto". It opened no input either, so only the list and the folder
    // picker were asked.
    EXPECT_EQ(script.failures, 1);
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[0].title, "User template locations");
    EXPECT_EQ(script.asked[1].title, "Please locate a template location");
}

}  // namespace
