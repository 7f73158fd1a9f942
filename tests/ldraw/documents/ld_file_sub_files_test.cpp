// Sub-files of an MPD document rearranged as wholes: a new main sub-file,
// deletion, removal of unused ones, duplication and detachment into files.
#include <gtest/gtest.h>

#include "app/env_manager.h"
#include "document_fixture.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::readBytes;
using vornik::test::savedLines;
using vornik::test::widePath;
using Lines = std::vector<std::string>;

// A reference line in colour 16 at the origin with the identity matrix; only the name differs from
// call to call.
std::string ref(const std::string& name) { return "1 16 0 0 0 1 0 0 0 1 0 0 0 1 " + name; }

// Answers every question with the same answer and counts them.
class TAnsweringEnvManager : public TEnvManager {
public:
    // Replacing the question makes the user's choice part of the test: 2 stands for no and 3 for
    // yes. The count shows whether a question was asked at all.
    int runConfirm(const TWideString&, const TWideString&) override
    {
        asked++;
        return answer;
    }
    int answer = 2;
    int asked = 0;
};

class SubFilesTest : public vornik::test::DocumentFixture {
protected:
    TLDSubFile* named(TLDFile* file, const char* name)
    {
        TWideString text(name);
        // A null result means that no sub-file has this name, which the tests below use to check a
        // removal.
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
    // The blocks have 2, 2, 3, 2 and 2 lines, so c starts at 4 and d at 7.
    const int firstOfD = d->firstLine;
    ASSERT_TRUE(file->setMainSubFile(c));
    EXPECT_EQ(file->subFiles[0], c);
    EXPECT_EQ(c->firstLine, 0);
    // The three lines of c go to the front, and a and b move back by three: from 0 to 3 and from 2
    // to 5. d and e lie behind the old place of c and must not shift.
    EXPECT_EQ(a->firstLine, 3);
    EXPECT_EQ(b->firstLine, 5);
    EXPECT_EQ(d->firstLine, firstOfD);
    EXPECT_EQ(e->firstLine, firstOfD + 2);
    for (TLDSubFile* subFile : {a, b, c, d, e}) {
        // Each line points back to its sub-file. A move that shifted the slices but not the lines,
        // or the other way round, would show here.
        for (int i = 0; i < subFile->lineCount; i++) EXPECT_EQ(subFile->getLine(i)->subFile, subFile);
    }
    EXPECT_EQ(savedLines(*file), (Lines{"0 FILE c.ldr", "0 C", "3 16 0 0 0 1 0 0 0 1 0", "0 FILE a.ldr",
                                        ref("b.ldr"), "0 FILE b.ldr", "0 B", "0 FILE d.ldr", "0 D", "0 FILE e.ldr",
                                        "0 E"}));
    EXPECT_TRUE(file->mainChanged && file->needsSave);
    // The whole move is announced once, with the new and the old main sub-file, and not line by
    // line.
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(events.entries[0].channel, 17);
    EXPECT_EQ(events.entries[0].subFile, c);
    EXPECT_EQ(events.entries[0].otherSubFile, a);
    // A sub-file that is already the main one leaves nothing to do, which is reported as false.
    EXPECT_FALSE(file->setMainSubFile(c));
}

TEST_F(SubFilesTest, DeletingTheMainSubFileMakesTheOtherOneMainFirst)
{
    TLDFile* file = loadText("two.mpd", {"0 FILE a.ldr", "0 A", "0 FILE b.ldr", "0 B"});
    TLDSubFile* a = file->subFiles[0];
    TLDSubFile* b = file->subFiles[1];
    ASSERT_TRUE(file->deleteSubFile(a));
    // Channel 17 is the change of the main sub-file and 18 the deletion. b takes over before a
    // goes, so the document has a main sub-file at each step.
    EXPECT_EQ(events.channels(), (std::vector<int>{17, 18}));
    ASSERT_EQ(file->subFiles.count, 1);
    EXPECT_EQ(file->subFiles[0], b);
    ASSERT_EQ(file->deletedSubFiles.count, 1);
    // a can still be used after its deletion: the document keeps it in deletedSubFiles, with its
    // lines marked as removed.
    EXPECT_EQ(a->getLine(1)->state, lsRemoved);
    EXPECT_EQ(savedLines(*file), (Lines{"0 FILE b.ldr", "0 B"}));
    // A document has to keep at least one sub-file, so this deletion is refused.
    EXPECT_FALSE(file->deleteSubFile(b));   // the only one left
}

TEST_F(SubFilesTest, RemovingSubModelsTheMainModelDoesNotUse)
{
    TLDFile* file = loadText("unused.mpd", {"0 FILE main.ldr", ref("a.ldr"), "0 FILE a.ldr", "0 A", "0 FILE b.ldr",
                                            ref("d.ldr"), "0 FILE c.ldr", "0 C", "0 FILE d.ldr", "0 D"});
    ASSERT_EQ(file->subFiles.count, 5);
    // With no option set, nothing is removed, however many sub-files are unused.
    EXPECT_EQ(file->removeUnusedSubFiles(0), 0);
    // What counts is whether the main sub-file reaches a sub-file, not whether something refers to
    // it. main uses a; b and c are unused, and d is named only by b, so it goes with it: 3
    // removed, 2 left.
    EXPECT_EQ(file->removeUnusedSubFiles(TLDFile::removeNotUsedByMain), 3);
    ASSERT_EQ(file->subFiles.count, 2);
    EXPECT_NE(named(file, "a.ldr"), nullptr);
    EXPECT_EQ(named(file, "d.ldr"), nullptr);
}

TEST_F(SubFilesTest, RemovingEmbeddedParts)
{
    const Lines text = {"0 FILE main.ldr", ref("p.dat"), "0 FILE p.dat", "0 !LDRAW_ORG Unofficial_Part",
                        "3 16 0 0 0 1 0 0 0 1 0", "0 FILE q.dat", "0 !LDRAW_ORG Unofficial_Part",
                        "3 16 0 0 0 1 0 0 0 1 0"};
    TLDFile* file = loadText("parts.mpd", text);
    ASSERT_TRUE(named(file, "p.dat")->isPartLevel);
    // Only q.dat goes, as main refers to p.dat.
    EXPECT_EQ(file->removeUnusedSubFiles(TLDFile::removeUnusedEmbeddedParts), 1);
    EXPECT_NE(named(file, "p.dat"), nullptr);
    EXPECT_EQ(named(file, "q.dat"), nullptr);

    // The same text is loaded under another name because the first document has already lost
    // q.dat.
    TLDFile* again = loadText("parts2.mpd", text);
    // This option takes embedded parts whether they are used or not, so p.dat goes too and only
    // main is left.
    EXPECT_EQ(again->removeUnusedSubFiles(TLDFile::removeEmbeddedParts), 2);
    EXPECT_EQ(again->subFiles.count, 1);
}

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
    // The image data at the end forms a sub-file of its own, so main has only the first four lines
    // and the copy gets no image.
    ASSERT_EQ(copy->lineCount, 4);
    for (int i = 1; i < copy->lineCount; i++) {
        TWideString copied;
        copy->getLine(i)->getLineText(copied, true, false);
        EXPECT_EQ(copied, main->getLine(i)->text) << i;
    }
    // subModel-1.ldr is taken by the first copy, so the number goes up by one.
    EXPECT_EQ(main->duplicate(false, true, nullptr, nullptr)->name, TWideString("subModel-2.ldr"));

