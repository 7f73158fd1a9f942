// The shadow library clean-up run and the CONTRIBUTING.md tables it keeps,
// on a small folder library with a hand-written folder shadow library. The
// dialogs are answered by a scripted environment manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/dialogs/kit/progress_dlg.h"
#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "library/ld_shadow_contributing.h"
#include "library/ld_shadow_library.h"
#include "library/location_fixture.h"
#include "library/snap_name_registry.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::readBytes;
using vornik::test::wideFolder;
using vornik::test::writeText;

using TTexts = std::vector<std::string>;

// A progress dialog that reports a cancel from the given check on (counted
// over every position change and poll).
class TScriptedProgress : public TProgressDlg {
public:
    // The limit counts the checks that still pass: 0 cancels at the first check, 1 lets one pass
    // and cancels at the second, and a negative value never cancels.
    explicit TScriptedProgress(int cancelAt) : cancelAt(cancelAt) {}

protected:
    // With a negative limit the && stops before the increment, so checks stays at 0. Once the
    // count has passed the limit every later check reports a cancel too, as a real dialog does
    // after its button is pressed.
    bool isCancelled() override { return cancelAt >= 0 && ++checks > cancelAt; }

private:
    int cancelAt;
    int checks = 0;
};

// Stands in for the user: every dialog returns at once with a scripted answer, and what it was
// asked to show is kept in public fields for the test to read. The lists only grow, so a test that
// runs the clean-up more than once clears them in between.
class TCleanupEnvManager : public TEnvManager {
public:
    bool runListDlg(const TWideStringList& messages, const TWideString& title, bool modal,
                    const std::function<void(void*)>& pickCallback) override
    {
        shownTitle = title.toUTF8();
        shownModal = modal;
        for (int i = 0; i < messages.count(); i++) {
            // Texts and objects are appended in step, so shown[i] and objects[i] belong to the
            // same message. Clearing one without the other breaks that pairing.
            shown.push_back(messages[i].toUTF8());
            objects.push_back(messages.objects[i]);
        }
        // The callback is kept rather than called, so that a test can pick a message after the run
        // has returned, as a user does in a window that is not modal.
        pick = pickCallback;
        return true;
    }
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        boxes.push_back(text.toUTF8());
        return true;
    }
    int runConfirm(const TWideString&, const TWideString& text, int, bool*) override
    {
        questions.push_back(text.toUTF8());
        return confirmAnswer;
    }
    bool runShadowCleanupDlg(TShadowCleanupOptions&, bool) override
    {
        // Returning false plays a dialog closed without a go-ahead. The tests that need options
        // hand them straight to the run and don't pass through here.
        optionDialogs++;
        return false;
    }
    // Each dialog starts its own count at zero and copies cancelAt when it is created, so a test
    // has to set the field before it starts the run. The caller gets a raw pointer; nothing here
    // deletes it.
    TProgressDlg* createProgressDlg() override { return new TScriptedProgress(cancelAt); }

    int cancelAt = -1;
    int optionDialogs = 0;
    int confirmAnswer = answerYes;
    TTexts questions;
    TTexts shown;
    std::vector<void*> objects;
    std::string shownTitle;
    // Starts as true so that a later false proves the run itself passed it.
    bool shownModal = true;
    std::function<void(void*)> pick;
    TTexts boxes;
};

// The rows cover the cases a rewrite must handle: "Stud" differs in case from the "stud" in the
// shadow files, "axle" has no description, and "gone" is used by no file. "clip" and "bottom" are
// used but have no row yet.
const char* const contributing =
    "# Shadow library\n"
    "Intro text.\n"
    "## Snap ID's\n"
    "Names used by the ID key:\n"
    "\n"
    "- **Stud**: round stud on top\n"
    "- **axle**:\n"
    "- **gone**: no longer used\n"
    "\n"
    "## Groups\n"
    "Names used by the group key:\n"
    "\n"
    "- **top**: top side\n";

// The tables as the run writes them for the files of the fixture: the
// hand-written descriptions stay with their names (ignoring case), rows of
// names no longer used go, names used anew get empty rows.
const char* const contributingUpdated =
    "# Shadow library\n"
    "Intro text.\n"
    "## Snap ID's\n"
    "Names used by the ID key:\n"
    "\n"
    "\n"
    "- **axle**: \n"
    "- **clip**: \n"
    "- **stud**: round stud on top\n"
    "\n"
    "## Groups\n"
    "Names used by the group key:\n"
    "\n"
    "\n"
    "- **bottom**: \n"
    "- **top**: top side\n"
    "\n";

