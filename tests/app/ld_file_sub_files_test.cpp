// Sub-files of an MPD document rearranged as wholes: a new main sub-file,
// deletion, removal of unused ones, duplication and detachment into files.
#include <gtest/gtest.h>

#include "app/shell/env_manager.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/sample_lines.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::ref;
using vornik::test::readBytes;
using vornik::test::savedLines;
using vornik::test::widePath;
using Lines = std::vector<std::string>;

// Answers every question with the same answer and counts them.
class TAnsweringEnvManager : public TEnvManager {
public:
    // Stands in for a dialog: the texts, the number and the bool pointer are ignored, and nothing
    // is written through the pointer.
    int runConfirm(const TWideString&, const TWideString&, int, bool*) override
    {
        asked++;
        return answer;
    }
    // The replacement test uses 2 as a refusal and 3 as agreement, so an instance nobody has set
    // up refuses.
    int answer = 2;
    // Tells a question that was refused apart from one that was never asked; both leave the file
    // as it was.
    int asked = 0;
};

class SubFilesTest : public vornik::test::DocumentFixture {
protected:
    // findSubFile takes a string it may rewrite, as the lookup test shows with SUB/B.LDR, so the
    // name needs a local variable here. Returns null when no sub-file has the name.
    TLDSubFile* named(TLDFile* file, const char* name)
    {
        TWideString text(name);
        return file->findSubFile(text);
    }
};

TEST_F(SubFilesTest, MakingTheThirdOfFiveMain)
{
    TLDFile* file = loadText("five.mpd", {"0 FILE a.ldr", ref("b.ldr"), "0 FILE b.ldr", "0 B",
                                          "0 FILE c.ldr", "0 C", "3 16 0 0 0 1 0 0 0 1 0", "0 FILE d.ldr",
                                          "0 D", "0 FILE e.ldr", "0 E"});
    ASSERT_EQ(file->subFiles.count, 5);
    TLDSubFile* a = file->subFiles[0];
    TLDSubFile* b = file->subFiles[1];
    TLDSubFile* c = file->subFiles[2];
    TLDSubFile* d = file->subFiles[3];
    TLDSubFile* e = file->subFiles[4];
    const int firstOfD = d->firstLine;
    ASSERT_TRUE(file->setMainSubFile(c));
    EXPECT_EQ(file->subFiles[0], c);
    EXPECT_EQ(c->firstLine, 0);
    EXPECT_EQ(a->firstLine, 3);
    EXPECT_EQ(b->firstLine, 5);
    EXPECT_EQ(d->firstLine, firstOfD);
    EXPECT_EQ(e->firstLine, firstOfD + 2);
    // The lines keep a pointer to their sub-file, which has to survive the reordering.
    for (TLDSubFile* subFile : {a, b, c, d, e}) {
        for (int i = 0; i < subFile->lineCount; i++) EXPECT_EQ(subFile->getLine(i)->subFile, subFile);
    }
    EXPECT_EQ(savedLines(*file), (Lines{"0 FILE c.ldr", "0 C", "3 16 0 0 0 1 0 0 0 1 0", "0 FILE a.ldr",
                                        ref("b.ldr"), "0 FILE b.ldr", "0 B", "0 FILE d.ldr", "0 D", "0 FILE e.ldr",
                                        "0 E"}));
    EXPECT_TRUE(file->mainChanged && file->needsSave);
    // One move posts one notification, on channel 17, with the new main sub-file first and the
    // former one as the other.
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(events.entries[0].channel, 17);
    EXPECT_EQ(events.entries[0].subFile, c);
    EXPECT_EQ(events.entries[0].otherSubFile, a);
    // A sub-file that is already main is turned down, so a caller can tell from the result whether
    // anything changed.
    EXPECT_FALSE(file->setMainSubFile(c));
}

