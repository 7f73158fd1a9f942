// Embedded !DATA blocks: their bytes decoded from the "!:" lines, written to a
// file of their own, and detached from the document with the texture maps
// that used them pointed at the written file; and the filter that picks the
// sub-files a document can embed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/env_manager.h"
#include "base/byte_buffer.h"
#include "base/log_file_section.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "document_fixture.h"
#include "load_log.h"
#include "memory_document.h"

namespace {

using doctest::readBytes;
using doctest::savedLines;
using doctest::widePath;
using Lines = std::vector<std::string>;

// Geometry for a texture map to act on: !TEXMAP NEXT covers just the line after it, so the test
// documents put this triangle behind each one.
const char* const tri = "3 16 0 0 0 1 0 0 0 1 0";
// The eight bytes of a PNG signature.
const std::string pngSignature("\x89PNG\r\n\x1a\n", 8);

// The texture name comes last on the line. Comparing the whole line therefore shows both that the
// name changed and that the planar coordinates before it survived.
std::string texMapTo(const std::string& name) { return "0 !TEXMAP NEXT PLANAR 0 0 0 1 0 0 0 1 0 " + name; }

// Passes the size explicitly, so a zero byte among the decoded data would not cut the string
// short.
std::string bytesOf(const TByteBuffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.data), static_cast<size_t>(buffer.size));
}

// The log must be open for the decoder to report a truncated stream.
using DecodeTest = doctest::DocumentFixture;

// Each group of four base64 characters gives three bytes, and each "=" takes one away: "TWE="
// carries 19, 22, 4, whose first 16 bits are "M" and "a". The decoder has to join the "!:" lines
// before grouping, or "TW" and "Fu" would not give "Man".
TEST_F(DecodeTest, DecodesTheStreamOfAllDataLines)
{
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
        // "0 FILE" opens sub-file 0 and "0 !DATA" opens sub-file 1, the block to decode.
        auto file = doctest::buildDocument({{"0 FILE main.ldr"}, block});
        TLDSubFile* data = file->subFiles[1];
        // Keeps each message text in order and ignores the number passed with it, so the exact log
        // output can be compared.
        struct TRecording : TLogFileSection {
            TRecording() : TLogFileSection("test", TWideString()) {}
            void write(int, const char* text) override { entries.push_back(text); }
            std::vector<std::string> entries;
        } log;
        TByteBuffer out;
        // A truncated stream still counts as decoded: in "TWFuT" the last character holds six
        // bits, less than a byte, so "Man" is kept, the result is true and one message is logged.
        EXPECT_TRUE(data->decodeData(out, &log));
        EXPECT_EQ(bytesOf(out), c.bytes);
        EXPECT_EQ(log.entries, c.truncated ? Lines{"Unexpected end of base64 data."} : Lines{});
    }
}

// Answers every question with "no" and counts them.
class TRefusingEnvManager : public TEnvManager {
public:
    int runConfirm(const TWideString&, const TWideString&) override
    {
        asked++;
        return 2;
    }
    int asked = 0;
};

class DataDetachTest : public doctest::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        file = loadText("tex.mpd", {"0 FILE main.ldr", "0 !LDRAW_ORG Model", texMapTo("tex.png"), tri,
                                    "0 FILE other.dat", "0 !LDRAW_ORG Part", texMapTo("TEX.PNG"), tri,
                                    texMapTo("else.png"), tri, "0 !DATA tex.png", "0 !: iVBORw0KGgo="});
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