// Three library files have a shadow file each, and a fourth shadow file, s/orphan.dat, has no
// library file. The expected counts in the tests follow from this set: 4 shadow files, 3 files
// that can be opened, 3 ID names (stud, axle, clip) and 2 group names (top, bottom).
class ShadowCleanup : public LocationFixture {
protected:
    void SetUp() override
    {
        LocationFixture::SetUp();
        writeText(dir / "lib" / "parts" / "3001.dat", "0 Brick  2 x  4\r\n0 Name: 3001.dat\r\n");
        writeText(dir / "lib" / "parts" / "s" / "3001s01.dat", "0 ~Brick  2 x  4 without Front Face\r\n");
        writeText(dir / "lib" / "p" / "axle.dat", "0 Axle\r\n");
        // "stud" is used here and again in the sub-part below, which lets the tests tell entries
        // per file from names per library.
        writeText(dir / "shadow" / "parts" / "3001.dat",
                  "0 !VORNIK SNAP_CYL [ID=stud] [group=top] [gender=M]\r\n0 !VORNIK SNAP_CYL [ID=axle]\r\n");
        writeText(dir / "shadow" / "parts" / "s" / "3001s01.dat", "0 !VORNIK SNAP_CYL [ID=stud]\r\n");
        writeText(dir / "shadow" / "parts" / "s" / "orphan.dat", "0 !VORNIK SNAP_CLEAR\r\n");
        writeText(dir / "shadow" / "p" / "axle.dat", "0 !VORNIK SNAP_CLP [ID=clip] [group=bottom]\r\n");
        writeText(dir / "shadow" / "CONTRIBUTING.md", contributing);
        useLines({"off -> " + wideFolder(dir / "lib").toUTF8() + " -> " + wideFolder(dir / "shadow").toUTF8()});
    }

    // Every check off, so that the run's own messages stand alone.
    static void quiet(TShadowCleanupOptions& o)
    {
        // The reset wipes whatever was set before, so callers switch on what they need after this
        // call. The options not listed below (loadedOnly, officialOnly, saveChanged,
        // updateContributing) stay at their default, which is off.
        o = TShadowCleanupOptions();
        o.forceFormat = o.forceDescription = o.checkDescr = o.checkAuthor = o.checkLicense = false;
        o.checkHistory = o.checkMoved = o.checkUseful = o.checkLibrary = o.checkContent = o.regenMetas = false;
    }

    // A run with the options as the clean-up dialog would set them.
    bool runWith(const std::function<void(TShadowCleanupOptions&)>& set)
    {
        TShadowCleanupOptions options;
        set(options);
        return manager.runShadowCleanup(options);
    }