// References find their sub-file through an index of the names; it must
// follow every change of a name and of the list, and where names repeat
// answer the first in document order, as a search through the list would.
TEST_F(SubFilesTest, NameLookupFollowsRenamesAdditionsDeletionsAndMoves)
{
    // c.ldr and C.LDR differ in case alone and so count as one name held by two sub-files.
    TLDFile* file = loadText("names.mpd", {"0 FILE a.ldr", ref("sub\\b.ldr"), "0 FILE sub\\b.ldr", "0 B",
                                           "0 FILE c.ldr", "0 C", "0 FILE C.LDR", "0 C again"});
    ASSERT_EQ(file->subFiles.count, 4);
    TLDSubFile* a = file->subFiles[0];
    TLDSubFile* b = file->subFiles[1];
    TLDSubFile* c = file->subFiles[2];
    TLDSubFile* cAgain = file->subFiles[3];

    // The lookup normalises the caller's string in place: the slash becomes a backslash and the
    // letters become lower case.
    TWideString asked("SUB/B.LDR");
    EXPECT_EQ(file->findSubFile(asked), b);
    EXPECT_EQ(asked.toUTF8(), "sub\\b.ldr");
    EXPECT_EQ(named(file, "c.ldr"), c);
    EXPECT_EQ(named(file, "missing.ldr"), nullptr);

    // The second of two equal names comes first once it leads the document.
    ASSERT_TRUE(file->setMainSubFile(cAgain));
    // The document order is now C.LDR, a.ldr, b.ldr, c.ldr, so the same question has a different
    // answer although no name changed.
    EXPECT_EQ(named(file, "c.ldr"), cAgain);

    // A rename has to drop the old key as well as add the new one, or the old name would go on
    // finding b.
    b->setMPDSubModelFileName(TWideString("Renamed.ldr"));
    EXPECT_EQ(named(file, "sub\\b.ldr"), nullptr);
    EXPECT_EQ(named(file, "renamed.LDR"), b);

    // Deleting the first of two equal names must bring the second one forward. An index that
    // merely erased the name would lose c, which is still in the document. Once c is deleted too,
    // the name is gone while a.ldr is still found.
    ASSERT_TRUE(file->deleteSubFile(cAgain));
    EXPECT_EQ(named(file, "C.ldr"), c);
    ASSERT_TRUE(file->deleteSubFile(c));
    EXPECT_EQ(named(file, "c.ldr"), nullptr);
    EXPECT_EQ(named(file, "a.ldr"), a);

    // The name is given without an extension and found with one: .ldr is added for a model, and
    // the new sub-file is in the index as soon as the call returns.
    TLDSubFile* added = file->addNewMPDSubFileCore(skModel, TWideString("c"), true, nullptr, false);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(named(file, "C.LDR"), added);

    // Saved under a new path, the names of the sub-files stay theirs.
    file->setPath(widePath(dir / "moved.mpd"), false);
    EXPECT_EQ(named(file, "renamed.ldr"), b);
}

// The notifications come in the order 17, 18: listeners hear of the new main sub-file before they
// hear of the deletion, so they are not left with a deleted main one in between.
TEST_F(SubFilesTest, DeletingTheMainSubFileMakesTheOtherOneMainFirst)
{
    TLDFile* file = loadText("two.mpd", {"0 FILE a.ldr", "0 A", "0 FILE b.ldr", "0 B"});
    TLDSubFile* a = file->subFiles[0];
    TLDSubFile* b = file->subFiles[1];
    ASSERT_TRUE(file->deleteSubFile(a));
    EXPECT_EQ(events.channels(), (std::vector<int>{17, 18}));
    ASSERT_EQ(file->subFiles.count, 1);
    EXPECT_EQ(file->subFiles[0], b);
    // A deleted sub-file moves to deletedSubFiles instead of being destroyed. That is why the
    // pointer a can still be read below, where its line carries the state lsRemoved.
    ASSERT_EQ(file->deletedSubFiles.size(), 1u);
    EXPECT_EQ(a->getLine(1)->state, lsRemoved);
    EXPECT_EQ(savedLines(*file), (Lines{"0 FILE b.ldr", "0 B"}));
    EXPECT_FALSE(file->deleteSubFile(b));   // the only one left
}

TEST_F(SubFilesTest, RemovingSubModelsTheMainModelDoesNotUse)
{
    TLDFile* file = loadText("unused.mpd", {"0 FILE main.ldr", ref("a.ldr"), "0 FILE a.ldr", "0 A", "0 FILE b.ldr",
                                            ref("d.ldr"), "0 FILE c.ldr", "0 C", "0 FILE d.ldr", "0 D"});
    ASSERT_EQ(file->subFiles.count, 5);
    // Without a flag the call removes nothing, whatever is unused.
    EXPECT_EQ(file->removeUnusedSubFiles(0), 0);
    EXPECT_EQ(file->removeUnusedSubFiles(TLDFile::removeNotUsedByMain), 3);
    ASSERT_EQ(file->subFiles.count, 2);
    EXPECT_NE(named(file, "a.ldr"), nullptr);
    EXPECT_EQ(named(file, "d.ldr"), nullptr);
}