// The error text starts as "old" to prove that success clears it. The maps receive the bare file
// name, not the full path, and "TEX.PNG" follows too because names match without regard to case.
// The block moves from subFiles to deletedSubFiles, and exactly one event announces it.
TEST_F(DataDetachTest, WrittenAndTheTextureMapsFollow)
{
    TWideString error("old");
    ASSERT_TRUE(file->detachDataSubFile(data, widePath(dir / "img.png"), error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(readBytes(dir / "img.png"), pngSignature);
    EXPECT_EQ(textOf(0, 2), texMapTo("img.png"));
    EXPECT_EQ(textOf(1, 2), texMapTo("img.png"));
    EXPECT_EQ(textOf(1, 4), texMapTo("else.png"));   // another texture stays
    EXPECT_EQ(file->subFiles.count, 2);
    EXPECT_EQ(file->deletedSubFiles.count, 1);
    EXPECT_EQ(events.channels(), (std::vector<int>{hubChannelSubFileDeleted}));
    EXPECT_TRUE(file->needsSave);
    EXPECT_EQ(savedLines(*file)[2], texMapTo("img.png"));
}

// An empty path is a valid request, not a failure: the result is true, no file appears, and the
// texture maps keep naming "tex.png".
TEST_F(DataDetachTest, WithoutAPathTheBlockIsOnlyRemoved)
{
    TWideString error;
    ASSERT_TRUE(file->detachDataSubFile(data, TWideString(), error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(file->subFiles.count, 2);
    EXPECT_EQ(textOf(0, 2), texMapTo("tex.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "tex.png"));
}

// The cases share one document, so each refusal must leave it untouched for the next. A false
// result does not imply an error text: a sub-file that is no data block and a declined overwrite
// both return false with an empty error.
TEST_F(DataDetachTest, RefusalsLeaveTheBlock)
{
    doctest::writeBytes(dir / "taken.png", "old");
    TRefusingEnvManager refusing;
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
    envMan = &refusing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWideString error;
        EXPECT_FALSE(file->detachDataSubFile(c.useModel ? file->subFiles[0] : data, widePath(c.path), error));
        EXPECT_EQ(error.toUTF8(), c.error);
        EXPECT_EQ(file->subFiles.count, 3);
        EXPECT_EQ(textOf(0, 2), texMapTo("tex.png"));
    }
    // envMan points at a local object, so it is reset before that object goes out of scope. The
    // loop uses EXPECT rather than ASSERT, so a failed check cannot skip this line.
    envMan = nullptr;
    // Only "taken.png" exists already, so only that case gets as far as the question.
    EXPECT_EQ(refusing.asked, 1);
    EXPECT_EQ(readBytes(dir / "taken.png"), "old");
    EXPECT_TRUE(events.entries.empty());
}

// Two texture maps in this part, but one names the block, so the count is 1. The second call finds
// 0 because that line now says "textures/a.png" and no longer matches the block's name.
TEST_F(DataDetachTest, RetargetingCountsTheLinesThatUsedTheBlock)
{
    EXPECT_EQ(file->subFiles[1]->retargetTexMaps(data, TWideString("textures/a.png")), 1);
    EXPECT_EQ(textOf(1, 2), texMapTo("textures/a.png"));
    EXPECT_EQ(textOf(1, 4), texMapTo("else.png"));
    EXPECT_EQ(file->subFiles[1]->retargetTexMaps(data, TWideString("b.png")), 0);
}

// The path at index i belongs to the sub-file at index i, and the sub-files that were written come
// back in the last list.
TEST_F(DataDetachTest, DataBlocksAreWrittenWithTheOtherDetachedFiles)
{
    TGrowArray<TLDSubFile*> toDetach;
    toDetach.add(data);
    TWideStringList paths;
    paths.add(widePath(dir / "out.png"));
    TGrowArray<TLDSubFile*> written;
    ASSERT_TRUE(file->detachSubFilesToFiles(toDetach, paths, written));
    ASSERT_EQ(written.count, 1);
    EXPECT_EQ(written[0], data);
    EXPECT_EQ(readBytes(dir / "out.png"), pngSignature);
    EXPECT_NE(logText().find("Created 1 new file(s)."), std::string::npos);
}

// The list is filtered in place, so every case fills a new one. Sub-file 0 of the fixture's
// document is a model as well, yet "everything" drops it because it already belongs to the target
// document.
TEST_F(DataDetachTest, EmbeddableSubFilesAreFiltered)
{
    TLDFile* model = loadText("model.ldr", {"0 Model", "0 !LDRAW_ORG Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat"});
    TLDFile* part = loadText("part.dat", {"0 Part", "0 !LDRAW_ORG Unofficial_Part", tri});
    struct Case {
        const char* name;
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
        EXPECT_EQ(std::vector<TLDSubFile*>(list.begin(), list.end()), c.kept);
        // No library holds an image of that name, and the document's own
        // texture is a data block: nothing to add.
        EXPECT_EQ(textures.count(), 0);
    }
}

}  // namespace
