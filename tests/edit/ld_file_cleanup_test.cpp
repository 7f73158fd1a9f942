// The file clean-up: MPD sub-files renamed by prefix with numbered names
// where they would collide, descriptions, author and licence lines from the
// template, unused sub-files deleted, and the library parts a document uses
// copied into it with their textures.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/references_fixture.h"
#include "ldraw/documents/sample_lines.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::namesOf;
using vornik::test::ref;
using vornik::test::savedLines;
using Lines = std::vector<std::string>;

// Runs the file clean-up on small documents and compares sub-file names, headers, references and
// saved text with what the template's options ask for. The first tests call cleanUp directly with
// one or a few options set. A later one goes through the edit manager's command, where a scripted
// environment answers the questions and the dialog, so each point at which the user can stop the
// run is reached. The last builds two libraries on disk and checks that references move from the
// library into the document once parts are embedded.
struct THeader {
    std::string description;
    std::string author;
    std::string user;
    std::string license;
};

// Reads the header back from the sub-file as UTF-8 strings; a line the header lacks comes out as
// an empty string, which is what the "" entries in the header cases stand for.
THeader headerOf(TLDSubFile* subFile)
{
    TSubFileHeaderProps props;
    props.readFrom(subFile, false);
    return {props.description.toUTF8(), props.author.toUTF8(), props.user.toUTF8(), props.license.toUTF8()};
}

// Documents open in the library manager, which hands renames on to them.
class CleanupTest : public vornik::test::ReferencesFixture {
protected:
    // The base set-up comes first, then events starts recording finished clean-ups for
    // cleanedUpEvents, and the manager is told of renamed sub-files.
    void SetUp() override
    {
        ReferencesFixture::SetUp();
        hub.subscribe(&events, hubChannelFileCleanedUp);
        hub.subscribe(&manager, hubChannelSubFileRenamed);
    }
    int cleanedUpEvents() const
    {
        int n = 0;
        // The comparison adds 1 for a matching channel and 0 for another, so events from other
        // channels do not disturb the count.
        for (int channel : events.channels()) n += channel == hubChannelFileCleanedUp;
        return n;
    }
};

TEST_F(CleanupTest, PrefixRenamesKeepFolderAndExtensionAndNumberCollisions)
{
    TLDFile* file = openText("names.mpd", {"0 FILE oldMain.ldr", ref("oldcar.ldr"), ref("oldcar-1.ldr"), ref("car.ldr"),
                                           ref("s\\oldwheel.dat"), ref("other.ldr"),
                                           "0 FILE oldcar.ldr", "0 FILE oldcar-1.ldr", "0 FILE car.ldr",
                                           "0 FILE s\\oldwheel.dat", "0 FILE other.ldr"});
    ASSERT_EQ(file->subFiles.count, 6);
    TFileCleanupTemplate options;
    options.prefixDel = TWideString("old");
    // The added prefix ends in a space, so "oldMain.ldr" becomes "new Main.ldr". In
    // "s\oldwheel.dat" the prefix is looked for after the folder, which gives "s\new wheel.dat".
    options.prefixAdd = TWideString("new ");
    ASSERT_TRUE(file->cleanUp(options));
    // The third name meets the first two taken and gets "-2"; a name without
    // the prefix to remove only gets the new one.
    EXPECT_EQ(namesOf(file), (Lines{"new Main.ldr", "new car.ldr", "new car-1.ldr", "new car-2.ldr",
                                    "s\\new wheel.dat", "new other.ldr"}));
    // The references follow the renamed sub-files.
    const Lines saved = savedLines(*file);
    // The first saved line is the "0 FILE" line of the main sub-file; the five after it are its
    // references, in their original order.
    EXPECT_EQ(Lines(saved.begin() + 1, saved.begin() + 6),
              (Lines{ref("new car.ldr"), ref("new car-1.ldr"), ref("new car-2.ldr"), ref("s\\new wheel.dat"),
                     ref("new other.ldr")}));
    // Reference 2 was "car.ldr" and still leads to sub-file 3, now "new car-2.ldr". Matching by
    // the new prefix alone would have led it to "new car.ldr", which is another sub-file.
    EXPECT_EQ(file->subFiles[0]->getNthRef(2)->getRefSubFile(), file->subFiles[3]);
    EXPECT_TRUE(file->needsSave);
}