TEST_F(SubFilesTest, SubModelsBehindACutCircleStayInUse)
{
    // The check cuts a.ldr's reference to b.ldr, which closes the circle; the
    // line keeps the name, and b.ldr is still the model's.
    TLDFile* file = loadText("circle.mpd", {"0 FILE main.ldr", ref("a.ldr"), "0 FILE a.ldr", ref("b.ldr"),
                                            "0 FILE b.ldr", ref("a.ldr")});
    ASSERT_EQ(file->subFiles.count, 3);
    file->subFiles[1]->checkDependencies();
    ASSERT_TRUE(file->subFiles[1]->getLine(1)->isRefMissing());
    // The way from main.ldr to b.ldr leads through the cut line in a.ldr. A search that followed
    // resolved references would stop at a.ldr and remove b.ldr, giving 1 instead of 0.
    EXPECT_EQ(file->removeUnusedSubFiles(TLDFile::removeNotUsedByMain), 0);
    EXPECT_EQ(file->subFiles.count, 3);
}

TEST_F(SubFilesTest, RemovingEmbeddedParts)
{
    const Lines text = {"0 FILE main.ldr", ref("p.dat"), "0 FILE p.dat", "0 !LDRAW_ORG Unofficial_Part",
                        "3 16 0 0 0 1 0 0 0 1 0", "0 FILE q.dat", "0 !LDRAW_ORG Unofficial_Part",
                        "3 16 0 0 0 1 0 0 0 1 0"};
    TLDFile* file = loadText("parts.mpd", text);
    ASSERT_TRUE(named(file, "p.dat")->isPartLevel);
    EXPECT_EQ(file->removeUnusedSubFiles(TLDFile::removeUnusedEmbeddedParts), 1);
    EXPECT_NE(named(file, "p.dat"), nullptr);
    EXPECT_EQ(named(file, "q.dat"), nullptr);

    // Loaded afresh because the first call has already removed q.dat from the other document.
    TLDFile* again = loadText("parts2.mpd", text);
    EXPECT_EQ(again->removeUnusedSubFiles(TLDFile::removeEmbeddedParts), 2);
    EXPECT_EQ(again->subFiles.count, 1);
}

// The copy has 4 lines: the FILE header, the title, the reference and the STEP. The data block
// that follows in the text is a sub-file of its own and is not copied with the model.
TEST_F(SubFilesTest, DuplicatesGetNumberedNames)
{
    TLDFile* file = loadText("dup.mpd", {"0 FILE main.ldr", "0 Main", ref("3001.dat"), "0 STEP",
                                         "0 !DATA img.png", "0 !: iVBORw0KGgo="});
    TLDSubFile* main = file->subFiles[0];
    ASSERT_TRUE(main->canDuplicate());
    TLDSubFile* copy = main->duplicate(false, true, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, TWideString("subModel-1.ldr"));
    EXPECT_EQ(copy->file, file);
    ASSERT_EQ(copy->lineCount, 4);
    for (int i = 1; i < copy->lineCount; i++) {
        TWideString copied;
        copy->getLine(i)->getLineText(copied, true, false);
        EXPECT_EQ(copied, main->getLine(i)->text) << i;
    }
    // subModel-1.ldr is taken by the first copy, so the number goes up to 2.
    EXPECT_EQ(main->duplicate(false, true, nullptr, nullptr)->name, TWideString("subModel-2.ldr"));

    TLDSubFile* data = named(file, "img.png");
    ASSERT_NE(data, nullptr);
    // Data blocks are numbered separately from models, starting at 1, and the copy keeps the png
    // extension.
    EXPECT_EQ(data->duplicate(false, true, nullptr, nullptr)->name, TWideString("image-1.png"));
}

TEST_F(SubFilesTest, ADuplicateRewritesEveryChangedLineAsItsFileReadsIt)
{
    TLDFile* file = loadText("marked.mpd", {"0 FILE main.ldr", "0 Main", ref("3001.dat"),
                                            "0 !VORNIK MARKER [isTemp=true] [name=box]",
                                            "0 !VORNIK MARKER [isTemp=false] [name=frame]"});
    TLDSubFile* main = file->subFiles[0];
    // Moved in the session: both markers are written from their fields.
    TMatrix moved;
    moved[13] = -24.0;
    main->getLine(3)->setPosOri(moved);
    main->getLine(4)->setPosOri(moved);
    TLDSubFile* copy = main->duplicate(false, true, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->lineCount, 5);
    for (int i = 3; i < 5; i++) {
        // Both texts come from getLineText, so the copy is measured against the marker as it
        // stands after the move and not against the text read from the file, which the move has
        // made stale.
        TWideString original;
        TWideString copied;
        main->getLine(i)->getLineText(original, true, false);
        copy->getLine(i)->getLineText(copied, true, false);
        EXPECT_EQ(copied.toUTF8(), original.toUTF8()) << "a temporary marker stays temporary, a permanent one permanent";
        EXPECT_EQ(copy->getLine(i)->getItemKind(), main->getLine(i)->getItemKind());
    }
}

