// Embedded !DATA blocks: their bytes decoded from the "!:" lines, written to a
// file of their own, and detached from the document with the texture maps
// that used them pointed at the written file; and the filter that picks the
// sub-files a document can embed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/byte_buffer.h"
#include "base/log_file_section.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/load_log.h"
#include "ldraw/documents/memory_document.h"
#include "ldraw/documents/sample_lines.h"
#include "ldraw/lines/ld_data_chunk_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "support/base64_reference.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::tri;
using vornik::test::readBytes;
using vornik::test::savedLines;
using vornik::test::widePath;
using Lines = std::vector<std::string>;

// The eight bytes of a PNG signature.
const std::string pngSignature("\x89PNG\r\n\x1a\n", 8);

// The same text goes into the loaded documents and into the expectations, so a test that changes
// the texture name also proves that the planar coordinates in front of it come through unchanged.
std::string texMapTo(const std::string& name) { return "0 !TEXMAP NEXT PLANAR 0 0 0 1 0 0 0 1 0 " + name; }

// Takes the length from size and not from a terminator, so zero bytes inside decoded data are
// compared too.
std::string bytesOf(const TByteBuffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.data), static_cast<size_t>(buffer.size));
}

// The log must be open for the decoder to report a truncated stream.
using DecodeTest = vornik::test::DocumentFixture;

TEST_F(DecodeTest, DecodesTheStreamOfAllDataLines)
{
    // Each chunk becomes one "0 !:" line, and the expected bytes belong to the joined text: "TW"
    // and "Fu" must decode like "TWFu", which a decoder starting afresh on each line would get
    // wrong. In "TWFuT" the first four characters give "Man"; the fifth carries six bits, too few
    // for a byte, and has to show up as a log message.
    struct Case {
        const char* name;
        Lines chunks;
        std::string bytes;
        bool truncated;
    } cases[] = {
        {"whole groups", {"TWFu"}, "Man", false},
        {"one padding character", {"TWE="}, "Ma", false},
        {"two padding characters", {"TQ=="}, "M", false},
        {"a group spread over two lines", {"TW", "Fu"}, "Man", false},
        {"a signature", {"iVBORw0KGgo="}, pngSignature, false},
        {"one character left over", {"TWFuT"}, "Man", true},
        {"no data", {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines block = {"0 !DATA d.bin"};
        for (const std::string& chunk : c.chunks) block.push_back("0 !: " + chunk);
        // The block is the second section, hence index 1 below. The sub-file belongs to this
        // document, which therefore has to outlive the decoding.
        auto file = vornik::test::buildDocument({{"0 FILE main.ldr"}, block});
        TLDSubFile* data = file->subFiles[1];
        // Keeps just the texts and drops the integer argument, so the messages of one case can be
        // compared as a plain list.
        struct TRecording : TLogFileSection {
            TRecording() : TLogFileSection("test", TWideString()) {}
            void write(int, const char* text) override { entries.push_back(text); }
            std::vector<std::string> entries;
        } log;
        TByteBuffer out;
        // A truncated stream is no failure: the call returns true for "TWFuT" as well as for a
        // block without data lines, and the log alone tells a cut stream from a whole one.
        EXPECT_TRUE(data->decodeData(out, &log));
        EXPECT_EQ(bytesOf(out), c.bytes);
        // Comparing the whole list also proves that the untruncated cases log nothing and that the
        // truncated one reports once.
        EXPECT_EQ(log.entries, c.truncated ? Lines{"Unexpected end of base64 data."} : Lines{});
    }
}

// Answers every question with "no" and counts them.
class TRefusingEnvManager : public TEnvManager {
public:
    int runConfirm(const TWideString&, const TWideString&, int, bool*) override
    {
        asked++;
        return 2;
    }
    // Lets a test prove how often the user was asked, and not just that the refusal was respected.
    int asked = 0;
};

// Loads one document with three sub-files: a model and a part that both use the embedded texture,
// and the data block itself at index 2. Every test gets a freshly loaded copy, so a test may
// detach or retarget freely.
class DataDetachTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The part spells the texture "TEX.PNG" while the block is called "tex.png", so the tests
        // cover matching without regard to case. Its second map, "else.png", is the control that
        // must never change.
        file = loadText("tex.mpd", {"0 FILE main.ldr", "0 !LDRAW_ORG Model", texMapTo("tex.png"), tri,
                                    "0 FILE other.dat", "0 !LDRAW_ORG Part", texMapTo("TEX.PNG"), tri,
                                    texMapTo("else.png"), tri, "0 !DATA tex.png", "0 !: iVBORw0KGgo="});
        // A fatal failure in SetUp keeps the test body from running, so no test reaches index 2 of
        // a document that was split differently.
        ASSERT_EQ(file->subFiles.count, 3);
        data = file->subFiles[2];
        ASSERT_TRUE(data->isData);
    }

    std::string textOf(int subFile, int line) const
    {
        TWideString text;
        file->subFiles[subFile]->getLine(line)->getLineText(text, true, false);
        return text.toUTF8();
    }

    TLDFile* file = nullptr;
    TLDSubFile* data = nullptr;
};