TEST_F(CleanupTest, NamesThatDifferOnlyInCaseAreNumbered)
{
    TLDFile* file = openText("case.mpd", {"0 FILE Main.ldr", ref("xWing.ldr"), ref("WING.ldr"),
                                          "0 FILE xWing.ldr", "0 FILE WING.ldr"});
    TFileCleanupTemplate options;
    // "xWing.ldr" loses its "x" and becomes "Wing.ldr". "WING.ldr" has no prefix to lose, but it
    // now equals a taken name when case is ignored, so it gets "-1" although its own name was not
    // to change.
    options.prefixDel = TWideString("x");
    ASSERT_TRUE(file->cleanUp(options));
    EXPECT_EQ(namesOf(file), (Lines{"Main.ldr", "Wing.ldr", "WING-1.ldr"}));
}

TEST_F(CleanupTest, HeaderOptions)
{
    // The first sub-file has an author and a licence of its own and the second has neither, so
    // each case shows both what an option fills in and what it leaves alone. Neither has a user
    // name.
    const Lines text = {"0 FILE 4838 - front assembly.ldr", "0 Front", "0 Name: 4838 - front assembly.ldr",
                        "0 Author: Kept Name", "0 !LICENSE Own licence", ref("wheel.ldr"),
                        "0 FILE wheel.ldr", "0 Wheel", "0 Name: wheel.ldr", ref("3641.dat")};
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer; one that
        // captured a variable would not compile here.
        void (*set)(TFileCleanupTemplate&);
        THeader first;
        THeader second;
    } cases[] = {
        {"description from the name",
         [](TFileCleanupTemplate& t) { t.syncDescr = true; },
         {"front assembly", "Kept Name", "", "Own licence"},
         {"wheel", "", "", ""}},
        {"author only where there is none",
         [](TFileCleanupTemplate& t) {
             t.author = TWideString("New Author");
             t.user = TWideString("newuser");
         },
         {"Front", "Kept Name", "", "Own licence"},
         {"Wheel", "New Author", "newuser", ""}},
        {"forced author",
         [](TFileCleanupTemplate& t) {
             t.author = TWideString("New Author");
             // Forcing replaces "Kept Name" as well. The template gives no user here, so the user
             // stays empty in both headers.
             t.forceAuthor = true;
         },
         {"Front", "New Author", "", "Own licence"},
         {"Wheel", "New Author", "", ""}},
        {"licence only where there is none",
         [](TFileCleanupTemplate& t) { t.license = TWideString("CC BY 4.0"); },
         {"Front", "Kept Name", "", "Own licence"},
         {"Wheel", "", "", "CC BY 4.0"}},
        {"forced licence",
         [](TFileCleanupTemplate& t) {
             t.license = TWideString("CC BY 4.0");
             t.froceLicense = true;
         },
         {"Front", "Kept Name", "", "CC BY 4.0"},
         {"Wheel", "", "", "CC BY 4.0"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The running number gives each case its own document, so the changes of one case cannot
        // show up in the next.
        TLDFile* file = openText("header" + std::to_string(n++) + ".mpd", text);
        ASSERT_EQ(file->subFiles.count, 2);
        // Synchronisation is switched on beforehand so that a clean-up that switches it off can be
        // noticed. Only the first case sets syncDescr, and there the flag ends up false; in the
        // other four it stays true.
        for (TLDSubFile* subFile : file->subFiles) subFile->setSyncNameLine(true);
        TFileCleanupTemplate options;
        c.set(options);
        ASSERT_TRUE(file->cleanUp(options));
        const THeader first = headerOf(file->subFiles[0]);
        const THeader second = headerOf(file->subFiles[1]);
        EXPECT_EQ(first.description, c.first.description);
        EXPECT_EQ(first.author, c.first.author);
        EXPECT_EQ(first.user, c.first.user);
        EXPECT_EQ(first.license, c.first.license);
        EXPECT_EQ(second.description, c.second.description);
        EXPECT_EQ(second.author, c.second.author);
        EXPECT_EQ(second.user, c.second.user);
        EXPECT_EQ(second.license, c.second.license);
        // Only the header order flags touch the name synchronisation, and
        // they apply the template's "syncName" even when it is off.
        EXPECT_EQ(file->subFiles[0]->syncNameLine, !options.syncDescr);
        EXPECT_EQ(namesOf(file), (Lines{"4838 - front assembly.ldr", "wheel.ldr"}));
    }
}

TEST_F(CleanupTest, APlainFileKeepsItsNameAndTakesTheHeader)
{
    TLDFile* file = openText("plain.ldr", {"0 Plain", ref("3001.dat")});
    // The prefix option applies to the sub-files of an MPD. In this plain file the name has to
    // survive it, while the author is still written.
    const std::string before = file->subFiles[0]->name.toUTF8();
    TFileCleanupTemplate options;
    options.prefixAdd = TWideString("new");
    options.author = TWideString("Someone");
    ASSERT_TRUE(file->cleanUp(options));
    EXPECT_EQ(file->subFiles[0]->name.toUTF8(), before);
    EXPECT_FALSE(file->isMPD);
    EXPECT_EQ(headerOf(file->subFiles[0]).author, "Someone");
}

TEST_F(CleanupTest, NothingToDoStillAnnouncesTheRunButAnUnloadedFileIsRefused)
{
    TLDFile* file = openText("still.mpd", {"0 FILE a.ldr", ref("b.ldr"), "0 FILE b.ldr", ref("3001.dat")});
    const Lines before = savedLines(*file);
    ASSERT_TRUE(file->cleanUp(TFileCleanupTemplate()));
    EXPECT_EQ(savedLines(*file), before);
    // A run that changes nothing must not mark the file as changed, or the user would be asked to
    // save an identical text.
    EXPECT_FALSE(file->needsSave);
    EXPECT_EQ(cleanedUpEvents(), 1);

    TLDFile* unloaded = newFile(dir / "never.ldr", skModel);
    // The flag is cleared by hand to get a file that was never read. The refused run is not
    // announced, so the count stays at 1.
    unloaded->loaded = false;
    EXPECT_FALSE(unloaded->cleanUp(TFileCleanupTemplate()));
    EXPECT_EQ(cleanedUpEvents(), 1);
}

TEST_F(CleanupTest, UnusedSubFilesAreDeletedByTheTemplatesMode)
{
    TLDFile* file = openText("unused.mpd", {"0 FILE a.ldr", ref("b.ldr"), "0 FILE b.ldr", ref("3001.dat"),
                                            "0 FILE lonely.ldr", ref("3001.dat")});
    TFileCleanupTemplate options;
    // "b.ldr" stays because the main sub-file refers to it; nothing refers to "lonely.ldr", so it
    // goes, although it has content of its own.
    options.sfDel = csdNonMainDep;
    ASSERT_TRUE(file->cleanUp(options));
    EXPECT_EQ(namesOf(file), (Lines{"a.ldr", "b.ldr"}));
}

// Answers the confirmations in turn (no when none is left), records every
// question and message, and answers the clean-up dialog with the options it
// was opened with, accepted as acceptDialog says.
class TCleanupEnv : public TEnvManager {
public:
    int runConfirm(const TWideString& title, const TWideString& question, int, bool*) override
    {
        questions.push_back(title.toUTF8() + ": " + question.toUTF8());
        // A question the test did not foresee is answered with no, so it cannot let a clean-up run
        // through; it still lands in questions, where the comparison finds it.
        if (answers.empty()) return answerNo;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        messages.push_back(text.toUTF8());
        return true;
    }
    bool runFileCleanupDlg(TFileCleanupTemplate& options, const TWideStringList&) override
    {
        // The options are left as they came, so an accepted dialog runs the very template it was
        // opened with. The recorded prefix shows which template that was.
        dialogPrefixes.push_back(options.prefixDel.toUTF8());
        return acceptDialog;
    }
    std::deque<int> answers;
    bool acceptDialog = false;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<std::string> dialogPrefixes;
};

// Unsaved changes are only cleaned when the user agrees; the dialog opens
// on the default template; the changes are listed before the run, which a
// "no" there leaves undone; the cleaned file is saved; a file of the
// official library is never cleaned.
TEST_F(CleanupTest, TheCleanUpAsksListsItsChangesUsesTheDefaultTemplateAndSaves)
{
    TCleanupEnv env;
    vornik::test::TScopedGlobal useEnv(envMan, &env);
    TEditManager edit;
    vornik::test::TScopedGlobal useEdit(editMan, &edit);
    TLDFile* file = openText("command.mpd", {"0 FILE oldMain.ldr", ref("oldSub.ldr"), "0 FILE oldSub.ldr"});
    TAction* command = env.findAction(TWideString("file_clean"));
    ASSERT_NE(command, nullptr);
    // Without a session there is no current file: the call fails and the action is disabled. The
    // session opened next enables it.
    EXPECT_FALSE(edit.cleanupCurrentFile());   // no session
    EXPECT_FALSE(command->isEnabled());
    ASSERT_NE(edit.newSession(file->subFiles[0], false), nullptr);
    EXPECT_TRUE(command->isEnabled());
    TFileCleanupTemplate stored;
    stored.prefixDel = TWideString("old");
    // Storing returns what the default setter takes. The prefix "old" kept in this template is
    // what the dialog later reports, which shows that it opened on the default.
    manager.setDefaultCleanUpTemplate(manager.storeCleanUpTemplate(TWideString("OMR"), stored));

    const std::string unsaved =
        "Confirm: Warning: The current file has changes and there is no undo for this operation, continue?";
    // The listing names the file by its full path and gives one line for each rename, so the test
    // directory has to be built into the expected text.
    const std::string listing = "Confirm: The clean-up of \"" + (dir / "command.mpd").string() +
                                "\" will:\n- Rename \"oldMain.ldr\" to \"Main.ldr\"\n"
                                "- Rename \"oldSub.ldr\" to \"Sub.ldr\"\n\n"
                                "The file is saved afterwards and there is no undo, continue?";
    struct Case {
        const char* what;
        // The three cases stop the run one step later each time: at the first question, in the
        // dialog, and at the listing. The expected questions and the dialog count show how far it
        // got.
        std::deque<int> answers;
        bool acceptDialog;
        std::vector<std::string> questions;
        size_t dialogs;
    } cases[] = {
        {"unsaved changes kept", {TEnvManager::answerNo}, true, {unsaved}, 0},
        {"the dialog discarded", {TEnvManager::answerYes}, false, {unsaved}, 1},
        {"the listed changes turned down", {TEnvManager::answerYes, TEnvManager::answerNo}, true, {unsaved, listing}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set on each pass because the first question is about unsaved changes and is expected in
        // all three cases.
        file->needsSave = true;
        env.questions.clear();
        env.dialogPrefixes.clear();
        env.answers = c.answers;
        env.acceptDialog = c.acceptDialog;
        EXPECT_FALSE(edit.cleanupCurrentFile());
        EXPECT_EQ(env.questions, c.questions);
        EXPECT_EQ(env.dialogPrefixes.size(), c.dialogs);
        // Whatever the step at which the run was stopped, both sub-files must keep their old
        // names.
        EXPECT_EQ(namesOf(file), (Lines{"oldMain.ldr", "oldSub.ldr"}));
    }
    // The list is emptied at the start of each pass, so this sees only the dialog of the last
    // case.
    EXPECT_EQ(env.dialogPrefixes, std::vector<std::string>{"old"});

    // One yes is for the unsaved changes, which the stopped runs left flagged, and one for the
    // listing. acceptDialog is still true from the last case.
    env.answers = {TEnvManager::answerYes, TEnvManager::answerYes};
    EXPECT_TRUE(edit.cleanupCurrentFile());
    EXPECT_EQ(namesOf(file), (Lines{"Main.ldr", "Sub.ldr"}));
    EXPECT_FALSE(file->needsSave);
    // The text is read from disk rather than from the document, since only that proves the
    // clean-up was saved.
    const std::string saved = vornik::test::readBytes(dir / "command.mpd");
    EXPECT_NE(saved.find("0 FILE Main.ldr"), std::string::npos) << saved;

    file->locationKind = lkOffLibParts;
    EXPECT_FALSE(command->isEnabled());
    env.questions.clear();
    EXPECT_FALSE(edit.cleanupCurrentFile());
    // The refusal comes before any question: the user sees just the message.
    EXPECT_TRUE(env.questions.empty());
    EXPECT_EQ(env.messages, std::vector<std::string>{"Files of the official library are not cleaned up."});
    file->locationKind = lkNormal;
}

// Two small folder libraries, one official and one unofficial, and models
// opened through the library manager with its workers.
class CleanupEmbedTest : public vornik::test::DocumentFixture {
protected:
    // The unofficial tile needs a sub-part in "s\" and a texture, so embedding it has to follow a
    // chain and not just copy one file. The brick is the official counterpart that must stay
    // outside. Both libraries are written before the search paths are set to them.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        write("off/parts/3001.dat", {"0 Brick  2 x  4", "0 Name: 3001.dat", "0 !LDRAW_ORG Part UPDATE 2004-01",
                                     "4 16 0 0 0 1 0 0 1 1 0 0 1 0"});
        write("unoff/parts/u9001.dat", {"0 Printed Tile", "0 Name: u9001.dat", "0 !LDRAW_ORG Unofficial_Part",
                                        "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 0 1 u9001.png", ref("s\\u9001s01.dat"),
                                        "0 !TEXMAP END"});
        write("unoff/parts/s/u9001s01.dat", {"0 ~Printed Tile Face", "0 Name: s\\u9001s01.dat",
                                             "0 !LDRAW_ORG Unofficial_Subpart", "3 16 0 0 0 1 0 0 0 0 1"});
        std::filesystem::create_directories(dir / "unoff" / "parts" / "textures");
        vornik::test::writeBytes(dir / "unoff" / "parts" / "textures" / "u9001.png", "\x89PNG tile bytes");
        useSearchPaths({"off -> " + (dir / "off/").string(), "unOff -> " + (dir / "unoff/").string()}, 2);
    }
    void write(const std::string& name, const Lines& lines)
    {
        // The names carry folders such as "off/parts/", which may not exist yet in the test
        // directory, so they are created before the file is written.
        std::filesystem::create_directories((dir / name).parent_path());
        vornik::test::writeBytes(dir / name, vornik::test::crlfText(lines));
    }
    TLDFile* open(const std::string& name, const Lines& lines)
    {
        write(name, lines);
        TLDSubFile* main = openLoaded(dir / name);
        // A document that fails to load gives null, which the tests check before they use the
        // file.
        return main ? main->file : nullptr;
    }
};