// Detaching moves the sub-file into a file of its own and points the references in the document at
// the copy, so the main model goes on showing it.
TEST_F(SubFilesTest, DetachingASubFileKeepsTheReferencesToIt)
{
    TLDFile* file = loadText("detach.mpd", {"0 FILE main.ldr", ref("sub.ldr"), "0 FILE sub.ldr", "0 Sub",
                                            ref("3001.dat")});
    TLDSubFile* sub = file->subFiles[1];
    // The reference resolves to the embedded sub-file beforehand, so the later change of target is
    // the work of the detachment.
    ASSERT_EQ(file->subFiles[0]->getLine(1)->getRefSubFile(), sub);
    TLDSubFile* copy = file->detachSubFile(sub);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->file, file);
    EXPECT_TRUE(manager.openFiles.contains(copy->file));   // registered, owned by the library
    EXPECT_EQ(file->subFiles[0]->getLine(1)->getRefSubFile(), copy);
    EXPECT_EQ(file->subFiles.count, 1);
    // The detached original is kept with the deleted sub-files, as after deleteSubFile, so
    // pointers to it stay valid.
    EXPECT_EQ(file->deletedSubFiles[0].get(), sub);
}

// The list of sub-files and the list of names run in parallel: the name at an index is the path
// for the sub-file at that index. The files are written without their FILE header, and the
// reference to s\b.ldr keeps its text, which matches the place the second file is written to.
TEST_F(SubFilesTest, DetachedFilesNameEachOther)
{
    TLDFile* file = loadText("out.mpd", {"0 FILE main.ldr", ref("a.ldr"), "0 FILE a.ldr", "0 A", ref("s\\b.ldr"),
                                         "0 FILE s\\b.ldr", "0 B", ref("3001.dat")});
    std::filesystem::create_directories(dir / "out");
    TGrowArray<TLDSubFile*> toDetach;
    toDetach.add(file->subFiles[1]);
    toDetach.add(file->subFiles[2]);
    TWideStringList names;
    names.add(TWideString("a.ldr"));
    names.add(TWideString("s\\b.ldr"));
    TGrowArray<TLDSubFile*> written;
    ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, widePath(dir / "out"), names, written));
    ASSERT_EQ(written.count, 2);
    // The sub-folder the name holds is made inside the chosen folder.
    EXPECT_EQ(readBytes(dir / "out" / "a.ldr"), vornik::test::crlfText({"0 A", ref("s\\b.ldr")}));
    EXPECT_EQ(readBytes(dir / "out" / "s" / "b.ldr"), vornik::test::crlfText({"0 B", ref("3001.dat")}));
    // The document itself is left to the caller.
    EXPECT_EQ(file->subFiles.count, 3);
    EXPECT_NE(logText().find("Created 2 new file(s)."), std::string::npos);
}

// Runs the same call three times against an existing file: with nobody to ask, with a refusal and
// with agreement. It returns true in all three, as a file left out is no failure; what was written
// has to be read from the list.
TEST_F(SubFilesTest, AnExistingFileIsReplacedOnlyWithTheUsersAgreement)
{
    TLDFile* file = loadText("replace.mpd", {"0 FILE main.ldr", ref("a.ldr"), "0 FILE a.ldr", "0 A"});
    vornik::test::writeBytes(dir / "a.ldr", "old");
    TGrowArray<TLDSubFile*> toDetach;
    toDetach.add(file->subFiles[1]);
    TWideStringList names;
    names.add(TWideString("a.ldr"));

    TGrowArray<TLDSubFile*> written;
    ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, widePath(dir.path()), names, written));   // no one to ask: kept
    EXPECT_EQ(written.count, 0);
    TAnsweringEnvManager answering;
    {
        // The global is put back at the end of the block, before answering goes out of scope.
        vornik::test::TScopedGlobal useAnswering(envMan, &answering);
        ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, widePath(dir.path()), names, written));   // "no"
        EXPECT_EQ(answering.asked, 1);
        EXPECT_EQ(readBytes(dir / "a.ldr"), "old");
        answering.answer = 3;
        ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, widePath(dir.path()), names, written));   // "yes"
    }
    // The list was passed to three calls, and the last one alone wrote a file.
    EXPECT_EQ(written.count, 1);
    EXPECT_EQ(readBytes(dir / "a.ldr"), vornik::test::crlfText({"0 A"}));
}