TEST_F(DataDetachTest, WrittenAndTheTextureMapsFollow)
{
    // Starts with text in it, so the check below shows that a successful detach clears the message
    // instead of leaving an earlier one.
    TWideString error("old");
    ASSERT_TRUE(file->detachDataSubFile(data, widePath(dir / "img.png"), error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(readBytes(dir / "img.png"), pngSignature);
    // The maps get the bare file name, not the full path the block was written to.
    EXPECT_EQ(textOf(0, 2), texMapTo("img.png"));
    EXPECT_EQ(textOf(1, 2), texMapTo("img.png"));
    EXPECT_EQ(textOf(1, 4), texMapTo("else.png"));   // another texture stays
    EXPECT_EQ(file->subFiles.count, 2);
    // The detached block moves from subFiles into deletedSubFiles, so the document still keeps a
    // record of it.
    EXPECT_EQ(file->deletedSubFiles.size(), 1u);
    // Exactly one recorded event for the whole operation: changing the two texture lines adds none
    // to this list.
    EXPECT_EQ(events.channels(), (std::vector<int>{hubChannelSubFileDeleted}));
    EXPECT_TRUE(file->needsSave);
    // The first sub-file is saved first, so index 2 of the saved text is the same line as
    // textOf(0, 2).
    EXPECT_EQ(savedLines(*file)[2], texMapTo("img.png"));
}

TEST_F(DataDetachTest, WithoutAPathTheBlockIsOnlyRemoved)
{
    TWideString error;
    // An empty path means removal without export. The call succeeds, but there is no new file to
    // point at, so the maps go on naming "tex.png".
    ASSERT_TRUE(file->detachDataSubFile(data, TWideString(), error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(file->subFiles.count, 2);
    EXPECT_EQ(textOf(0, 2), texMapTo("tex.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "tex.png"));
}

TEST_F(DataDetachTest, RefusalsLeaveTheBlock)
{
    vornik::test::writeBytes(dir / "taken.png", "old");
    TRefusingEnvManager refusing;
    // An empty error next to a false result is a rule of its own here: passing a sub-file that
    // holds no data, or the user declining to overwrite, is refused without a message. A message
    // is expected only for the unusable name and for the folder that does not exist.
    struct Case {
        const char* name;
        bool useModel;
        std::filesystem::path path;
        std::string error;
    } cases[] = {
        {"not a data block", true, dir / "x.png", ""},
        {"a name that leaves the folder", false, dir / "..",
         "\"..\" can not be used as a file name: it must not hold a folder, \"..\", an absolute path or a control "
         "character."},
        {"a folder that does not exist", false, dir / "missing" / "x.png",
         "Could not create or write \"" + (dir / "missing" / "x.png").string() + "\""},
        {"an existing file the user keeps", false, dir / "taken.png", ""},
    };
    // Held by pointer so that the replacement of envMan can be ended before the final checks,
    // while the counter in refusing stays readable.
    auto useRefusing = std::make_unique<vornik::test::TScopedGlobal<TEnvManager>>(envMan, &refusing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWideString error;
        EXPECT_FALSE(file->detachDataSubFile(c.useModel ? file->subFiles[0] : data, widePath(c.path), error));
        EXPECT_EQ(error.toUTF8(), c.error);
        EXPECT_EQ(file->subFiles.count, 3);
        EXPECT_EQ(textOf(0, 2), texMapTo("tex.png"));
    }
    useRefusing.reset();
    // Of the four cases only the existing file leads to a question; the other three must be turned
    // down without bothering the user.
    EXPECT_EQ(refusing.asked, 1);
    EXPECT_EQ(readBytes(dir / "taken.png"), "old");
    // Covers all four cases together, since nothing clears the recorder in between: a refusal
    // sends no event.
    EXPECT_TRUE(events.entries.empty());
}

TEST_F(DataDetachTest, RetargetingCountsTheLinesThatUsedTheBlock)
{
    // Called on the part alone, the result is the number of lines changed: "TEX.PNG" counts,
    // "else.png" does not. Unlike the detach, this call takes the new name as given, folder
    // included.
    EXPECT_EQ(file->subFiles[1]->retargetTexMaps(data, TWideString("textures/a.png")), 1);
    EXPECT_EQ(textOf(1, 2), texMapTo("textures/a.png"));
    EXPECT_EQ(textOf(1, 4), texMapTo("else.png"));
    // The line now names "textures/a.png" and no longer the block, which itself is still called
    // "tex.png", so a second call finds nothing to change.
    EXPECT_EQ(file->subFiles[1]->retargetTexMaps(data, TWideString("b.png")), 0);
}

TEST_F(DataDetachTest, DataBlocksAreWrittenWithTheOtherDetachedFiles)
{
    TGrowArray<TLDSubFile*> toDetach;
    toDetach.add(data);
    // Runs parallel to toDetach: the name at index 0 is for the sub-file at index 0.
    TWideStringList names;
    names.add(TWideString("out.png"));
    TGrowArray<TLDSubFile*> written;
    // The block goes through the general detaching call here, yet its decoded bytes are written,
    // not its "!:" lines as text.
    ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, widePath(dir.path()), names, written));
    ASSERT_EQ(written.count, 1);
    EXPECT_EQ(written[0], data);
    EXPECT_EQ(readBytes(dir / "out.png"), pngSignature);
    EXPECT_NE(logText().find("Created 1 new file(s)."), std::string::npos);
}

TEST_F(DataDetachTest, EmbeddableSubFilesAreFiltered)
{
    TLDFile* model = loadText("model.ldr", {"0 Model", "0 !LDRAW_ORG Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat"});
    TLDFile* part = loadText("part.dat", {"0 Part", "0 !LDRAW_ORG Unofficial_Part", tri});
    struct Case {
        const char* name;
        // One switch per kind of sub-file. The list holds no official part, so the third switch
        // adds nothing to "everything".
        bool userModels, unofficial, official;
        std::vector<TLDSubFile*> kept;
    } cases[] = {
        {"user models", true, false, false, {model->subFiles[0]}},
        {"unofficial parts", false, true, false, {part->subFiles[0]}},
        {"everything", true, true, true, {model->subFiles[0], part->subFiles[0]}},
        {"nothing", false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The document's own sub-files never qualify.
        TGrowArray<TLDSubFile*> list;
        list.add(file->subFiles[0]);
        list.add(model->subFiles[0]);
        list.add(part->subFiles[0]);
        TWideStringList textures;
        filterEmbeddable(list, file, textures, c.userModels, c.unofficial, c.official);
        // The filter works on the list in place and keeps the order of what remains, the model
        // before the part.
        EXPECT_EQ(std::vector<TLDSubFile*>(list.begin(), list.end()), c.kept);
        // No library holds an image of that name, and the document's own
        // texture is a data block: nothing to add.
        EXPECT_EQ(textures.count(), 0);
    }
}

// Encoding files into a block: the "!:" lines must be exactly what an
// independent encoder writes, 80 characters a line, and read back to the
// same bytes.
class DataEncodeTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The recorder has to be subscribed to this channel for the tests below; otherwise the
        // check for one event after re-encoding would fail.
        hub.subscribe(&events, hubChannelDataSubFileChanged);
        file = loadText("doc.mpd", {"0 FILE main.ldr", tri, "0 !DATA img.png", "0 !: iVBORw0KGgo="});
        ASSERT_EQ(file->subFiles.count, 2);
        data = file->subFiles[1];
        ASSERT_TRUE(data->isData);
    }

    // The base64 texts of the active "!:" lines, in order.
    Lines dataTexts() const
    {
        TGrowArray<TLDDataChunkMetaLine*> chunks;
        data->collectDataLines(chunks, nullptr);
        Lines out;
        for (const TLDDataChunkMetaLine* chunk : chunks) out.push_back(chunk->dataText().toUTF8());
        return out;
    }

    // Decodes into a new buffer on every call, so nothing of an earlier result can pass for the
    // current one. No log is handed over, so a truncated stream would go unreported here.
    std::string decoded() const
    {
        TByteBuffer out;
        data->decodeData(out, nullptr);
        return bytesOf(out);
    }

    // Seeded with the size, so a given size yields the same bytes in every run and a failure can
    // be repeated.
    static std::string randomBytes(size_t size)
    {
        std::mt19937 random(static_cast<unsigned>(size));
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random() & 0xff);
        return bytes;
    }

    TLDFile* file = nullptr;
    TLDSubFile* data = nullptr;
};

TEST_F(DataEncodeTest, FilesRoundTripAsAnIndependentEncoderWritesThem)
{
    // The sizes sit around the line limit: 60 bytes are 20 groups and fill one line of 80
    // characters, and the 61st byte starts a second line of 4. The megabyte needs 1398104
    // characters, which makes 17477 lines. All cases go into the same block, so each one also
    // replaces the content of the one before.
    struct Case {
        const char* name;
        size_t size;
    } cases[] = {
        {"empty", 0}, {"one byte", 1}, {"one full line", 60}, {"a second line", 61}, {"a megabyte", 1 << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = randomBytes(c.size);
        const std::filesystem::path source = dir / "source.bin";
        vornik::test::writeBytes(source, bytes);
        ASSERT_TRUE(data->setDataFromFile(widePath(source)));
        const Lines expected = vornik::test::splitIntoLines(vornik::test::base64Encode(bytes), 80);
        EXPECT_EQ(dataTexts(), expected);
        EXPECT_EQ(decoded(), bytes);
        // Neither value can come out as -1, so a call that leaves the size unset fails the check.
        int size = -1, chars = -1;
        data->getDecodedDataSize(size, chars);
        EXPECT_EQ(size, static_cast<int>(c.size));

        // Written and read again, the document holds the same text.
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        TLDFile* again = load(dir / "doc.mpd");
        // Holds for the empty case too: a block without a single data line must survive saving and
        // loading as a sub-file.
        ASSERT_EQ(again->subFiles.count, 2);
        TByteBuffer reread;
        again->subFiles[1]->decodeData(reread, nullptr);
        EXPECT_EQ(bytesOf(reread), bytes);
        // The stored text of every line is what the reference encoder wrote.
        Lines written;
        for (const std::string& line : vornik::test::textsOf(again->subFiles[1])) {
            // A match at position 0 means the line starts with the prefix; its five characters are
            // cut off, leaving the bare base64 text. The header line of the block is skipped this
            // way.
            if (line.rfind("0 !: ", 0) == 0) written.push_back(line.substr(5));
        }
        EXPECT_EQ(written, expected);
    }
}

TEST_F(DataEncodeTest, ReencodingReusesTheLinesAndRemovesTheSurplus)
{
    // The string is a temporary, which lives until the call has returned, so the pointer stays
    // valid for as long as it is used. 300 bytes become 400 characters, five full lines.
    ASSERT_TRUE(data->encodeData(reinterpret_cast<const unsigned char*>(randomBytes(300).data()), 300));
    TGrowArray<TLDDataChunkMetaLine*> before;
    data->collectDataLines(before, nullptr);
    ASSERT_EQ(before.count, 5);
    // Drops the event of the first encoding, so that the count further down belongs to the second
    // alone.
    events.entries.clear();

    const std::string smaller = randomBytes(100);
    ASSERT_TRUE(data->encodeData(reinterpret_cast<const unsigned char*>(smaller.data()), 100));
    TGrowArray<TLDDataChunkMetaLine*> after;
    data->collectDataLines(after, nullptr);
    // 100 bytes make 34 groups or 136 characters: one line of 80 and one of 56.
    ASSERT_EQ(after.count, 2);
    // Pointers are compared, not texts: the line objects stay and only their content changes. The
    // three left over are marked as removed but can still be read.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    for (int i = 2; i < before.count; i++) EXPECT_EQ(before[i]->state, lsRemoved);
    EXPECT_EQ(decoded(), smaller);
    // One event for the whole re-encoding, however many lines were rewritten or removed.
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(events.entries[0].channel, hubChannelDataSubFileChanged);
    EXPECT_EQ(events.entries[0].subFile, data);
    EXPECT_EQ(events.entries[0].file, file);

    // Nothing to encode: every data line goes.
    ASSERT_TRUE(data->encodeData(nullptr, 0));
    EXPECT_TRUE(dataTexts().empty());
    EXPECT_EQ(decoded(), "");
}

TEST_F(DataEncodeTest, EmptyLinesInsideTheBlockAreRemoved)
{
    // Lines as editing leaves them: all active.
    auto spaced = vornik::test::buildDocument({{"0 FILE main.ldr", tri}, {"0 !DATA img.png", "", "0 !: iVBO", "",
                                                                      "not a line type", "0 !: Rw0KGgo=", "", ""}});
    TLDSubFile* block = spaced->subFiles[1];
    // Makes sure of the starting point: with all lines active, each lsRemoved found afterwards was
    // set by the call under test.
    for (int i = 0; i < block->lineCount; i++) ASSERT_EQ(block->getLine(i)->state, lsActive) << i;
    block->removeEmptyLinesBeforeData();
    std::vector<int> states;
    for (int i = 0; i < block->lineCount; i++) states.push_back(block->getLine(i)->state);
    // Blank lines up to the last data line go; text without a line type and
    // the blank lines behind the data stay.
    EXPECT_EQ(states, (std::vector<int>{lsActive, lsRemoved, lsActive, lsRemoved, lsActive, lsActive, lsActive,
                                         lsActive}));
}

TEST_F(DataEncodeTest, FilesThatCannotBeEmbeddedLeaveTheBlock)
{
    // A second temporary folder, so "outside.png" really exists and its refusal can only come from
    // where it lies.
    vornik::test::TempDir elsewhere;
    vornik::test::writeBytes(elsewhere / "outside.png", "bytes");
    std::filesystem::create_directories(dir / "folder.png");
    std::filesystem::create_directories(dir / "sub");
    vornik::test::writeBytes(dir / "sub" / "inside.png", "inside");
    std::error_code ec;
    // The error code keeps this from throwing where links can not be created. The link is then
    // simply absent, and its case still expects a refusal, like any missing file.
    std::filesystem::create_symlink(elsewhere / "outside.png", dir / "link.png", ec);
    struct Case {
        const char* name;
        std::filesystem::path path;
        bool accepted;
    } cases[] = {
        {"a missing file", dir / "missing.png", false},
        {"a folder", dir / "folder.png", false},
        {"a file outside the document's folder", elsewhere / "outside.png", false},
        {"a way out through the parent folder", dir / "sub" / ".." / ".." / elsewhere.path().filename() /
                                                    "outside.png", false},
        {"a link that leads outside", dir / "link.png", false},
        {"a file of a sub-folder", dir / "sub" / "inside.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.entries.clear();
        // Taken anew for each case. The accepted file comes last, so the refused ones are all
        // measured against the content the block was loaded with.
        const Lines before = dataTexts();
        EXPECT_EQ(data->setDataFromFile(widePath(c.path)), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(decoded(), "inside");
            continue;
        }
        EXPECT_EQ(dataTexts(), before);
        EXPECT_TRUE(events.entries.empty());
    }
    // An existing empty file empties the block.
    vornik::test::writeBytes(dir / "empty.png", "");
    // At this point the block holds "inside", so there are lines to remove. An empty file is valid
    // input and gives true, while a missing one gives false and changes nothing.
    ASSERT_TRUE(data->setDataFromFile(widePath(dir / "empty.png")));
    EXPECT_TRUE(dataTexts().empty());
    // Only data blocks take data.
    EXPECT_FALSE(file->subFiles[0]->encodeData(reinterpret_cast<const unsigned char*>("x"), 1));
    // Still the "0 FILE" line and the triangle: the refused call added no line to the model.
    EXPECT_EQ(file->subFiles[0]->lineCount, 2);
}

TEST_F(DataEncodeTest, SizeFigures)
{
    // The character count leaves out padding, and the bytes are three quarters of it, rounded
    // down: "TWFu" and "TW" hold 6 characters, which is 4 bytes, and 5 characters give 3.
    struct Case {
        const char* name;
        Lines chunks;
        int bytes;
        int chars;
    } cases[] = {
        {"nothing", {}, 0, 0},
        {"one whole group", {"TWFu"}, 3, 4},
        {"padding not counted", {"TQ=="}, 1, 2},
        {"two characters over", {"TWFu", "TW"}, 4, 6},
        {"a single character over", {"TWFuT"}, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines block = {"0 !DATA d.bin"};
        for (const std::string& chunk : c.chunks) block.push_back("0 !: " + chunk);
        auto doc = vornik::test::buildDocument({{"0 FILE main.ldr"}, block});
        int bytes = -1, chars = -1;
        doc->subFiles[1]->getDecodedDataSize(bytes, chars);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(chars, c.chars);
    }
    vornik::test::writeBytes(dir / "seven.bin", "1234567");
    int64_t fileSize = -1, encoded = -1;
    estimateEncodedSize(widePath(dir / "seven.bin"), fileSize, encoded);
    EXPECT_EQ(fileSize, 7);
    EXPECT_EQ(encoded, 8);
    estimateEncodedSize(widePath(dir / "absent.bin"), fileSize, encoded);
    // Both figures still hold the values of the file before; for an absent file they must be set
    // to 0, not left as they were.
    EXPECT_EQ(fileSize, 0);
    EXPECT_EQ(encoded, 0);
}

}  // namespace