    // env stands before useEnv because useEnv takes its address: members are built in order of
    // declaration and destroyed in reverse, so env outlives it.
    TCleanupEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

TEST_F(ShadowCleanup, RunValidatesEveryShadowFileAndRewritesTheTables)
{
    const bool done = runWith([](TShadowCleanupOptions& o) {
        // Every run starts from the same defaults.
        EXPECT_TRUE(o.forceFormat && o.checkContent && o.regenMetas);
        EXPECT_FALSE(o.loadedOnly || o.officialOnly || o.saveChanged || o.updateContributing);
        quiet(o);
        o.checkContent = true;
        o.updateContributing = true;
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(env.shownTitle, "Shadow library clean-up / validation results");
    EXPECT_FALSE(env.shownModal);
    const std::string path = wideFolder(dir / "shadow").toUTF8() + "CONTRIBUTING.md";
    // The order counts as well as the text: the orphan comes from the validation, the rest from
    // the table update after it. "stud" counts once though two files use it, which gives 3 ids.
    // The 3 items without a description are axle, clip and bottom.
    EXPECT_EQ(env.shown, (TTexts{"Orphan shadow file \"s/orphan.dat\".", "Updating \"" + path + "\".",
                                 "Success (3 id's and 2 groups).",
                                 "There are 3 items without a description, please add those manually before "
                                 "submitting to the repository."}));
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(readBytes(dir / "shadow" / "CONTRIBUTING.md"), contributingUpdated);
    // The opened library files stay open.
    EXPECT_EQ(manager.openFiles.count(), 3);
}

// Each library file keeps the snap names it uses apart from the other files'
// (the names of one file can be listed alone), yet a name two files share
// stays one name wherever names meet: in the tables, in clears and pairings.
TEST_F(ShadowCleanup, EachLibraryFileKeepsItsSnapNamesAndASharedNameStaysOne)
{
    // Even with every check off the run loads the files, and that is what the test needs it for.
    runWith([](TShadowCleanupOptions& o) { quiet(o); });
    std::map<std::string, const TLDFile*> files;
    for (const TLDFile* file : manager.openFiles) files[file->fileName.toUTF8()] = file;
    // Guards against two files sharing a key. The lookups below use operator[], which adds a null
    // pointer for an unknown name, so the names in the cases must match fileName exactly.
    ASSERT_EQ(files.size(), 3u);
    const auto has = [](const TWideStringList& names, const char* name) {
        for (int i = 0; i < names.count(); i++) {
            if (names[i].toUTF8() == name) return true;
        }
        return false;
    };
    const struct {
        const char* file;
        std::vector<const char*> ids, notIds, groups, notGroups;
    } cases[] = {
        {"3001.dat", {"stud", "axle"}, {"clip"}, {"top"}, {"bottom"}},
        {"3001s01.dat", {"stud"}, {"axle", "clip"}, {}, {"top", "bottom"}},
        {"axle.dat", {"clip"}, {"stud", "axle"}, {"bottom"}, {"top"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TWideString owner = snapNameOwner(files[c.file]);
        EXPECT_FALSE(owner.isEmpty());
        TWideStringList ids;
        TWideStringList groups;
        // With an owner and no index list the names of that one file are collected; further down
        // the call is made the other way round, with an empty owner and a list of indices.
        collectSnapIdNames(owner, ids, nullptr);
        collectSnapGroupNames(owner, groups, nullptr);
        for (const char* name : c.ids) EXPECT_TRUE(has(ids, name)) << name;
        for (const char* name : c.notIds) EXPECT_FALSE(has(ids, name)) << name;
        for (const char* name : c.groups) EXPECT_TRUE(has(groups, name)) << name;
        for (const char* name : c.notGroups) EXPECT_FALSE(has(groups, name)) << name;
    }
    // A file outside the library owns nothing of them.
    TLDFile model(TWideString("model.ldr"), skModel);
    EXPECT_TRUE(snapNameOwner(&model).isEmpty());

    // "stud" of the part and of its sub-part: two entries, one name.
    const auto studOf = [&](const char* file) {
        TGrowArray<int> groups;
        TGrowArray<int> ids;
        // The groups come first in this call. Both arrays have the same type, so swapping them
        // would still compile and the loop would look up group indices in the ID registry.
        files[file]->subFiles[0]->collectSnapNameIndices(groups, ids);
        for (int id : ids) {
            if (snapIdRegistry.getText(id).toUTF8() == "stud") return id;
        }
        return -1;
    };
    const int partStud = studOf("3001.dat");
    const int subPartStud = studOf("3001s01.dat");
    ASSERT_GE(partStud, 0);
    ASSERT_GE(subPartStud, 0);
    EXPECT_NE(partStud, subPartStud);
    EXPECT_TRUE(snapIdRegistry.sameName(partStud, subPartStud));
    // axle.dat uses only "clip", so studOf returns -1 here: an index that stands for no entry must
    // not match a real name.
    EXPECT_FALSE(snapIdRegistry.sameName(partStud, studOf("axle.dat")));
    TGrowArray<int> both;
    both.add(subPartStud);
    both.add(partStud);
    TWideStringList names;
    collectSnapIdNames(TWideString(), names, &both);
    // Two indices give two names although the text is the same: asked by index, the function
    // doesn't merge entries that share a name.
    ASSERT_EQ(names.count(), 2);
    EXPECT_EQ(names[0].toUTF8(), "stud");
    EXPECT_EQ(names[1].toUTF8(), "stud");
}

// Before it loads anything the run says what it will check and write; a
// "no" there leaves every file as it was.
TEST_F(ShadowCleanup, TheRunListsWhatItWillDoAndANoThereChangesNothing)
{
    env.confirmAnswer = TEnvManager::answerNo;
    // The options are not quieted here, so formatting and the other default corrections are on.
    // Only the "no" keeps the files from being rewritten.
    const bool done = runWith([](TShadowCleanupOptions& o) {
        o.saveChanged = true;
        o.updateContributing = true;
    });
    EXPECT_FALSE(done);
    ASSERT_EQ(env.questions.size(), 1u);
    const std::string folder = wideFolder(dir / "shadow").toUTF8();
    // The 4 files are 3001.dat, s/3001s01.dat, s/orphan.dat and axle.dat: the orphan counts,
    // CONTRIBUTING.md doesn't. The "s" folder is not listed by itself because it lies below
    // parts/.
    EXPECT_EQ(env.questions[0], "The shadow clean-up will check 4 shadow files in:\n  " + folder + "parts/\n  " +
                                    folder + "p/\nIt saves each shadow file there as soon as it corrects it.\n"
                                    "It rewrites the CONTRIBUTING.md file of each of those shadow libraries.\n"
                                    "Library files themselves are never changed. Continue?");
    EXPECT_TRUE(env.shown.empty());
    EXPECT_EQ(readBytes(dir / "shadow" / "CONTRIBUTING.md"), contributing);
    // No open file shows that the question came before the loading, not just before the writing.
    EXPECT_EQ(manager.openFiles.count(), 0);
}

TEST_F(ShadowCleanup, PickedMessageOpensItsFileOrSaysTheResultsAreOld)
{
    runWith([](TShadowCleanupOptions& o) {
        quiet(o);
        o.checkUseful = true;
    });
    ASSERT_FALSE(env.shown.empty());
    EXPECT_EQ(env.shown[0], "Orphan shadow file \"s/orphan.dat\".");
    // An orphan has no library file, so there is no sub-file to attach to its message. Picking
    // such a message has to do nothing, without a box.
    EXPECT_EQ(env.objects[0], nullptr);
    // Stops the test here if no callback was handed over, since calling an empty std::function
    // throws.
    ASSERT_TRUE(env.pick);
    env.pick(nullptr);
    EXPECT_TRUE(env.boxes.empty());

    TLDFile stranger(TWideString("stranger.dat"), skPart);   // never opened in the library
    // The results window can outlive the files it lists, so the callback must recognise a sub-file
    // that isn't among the open files and answer with a message instead of opening it.
    env.pick(stranger.subFiles[0]);
    EXPECT_EQ(env.boxes, (TTexts{"Validation information is out-of-date, please close this window and rerun the cleaner."}));
}

TEST_F(ShadowCleanup, RunReportsWhatItCannotDo)
{
    struct Case {
        const char* what;
        std::function<void(TShadowCleanupOptions&)> start;
        int cancelAt;
        TTexts shown;
        TTexts boxes;
    };
    // The cases share one manager and their order matters. "Loaded only" must come first, because
    // the files the second case opens stay open and would give it something to do. The orphan is
    // reported even with every check off.
    const Case cases[] = {
        {"loaded only, nothing open",
         [](TShadowCleanupOptions& o) {
             quiet(o);
             o.loadedOnly = true;
         },
         -1, {}, {"There are currently no (non csl/zip) shadow files available, nothing to do."}},
        {"nothing to report",
         [](TShadowCleanupOptions& o) {
             quiet(o);
             o.officialOnly = true;
         },
         -1, {"Orphan shadow file \"s/orphan.dat\"."}, {}},
        {"cancelled while loading", [](TShadowCleanupOptions& o) { quiet(o); }, 0, {},
         {"Processing of shadow files has been Cancelled."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.cancelAt = c.cancelAt;
        env.shown.clear();
        env.boxes.clear();
        runWith(c.start);
        EXPECT_EQ(env.shown, c.shown);
        EXPECT_EQ(env.boxes, c.boxes);
    }
    // The command asks its options first; closed, its dialog runs nothing.
    TAction* command = manager.actions[5];
    EXPECT_TRUE(command->isEnabled());
    TWideString hint;
    command->getHint(hint);
    EXPECT_EQ(hint.toUTF8(), "Clean and validate the shadow file library.");
    env.shown.clear();
    env.boxes.clear();
    EXPECT_FALSE(command->execute(1));
    // Exactly one, since the runs in the loop above call the clean-up directly and never ask for
    // options.
    EXPECT_EQ(env.optionDialogs, 1);
    EXPECT_TRUE(env.shown.empty());
    EXPECT_TRUE(env.boxes.empty());
    EXPECT_EQ(readBytes(dir / "shadow" / "CONTRIBUTING.md"), contributing);
}

TEST_F(ShadowCleanup, TablesNeedAllFilesLoaded)
{
    // With only the loaded files the tables are not touched.
    manager.getRefSubFile(TWideString("3001.dat"), nullptr, nullptr);
    manager.processJobResults();
    runWith([](TShadowCleanupOptions& o) {
        quiet(o);
        o.loadedOnly = true;
        o.updateContributing = true;
    });
    // The refusal is the only message: a run over the loaded files doesn't report the orphan
    // either.
    EXPECT_EQ(env.shown,
              (TTexts{"Could not update CONTRIBUTING.md files, it can only be done if all shadow files are loaded."}));
    EXPECT_EQ(readBytes(dir / "shadow" / "CONTRIBUTING.md"), contributing);
}

// With "Save changed files" each shadow file is saved as soon as it is
// corrected. A cancel during the validation keeps the files saved so far,
// leaves the files not yet reached as they were, and still brings the
// tables up to date; a later run saves the rest.
TEST_F(ShadowCleanup, CorrectedFilesAreSavedAtOnceAndACancelKeepsThemAndTheTables)
{
    const std::filesystem::path shadow = dir / "shadow";
    // The orphan is left out, as it belongs to no library file and is never saved.
    const std::vector<std::filesystem::path> shadowFiles{shadow / "parts" / "3001.dat",
                                                         shadow / "parts" / "s" / "3001s01.dat",
                                                         shadow / "p" / "axle.dat"};
    std::map<std::filesystem::path, std::string> before;
    for (const auto& path : shadowFiles) before[path] = readBytes(path);
    const std::string contributingPath = wideFolder(shadow).toUTF8() + "CONTRIBUTING.md";
    struct Pass {
        const char* what;
        int cancelAt;
        TTexts boxes;
    };
    const Pass passes[] = {
        // The poll while loading passes, the first validation step cancels.
        {"cancelled after the first file", 1, {"Processing of shadow files has been Cancelled."}},
        {"run again to its end", -1, {}},
    };
    std::set<std::filesystem::path> savedSoFar;
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.what);
        env.cancelAt = pass.cancelAt;
        env.shown.clear();
        env.objects.clear();
        env.boxes.clear();
        // The old tables are put back for each pass, so that the second pass too has to rewrite
        // them and can't pass on the result of the first.
        writeText(shadow / "CONTRIBUTING.md", contributing);
        // The run returns true for the cancelled pass as well. The default corrections stay on,
        // because without them no file would change and none would be saved.
        EXPECT_TRUE(runWith([](TShadowCleanupOptions& o) {
            o.saveChanged = true;
            o.updateContributing = true;
        }));
        EXPECT_EQ(env.boxes, pass.boxes);
        // What the results say was saved is on disk as the file holds it now.
        std::set<std::filesystem::path> saved;
        for (size_t i = 0; i < env.shown.size(); i++) {
            if (!env.shown[i].ends_with(" - Saved changes.")) continue;
            // The list carries plain void pointers, so this cast holds only as long as a "Saved
            // changes" message is given its TLDSubFile.
            const TLDFile* file = static_cast<TLDSubFile*>(env.objects[i])->file;
            saved.insert(file->shadowPath.toUTF8());
            TWideStringList lines;
            file->collectSaveLines(lines, true);
            std::string text;
            // Every line ends in CR LF, the last one too, as in the file on disk.
            for (int n = 0; n < lines.count(); n++) text += lines[n].toUTF8() + "\r\n";
            EXPECT_EQ(readBytes(file->shadowPath.toUTF8()), text);
        }
        // The first pass saves 1 file, the second 3 - 1 = 2, since a file already corrected is not
        // saved again. The check must stand before the insert below, which would change the
        // expected number.
        EXPECT_EQ(saved.size(), pass.cancelAt >= 0 ? 1u : shadowFiles.size() - savedSoFar.size());
        savedSoFar.insert(saved.begin(), saved.end());
        for (const auto& path : shadowFiles) {
            // After the first pass this covers the two files not yet reached; after the second all
            // are saved and nothing is left to compare.
            if (!savedSoFar.contains(path)) EXPECT_EQ(readBytes(path), before[path]) << path;
        }
        // The tables cover every file of the library, cancelled or not.
        EXPECT_NE(std::find(env.shown.begin(), env.shown.end(), "Updating \"" + contributingPath + "\"."),
                  env.shown.end());
        EXPECT_NE(std::find(env.shown.begin(), env.shown.end(), "Success (3 id's and 2 groups)."), env.shown.end());
        EXPECT_EQ(readBytes(shadow / "CONTRIBUTING.md"), contributingUpdated);
        // Each file was written whole in place of the old one: nothing beside it.
        std::set<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shadow)) {
            entries.insert(std::filesystem::relative(entry.path(), shadow).string());
        }
        // The full list of entries also catches a temporary file left behind by a save.
        EXPECT_EQ(entries, (std::set<std::string>{"CONTRIBUTING.md", "p", "p/axle.dat", "parts", "parts/3001.dat",
                                                  "parts/s", "parts/s/3001s01.dat", "parts/s/orphan.dat"}));
    }
    EXPECT_EQ(savedSoFar, std::set<std::filesystem::path>(shadowFiles.begin(), shadowFiles.end()));
}

// ---- CONTRIBUTING.md sections ----

TEST(ContributingSection, TableIsRebuiltFromTheNamesInUse)
{
    struct Case {
        const char* what;
        TTexts lines;
        TTexts names;
        bool found;
        TTexts after;
        int missing;
    };
    // The heading and the two lines after it are kept, and everything from there to the next
    // heading is replaced by a blank line, the rows and another blank line. In the first case axle
    // has no row and x has an empty one, which makes 2 missing. In the second, no names are in
    // use, so the old row and the trailing words both go and only the two blank lines remain.
    const std::vector<Case> cases = {
        {"descriptions follow their names, case ignored",
         {"## ID's", "text", "", "- **Stud**: round", "- **x**:", "## Next"},
         {"axle", "stud", "x"},
         true,
         {"## ID's", "text", "", "", "- **axle**: ", "- **stud**: round", "- **x**: ", "", "## Next"},
         2},
        {"a section without a following heading runs to the end",
         {"# ID's", "a", "b", "- **old**: gone", "trailing words"},
         {},
         true,
         {"# ID's", "a", "b", "", ""},
         0},
        {"no section", {"# Nothing here"}, {"stud"}, false, {"# Nothing here"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TWideStringList lines;
        for (const std::string& line : c.lines) lines.add(TWideString(line, true));
        TWideStringList names;
        for (const std::string& name : c.names) names.add(TWideString(name, true));
        int missing = 0;
        // A section that isn't found gives false and must leave both the lines and the count
        // untouched.
        EXPECT_EQ(updateContributingSection(TWideString("ID's"), lines, names, missing), c.found);
        TTexts after;
        for (int i = 0; i < lines.count(); i++) after.push_back(lines[i].toUTF8());
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(missing, c.missing);
    }
}

TEST_F(ShadowCleanup, ContributingFileIsLeftAloneWhenASectionIsMissing)
{
    const TLDShadowLibrary& shadow = *manager.shadowLibraries[0];
    // The ID section is there and could be rebuilt; only the group section is missing. The file
    // must still keep every byte, so nothing may be written until both sections have been found.
    const std::string noGroups = "# Shadow\n## ID's\nintro\n\n- **stud**: s\n";
    writeText(dir / "shadow" / "CONTRIBUTING.md", noGroups);
    TWideStringList messages;
    const TWideString path = wideFolder(dir / "shadow") + TWideString("CONTRIBUTING.md");
    EXPECT_FALSE(updateContributingFile(shadow, path, messages));
    // Only the last message is compared, as others may come before the one that ends the update.
    EXPECT_EQ(messages[messages.count() - 1].toUTF8(), "Could not find group section, cancelled.");
    EXPECT_EQ(readBytes(dir / "shadow" / "CONTRIBUTING.md"), noGroups);

    // Cleared so that index 0 below is the first message of the second call.
    messages.clear();
    const TWideString none = wideFolder(dir.path()) + TWideString("none.md");
    EXPECT_FALSE(updateContributingFile(shadow, none, messages));
    EXPECT_EQ(messages[0].toUTF8(), "Could not find \"" + none.toUTF8() + "\".");
}

}  // namespace