    TLDSubFile* data = named(file, "img.png");
    ASSERT_NE(data, nullptr);
    // Image data is numbered under a base name of its own, so it starts at 1 despite the two
    // sub-model copies, and it keeps its extension.
    EXPECT_EQ(data->duplicate(false, true, nullptr, nullptr)->name, TWideString("image-1.png"));
}

TEST_F(SubFilesTest, DetachingASubFileKeepsTheReferencesToIt)
{
    TLDFile* file = loadText("detach.mpd", {"0 FILE main.ldr", ref("sub.ldr"), "0 FILE sub.ldr", "0 Sub",
                                            ref("3001.dat")});
    TLDSubFile* sub = file->subFiles[1];
    // The reference has to be resolved to sub beforehand, or the check after detaching would prove
    // nothing about its being redirected.
    ASSERT_EQ(file->subFiles[0]->getLine(1)->getRefSubFile(), sub);
    TLDSubFile* copy = file->detachSubFile(sub);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->file, file);
    EXPECT_TRUE(manager.openFiles.contains(copy->file));   // registered, owned by the library
    // The reference now leads to the copy in the other file. If it still led to sub, the main
    // model would show a sub-file that is on the deleted list.
    EXPECT_EQ(file->subFiles[0]->getLine(1)->getRefSubFile(), copy);
    EXPECT_EQ(file->subFiles.count, 1);
    EXPECT_EQ(file->deletedSubFiles[0], sub);
}

