// The edit manager's file commands: saving under another open file's name is
// refused, a save as that cannot write changes nothing, the questions of a multi-file run share one SHIFT answer, Cancel
// closes nothing, files are replaced through a temporary file, save all
// passes over content inside an archive, and the file's folder is opened
// without a shell.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/save_name_test.h"
#include "base/wide_string_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/references_fixture.h"
#include "library/ld_dir_cache.h"
#include "library/ld_library_manager.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TScopedGlobal;
using TTexts = std::vector<std::string>;

// Answers every question the same way and records what it was asked and
// told; the save dialog offers its names in turn to the name test.
class TFileCommandEnv : public TEnvManager {
public:
    int runConfirm(const TWideString&, const TWideString& question, int, bool* shiftHeld) override
    {
        questions.push_back(question.toUTF8());
        if (shiftHeld) *shiftHeld = shift;
        return answer;
    }
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        messages.push_back(text.toUTF8());
        return true;
    }
    bool runFileSaveDlg(const TWideString&, const TWideString&, TWideString& path, TSaveNameTest* test) override
    {
        for (const std::string& name : saveNames) {
            const TWideString candidate(name, true);
            if (!test || test->accept(candidate)) {
                path = candidate;
                return true;
            }
        }
        return false;
    }
    bool launchProgram(const std::vector<std::string>& args, std::string& failure) override
    {
        launched.push_back(args);
        failure = launchFailure;
        return launchFailure.empty();
    }
    int answer = answerYes;
    bool shift = false;
    TTexts saveNames;
    TTexts questions;
    TTexts messages;
    std::vector<TTexts> launched;
    std::string launchFailure;   // empty: every launch starts
};

// A library folder inside an archive: nothing in it can be written.
class TArchiveFolder : public TLDDirCache {
public:
    TArchiveFolder() : TLDDirCache(TWideString("/archive/parts/"), 1, nullptr, TWideString()) {}
    bool needsRefresh() override { return false; }
    void listEntries(TLogContext*) override {}
};

