// Loading a file: the MPD split and its repairs, lines outside every block,
// the shadow merge, header-only reads, unreadable files, new MPD sub-files and
// their unique names, and opening a file through the library manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/log_file_section.h"
#include "base/log_main_context.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_text_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_folder_cache.h"
#include "library/ld_shadow_library.h"
#include "document_fixture.h"
#include "load_log.h"
#include "support/scoped_global.h"
#include "sample_lines.h"

namespace {

using vornik::test::brickRef;
using vornik::test::tri;
using vornik::test::briefMessages;
using vornik::test::crlfText;
using vornik::test::savedLines;
using vornik::test::setWriteTime;
using vornik::test::widePath;
using vornik::test::writeBytes;

// The slices of the sub-files as "first+count".
std::vector<std::string> slices(const TLDFile& file)
{
    std::vector<std::string> out;
    for (const TLDSubFile* subFile : file.subFiles) {
        out.push_back(std::to_string(subFile->firstLine) + "+" + std::to_string(subFile->lineCount));
    }
    return out;
}

// The file indices of the lines that belong to no sub-file.
std::vector<int> orphanLines(const TLDFile& file)
{
    std::vector<int> out;
    for (int i = 0; i < file.lines.count; i++) {
        // Ownership is read from the line itself, not worked out from the slices, so the two
        // helpers check each other: an index listed here must lie outside the ranges that slices()
        // gives.
        if (!file.lines[i]->subFile) out.push_back(i);
    }
    return out;
}

// Warnings and errors of a log text, without the processing's warning about
// files that have no file type line (nearly every file here).
std::vector<std::string> problemsIn(const std::string& log)
{
    std::vector<std::string> out;
    for (const std::string& message : briefMessages(log, 1)) {
        // The whole list is compared with the expected one, so a message that came with nearly
        // every load would have to stand in every expectation. Dropping it by its text keeps the
        // other messages exact, in number as well as in order.
        if (message.find("Filetype is unknown, will try to guess it.") == std::string::npos) out.push_back(message);
    }
    return out;
}

// A real folder that reads a file as any folder does, and then, as if another
// program saved the file that moment, appends a line to it.
class TFolderWrittenAfterReading : public TLDFolderCache {
public:
    using TLDFolderCache::TLDFolderCache;
    bool readLines(const TWideString& name, TWideStringList& lines, TLogContext* log) override
    {
        // The read must come first: the caller gets the lines as they were before the append,
        // while the disk already holds one more. With the two steps swapped, the extra line would
        // be part of the load and there would be no difference left to find.
        const bool read = TLDFolderCache::readLines(name, lines, log);
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // added line is on disk before readLines returns and thus before the load can finish.
        std::ofstream((path + name).toUTF8(), std::ios::app) << "0 // written by another program\r\n";
        return read;
    }
};

class LoadingTest : public vornik::test::DocumentFixture {
protected:
    // Warnings and errors of the loads so far.
    std::vector<std::string> problems() const { return problemsIn(logText()); }
};

// One input with the result of its load. Slices and orphans use zero-based indices after the
// repair, whereas the number behind the @ in a problem counts from 1 in the lines as read: the
// third line, "0 FILE sub.ldr", is reported as @3 although an inserted line moves it to index 3.
struct SplitCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> slices;
    std::vector<int> orphans;
    std::vector<std::string> problems;
    // True in the cases that end with more than one sub-file. One FILE block followed by NOFILE
    // stays false, since it leaves a single sub-file.
    bool isMPD;
    // Set where a FILE line was put in front of content. The NOFILE line added to a file of empty
    // lines also changes the line list, yet leaves this false.
    bool mainChanged;
};