// A backslash counts as a separator on any platform, and a step to the parent is refused even
// where the name begins with an ordinary folder. The two dots in wheel..ldr are part of a name,
// not a step, so it is accepted.
TEST_F(SubFilesTest, DetachNamesStayInsideTheChosenFolder)
{
    // A folder of the chosen one that is a link to a folder outside it.
    std::filesystem::create_directories(dir / "out");
    std::filesystem::create_directories(dir / "outside");
    std::filesystem::create_directory_symlink(dir / "outside", dir / "out" / "link");
    const TWideString folder = widePath(dir / "out");
    struct Case {
        const char* name;
        const char* path;   // below the chosen folder; null for a refusal
    } cases[] = {
        {"a.ldr", "a.ldr"},
        {"wheel..ldr", "wheel..ldr"},
        {"sub/a.ldr", "sub/a.ldr"},
        {"sub\\a.ldr", "sub/a.ldr"},
        {"../a.ldr", nullptr},
        {"..\\a.ldr", nullptr},
        {"sub\\..\\..\\a.ldr", nullptr},
        {"..", nullptr},
        {".", nullptr},
        {"sub/", nullptr},
        {"", nullptr},
        {"/abs.ldr", nullptr},
        {"\\abs.ldr", nullptr},
        {"C:a.ldr", nullptr},
        {"C:\\windows\\a.ldr", nullptr},
        {"a.ldr:stream", nullptr},
        {"a?.ldr", nullptr},
        {"a\tb.ldr", nullptr},
        {"link/a.ldr", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWideString path;
        TWideString message;
        const bool made = TLDFile::makeDetachPath(folder, TWideString(c.name, true), path, message);
        EXPECT_EQ(made, c.path != nullptr);
        // The message is filled exactly when the name is refused, so the caller has a reason to
        // log.
        EXPECT_EQ(message.isEmpty(), made);
        if (made) {
            EXPECT_EQ(path, widePath(dir / "out" / c.path));
        }
    }

    // The detachment asks the same of every name it is given: the hostile
    // ones are logged and nothing is written for them.
    TLDFile* file = loadText("hostile.mpd", {"0 FILE main.ldr", ref("a.ldr"), ref("b.ldr"), "0 FILE a.ldr", "0 A",
                                             "0 FILE b.ldr", "0 B"});
    TGrowArray<TLDSubFile*> toDetach;
    toDetach.add(file->subFiles[1]);
    toDetach.add(file->subFiles[2]);
    for (const char* hostile : {"../a.ldr", "link/a.ldr", "/tmp/a.ldr"}) {
        SCOPED_TRACE(hostile);
        // The b.ldr of the round before has to go: an existing file is kept when nobody agrees to
        // replace it, and then written would be empty.
        std::filesystem::remove(dir / "out" / "b.ldr");
        TWideStringList names;
        names.add(TWideString(hostile, true));
        names.add(TWideString("b.ldr"));
        TGrowArray<TLDSubFile*> written;
        // The refused name comes first in the list, which shows that a refusal skips one sub-file
        // and does not stop the rest.
        ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, folder, names, written));
        ASSERT_EQ(written.count, 1);
        EXPECT_EQ(written[0], file->subFiles[2]);
        EXPECT_NE(logText().find("\"" + std::string(hostile) + "\" can not be used as a file name"), std::string::npos);
    }
    // From the out folder, ../a.ldr would land here, and link/a.ldr would land in the outside
    // folder through the link.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.ldr"));
    EXPECT_FALSE(std::filesystem::exists(dir / "outside" / "a.ldr"));
    EXPECT_EQ(readBytes(dir / "out" / "b.ldr"), vornik::test::crlfText({"0 B"}));
}

// The separator is added when it is missing and not doubled when it is there; both spellings give
// /models/a.ldr.
TEST_F(SubFilesTest, DetachFoldersAreTakenWithOrWithoutTheirSlash)
{
    for (const char* folder : {"/models", "/models/"}) {
        TWideString path;
        TWideString message;
        EXPECT_TRUE(TLDFile::makeDetachPath(TWideString(folder), TWideString("a.ldr"), path, message)) << folder;
        EXPECT_EQ(path, TWideString("/models/a.ldr")) << folder;
    }
}

}  // namespace
