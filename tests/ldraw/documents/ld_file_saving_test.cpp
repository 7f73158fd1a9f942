// Saving a file: nothing is written without changes, every written line ends
// with CR LF, removed lines stay out, shadow content goes to its own file (or
// the file goes), content inside archives is never written and a failed write
// leaves the document unsaved.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "base/file_utils.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_shadow_offset_meta_line.h"
#include "library/ld_folder_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_zip_folder_cache.h"
#include "library/ld_shadow_library.h"
#include "support/test_data.h"
#include "document_fixture.h"

namespace {

using vornik::test::crlfText;
using vornik::test::readBytes;
using vornik::test::readNumber;
using vornik::test::savedLines;
using vornik::test::widePath;

// A document with every kind of line, in two MPD blocks.
const std::vector<std::string> mixedDocument = {
    "0 FILE main.ldr",
    "0 Main model",
    "0 Name: main.ldr",
    "0 Author: Test Person [tester]",
    "0 !LDRAW_ORG Model",
    "",
    "1 4 10 -24 30.5 1 0 0 0 1 0 0 0 1 sub.ldr",
    "1 0x2FF8800 0 0 0 0 0 -1 0 1 0 1 0 0 3001.dat",
    "0 STEP",
    "2 24 0 0 0 1.25 0 0",
    "3 16 0 0 0 1 0 0 0 1 0",
    "4 16 0 0 0 1 0 0 1 1 0 0 1 0",
    "5 24 0 0 0 0 1 0 1 0 0 -1 0 0",
    "0 // a remark",
    "0 NOFILE",
    "0 FILE sub.ldr",
    "0 Sub model",
    "0 BFC CERTIFY CCW",
    "1 1 0.333333 0 0 1 0 0 0 1 0 0 0 1 3024.dat",
    "0 STEP",
};

// Blank-separated words of a line; numbers compare as numbers within half a
// unit of the last written decimal.
void expectSameWords(const std::string& expected, const std::string& actual, int decimals)
{
    // Both texts are read word by word in step, so a different number of blanks between words
    // doesn't count. An empty expected line has no words, and then only the final check below
    // applies.
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string x;
    std::string y;
    // With 6 decimals the tolerance is 0.0000005. The extra 1e-12 leaves room for binary rounding
    // when a difference lies right on that half unit.
    const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-12;
    while (a >> x) {
        // A fatal failure here leaves only this helper, not the calling test, so a caller's loop
        // goes on with its next line.
        ASSERT_TRUE(static_cast<bool>(b >> y)) << expected << " | " << actual;
        double u = 0;
        double v = 0;
        // Words compare as numbers only when both can be read as numbers. A number facing a plain
        // word falls through to the text comparison and fails there, so a field that turned into
        // text can't slip by.
        if (readNumber(x, u) && readNumber(y, v)) {
            EXPECT_NEAR(u, v, tolerance) << expected << " | " << actual;
        } else {
            EXPECT_EQ(x, y) << expected << " | " << actual;
        }
    }
    // The loop ends with the last expected word, so words appended to the actual line are found
    // only here.
    EXPECT_FALSE(static_cast<bool>(b >> y)) << expected << " | " << actual;
}

class SaveTest : public vornik::test::DocumentFixture {};

TEST_F(SaveTest, UnchangedFileWritesNothing)
{
    // LF line ends and no final line end: a file written by another program.
    vornik::test::writeBytes(dir / "plain.ldr", "0 Plain\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    // The bytes as they stand on disk, LF ends included, are the reference. A rewrite with CR LF
    // would differ from them even if the content stayed the same.
    const std::string before = readBytes(dir / "plain.ldr");
    TLDFile* file = load(dir / "plain.ldr");
    ASSERT_FALSE(file->mainChanged);
    // An emptied stamp makes the check on exists below meaningful: only the save can have filled
    // it again.
    file->fileStamp = TFileStamp();

    int code = 0;
    // Having nothing to write counts as success, so a caller can't tell from the return value
    // whether the file was touched.
    ASSERT_TRUE(file->save(false, nullptr, &code));
    EXPECT_EQ(code, TLDFile::saveNothingLeft);
    EXPECT_EQ(readBytes(dir / "plain.ldr"), before);
    const std::string expected =
        "Main content has no changes, will not save to \"" + (dir / "plain.ldr").string() + "\"";
    EXPECT_NE(logText().find(expected), std::string::npos) << logText();
    EXPECT_TRUE(file->fileStamp.exists);   // the stamps are taken again all the same
    EXPECT_FALSE(file->isChangedOnDisk(true, false));
}

TEST_F(SaveTest, EveryLineWrittenFromItsFieldsReadsBackTheSame)
{
    TLDFile* file = loadText("mixed.mpd", mixedDocument);
    // The list holds two blocks, so two sub-files must come out. The line checks further down run
    // over the lines of both.
    ASSERT_EQ(file->subFiles.count, 2);
    // Without a changed line the save would skip the main content, as in the test above. Marking
    // each line also puts each line kind through the writer, not just one of them.
    for (TLDLine* line : file->lines) line->markChanged();
    ASSERT_TRUE(file->mainChanged);
    int code = 0;
    ASSERT_TRUE(file->save(false, nullptr, &code));
    EXPECT_EQ(code, TLDFile::saveNothingLeft);

    const std::string bytes = readBytes(dir / "mixed.mpd");
    // The checks on the first byte and on the last two need content, so an empty file has to stop
    // the test here.
    ASSERT_FALSE(bytes.empty());
    // The cast matters: plain char may be signed, and the byte 0xEF would then compare as -17 and
    // never equal 0xEF.
    EXPECT_NE(static_cast<unsigned char>(bytes[0]), 0xEF);   // no byte order mark
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    size_t lineEnds = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (bytes[i] != '\n') continue;
        // A line feed as the very first byte would make the next check read in front of the
        // buffer.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(bytes[i - 1], '\r') << "bare line feed at byte " << i;
        lineEnds++;
    }
    // The 20 entries of the list must give 20 line ends, so the last line has one as well and
    // blank lines and the NOFILE line are not lost.
    EXPECT_EQ(lineEnds, mixedDocument.size());

    // After the save the document is clean, and reading the file back gives
    // the same document.
    EXPECT_FALSE(file->mainChanged);
    EXPECT_FALSE(file->needsSave);
    for (const TLDLine* line : file->lines) EXPECT_EQ(line->changeState, csClean);
    TLDFile* again = load(dir / "mixed.mpd");
    // The counts are asserted before the loops because both documents are indexed with the same i.
    ASSERT_EQ(again->subFiles.count, file->subFiles.count);
    for (int i = 0; i < file->subFiles.count; i++) {
        EXPECT_EQ(again->subFiles[i]->name, file->subFiles[i]->name);
        EXPECT_EQ(again->subFiles[i]->lineCount, file->subFiles[i]->lineCount);
    }
    ASSERT_EQ(again->lines.count, file->lines.count);
    for (int i = 0; i < file->lines.count; i++) {
        const TLDLine* a = file->lines[i];
        const TLDLine* b = again->lines[i];
        EXPECT_EQ(a->lineType, b->lineType) << i;
        EXPECT_EQ(a->getMetaId(), b->getMetaId()) << i;
        EXPECT_EQ(a->state, b->state) << i;
        // The words are compared with the source list, not with the first document, so an error
        // made equally in both documents would still show. Numbers may be spelled differently
        // after the save; 0.333333 sets the need for six decimals. The blank entry at index 5
        // passes only if the line read back has no words.
        expectSameWords(mixedDocument[i], b->text.wide().toUTF8(), 6);
    }
}

TEST_F(SaveTest, RemovedLinesStayOutAndLinesOutsideSubFilesStayIn)
{
    TLDFile* file = loadText("lead.mpd", {"", "", "0 FILE a.ldr", "0 A", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                          "1 1 0 0 0 1 0 0 0 1 0 0 0 1 3002.dat"});
    TLDSubFile* main = file->subFiles[0];
    ASSERT_EQ(main->firstLine, 2);
    main->getLine(2)->setRemoved(true, true, false);
    ASSERT_TRUE(file->mainChanged);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    // Six lines go in and five come out. Writing sub-file by sub-file would lose the two leading
    // blank lines, as no sub-file covers them.
    EXPECT_EQ(readBytes(dir / "lead.mpd"),
              crlfText({"", "", "0 FILE a.ldr", "0 A", "1 1 0 0 0 1 0 0 0 1 0 0 0 1 3002.dat"}));
    // The removed line is kept for undo and counts as saved.
    EXPECT_EQ(main->getLine(2)->state, lsRemoved);
    EXPECT_EQ(main->getLine(2)->changeState, csClean);
}

TEST_F(SaveTest, NewSubFilesAreNoLongerNewAfterASave)
{
    TLDFile* file = newFile(dir / "new.ldr", skModel);
    // A new document starts out changed. Otherwise its first save would find nothing to write and
    // create no file.
    EXPECT_TRUE(file->mainChanged && file->needsSave);
    ASSERT_TRUE(file->save(true, nullptr, nullptr));
    EXPECT_FALSE(file->mainChanged || file->needsSave || file->subFiles[0]->isNew);
    EXPECT_TRUE(std::filesystem::exists(dir / "new.ldr"));
    ASSERT_EQ(manager.recentFiles.count(), 1);
    EXPECT_EQ(manager.recentFiles[0], widePath(dir / "new.ldr"));
    // The single event is the one for the recent file list; the file keeps its name, so no new
    // name is announced.
    EXPECT_EQ(events.channels(), std::vector<int>{24});
}

TEST_F(SaveTest, FailedWriteKeepsEverythingUnsaved)
{
    TLDFile* file = loadText("keep.ldr", {"0 Keep", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    const std::string before = readBytes(dir / "keep.ldr");
    // One changed line is needed to get as far as opening the file, since an unchanged document
    // would be skipped without an error.
    file->subFiles[0]->getLine(1)->markChanged();
    // The file's folder is gone: nothing can be written there.
    const std::filesystem::path missing = dir / "gone" / "keep.ldr";
    // Only the folder is replaced. The save joins it with the unchanged file name, which gives the
    // missing path above, while the loaded file stays in place for the comparison at the end.
    file->folder = widePath(dir / "gone") + TWideString("/");
    TWideString error;
    int code = 0;
    EXPECT_FALSE(file->save(true, &error, &code));
    // The code tells only whether content had to be left unsaved, as in the archive tests below;
    // it does not report a failed write. Callers have to look at the return value for that.
    EXPECT_EQ(code, TLDFile::saveNothingLeft);
    EXPECT_EQ(error.toUTF8(), "Could not open or write to file \"" + missing.string() + "\" (No such file or directory).");
    EXPECT_TRUE(file->mainChanged && file->needsSave);
    // The line must keep its own mark too. If it were cleaned while the file stayed changed, the
    // document's flags and lines would disagree.
    EXPECT_EQ(file->subFiles[0]->getLine(1)->changeState, csChanged);
    EXPECT_EQ(readBytes(dir / "keep.ldr"), before);
    EXPECT_EQ(manager.recentFiles.count(), 0);
    EXPECT_NE(logText().find("Could not open or write to file."), std::string::npos);
}

TEST_F(SaveTest, SaveAsTakesTheNewNameOnlyWhenTheWriteSucceeded)
{
    TLDFile* file = loadText("box.ldr", {"0 Box", "0 Name: box.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    const std::string before = readBytes(dir / "box.ldr");
    TLDSubFile* main = file->subFiles[0];
    ASSERT_FALSE(file->mainChanged || file->needsSave);
    // The copy is taken before the failed attempt, which must not stamp the document with the
    // state of some other path.
    const TFileStamp loadedStamp = file->fileStamp;
    std::vector<int> adjusted;
    // The callback gets true on the way to the new name and false on the way back, recorded here
    // as 1 and 0, so the list shows the order as well as the number of calls.
    const auto adjust = [&](bool forward) { adjusted.push_back(forward ? 1 : 0); };

    // Not even the super-user may create files there.
    TWideString error;
    int code = 0;
    // This is a real write error, not a refused name: the names are already switched when the file
    // is opened, and all of them have to be put back.
    EXPECT_FALSE(file->saveAs(TWideString("/sys/kernel/copy.ldr"), true, &error, &code, adjust));
    EXPECT_EQ(error.toUTF8(), "Could not open or write to file \"/sys/kernel/copy.ldr\" (Permission denied).");
    EXPECT_NE(logText().find("The system's reason: Permission denied."), std::string::npos);
    // Nothing about the document changed, and nothing was announced.
    EXPECT_EQ(file->folder, widePath(dir.path()) + TWideString("/"));
    EXPECT_EQ(file->fileName, TWideString("box.ldr"));
    EXPECT_EQ(main->name, TWideString("box.ldr"));
    EXPECT_EQ(main->filePath, widePath(dir / "box.ldr"));
    EXPECT_FALSE(file->mainChanged || file->needsSave);
    EXPECT_TRUE(file->fileStamp == loadedStamp);
    for (int i = 0; i < main->lineCount; i++) EXPECT_EQ(main->getLine(i)->changeState, csClean) << i;
    TWideString nameLine;
    // The Name line has to carry the new name before the write, as the written copy below shows.
    // After a failure it must read as before, and without a change mark.
    main->getLine(1)->getLineText(nameLine, true, false);
    EXPECT_EQ(nameLine, TWideString("0 Name: box.ldr"));
    EXPECT_EQ(manager.recentFiles.count(), 0);
    EXPECT_TRUE(events.channels().empty());
    // Each forward call is matched by one back. A failure that left out the second call would
    // leave the caller's own data set up for a name the document never got.
    EXPECT_EQ(adjusted, (std::vector<int>{1, 0}));

    // Written, the copy has its own name in it, and the document is the copy.
    adjusted.clear();
    ASSERT_TRUE(file->saveAs(widePath(dir / "copy.ldr"), true, &error, &code, adjust));
    EXPECT_EQ(adjusted, std::vector<int>{1});
    EXPECT_EQ(readBytes(dir / "copy.ldr"), crlfText({"0 Box", "0 Name: copy.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
    // Saving under a new name leaves the old file as it was; the document merely stops pointing to
    // it.
    EXPECT_EQ(readBytes(dir / "box.ldr"), before);
    EXPECT_EQ(file->fileName, TWideString("copy.ldr"));
    EXPECT_FALSE(file->mainChanged || file->needsSave);
    // Announced once written: first the recent file, then the new name.
    EXPECT_EQ(events.channels(), (std::vector<int>{24, 20}));
}

TEST_F(SaveTest, ContentInsideAnArchiveIsNeverWrittenAndStaysUnsaved)
{
    // The archive need not exist: the node only has to lie inside one.
    TLDLibLocation location(widePath(dir / "complete.zip"));
    TLDZipFolderCache archive(&location, TWideString("ldraw/parts/"));
    auto* file = new TLDFile(widePath(dir / "complete.zip" / "ldraw" / "parts" / "3001.dat"),
                             TWideString("3001.dat"), lkOffLibParts, skPart, true, false, nullptr, &archive);
    files.push_back(file);
    int code = 0;
    // Skipped content is no failure: save returns true, and only the code tells that the main
    // content is still unsaved. A caller that goes by the return value alone would take the edits
    // as stored.
    ASSERT_TRUE(file->save(true, nullptr, &code));
    EXPECT_EQ(code, TLDFile::saveMainInArchive);
    // A save that opened the path for writing could leave an empty archive or a folder of that
    // name behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "complete.zip"));
    // The edits are not dropped: the file still reports them.
    EXPECT_TRUE(file->mainChanged);
    EXPECT_TRUE(file->needsSave);
    EXPECT_NE(logText().find("Zipped main content can't be saved, skipping."), std::string::npos);
}

TEST_F(SaveTest, KeepChangedFilesKeepsTheOrder)
{
    TLDFile* a = newFile(dir / "a.ldr", skModel);
    TLDFile* b = newFile(dir / "b.ldr", skModel);
    TLDFile* c = newFile(dir / "c.ldr", skModel);
    TLDFile* d = newFile(dir / "d.ldr", skModel);
    // New files start with changed main content, so a and c need no setup. b has no changes left
    // and d has only a shadow change, which is enough to keep it: four files become three.
    b->mainChanged = false;
    d->mainChanged = false;
    d->shadowChanged = true;
    TGrowArray<TLDFile*> list;
    for (TLDFile* file : {a, b, c, d}) list.add(file);
    TLDFile::keepChangedFiles(list);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(list[1], c);
    EXPECT_EQ(list[2], d);
}

// A library part whose shadow lines were merged behind its own lines.
class ShadowSaveTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        std::filesystem::create_directories(dir / "shadow" / "parts");
        const TWideString shadowFolder = widePath(dir / "shadow") + TWideString("/");
        // This is the only shadow library added, so it sits at index 0, which loadWithShadow
        // relies on.
        manager.shadowLibraries.add(
            std::make_unique<TLDShadowLibrary>(0, TWideString(), shadowFolder, TWideString()));
        vornik::test::writeBytes(dir / "part.dat", crlfText({"0 Part", "0 Name: part.dat"}));
        shadowPath = dir / "shadow" / "parts" / "part.dat";
        vornik::test::writeBytes(shadowPath, crlfText({"0 Part shadow", "0 Author: Shadow Person"}));
    }

    // The part loaded, with a marker and the shadow file's lines behind its own.
    TLDFile* loadWithShadow(const std::vector<std::string>& shadowLines, bool zippedShadow)
    {
        // A set archive name is what makes the library count as zipped; the shadow file itself
        // still lies on disk as a plain file.
        if (zippedShadow) manager.shadowLibraries[0]->archiveName = TWideString("shadow.zip");
        TLDFile* file = load(dir / "part.dat");
        file->shadowPath = widePath(shadowPath);
        file->dirCache = &folderNode;
        // The node's index leads from the file to the shadow library, and so to the question
        // whether its shadow can be written.
        folderNode.shadowIndex = 0;
        TLDSubFile* main = file->subFiles[0];
        // The marker divides the document: a change in front of it counts as main content, a
        // change behind it as shadow content. It therefore has to go in before the shadow lines.
        auto* marker = new TLDShadowOffsetMetaLine(file, TWideString(), main);
        file->insertLine(marker, main->lineCount, false);
        file->shadowMarker = marker;
        for (const std::string& text : shadowLines) {
            TWideString rest;
            // The factory picks the line type and hands back the text it has not used, which
            // parseText then reads into the line's fields.
            TLDLine* line = createLineFromText(file, main, TWideString(text, true), rest);
            line->parseText(rest, false, nullptr);
            // lineCount is read anew for each line and grows with it, so the lines end up in the
            // given order.
            file->insertLine(line, main->lineCount, false);
        }
        // The lines were put in as edits, while the tests need the state right after loading. Both
        // flags are cleared so that later checks see only the test's own changes.
        file->mainChanged = false;
        file->shadowChanged = false;
        return file;
    }

    std::filesystem::path shadowPath;
    TLDFolderCache folderNode{TWideString("/")};
};

TEST_F(ShadowSaveTest, ShadowWithOnlyAuthorshipIsDeleted)
{
    TLDFile* file = loadWithShadow({"0 Part shadow", "", "0 Author: Shadow Person", "0 !LICENSE Redistributable",
                                    "0 !HISTORY 2020-01-01 {Someone} made", "0 // useful remark"},
                                   false);
    // The remark is the only line here that makes the shadow worth keeping. Once it is removed,
    // title, blank line, author, license and history remain, and these don't count as useful.
    file->lines[file->lines.count - 1]->setRemoved(true, true, false);
    ASSERT_TRUE(file->shadowChanged);
    ASSERT_FALSE(file->hasUsefulShadowContent());
    int code = 0;
    ASSERT_TRUE(file->save(false, nullptr, &code));
    EXPECT_EQ(code, TLDFile::saveNothingLeft);
    // The remaining lines are not written back: a shadow without useful content loses its file
    // altogether.
    EXPECT_FALSE(std::filesystem::exists(shadowPath));
    EXPECT_NE(logText().find("Shadow file deleted."), std::string::npos);
    EXPECT_FALSE(file->shadowChanged);
}

TEST_F(ShadowSaveTest, UsefulShadowIsWrittenWithoutTheMainLines)
{
    TLDFile* file = loadWithShadow({"0 Part shadow", "0 // useful remark"}, false);
    ASSERT_TRUE(file->hasUsefulShadowContent());
    // Two shadow lines were put at the end, so count - 2 is the first of them, the title line.
    file->lines[file->lines.count - 2]->markChanged();
    ASSERT_TRUE(file->shadowChanged);
    ASSERT_FALSE(file->mainChanged);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    // The whole shadow part is written although only one of its lines changed. The marker goes
    // into neither file.
    EXPECT_EQ(readBytes(shadowPath), crlfText({"0 Part shadow", "0 // useful remark"}));
    EXPECT_EQ(readBytes(dir / "part.dat"), crlfText({"0 Part", "0 Name: part.dat"}));
}

TEST_F(ShadowSaveTest, ShadowInAnArchiveStaysUnsavedBesideASavedMainContent)
{
    TLDFile* file = loadWithShadow({"0 Part shadow", "0 // useful remark"}, true);
    // One change on each side of the marker, so that a single save has one part it can write and
    // one it can't.
    file->subFiles[0]->getLine(0)->markChanged();
    file->lines[file->lines.count - 1]->markChanged();
    int code = 0;
    ASSERT_TRUE(file->save(false, nullptr, &code));
    EXPECT_EQ(code, TLDFile::saveShadowUnsaved);
    // The two parts are settled separately: the main content is clean now, while needsSave stays
    // set for the shadow alone.
    EXPECT_FALSE(file->mainChanged);
    EXPECT_TRUE(file->shadowChanged);
    EXPECT_TRUE(file->needsSave);
    // The shadow line keeps its mark, so cleaning up after the main content must stop at the
    // marker.
    EXPECT_EQ(file->lines[file->lines.count - 1]->changeState, csChanged);
    EXPECT_NE(logText().find("Zipped shadow content can't be saved, skipping."), std::string::npos);
}

}  // namespace
