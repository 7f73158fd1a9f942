// Closing every editing session when the program closes: each file with
// unsaved changes is offered once for saving, whatever number of sessions
// show it; the user may save, leave, or cancel the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/references_fixture.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TScopedGlobal;
using TTexts = std::vector<std::string>;

constexpr int answerNo = TEnvManager::answerNo;
constexpr int answerCancel = TEnvManager::answerCancel;
constexpr int answerClosed = TEnvManager::answerOther;  // the box closed without a button

// Answers the questions from a list and records what it was asked and told.
class TAnsweringEnv : public TEnvManager {
public:
    int runConfirm(const TWideString&, const TWideString& question, int, bool*) override
    {
        questions.push_back(question.toUTF8());
        const size_t at = questions.size() - 1;
        // Recording comes first, so the index is the count less one: the first question gets
        // answers[0]. Past the end of the list the box counts as closed without a button, so a
        // question too many cancels the close instead of reading beyond the vector.
        return at < answers.size() ? answers[at] : answerClosed;
    }
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        messages.push_back(text.toUTF8());
        return true;
    }
    std::vector<int> answers;
    TTexts questions;
    TTexts messages;
};

// One row gives the answers and what they must lead to. result and cancelled are separate
// findings: a file left unsaved makes result false without a cancel, as in the second row.
struct TCloseCase {
    const char* what;
    TSessionCloseMode mode;
    std::vector<int> answers;
    size_t questions;
    bool result;
    bool cancelled;
    bool firstSaved;
    bool secondSaved;
    bool toldCancelled;
};

class SessionCloseTest : public vornik::test::ReferencesFixture {};

TEST_F(SessionCloseTest, UnsavedFilesAreOfferedOnceEach)
{
    const std::string cancelText = "Saving of files cancelled, not all changes have been saved.";
    const TCloseCase cases[] = {
        {"both saved", scmMayCancel, {TEnvManager::answerYes, TEnvManager::answerYes}, 2, true, false, true, true,
         false},
        {"one left unsaved", scmMayCancel, {answerNo, TEnvManager::answerYes}, 2, false, false, false, true, false},
        {"cancel stops the questions", scmMayCancel, {answerCancel}, 1, false, true, false, false, true},
        {"a closed box cancels", scmMayCancel, {answerClosed}, 1, false, true, false, false, true},
        {"a final close cannot be cancelled and asks on", scmFinal, {answerCancel, TEnvManager::answerYes}, 2, false,
         false, false, true, true},
    };
    int run = 0;
    for (const TCloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own files.
        const std::string prefix = std::to_string(run++);
        TAnsweringEnv env;
        // The env has to be in place before the edit manager is built, because the manager enters
        // itself there as sessionHost while it is constructed. Declared in this order, the manager
        // is also destroyed before the env it is entered in.
        TScopedGlobal<TEnvManager> useEnv(envMan, &env);
        TEditManager edit;
        EXPECT_EQ(env.sessionHost, &edit);
        TLDFile* first = openText(prefix + "first.ldr", {"0 First", "4 16 0 0 0 1 0 0 1 1 0 0 1 0"});
        TLDFile* second = openText(prefix + "second.ldr", {"0 Second"});
        TLDFile* unchanged = openText(prefix + "unchanged.ldr", {"0 Unchanged"});
        // Two sessions show the first file.
        edit.newSession(first->subFiles[0], false);
        edit.newSession(first->subFiles[0], true);
        // Four sessions now show three files, two of which get changed below, so a full round asks
        // two questions, not three.
        edit.newSession(second->subFiles[0], true);
        edit.newSession(unchanged->subFiles[0], true);
        first->markLineChanged(nullptr);
        second->markLineChanged(nullptr);
        // Corrected while read, but not edited: not offered.
        unchanged->mainChanged = true;
        env.answers = c.answers;

        // Starts as the opposite of the expected value, so a call that leaves the out parameter
        // unwritten fails the check.
        bool cancelled = !c.cancelled;
        EXPECT_EQ(edit.closeAllSessions(c.mode, cancelled), c.result);
        EXPECT_EQ(cancelled, c.cancelled);
        // Must stop the test on a mismatch, as the next line reads questions[0].
        ASSERT_EQ(env.questions.size(), c.questions);
        EXPECT_EQ(env.questions[0], "Save the changes of \"" + prefix + "first.ldr\"?");
        // Saving clears needsSave, which markLineChanged set above, so the flag shows which files
        // were written.
        EXPECT_EQ(!first->needsSave, c.firstSaved);
        EXPECT_EQ(!second->needsSave, c.secondSaved);
        // In the final close the user is told after the cancel, although the second file is still
        // asked about and saved. One message is expected, not one for each file.
        EXPECT_EQ(env.messages, c.toldCancelled ? TTexts{cancelText} : TTexts{});
    }
}

TEST_F(SessionCloseTest, NothingUnsavedAsksNothingAndTheHostLeavesWithTheManager)
{
    TAnsweringEnv env;
    TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    {
        // The inner block ends the manager's life while the env lives on. The manager must then
        // take itself out of sessionHost, and queryClose must still agree to close with no host
        // set.
        TEditManager edit;
        TLDFile* file = openText("clean.ldr", {"0 Clean"});
        edit.newSession(file->subFiles[0], false);
        EXPECT_TRUE(edit.hasCurrentSession());
        EXPECT_TRUE(env.queryClose());
        EXPECT_TRUE(env.questions.empty());
    }
    EXPECT_EQ(env.sessionHost, nullptr);
    EXPECT_TRUE(env.queryClose());
}

}  // namespace