TEST_F(SubFilesTest, DetachedFilesNameEachOther)
{
    TLDFile* file = loadText("out.mpd", {"0 FILE main.ldr", ref("a.ldr"), "0 FILE a.ldr", "0 A", ref("b.ldr"),
                                         "0 FILE b.ldr", "0 B", ref("3001.dat")});
    std::filesystem::create_directories(dir / "out");
    TWideString pathA;
    TWideString pathB;
    TWideString message;
    ASSERT_TRUE(TLDFile::makeDetachPath(widePath(dir / "out"), TWideString("a.ldr"), pathA, message));
    // The folder is given with a slash at its end here and without one above; both forms must give
    // a proper path.
    ASSERT_TRUE(TLDFile::makeDetachPath(widePath(dir / "out") + TWideString("/"), TWideString("b.ldr"), pathB,
                                        message));
    EXPECT_EQ(pathA, widePath(dir / "out" / "a.ldr"));
    // The two lists belong together by position: the first sub-file is written to the first path,
    // and so on.
    TGrowArray<TLDSubFile*> toDetach;
    toDetach.add(file->subFiles[1]);
    toDetach.add(file->subFiles[2]);
    TWideStringList paths;
    paths.add(pathA);
    paths.add(pathB);
    TGrowArray<TLDSubFile*> written;
    ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, paths, written));
    ASSERT_EQ(written.count, 2);
    // The FILE line is left out, since a file of its own needs no block header. The reference to
    // b.ldr keeps its bare name, which fits the second file in the same folder.
    EXPECT_EQ(readBytes(dir / "out" / "a.ldr"), vornik::test::crlfText({"0 A", ref("b.ldr")}));
    EXPECT_EQ(readBytes(dir / "out" / "b.ldr"), vornik::test::crlfText({"0 B", ref("3001.dat")}));
    // The document itself is left to the caller.
    EXPECT_EQ(file->subFiles.count, 3);
    EXPECT_NE(logText().find("Created 2 new file(s)."), std::string::npos);
}

TEST_F(SubFilesTest, AnExistingFileIsReplacedOnlyWithTheUsersAgreement)
{
    TLDFile* file = loadText("replace.mpd", {"0 FILE main.ldr", ref("a.ldr"), "0 FILE a.ldr", "0 A"});
    vornik::test::writeBytes(dir / "a.ldr", "old");
    TGrowArray<TLDSubFile*> toDetach;
    toDetach.add(file->subFiles[1]);
    TWideStringList paths;
    paths.add(widePath(dir / "a.ldr"));

    TGrowArray<TLDSubFile*> written;
    // A file kept on disk is no error. The result is true, and only the list of written sub-files
    // shows that nothing was done.
    ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, paths, written));   // no one to ask: kept
    EXPECT_EQ(written.count, 0);
    TAnsweringEnvManager answering;
    {
        // The replacement holds only within this block. The answering object is declared outside
        // it, so it still exists when the old value is put back.
        vornik::test::TScopedGlobal useAnswering(envMan, &answering);
        ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, paths, written));   // "no"
        EXPECT_EQ(answering.asked, 1);
        EXPECT_EQ(readBytes(dir / "a.ldr"), "old");
        answering.answer = 3;
        ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, paths, written));   // "yes"
    }
    // The three calls share this list, and only the last one wrote anything.
    EXPECT_EQ(written.count, 1);
    EXPECT_EQ(readBytes(dir / "a.ldr"), vornik::test::crlfText({"0 A"}));
}

TEST_F(SubFilesTest, DetachNamesStayInsideTheChosenFolder)
{
    TWideString path;
    TWideString message;
    // The names would lead to a parent folder, a subfolder, the root or a drive, or hold a control
    // character, or are empty. Both slash kinds are refused, whichever the platform uses.
    for (const char* bad : {"../a.ldr", "..", ".", "sub/a.ldr", "sub\\a.ldr", "/abs.ldr", "C:a.ldr", "a\tb.ldr",
                            ""}) {
        // Emptied in each round, so that the message of the previous name can't satisfy the check.
        message = TWideString();
        EXPECT_FALSE(TLDFile::makeDetachPath(TWideString("/models/"), TWideString(bad, true), path, message)) << bad;
        EXPECT_FALSE(message.isEmpty()) << bad;
    }
    // Two dots inside a name are harmless; a plain search for ".." would refuse this one wrongly.
    EXPECT_TRUE(TLDFile::makeDetachPath(TWideString("/models/"), TWideString("wheel..ldr"), path, message));
    EXPECT_EQ(path, TWideString("/models/wheel..ldr"));
}

}  // namespace
