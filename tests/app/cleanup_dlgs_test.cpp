// The shadow library clean-up dialog worked through scripted answers that
// set its controls and press its buttons: it refuses a run without checks
// and one over all files while files are unsaved, and "Close" keeps the
// caller's options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "support/main_frame_test.h"
#include "support/scoped_global.h"

namespace {

class CleanupDialogs : public vornik::test::MainFrameTest {
protected:
    void answer(const std::string& answers)
    {
        script.queue.clear();
        script.asked.clear();
        script.failures = 0;
        ASSERT_TRUE(script.addText(answers)) << answers;
    }
    // The texts of the message boxes and questions shown, in order.
    std::vector<std::string> told() const
    {
        std::vector<std::string> texts;
        for (const TAskedDialog& asked : script.asked) {
            if (asked.kind == "message" || asked.kind == "confirm") texts.push_back(asked.text);
        }
        return texts;
    }

    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
};

TEST_F(CleanupDialogs, TheShadowCleanUpNeedsAChecksAndNoUnsavedFilesForAllFiles)
{
    const char* const noChecks =
        "forceFormat=0 forceDescr=0 checkDescr=0 checkAuthor=0 checkLicense=0 checkHistory=0 checkMoved=0 "
        "checkUseful=0 checkLibrary=0 checkContent=0";
    const std::string unsaved = "There are open files with changes, please save them first or enable 'Loaded files'.";
    struct Case {
        const char* what;
        bool unsavedChanges;
        std::string answers;
        bool started;
        std::vector<std::string> told;
        bool loadedOnly;
    } cases[] = {
        {"the defaults start at once", false, "dialog accept\n", true, {}, false},
        {"no check refused, whatever the options", false,
         std::string("dialog accept officialOnly=1 saveChanged=1 updateContributing=1 ") + noChecks +
             "\nmessage ok\ndialog discard\n",
         false, {"Please select one or more checks to perform."}, false},
        {"unsaved files: told before, all files refused, loaded files start", true,
         "message ok\ndialog accept\nmessage ok\ndialog accept loadedFiles=1 updateContributing=1\n", true,
         {unsaved, unsaved}, true},
        {"close keeps the defaults", false, "dialog discard saveChanged=1\n", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(answer(c.answers));
        TShadowCleanupOptions options;
        EXPECT_EQ(env.runShadowCleanupDlg(options, c.unsavedChanges), c.started);
        EXPECT_EQ(told(), c.told);
        EXPECT_EQ(options.loadedOnly, c.loadedOnly);
        EXPECT_EQ(options.saveChanged, false);
        EXPECT_TRUE(script.queue.empty());
        EXPECT_EQ(script.failures, 0);
    }
}

}  // namespace