// As an example of the counting, "content before the first FILE" reads 4 lines and gains a FILE
// line at index 0, which makes 5: the main block takes indices 0 to 2 (0+3) and sub.ldr takes 3
// and 4 (3+2). With two empty lines, the added NOFILE is index 0 and forms the block 0+1, so the
// empty lines become the orphans 1 and 2.
const SplitCase splitCases[] = {
    {"plain model", {"0 Model", brickRef}, {"0+2"}, {}, {}, false, false},
    {"leading empty lines stay outside", {"", "", "0 Model", brickRef}, {"2+2"}, {0, 1}, {}, false, false},
    {"content before the first FILE gets a FILE line",
     {"0 Model", brickRef, "0 FILE sub.ldr", brickRef},
     {"0+3", "3+2"},
     {},
     {"warning@3: First \"FILE\" meta found after valid content, will force a new \"FILE\" meta for preceding "
      "subfile."},
     true,
     true},
    {"a leading NOFILE makes an empty main sub-file",
     {"0 NOFILE", "0 FILE a.ldr", brickRef},
     {"0+1", "1+2"},
     {},
     {"warning@1: \"NOFILE\" meta found before any valid content. This will result in a empty main subfile."},
     true,
     false},
    {"content after NOFILE belongs to no sub-file",
     {"0 FILE a.ldr", tri, "0 NOFILE", tri},
     {"0+2"},
     {2, 3},
     {"warning@4: Content after \"NOFILE\" without leading \"FILE\", ignoring."},
     false,
     false},
    {"NOFILE ends a block without FILE and belongs to it",
     {"0 Model", "0 NOFILE", "", brickRef},
     {"0+2"},
     {2, 3},
     {"warning@4: Content after \"NOFILE\" without leading \"FILE\", ignoring."},
     false,
     false},
    {"a second NOFILE is ignored",
     {"0 FILE a.ldr", brickRef, "0 NOFILE", "0 NOFILE"},
     {"0+2"},
     {2, 3},
     {"warning@4: Duplicate \"NOFILE\" found, ignored."},
     false,
     false},
    {"a FILE block ends at the next FILE or !DATA line",
     {"0 FILE a.ldr", brickRef, "", "0 FILE b.ldr", tri, "0 !DATA c.png"},
     {"0+3", "3+2", "5+1"},
     {},
     {},
     true,
     false},
    {"only empty lines get a NOFILE line", {"", ""}, {"0+1"}, {1, 2}, {}, false, false},
    {"an empty file has no lines", {}, {"-1+0"}, {}, {}, false, false},
};

TEST_F(LoadingTest, SplitsIntoBlocksAndRepairsMisplacedBlockLines)
{
    for (const SplitCase& c : splitCases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "case.mpd", crlfText(c.lines));
        // The log grows over the whole loop. Its length before the load marks where this case's
        // messages begin, so the problems of earlier cases are not counted again.
        const std::string logBefore = logText();
        TLDFile* file = load(dir / "case.mpd");
        EXPECT_EQ(slices(*file), c.slices);
        EXPECT_EQ(orphanLines(*file), c.orphans);
        EXPECT_EQ(problemsIn(logText().substr(logBefore.size())), c.problems);
        EXPECT_EQ(file->isMPD, c.isMPD);
        EXPECT_EQ(file->mainChanged, c.mainChanged);
        for (const TLDSubFile* subFile : file->subFiles) {
            // Sub-files drawn as a part or sub-part mesh stop at sfLoaded after the load, because
            // their mesh still has to be prepared. The others have nothing left to wait for and
            // are ready at once.
            const bool prepared = subFile->renderMode == rmPartMesh || subFile->renderMode == rmSubPartMesh;
            EXPECT_EQ(subFile->state, prepared ? sfLoaded : sfReady);
        }
    }
}

