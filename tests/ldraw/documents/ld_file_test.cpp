// What the document layer does for the line model: change flags and the
// library refresh of changed metas, line insertion, moves and deletion, the
// header information of a sub-file.
#include <gtest/gtest.h>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"

namespace {

struct TDocument {
    TLDFile file;
    TDocument(std::initializer_list<const char*> texts)
    {
        // loadLines takes a pointer and a count, so the texts are first gathered in one contiguous
        // array, which has to live until the call returns.
        std::vector<TWideString> lines(texts.begin(), texts.end());
        file.loadLines(lines.data(), static_cast<int>(lines.size()), nullptr);
    }
    // The texts need no FILE line; the document still has a first sub-file that holds them.
    TLDSubFile* main() { return file.subFiles[0]; }
    TLDLine* line(int i) { return main()->getLine(i); }
};

class LibraryFixture : public ::testing::Test {
protected:
    // Lines and documents reach the manager through this global. It is reset after each test
    // because the manager dies with the fixture and the pointer would dangle.
    void SetUp() override { libMan = &manager; }
    void TearDown() override { libMan = nullptr; }
    TLDLibraryManager manager;
};

TEST_F(LibraryFixture, ChangedMetasRefreshTheLibrary)
{
    TDocument doc({"0 BUFEXCHG A STORE", "0 !COLOUR Black CODE 0 VALUE #05131D EDGE #595959",
                   "0 !AVATAR CATEGORY \"Brick\"", "0 !PREVIEW 16 0 0 0 1 0 0 0 1 0 0 0 1"});
    TLDSubFile* sub = doc.main();
    doc.line(0)->markChanged();
    EXPECT_EQ(manager.fileUpdateQueue.count, 1);
    doc.line(0)->markChanged();
    EXPECT_EQ(manager.fileUpdateQueue.count, 1);   // queued once

    doc.line(1)->markChanged();   // no avatar list yet: nothing
    EXPECT_FALSE(manager.colourDefsChanged);
    // A changed colour line counts only if the avatar list is built and its sub-file is a
    // registered colour source. The two conditions are added one at a time, so that each is seen
    // to be needed.
    manager.avatarListBuilt = true;
    doc.line(1)->markChanged();   // not a loaded colour file
    EXPECT_FALSE(manager.colourDefsChanged);
    manager.colourDefSubFiles.add(sub);
    doc.line(1)->markChanged();
    EXPECT_TRUE(manager.colourDefsChanged);
    doc.line(2)->markChanged();
    // The avatar line throws away the list that was declared built above, so this step has to come
    // after the colour checks that depend on it.
    EXPECT_FALSE(manager.avatarListBuilt);

    // Only the difference is compared, as the steps before may have moved the counter.
    const int before = manager.libChangeCounter;
    doc.line(3)->markChanged();
    EXPECT_EQ(manager.libChangeCounter, before + 1);
}

TEST(LDFile, ChangeFlags)
{
    TDocument doc({"0 // a", "0 // b"});
    EXPECT_FALSE(doc.file.changed);
    // An automatic correction makes the document changed but not edited; only the next call, which
    // works even without a line, sets edited.
    doc.line(0)->markCorrected(true);
    EXPECT_TRUE(doc.file.changed);
    EXPECT_FALSE(doc.file.edited);
    doc.file.markLineChanged(nullptr);
    EXPECT_TRUE(doc.file.edited);
    doc.file.commitSave();
    EXPECT_FALSE(doc.file.changed);
    EXPECT_EQ(doc.line(0)->changeState, csClean);
}

TEST(LDFile, InsertMoveAndDeleteKeepIndexesAndSlices)
{
    TDocument doc({"0 // a", "0 // b", "0 // c"});
    TLDSubFile* second = doc.file.addSubFile(TWideString("second.ldr"));
    TWideString rest;
    // The line is created without a sub-file and gets one from the place where it is put in.
    TLDLine* d = createLineFromText(&doc.file, nullptr, TWideString("0 // d"), rest);
    doc.file.appendLine(d);
    // The main sub-file has three lines, so d, appended at the end of the document, starts the
    // second one at 3.
    EXPECT_EQ(second->firstLine, 3);

    TLDLine* x = createLineFromText(&doc.file, nullptr, TWideString("0 // x"), rest);
    // Put in before b, x joins the sub-file of b at index 1, and the later lines and the second
    // sub-file move on by one.
    doc.file.addLineBefore(x, doc.line(1), true);
    EXPECT_EQ(doc.main()->lineCount, 4);
    EXPECT_EQ(doc.line(1), x);
    EXPECT_EQ(x->subFile, doc.main());
    for (int i = 0; i < 4; i++) EXPECT_EQ(doc.line(i)->index, i);
    EXPECT_EQ(second->firstLine, 4);
    EXPECT_EQ(second->getLine(0), d);
    // index counts within the sub-file, getFileLineIndex within the document: d is the first line
    // of second, yet number 4 in the file.
    EXPECT_EQ(d->getFileLineIndex(), 4);

    TLDLine* c = doc.line(3);
    doc.file.moveLine(doc.main(), 3, 0);
    EXPECT_EQ(doc.line(0), c);
    // The order is now c, a, x, b, and the index of each line in the moved range has to be
    // renewed.
    for (int i = 0; i < 4; i++) EXPECT_EQ(doc.line(i)->index, i);

    doc.main()->deleteLine(x, true);
    EXPECT_EQ(doc.main()->lineCount, 3);
    EXPECT_EQ(second->firstLine, 3);
    EXPECT_EQ(second->getLine(0), d);
    for (int i = 0; i < 3; i++) EXPECT_EQ(doc.line(i)->index, i);
    EXPECT_EQ(doc.main()->getLine(3), nullptr);
    // Names are found without regard to upper and lower case.
    EXPECT_EQ(doc.file.findSubFile(TWideString("SECOND.LDR")), second);
    EXPECT_EQ(doc.file.findSubFile(TWideString("third.ldr")), nullptr);
}

TEST(LDSubFile, HeaderInformation)
{
    TDocument doc({"0 Brick 2 x 4", "0 Name: 3001.dat", "0 Author: James Jessiman", "0 STEP",
                   "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP"});
    TLDSubFile* sub = doc.main();
    // The header information is collected only by this call; reading the fields without it could
    // give old values or none.
    sub->updateHeaderInfo();
    EXPECT_FALSE(sub->headerInfo.stale);
    EXPECT_EQ(sub->headerInfo.descriptionLine, doc.line(0));
    EXPECT_EQ(sub->headerInfo.nameLine, doc.line(1));
    EXPECT_EQ(sub->headerInfo.authorLine, doc.line(2));
    EXPECT_EQ(sub->headerInfo.steps.count(), 2);
    EXPECT_EQ(sub->getDescription(), TWideString("Brick 2 x 4"));

    doc.line(3)->setRemoved(true, true, false);   // marks the header information stale
    EXPECT_TRUE(sub->headerInfo.stale);
    // The removed STEP line stays in the sub-file, so the new count has to pass over removed lines
    // to get from 2 to 1.
    sub->updateHeaderInfo();
    EXPECT_EQ(sub->headerInfo.steps.count(), 1);
}

}  // namespace