class FileCommandsTest : public vornik::test::ReferencesFixture {
protected:
    // The documents go first: the groups that point into them go before.
    void TearDown() override
    {
        groupManager.removeSessionGroups(nullptr);
        ReferencesFixture::TearDown();
    }
    // Three changed files, each in a session.
    std::vector<TLDFile*> openChangedFiles(const std::string& prefix)
    {
        std::vector<TLDFile*> changed;
        for (const char* name : {"a.ldr", "b.ldr", "c.ldr"}) {
            TLDFile* file = openText(prefix + name, {"0 Model", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
            edit.newSession(file->subFiles[0], false);
            file->markLineChanged(nullptr);
            changed.push_back(file);
        }
        return changed;
    }
    static int savedCount(const std::vector<TLDFile*>& changed)
    {
        int saved = 0;
        for (const TLDFile* file : changed) saved += file->needsSave ? 0 : 1;
        return saved;
    }

    TFileCommandEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    // Outlives the sessions, which hand their groups back when they close.
    TGroupManager groupManager;
    TScopedGlobal<TGroupManager> useGroups{groupMan, &groupManager};
    TEditManager edit;
    TScopedGlobal<TEditManager> useEdit{editMan, &edit};
};

TEST_F(FileCommandsTest, SaveAsUnderAnotherOpenFilesNameIsRefused)
{
    TLDFile* other = openText("other.ldr", {"0 Other"});
    TLDFile* file = openText("mine.ldr", {"0 Mine"});
    TEditManagerSession* session = edit.newSession(file->subFiles[0], false);
    env.saveNames = {(dir / "other.ldr").string()};
    const std::string before = vornik::test::readBytes(dir / "other.ldr");

    // The refused name leaves the dialog without a name: the save counts as cancelled.
    bool cancelled = false;
    EXPECT_TRUE(edit.saveFile(file, false, true, cancelled, session, nullptr));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(env.messages, TTexts{"Can not save file using this name, the file on disk is already loaded."});
    EXPECT_EQ(file->fileName.toUTF8(), "mine.ldr");
    EXPECT_EQ(vornik::test::readBytes(dir / "other.ldr"), before);
    EXPECT_EQ(other->fileName.toUTF8(), "other.ldr");

    // A free name takes the whole file, though nothing in it changed.
    env.saveNames = {(dir / "renamed.ldr").string()};
    EXPECT_TRUE(edit.saveFile(file, false, true, cancelled, session, nullptr));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(file->fileName.toUTF8(), "renamed.ldr");
    EXPECT_EQ(vornik::test::readBytes(dir / "renamed.ldr"), "0 Mine\r\n");
}

TEST_F(FileCommandsTest, SaveAsGivesTheCopyGroupsOfItsOwnOnceTheCopyIsWritten)
{
    TLDFile* file = openText("grouped.ldr", {"0 Grouped", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A] [name=G]",
                                             "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]",
                                             "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TEditManagerSession* session = edit.newSession(file->subFiles[0], false);
    TItemGroup* group = groupManager.findGroupByName(session, gkModel, TWideString("G"), false);
    ASSERT_NE(group, nullptr);
    const uint64_t original = group->globalId;

    // A cancelled save as leaves the file as it was.
    bool cancelled = false;
    EXPECT_TRUE(edit.saveFile(file, false, true, cancelled, session, nullptr));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(group->globalId, original);
    EXPECT_FALSE(file->needsSave);

    // A save as that cannot write (not even the super-user may create files
    // there) says why and leaves the file, its name and its groups as they were.
    env.saveNames = {"/sys/kernel/copy.ldr"};
    EXPECT_FALSE(edit.saveFile(file, false, true, cancelled, session, nullptr));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(env.messages, TTexts{"Could not open or write to file \"/sys/kernel/copy.ldr\" (Permission denied)."});
    EXPECT_EQ(file->fileName.toUTF8(), "grouped.ldr");
    EXPECT_EQ(group->globalId, original);
    EXPECT_FALSE(file->needsSave || file->mainChanged);
    TWideStringList kept;
    file->collectSaveLines(kept, false);
    EXPECT_EQ(kept[1].toUTF8(), "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A] [name=G]");
    EXPECT_EQ(libMan->findOpenFileByPath(TWideString("/sys/kernel/copy.ldr")), nullptr);

    env.saveNames = {(dir / "copy.ldr").string()};
    EXPECT_TRUE(edit.saveFile(file, false, true, cancelled, session, nullptr));
    EXPECT_FALSE(cancelled);
    EXPECT_NE(group->globalId, original);
    const std::string copy = vornik::test::readBytes(dir / "copy.ldr");
    EXPECT_EQ(copy.find("[GID=A]"), std::string::npos) << copy;
    EXPECT_NE(copy.find("GROUP_DEF"), std::string::npos) << copy;
    EXPECT_NE(vornik::test::readBytes(dir / "grouped.ldr").find("[GID=A]"), std::string::npos);

    // A plain save keeps the ids.
    const uint64_t renewed = group->globalId;
    file->markLineChanged(nullptr);
    EXPECT_TRUE(edit.saveSessionFile(session, false, nullptr));
    EXPECT_EQ(group->globalId, renewed);
}

TEST_F(FileCommandsTest, ShiftAnswersApplyToEveryFileOfTheRun)
{
    struct TRunCase {
        const char* what;
        int answer;
        bool ask;
        size_t questions;
        int saved;
    };
    const TRunCase cases[] = {
        {"SHIFT+Yes saves all three", TEnvManager::answerYes, true, 1, 3},
        {"SHIFT+No saves none", TEnvManager::answerNo, true, 1, 0},
        {"the save all command asks nothing", TEnvManager::answerCancel, false, 0, 3},
    };
    int run = 0;
    for (const TRunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TLDFile*> changed = openChangedFiles(std::to_string(run++));
        env.questions.clear();
        env.answer = c.answer;
        env.shift = true;
        bool cancelled = true;
        EXPECT_TRUE(edit.saveAll(c.ask, cancelled));
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(env.questions.size(), c.questions);
        EXPECT_EQ(savedCount(changed), c.saved);
        // Whatever was not saved goes now, without questions.
        edit.saveAll(false, cancelled);
    }
}

TEST_F(FileCommandsTest, CancelClosesNothingAndShiftYesSavesAllThreeBeforeClosing)
{
    std::vector<TLDFile*> changed = openChangedFiles("close");
    const int openCount = manager.openFiles.count();
    env.answer = TEnvManager::answerCancel;
    EXPECT_FALSE(edit.closeAllFiles(false));
    EXPECT_EQ(env.questions, TTexts{"File has unsaved changes, do you want to save it before closing."});
    EXPECT_EQ(manager.openFiles.count(), openCount);
    EXPECT_EQ(savedCount(changed), 0);
    EXPECT_EQ(edit.sessions.count, 3);

    env.questions.clear();
    env.answer = TEnvManager::answerYes;
    env.shift = true;
    // The close deletes the files: the fixture no longer holds them.
    for (TLDFile* file : changed) std::erase(files, file);
    EXPECT_TRUE(edit.closeAllFiles(false));
    EXPECT_EQ(env.questions.size(), 1U);
    EXPECT_EQ(edit.sessions.count, 0);
    for (const char* name : {"closea.ldr", "closeb.ldr", "closec.ldr"}) {
        SCOPED_TRACE(name);
        const std::string text = vornik::test::readBytes(dir / name);
        EXPECT_NE(text.find("3001.dat"), std::string::npos);
    }
}

TEST_F(FileCommandsTest, ASavedFileReplacesTheOldOneThroughARename)
{
    TLDFile* file = openText("kept.ldr", {"0 Old"});
    TEditManagerSession* session = edit.newSession(file->subFiles[0], false);
    // A second name of the old file keeps the old content when the save
    // puts a new file in its place; writing into it would change both.
    std::filesystem::create_hard_link(dir / "kept.ldr", dir / "link.ldr");
    file->subFiles[0]->getLine(0)->clearText();
    file->markLineChanged(file->subFiles[0]->getLine(0));
    file->needsSave = true;
    file->mainChanged = true;
    const std::string before = vornik::test::readBytes(dir / "kept.ldr");

    EXPECT_TRUE(edit.saveSessionFile(session, false, nullptr));
    EXPECT_EQ(vornik::test::readBytes(dir / "link.ldr"), before);
    EXPECT_FALSE(file->needsSave);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (TTexts{"kept.ldr", "link.ldr", "log.txt"}));
}

TEST_F(FileCommandsTest, SaveAllPassesOverContentInsideAnArchiveWithoutAsking)
{
    TArchiveFolder archive;
    TLDFile* part = openText("zipped.dat", {"0 Zipped part"});
    part->dirCache = &archive;
    edit.newSession(part->subFiles[0], false);
    part->markLineChanged(nullptr);
    bool cancelled = false;
    for (int run = 0; run < 2; run++) {
        EXPECT_FALSE(edit.saveAll(true, cancelled));
        EXPECT_TRUE(env.questions.empty());
        EXPECT_TRUE(part->needsSave);
    }
    // Nor does closing the program ask about it.
    EXPECT_TRUE(edit.closeAllSessions(scmMayCancel, cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(env.questions.empty());
    part->dirCache = nullptr;
}

TEST_F(FileCommandsTest, TheFileLocationOpensAsOneArgumentAfterTheFolderCheck)
{
    const std::filesystem::path odd = dir / "a folder; $(touch x) 'q'";
    std::filesystem::create_directory(odd);
    const TWideString folder(odd.string() + "/", true);
    EXPECT_TRUE(env.openFileLocation(folder));
    ASSERT_EQ(env.launched.size(), 1U);
    EXPECT_EQ(env.launched[0], (TTexts{"xdg-open", odd.string() + "/"}));
    EXPECT_TRUE(env.messages.empty());

    // A file, or a path that does not exist, is not opened, and the user is
    // told why.
    const std::string notFolder = (dir / "log.txt").string();
    const std::string missing = (dir / "missing").string();
    EXPECT_FALSE(env.openFileLocation(TWideString(notFolder, true)));
    EXPECT_FALSE(env.openFileLocation(TWideString(missing, true)));
    EXPECT_FALSE(env.openFileLocation(TWideString()));
    EXPECT_EQ(env.launched.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
    EXPECT_EQ(env.messages, (TTexts{"Could not open \"" + notFolder + "\", it is no folder.",
                                    "Could not open \"" + missing + "\", it is no folder.",
                                    "Could not open the file location, the file has not been saved yet."}));

    // The session command opens the folder of its file.
    TLDFile* file = openText("located.ldr", {"0 Located"});
    edit.newSession(file->subFiles[0], false);
    TAction* openDir = env.findAction(TWideString("editSes_openDir"));
    ASSERT_TRUE(openDir->isEnabled());
    EXPECT_TRUE(openDir->execute(1));
    ASSERT_EQ(env.launched.size(), 2U);
    EXPECT_EQ(env.launched[1][1], file->folder.toUTF8());
}

// Answers the kind choice and the notices, recording the offered kinds.
class TKindEnv : public TFileCommandEnv {
public:
    int runChoice(const TWideString&, const TWideString& question, const TWideStringList& options,
                  const TWideStringList*, int) override
    {
        questions.push_back(question.toUTF8());
        offered.clear();
        for (int i = 0; i < options.count(); i++) offered.push_back(options[i].toUTF8());
        return choice;
    }
    bool runNagMsg(int id) override
    {
        notices.push_back(id);
        return noticeAnswer;
    }
    int choice = -1;
    bool noticeAnswer = true;
    TTexts offered;
    std::vector<int> notices;
};

class NewFileKindTest : public vornik::test::ReferencesFixture {
protected:
    TKindEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edit;
    TScopedGlobal<TEditManager> useEdit{editMan, &edit};
};

TEST_F(NewFileKindTest, TheKindQuestionOffersNoPartAndFlexibleKindsNeedTheirNotice)
{
    struct TKindCase {
        const char* what;
        bool subFile;
        int choice;
        bool noticeAnswer;
        TTexts offered;
        std::vector<int> notices;
        bool made;
    };
    const TTexts newFileKinds = {"Model", "Path part", "Spring part"};
    const TTexts subFileKinds = {"Model", "Data", "Path part", "Spring part"};
    const TKindCase cases[] = {
        {"a new model", false, 0, true, newFileKinds, {}, true},
        {"a declined path notice makes nothing", false, 1, false, newFileKinds, {1}, false},
        {"a spring after its notice", false, 2, true, newFileKinds, {2}, true},
        {"no choice makes nothing", false, -1, true, newFileKinds, {}, false},
        {"a sub-file may be data", true, 1, true, subFileKinds, {}, true},
        {"a sub-file path asks its notice too", true, 2, false, subFileKinds, {1}, false},
    };
    TLDFile* mpd = openText("host.mpd", {"0 FILE host.ldr", "0 Host"});
    for (const TKindCase& c : cases) {
        SCOPED_TRACE(c.what);
        env.choice = c.choice;
        env.noticeAnswer = c.noticeAnswer;
        env.notices.clear();
        const int sessionsBefore = edit.sessions.count;
        TEditManagerSession* made = c.subFile ? edit.newMPDSubfile(TEditManager::kindAsk, mpd)
                                              : edit.openFile(TWideString(), TEditManager::kindAsk, nullptr);
        EXPECT_EQ(env.offered, c.offered);
        EXPECT_EQ(env.notices, c.notices);
        EXPECT_EQ(made != nullptr, c.made);
        EXPECT_EQ(edit.sessions.count, sessionsBefore + (c.made ? 1 : 0));
        if (made) { EXPECT_EQ(edit.curSession, made); }
    }
    // A never saved file cannot be reloaded: its command is off.
    edit.openFile(TWideString(), skModel, nullptr);
    EXPECT_FALSE(env.findAction(TWideString("file_reload"))->isEnabled());
    EXPECT_FALSE(edit.canReloadCurFile(true));
}

}  // namespace