TEST_F(LoadingTest, RepairedAndOutsideLinesAreSavedAsTheFileReads)
{
    TLDFile* repaired = loadText("repaired.mpd", {"0 Model", brickRef, "0 FILE sub.ldr", brickRef});
    EXPECT_EQ(savedLines(*repaired),
              (std::vector<std::string>{"0 FILE main.ldr", "0 Model", brickRef, "0 FILE sub.ldr", brickRef}));
    EXPECT_EQ(repaired->subFiles[0]->name, TWideString("main.ldr"));
    EXPECT_EQ(repaired->subFiles[1]->name, TWideString("sub.ldr"));
    // The inserted line must be a full member of the document: the same object is the first line
    // of the file and the block line of its sub-file. A copy in either place would let a later
    // rename and the saved text drift apart.
    EXPECT_EQ(repaired->subFiles[0]->fileLine, repaired->lines[0]);

    TLDFile* leading = loadText("leading.ldr", {"", "", "0 Model", brickRef});
    EXPECT_EQ(savedLines(*leading), (std::vector<std::string>{"", "", "0 Model", brickRef}));
    TLDFile* empty = loadText("empty.ldr", {"", ""});
    EXPECT_EQ(savedLines(*empty), (std::vector<std::string>{"0 NOFILE", "", ""}));

    const std::string log = logText();
    EXPECT_NE(log.find("File is a multi part document (MPD), containing 2 subfiles."), std::string::npos);
}