TEST_F(CleanupEmbedTest, UnofficialPartsComeInWithTheirTexturesAndOfficialOnesStayInTheLibrary)
{
    const Lines model = {"0 FILE model.ldr", ref("3001.dat"), ref("u9001.dat"), ref("sub.ldr"),
                         "0 FILE sub.ldr", ref("u9001.dat")};
    TLDFile* untouched = open("untouched.mpd", model);
    ASSERT_NE(untouched, nullptr);
    TFileCleanupTemplate none;
    // The same model is first cleaned with an empty template, to show that parts are embedded only
    // on request.
    ASSERT_TRUE(untouched->cleanUp(none));
    EXPECT_EQ(namesOf(untouched), (Lines{"model.ldr", "sub.ldr"}));

    TLDFile* file = open("embed.mpd", model);
    ASSERT_NE(file, nullptr);
    // Before the run the reference resolves to a sub-file of another file. Without this check, the
    // later one could pass on a reference that had pointed into the document from the start.
    TLDSubFile* libraryTile = file->subFiles[0]->getNthRef(1)->getRefSubFile();
    ASSERT_NE(libraryTile, nullptr);
    ASSERT_NE(libraryTile->file, file);
    TFileCleanupTemplate options;
    options.embedUnOffParts = true;
    ASSERT_TRUE(file->cleanUp(options));

    // The copies follow the existing sub-files: the part, then its sub-part, then the image.
    // "u9001.dat" is used in both "model.ldr" and "sub.ldr" but is copied only once.
    ASSERT_EQ(namesOf(file), (Lines{"model.ldr", "sub.ldr", "u9001.dat", "s\\u9001s01.dat", "u9001.png"}))
        << logText();
    TLDSubFile* tile = file->subFiles[2];
    TLDSubFile* face = file->subFiles[3];
    TLDSubFile* image = file->subFiles[4];
    EXPECT_TRUE(image->isData);
    // Every use of the unofficial part, the copies' own references and the
    // texture map now point into the document; the official brick stays.
    EXPECT_EQ(file->subFiles[0]->getNthRef(1)->getRefSubFile(), tile);
    EXPECT_EQ(file->subFiles[1]->getNthRef(0)->getRefSubFile(), tile);
    EXPECT_EQ(tile->getNthRef(0)->getRefSubFile(), face);
    EXPECT_NE(file->subFiles[0]->getNthRef(0)->getRefSubFile()->file, file);
    const Lines saved = savedLines(*file);
    // The lines are joined into one text so that a single search can span two of them, as the next
    // check does with the "!DATA" line and the data line that has to follow it.
    const std::string all = [&] {
        std::string text;
        for (const std::string& line : saved) text += line + "\n";
        return text;
    }();
    EXPECT_NE(all.find("0 !DATA u9001.png\n0 !: "), std::string::npos) << all;
    // The texture map keeps the bare image name, which is also the name of the embedded data
    // sub-file.
    EXPECT_NE(all.find("0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 0 1 u9001.png"), std::string::npos) << all;
    TWideString missing;
    for (int i = 0; i < tile->lineCount; i++) {
        const TLDLine* line = tile->getLine(i);
        // The meta id shows that the line is a texture map, which the static_cast relies on; other
        // lines are skipped.
        if (line->getMetaId() == miTexMap) {
            // A false result means that the copied tile finds its texture, so missing is not read.
            EXPECT_FALSE(static_cast<const TLDTexMapMetaLine*>(line)->getMissingTexture(missing));
        }
    }
}

}  // namespace
