/*
 * Reads and writes the lines that carry an embedded file as base64 text. Lines go through the line
 * factory, as in a real load, and are then parsed; the checks cover the stored text with its
 * padding, the character count, the messages and the text written back. Sound input comes from a
 * separate encoder, and a table holds the odd input. Other tests fill a line directly from values,
 * and make sure that the "0 !:" prefix, which also marks TEXMAP geometry, is not doubled.
 */
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ldraw/lines/ld_data_chunk_meta_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"
#include "support/base64_reference.h"

namespace {

using namespace vornik::test;

// The factory picks the line's class from the text and leaves in rest what that class still has to
// parse, so parseText must come second. The result need not be a data chunk: "0 !: 0 ..." gives
// other lines too.
std::unique_ptr<TLDLine> readChunkLine(const std::string& text, TLogContext* log)
{
    TWideString rest;
    std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(text, true), rest));
    line->parseText(rest, false, log);
    return line;
}

// The returned pointer is borrowed and lasts as long as the unique_ptr. A wrong type is recorded
// as a failure but still returns null, so callers assert before using it.
TLDDataChunkMetaLine* chunk(const std::unique_ptr<TLDLine>& line)
{
    auto* result = dynamic_cast<TLDDataChunkMetaLine*>(line.get());
    EXPECT_NE(result, nullptr);
    return result;
}

class DataChunkTest : public ParseTest {};

// The lines of an embedded file as an LDraw exporter writes them, made by an
// encoder that shares nothing with the line model, read back without a message
// and holding exactly that text.
TEST_F(DataChunkTest, EncodedFilesReadWithoutMessages)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20240708);
    // 60 bytes encode to exactly 80 characters, a full line. 59 also fill 80 but end in one
    // padding character, and 61 spill four characters into a second line. Sizes 1 to 3 go through
    // two, one and no padding characters.
    for (const size_t size : {0u, 1u, 2u, 3u, 4u, 59u, 60u, 61u, 1000u}) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
        const std::string encoded = vornik::test::base64Encode(bytes);
        for (const std::string& piece : vornik::test::splitIntoLines(encoded, 80)) {
            SCOPED_TRACE(piece);
            log.entries.clear();
            auto line = readChunkLine("0 !: " + piece, &log);
            TLDDataChunkMetaLine* data = chunk(line);
            ASSERT_NE(data, nullptr);
            EXPECT_TRUE(log.entries.empty()) << messages(log)[0];
            EXPECT_EQ(data->state, lsActive);
            EXPECT_EQ(utf8(data->dataText()), piece);
            // charCount leaves out the padding, so a piece ending in "=" counts up to the first
            // one.
            EXPECT_EQ(data->charCount, static_cast<int>(piece.find('=') == std::string::npos ? piece.size()
                                                                                              : piece.find('=')));
            EXPECT_EQ(written(*data), "0 !: " + piece);
        }
    }
}