// UTF-16 text: every character of the UTF-8 text as one unit, in the byte
// order the mark names (the texts here hold no character beyond U+FFFF).
std::string utf16Text(const std::string& text, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // The text is decoded to wide characters first, so the two bytes written are those of the
    // character and not of its UTF-8 form. The é of the test, C3 A9 in UTF-8, is U+00E9 and
    // becomes 00 E9 in big endian and E9 00 in little endian.
    for (const wchar_t c : TWideString(text, true).text) {
        const char high = static_cast<char>((c >> 8) & 0xFF);
        const char low = static_cast<char>(c & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

TEST_F(LoadingTest, LineEndsAndEncodingsReadAsTheirLinesAndSaveAsUtf8)
{
    const std::string utf8 = "0 Caf\xC3\xA9\r\n0 Name: enc.ldr\r\n" + std::string(tri) + "\r\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The inputs differ in their line ends, their byte order mark or their encoding, and the CR
    // case also has no line end after its last line. They must still give the same three lines,
    // without an empty fourth one where the text does end in a line break.
    const Case cases[] = {
        {"CR alone", "0 Caf\xC3\xA9\r0 Name: enc.ldr\r" + std::string(tri)},
        {"LF alone", "0 Caf\xC3\xA9\n0 Name: enc.ldr\n" + std::string(tri) + "\n"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 little endian", utf16Text(utf8, false)},
        {"UTF-16 big endian", utf16Text(utf8, true)},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / ("enc" + std::to_string(index++) + ".ldr");
        writeBytes(path, c.bytes);
        TLDFile* file = load(path);
        ASSERT_EQ(file->lines.count, 3);
        EXPECT_EQ(file->lines[0]->text.wide().toUTF8(), "0 Caf\xC3\xA9");
        EXPECT_EQ(file->subFiles.count, 1);
        EXPECT_FALSE(file->isMPD);
        // A load that corrected nothing leaves the file unchanged, and saving an unchanged file
        // writes nothing. Setting the flag forces the write; without it the bytes compared below
        // would still be the input.
        file->mainChanged = true;
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        // One expected text serves all inputs: the saved file has CR LF after each line, the last
        // one included, and no byte order mark, whatever it was read from.
        EXPECT_EQ(vornik::test::readBytes(path), utf8);
    }
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(LoadingTest, SubFilesWithTheSameNameAreKeptAndTheFirstIsFound)
{
    TLDFile* file = loadText("twins.mpd", {"0 FILE Twin.ldr", brickRef, "0 FILE twin.ldr", tri});
    ASSERT_EQ(file->subFiles.count, 2);
    // The name is passed as a variable because findSubFile writes back to it: the search ignores
    // case, and on a hit the argument takes the spelling of the sub-file found. "Twin.ldr" rather
    // than "twin.ldr" shows that the first of the twins won.
    TWideString name("TWIN.LDR");
    EXPECT_EQ(file->findSubFile(name), file->subFiles[0]);
    EXPECT_EQ(name, TWideString("Twin.ldr"));
}

TEST_F(LoadingTest, ReferencesBetweenSubFilesResolveWhileLoading)
{
    // The reference stands before the block it names and is written in another case. It can
    // resolve only if the sub-files are known by name before references are looked up, and if that
    // lookup ignores case.
    TLDFile* file = loadText("refs.mpd", {"0 FILE main.ldr", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 SUB.LDR",
                                          "0 FILE sub.ldr", tri});
    ASSERT_EQ(file->subFiles.count, 2);
    TLDLine* reference = file->subFiles[0]->getLine(1);
    EXPECT_EQ(reference->getRefSubFile(), file->subFiles[1]);
}

TEST_F(LoadingTest, UnreadableFileEndsInReadFailure)
{
    TLDFile* file = load(dir / "missing.ldr");
    EXPECT_FALSE(file->readOk);
    EXPECT_EQ(file->lines.count, 0);
    // A failed read still leaves one sub-file, so code that uses the first sub-file has one to
    // ask, and its state carries the failure. The message has line number 0 because it belongs to
    // no line.
    EXPECT_EQ(file->subFiles.count, 1);
    EXPECT_EQ(file->subFiles[0]->state, sfReadFail);
    EXPECT_FALSE(file->fileStamp.exists);
    EXPECT_EQ(problems(), (std::vector<std::string>{"error@0: Could not open or read from file."}));
}

TEST_F(LoadingTest, CorrectedLinesMarkTheFileChangedAndAreCountedByWhatWasCorrected)
{
    // Colour 24 on a filled face is read as 16: the file must be saved to keep that.
    TLDFile* file = loadText("corrected.ldr", {"3 24 0 0 0 1 0 0 0 1 0", "3 24 0 0 0 1 0 0 0 0 1",
                                               "1 4 0 0 0 1 0 0 0 1 0 0 0 1 s/brick.dat"});
    // A correction made by the load sets mainChanged but not needsSave, so the two flags must not
    // be treated as one: the first says that the lines differ from what was read, and the second
    // stays false after a mere load.
    EXPECT_TRUE(file->mainChanged);
    EXPECT_FALSE(file->needsSave);
    EXPECT_TRUE(file->fileStamp.exists);
    TWideString told;
    // Taking the corrections also clears them, hence the second call returns false. The counts are
    // kept by kind: two triangles in colour 24 make the 2, and the slash in s/brick.dat makes the
    // 1.
    ASSERT_TRUE(file->takeLoadCorrections(told));
    EXPECT_EQ(told.toUTF8(), "1 reference file name(s) with wrong separators\n2 line(s) in colour 24, now 16");
    EXPECT_FALSE(file->takeLoadCorrections(told)) << "told once";

    // Lines parsed after the load are not the load's corrections.
    TWideString rest;
    // The line is made with the file as its owner but added to no list, so the unique_ptr has to
    // free it. What createLineFromText leaves in rest is the input of parseText, which is why the
    // two calls share that variable.
    std::unique_ptr<TLDLine> later(createLineFromText(file, nullptr, TWideString("3 24 0 0 0 1 0 0 0 1 0"), rest));
    later->parseText(rest, false, nullptr);
    EXPECT_FALSE(file->takeLoadCorrections(told));

    TLDFile* clean = loadText("clean.ldr", {"0 Clean", "3 16 0 0 0 1 0 0 0 1 0"});
    EXPECT_FALSE(clean->mainChanged);
    EXPECT_FALSE(clean->takeLoadCorrections(told));
}

// Another program writes the file right after it was loaded, within the
// second of its last write: whole seconds see no change there. Each case sets
// the file's times itself, so none depends on when it runs.
TEST_F(LoadingTest, AnyWriteAfterTheLoadIsAChangeOnDiskAndAttributesAreNot)
{
    constexpr int64_t writtenAt = 1700000000;
    constexpr long halfSecond = 500000000;
    const std::string text = crlfText({"0 Model", brickRef});
    // One letter is replaced by one digit, so the byte count stays equal and a comparison of sizes
    // cannot tell the two texts apart.
    const std::string sameSize = crlfText({"0 Mod3l", brickRef});
    const std::filesystem::path model = dir / "model.ldr";
    const std::filesystem::path copy = dir / "copy.ldr";
    const auto append = [&] { std::ofstream(model, std::ios::app) << "0 // more\r\n"; };
    const struct {
        const char* name;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"untouched", [] {}, false},
        {"only its mode changed",
         [&] { std::filesystem::permissions(model, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write); },
         false},
        {"appended to in the same second",
         [&] {
             append();
             // The second is the same as at the load and half a second is added in nanoseconds, so
             // a comparison in whole seconds would find equal times. ASSERT_TRUE returns from the
             // lambda alone; the loop that called it goes on.
             ASSERT_TRUE(setWriteTime(model, writtenAt, halfSecond));
         },
         true},
        {"appended to, its time set back",
         [&] {
             append();
             // This is exactly the time the file had when it was loaded, so the larger size is
             // what gives the change away.
             ASSERT_TRUE(setWriteTime(model, writtenAt, 0));
         },
         true},
        {"rewritten to the same size in the same second",
         [&] {
             writeBytes(model, sameSize);
             // Here the size is equal and the whole second too, which leaves the fraction of the
             // second as the difference.
             ASSERT_TRUE(setWriteTime(model, writtenAt, halfSecond));
         },
         true},
        {"replaced by a new file of the same size and time",
         [&] {
             writeBytes(copy, sameSize);
             ASSERT_TRUE(setWriteTime(copy, writtenAt, 0));
             // The rename puts another file in the place of the loaded one. Size and write time
             // match those seen at the load, so a check that looks at these two values alone would
             // miss it.
             std::filesystem::rename(copy, model);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(model, text);
        ASSERT_TRUE(setWriteTime(model, writtenAt, 0));
        TLDFile* file = load(model);
        ASSERT_TRUE(file->readOk);
        // The check before the change proves that the load took over the state on disk correctly.
        // Without it, a file that always reported a change would pass the cases that expect one.
        ASSERT_FALSE(file->isChangedOnDisk(true, true));
        c.change();
        EXPECT_EQ(file->isChangedOnDisk(true, false), c.changed);
    }
}

// What the load read is what it compares the disk with later: a change made
// while the file was being read still tells once the load is over.
TEST_F(LoadingTest, AChangeWhileTheFileIsReadIsAChangeOnDisk)
{
    writeBytes(dir / "model.ldr", crlfText({"0 Model", brickRef}));
    // The folder is declared before the file that holds a pointer to it, so it is destroyed after
    // that file.
    TFolderWrittenAfterReading folder(widePath(dir.path()) + TWideString("/"));
    TLDFile file(widePath(dir / "model.ldr"), TWideString("model.ldr"), lkNormal, skModel, false, false, nullptr,
                 &folder);
    ASSERT_TRUE(file.load());
    file.finishLoad();
    // The line appended during the read is missing here, which shows that the write came after the
    // lines were taken. The comparison below must therefore find the disk ahead of the document.
    EXPECT_EQ(file.lines.count, 2);
    EXPECT_TRUE(file.isChangedOnDisk(true, false));
}

TEST_F(LoadingTest, HeaderOnlyLoadReadsTheLeadingTypeZeroLines)
{
    writeBytes(dir / "part.dat", crlfText({"0 Brick", "", "0 Name: part.dat", tri, "0 // later"}));
    TLDFile header(widePath(dir / "part.dat"), TWideString(), lkNormal, skUnknown, false, true);
    EXPECT_TRUE(header.load());
    // Reading stops at the triangle, the first line that is neither empty nor of type 0. The empty
    // line in between is kept and counted, and "0 // later" behind the triangle is not reached.
    EXPECT_EQ(header.lines.count, 3);
    header.finishLoad();
    EXPECT_EQ(header.subFiles[0]->state, sfReady);
    EXPECT_NE(logText().find("LDraw file header load"), std::string::npos);

    writeBytes(dir / "refs.dat", crlfText({brickRef, "0 Brick"}));
    TLDFile refsFirst(widePath(dir / "refs.dat"), TWideString(), lkNormal, skUnknown, false, true);
    EXPECT_TRUE(refsFirst.load());
    // The first line is a reference, so the header ends before it begins. The load still succeeds,
    // and no lines does not mean that the read failed.
    EXPECT_EQ(refsFirst.lines.count, 0);
}

// A library root folder with a folder shadow library beside it.
class ShadowTest : public LoadingTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the lines after it already use what the fixture
        // provides. The index given to root must match the shadow library added below, which is
        // number 0.
        LoadingTest::SetUp();
        std::filesystem::create_directories(dir / "lib" / "parts");
        std::filesystem::create_directories(dir / "shadow" / "parts");
        root.kind = lkOffLibParts;
        root.shadowSubFolder = TWideString("parts/");
        root.shadowIndex = 0;
        manager.shadowLibraries.add(std::make_unique<TLDShadowLibrary>(
            0, widePath(dir / "lib") + TWideString("/"), widePath(dir / "shadow") + TWideString("/"), TWideString()));
    }

    TLDFile* loadPart(const std::vector<std::string>& own, const std::vector<std::string>& shadow)
    {
        writeBytes(dir / "lib" / "parts" / "3001.dat", crlfText(own));
        // An empty list writes no file, but it does not remove one left by an earlier call in the
        // same test. A test that needs a part without a shadow must load it before one with a
        // shadow.
        if (!shadow.empty()) writeBytes(dir / "shadow" / "parts" / "3001.dat", crlfText(shadow));
        auto* file = new TLDFile(widePath(dir / "lib" / "parts" / "3001.dat"), TWideString("3001.dat"),
                                 lkOffLibParts, skUnknown, false, false, nullptr, &root);
        files.push_back(file);
        file->load();
        file->finishLoad();
        return file;
    }

    TLDFolderCache root{widePath(dir / "lib" / "parts") + TWideString("/")};
};

TEST_F(ShadowTest, ShadowLinesFollowTheMarkerAndBelongToTheMainSubFile)
{
    TLDFile* file = loadPart({"0 Brick 2 x 4", "0 !LDRAW_ORG Part", tri},
                             {"0 Brick 2 x 4", "0 FILE not.ldr", "0 // snap info"});
    // Three own lines, the marker at index 3 and three shadow lines make 7. The FILE line from the
    // shadow is at index 5: it stays in the list as ignored and starts no block, so the single
    // slice covers all seven. The log counts 2 appended lines because it leaves the ignored one
    // out.
    ASSERT_EQ(file->lines.count, 7);
    EXPECT_EQ(file->shadowMarker, file->lines[3]);
    EXPECT_EQ(file->shadowMarker->getMetaId(), miShadowOffset);
    EXPECT_EQ(file->lines[5]->state, lsIgnored);
    EXPECT_EQ(slices(*file), (std::vector<std::string>{"0+7"}));
    EXPECT_TRUE(file->subFiles[0]->isInShadowContent(4));
    EXPECT_EQ(file->subFiles[0]->renderMode, rmPartMesh);

    const std::vector<vornik::test::TLoadMessage> messages = vornik::test::loadMessages(logText());
    std::vector<std::string> shadowMessages;
    for (const vornik::test::TLoadMessage& message : messages) {
        if (message.text.rfind("Using shadow file", 0) == 0) {
            EXPECT_EQ(message.level, logLevelProgress);
            EXPECT_NE(message.text.find("shadow/parts/3001.dat"), std::string::npos);
        }
        // Messages about shadow lines carry this sub name and count within the shadow file, so the
        // FILE line is @2 there although its index in the merged document is 5.
        if (message.subName == "shadow") shadowMessages.push_back(message.brief());
    }
    EXPECT_EQ(shadowMessages,
              (std::vector<std::string>{"warning@2: Line type not supported in shadow content, it will be ignored."}));
    EXPECT_NE(logText().find("Appended 2 lines from the shadow file to this file."), std::string::npos);
}

TEST_F(ShadowTest, AnOwnBlockLineKeepsTheShadowOut)
{
    TLDFile* file = loadPart({"0 FILE 3001.dat", "0 Brick", tri}, {"0 // snap info"});
    // Three own lines and the marker: the marker is added even though the shadow is refused, and
    // nothing follows it. A marker alone therefore does not tell that shadow content is present.
    ASSERT_EQ(file->lines.count, 4);
    EXPECT_EQ(file->shadowMarker, file->lines[3]);
    EXPECT_EQ(problems(), (std::vector<std::string>{
                              "error@1: Line type not supported when combined with shadow content, shadow content "
                              "will not be used."}));
}

TEST_F(ShadowTest, NoMarkerWithoutShadowFilesOrForHeaderLoads)
{
    TLDFile* withoutShadowFile = loadPart({"0 Brick", tri}, {});
    EXPECT_NE(withoutShadowFile->shadowMarker, nullptr);   // the marker stays, nothing behind it
    EXPECT_EQ(withoutShadowFile->lines.count, 3);

    manager.useShadowFiles = false;
    TLDFile* switchedOff = loadPart({"0 Brick", tri}, {"0 // snap info"});
    EXPECT_EQ(switchedOff->shadowMarker, nullptr);
    EXPECT_EQ(switchedOff->lines.count, 2);

    // The shadow file written by the previous step still exists and shadow files are switched on
    // again, so the header-only read is what remains to explain the missing marker.
    manager.useShadowFiles = true;
    TLDFile header(widePath(dir / "lib" / "parts" / "3001.dat"), TWideString("3001.dat"), lkOffLibParts,
                   skUnknown, false, true, nullptr, &root);
    header.load();
    EXPECT_EQ(header.shadowMarker, nullptr);
}

TEST_F(ShadowTest, NamesThatLeaveTheFolderAreNotRead)
{
    writeBytes(dir / "lib" / "outside.dat", crlfText({"0 outside"}));
    TWideStringList lines;
    // The file named here exists, as does the one in the next check, so a false result comes from
    // the name being refused and not from a missing file. The backslash name further down shows
    // that subfolders of the root stay readable.
    EXPECT_FALSE(root.readLines(TWideString("..\\outside.dat"), lines, nullptr));
    EXPECT_FALSE(root.readLines(widePath(dir / "lib" / "outside.dat"), lines, nullptr));
    std::filesystem::create_directories(dir / "lib" / "parts" / "s");
    writeBytes(dir / "lib" / "parts" / "s" / "sub.dat", crlfText({"0 inside"}));
    EXPECT_TRUE(root.readLines(TWideString("s\\sub.dat"), lines, nullptr));
    EXPECT_EQ(lines.count(), 1);
}

TEST_F(LoadingTest, UniqueSubFileNames)
{
    TLDFile* file = loadText("names.mpd", {"0 FILE part.dat", tri, "0 FILE part-1.dat", tri});
    // The result is the first free name: "part" tries part.dat, then part-1.dat, and ends at
    // part-2.dat. "PART-1" collides with part-1.dat because case does not count, so a number is
    // added to the whole base, which keeps its own spelling.
    struct Case {
        bool tryPlainFirst;
        bool useDash;
        const char* base;
        const char* expected;
    } cases[] = {
        {true, true, "part", "part-2.dat"},   // part.dat and part-1.dat are taken
        {true, true, "PART-1", "PART-1-1.dat"},
        {true, true, "free", "free.dat"},
        {false, true, "free", "free-1.dat"},
        {false, false, "free", "free1.dat"},
    };
    for (const Case& c : cases) {
        TWideString out;
        file->makeUniqueSubFileName(TWideString(c.base), TWideString(".dat"), c.tryPlainFirst, c.useDash, out);
        EXPECT_EQ(out, TWideString(c.expected)) << c.base;
    }
}

TEST_F(LoadingTest, NewMPDSubFilesGetAFileLineAUniqueNameAndTheirKind)
{
    TLDFile* file = newFile(dir / "new.ldr", skModel);
    TLDSubFile* model = file->addNewMPDSubFileCore(skModel, TWideString("model"), true, nullptr, false);
    TLDSubFile* model2 = file->addNewMPDSubFileCore(skModel, TWideString("model"), true, nullptr, false);
    TLDSubFile* part = file->addNewMPDSubFileCore(skPart, TWideString("model"), false, nullptr, false);
    TLDSubFile* data = file->addNewMPDSubFileCore(skData, TWideString("image"), true, nullptr, true);
    ASSERT_TRUE(model && model2 && part && data);
    EXPECT_TRUE(file->isMPD);
    // The sub-file the new file started with counts too, so four additions make five.
    EXPECT_EQ(file->subFiles.count, 5);
    EXPECT_EQ(model->name, TWideString("model.ldr"));
    EXPECT_EQ(model2->name, TWideString("model-1.ldr"));
    // The name model.dat would be free, but with false as the third argument the plain name is not
    // tried and numbering starts at once. model-1.ldr is no obstacle, because the extension is
    // part of the name compared.
    EXPECT_EQ(part->name, TWideString("model-1.dat"));
    EXPECT_EQ(data->name, TWideString("image.png"));
    EXPECT_EQ(model->fileLine, model->getLine(0));
    EXPECT_EQ(data->fileLine->getMetaId(), miData);
    EXPECT_EQ(part->renderMode, rmPartMesh);
    EXPECT_EQ(model->renderMode, rmRefs);
    EXPECT_EQ(model->state, sfReady);
    EXPECT_EQ(part->state, sfLoaded);   // a part needs its mesh prepared
    // A new part has its FILE line and a file type line behind it, which is the line read next.
    ASSERT_EQ(part->lineCount, 2);
    auto* type = static_cast<TLDFileTypeMetaLine*>(part->getLine(1));
    ASSERT_EQ(type->getMetaId(), miFileType);
    EXPECT_EQ(type->info.type, 1);   // "Part"
    EXPECT_FALSE(type->info.official);
    EXPECT_EQ(type->info.displayKind, 2);   // "Generic Part", written in the older form
    TWideString text;
    type->getLineText(text, true, false);
    EXPECT_EQ(text, TWideString("0 UNOFFICIAL PART"));
    model->getLine(0)->getLineText(text, true, false);
    EXPECT_EQ(text, TWideString("0 FILE model.ldr"));
}

TEST_F(LoadingTest, LibraryFilesGetNoNewSubFiles)
{
    TLogMainContext mainContext;
    // The refusal is logged to the main context rather than to a file's load, so the test puts its
    // own in place. The guard is declared after the context and is thus undone before the context
    // is destroyed.
    vornik::test::TScopedGlobal useMainContext(logMainContext, &mainContext);
    TLDFolderCache root(widePath(dir.path()) + TWideString("/"));
    TLDFile library(widePath(dir / "3001.dat"), TWideString("3001.dat"), lkOffLibParts, skPart, true, false,
                    nullptr, &root);
    EXPECT_EQ(library.addNewMPDSubFileCore(skModel, TWideString("model"), true, nullptr, false), nullptr);
    EXPECT_EQ(library.subFiles.count, 1);
    EXPECT_NE(logText().find("Should not happen (TLDFile::addNewMPDSubFileCore), this should never happen"),
              std::string::npos);
}

TEST_F(LoadingTest, LibraryManagerOpensAndLoadsAFileOnce)
{
    writeBytes(dir / "model.ldr", crlfText({"0 Model", brickRef}));
    const TWideString path = widePath(dir / "model.ldr");
    TLDSubFile* opened = manager.openFilePath(path, false);
    ASSERT_NE(opened, nullptr);
    // The load may not be finished when openFilePath returns, so loaded, state and line count are
    // checked after this call.
    manager.processJobResults();   // the tick that completes finished loads
    EXPECT_TRUE(opened->file->loaded);
    EXPECT_EQ(opened->state, sfReady);
    EXPECT_EQ(opened->lineCount, 2);
    // The same pointer comes back, so a second opening shares the loaded document, and edits
    // through either result reach the same lines.
    EXPECT_EQ(manager.openFilePath(path, false), opened);

    const TWideString missing = widePath(dir / "nothing.ldr");
    EXPECT_EQ(manager.openFilePath(missing, false), nullptr);
    // The flag decides what a missing file gives: nullptr with false, a placeholder in state
    // sfMissing with true. Callers that pass true must look at the state, because a result other
    // than null does not mean that the file exists.
    TLDSubFile* placeholder = manager.openFilePath(missing, true);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->state, sfMissing);
}

}  // namespace