TEST_F(DataChunkTest, OddAndMalformedChunks)
{
    const std::string longLine(81, 'A');
    struct Case {
        std::string text;
        int state;
        std::string stored;   // the data text; empty when nothing is stored
        int count;
        std::vector<std::string> messages;
    };
    // Stored text is padded to a multiple of four: "4" becomes "4===", and 81 characters get three
    // more to reach 84. Blanks around the data are dropped, but one inside it is an invalid
    // character and the whole line is ignored. The two bytes of \xC3\xA9 must be reported as one
    // character.
    const Case cases[] = {
        {"0 !: QQ==", lsActive, "QQ==", 2, {}},
        {"0 !:   QQ  ", lsActive, "QQ==", 2, {}},
        {"0 !: QQ=A", lsActive, "QQ==", 3, {"1:Content found after padding character(s), will use truncated string."}},
        {"0 !: QQ====", lsActive, "QQ==", 2, {"1:Line has too many padding characters."}},
        {"0 !: " + longLine, lsActive, longLine + "===", 81,
         {"1:Datachunk exceeds standard defined maximum of 80 characters, will use anyway."}},
        {"0 !: Q!", lsIgnored, "", 0,
         {"0:Invalid base64 character \"!\" encountered, whole line will be ignored."}},
        {"0 !: QQ QQ", lsIgnored, "", 0,
         {"0:Invalid base64 character \" \" encountered, whole line will be ignored."}},
        {"0 !: Q\xC3\xA9", lsIgnored, "", 0,
         {"0:Invalid base64 character \"\xC3\xA9\" encountered, whole line will be ignored."}},
        {"0 !: 4", lsActive, "4===", 1, {}},
        {"0 !:", lsIgnored, "", 0, {"1:Empty data chunk, will ignore whole line."}},
        {"0 !:  \t ", lsIgnored, "", 0, {"1:Empty data chunk, will ignore whole line."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.entries.clear();
        auto line = readChunkLine(c.text, &log);
        TLDDataChunkMetaLine* data = chunk(line);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->state, c.state);
        EXPECT_EQ(utf8(data->dataText()), c.stored);
        EXPECT_EQ(data->charCount, c.count);
        EXPECT_EQ(messages(log), c.messages);
        // What was stored is written; a line that stored nothing keeps its text.
        const std::string kept = c.text.substr(0, c.text.find_last_not_of(" \t") + 1);
        // For "0 !:  \t " the last character that is not a blank is the colon at index 3, so the
        // first four characters are expected back.
        EXPECT_EQ(written(*data), c.stored.empty() ? kept : "0 !: " + c.stored);
        // The source window shows the line as it is saved.
        TSourceRowRecorder row;
        data->writeSourceRow(row, 0);
        EXPECT_EQ(utf8(row.plainText()), written(*data));
    }
}

// "0 !: 0 ..." is TEXMAP geometry of line type 0: whatever line it makes, also
// one that writes back the whole line it could not read, the prefix is
// written once.
TEST_F(DataChunkTest, PrefixedLinesWriteTheirPrefixOnce)
{
    for (const char* text : {"0 !:  0 !:   ", "0 !: 0 !: QQ", "0 !: 0 !: Q!", "0 !: 0 !TEXMAP START CUBIC",
                             "0 !: 0 !TEXMAP END", "0 !: 0 !LDRAW_ORG Unofficial_x"}) {
        SCOPED_TRACE(text);
        auto line = readChunkLine(text, nullptr);
        EXPECT_TRUE(line->texMapGeo);
        TWideString out;
        line->getLineText(out, true, true);
        // Reads the written text, not the original, because the first writing may tidy blanks.
        // From then on the text has to stay the same.
        auto again = readChunkLine(out.toUTF8(), nullptr);
        TWideString outAgain;
        again->getLineText(outAgain, true, true);
        EXPECT_EQ(utf8(outAgain), utf8(out));
        EXPECT_TRUE(utf8(out).starts_with("0 !: 0 !")) << utf8(out);
        EXPECT_FALSE(utf8(out).starts_with("0 !: 0 !: 0 !")) << utf8(out);
    }
}

TEST_F(DataChunkTest, SetDataFromCode)
{
    TTestDocument doc;
    TLDDataChunkMetaLine line(&doc.file, TWideString(), doc.subFile);
    // Six-bit values: 16 16 is "QQ".
    const unsigned char values[] = {16, 16, 0, 63, 62, 26, 52};
    // 63 and 62 are "/" and "+", 26 is "a" and 52 is "0". Seven characters need one padding
    // character to reach eight.
    line.setData(values, 7, true);
    EXPECT_EQ(utf8(line.dataText()), "QQA/+a0=");
    EXPECT_EQ(line.charCount, 7);
    EXPECT_EQ(line.changeState, csChanged);
    EXPECT_EQ(written(line), "0 !: QQA/+a0=");

    // A value of 64 or more ends the data: everything from there on is padding.
    const unsigned char cut[] = {16, 16, 64, 1, 2};
    line.setData(cut, 5, true);
    // The length follows the five values passed in, rounded up to eight, although only two of them
    // are data. That leaves six padding characters.
    EXPECT_EQ(utf8(line.dataText()), "QQ======");
    EXPECT_EQ(line.charCount, 2);

    // Base64 text already: copied and padded.
    const unsigned char text[] = {'S', 'G', 'k'};
    line.setData(text, 3, false);
    EXPECT_EQ(utf8(line.dataText()), "SGk=");
    EXPECT_EQ(line.charCount, 3);

    line.setData(text, 0, false);
    EXPECT_EQ(utf8(line.dataText()), "");
    // data.size is 1 even though the text is empty, so it cannot serve as a test for an empty
    // chunk.
    EXPECT_EQ(line.data.size, 1);
}

TEST_F(DataChunkTest, AnswersOfTheLine)
{
    TTestDocument doc;
    auto line = readChunkLine("0 !: SGVsbG8=", nullptr);
    TWideString description;
    line->getDescription(description);
    EXPECT_EQ(utf8(description), "MPD data chunk.");
    EXPECT_EQ(line->getItemKind(), ikNone);
    EXPECT_EQ(line->getMetaId(), miDataChunk);
    EXPECT_FALSE(line->isSelectable());
    EXPECT_TRUE(line->isCopyable());
    EXPECT_TRUE(line->isTransferable());
    EXPECT_FALSE(line->isRemovableByCleanup());
    // Set before the question, so that the refusal below is seen to hold even in a subfile marked
    // as data.
    doc.subFile->isData = true;
    EXPECT_FALSE(line->checkAllowedIn(doc.subFile, nullptr));
    // No empty chunk can be created this way, so a caller of createNew has to expect null.
    EXPECT_EQ(line->createNew(ikNone, &doc.file, doc.subFile, -1), nullptr);

    TSourceRowRecorder block;
    line->writeSourceRow(block, 0);
    ASSERT_EQ(block.runs.size(), 3u);
    EXPECT_EQ(block.runs[0].colour, "LDrawHL_lineType");
    EXPECT_EQ(block.runs[1].colour, "LDrawHL_metaKW");
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_metaParam");
    EXPECT_EQ(utf8(block.plainText()), "0 !: SGVsbG8=");
}

}  // namespace
