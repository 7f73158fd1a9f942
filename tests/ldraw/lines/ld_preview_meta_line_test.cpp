/*
 * Runs preview meta lines through the parser and checks the stored colour and matrix, the reported
 * repairs and the text written back. The usual path goes from source text through parsed() to the
 * fields and from there through written() to text, with log collecting what the parser reports.
 * The text holds the colour, then the position x y z, then nine rotation numbers. The last test
 * edits a line and checks both its written form and its coloured source row.
 */
#include <gtest/gtest.h>

#include "ldraw/lines/ld_preview_meta_line.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class PreviewMetaTest : public ParseTest {};

TEST_F(PreviewMetaTest, ValidLineRoundTrips)
{
    // This rotation has determinant 1, so it passes unrepaired, unlike the mirrored and scaled
    // ones in Repairs.
    const char* source = "0 !PREVIEW 4 0 -24 10.5 0 0 -1 0 1 0 1 0 0";
    auto line = parsed<TLDPreviewMetaLine>(source, 2, &log);
    EXPECT_EQ(line->state, lsActive);
    EXPECT_EQ(line->changeState, csClean);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(line->colour, 4);
    // Element 13 is the second position number: 0 -24 10.5 gives -24.
    EXPECT_EQ(line->matrix[13], -24.0);
    EXPECT_EQ(written(*line), source);
    auto again = parsed<TLDPreviewMetaLine>(written(*line).c_str(), 2, &log);
    EXPECT_TRUE(again->matrix.sameAs(line->matrix, 0));
    EXPECT_EQ(again->colour, 4);
}

// The repairs: each reported at its level and marked as corrected while parsing.
TEST_F(PreviewMetaTest, Repairs)
{
    struct Case {
        const char* source;
        const char* message;
        const char* written;
    };
    const Case cases[] = {
        {"0 !PREVIEW 24 1 2 3 1 0 0 0 1 0 0 0 1",
         "1:Preview meta has an invalid colour code (24), will use 16 instead.",
         "0 !PREVIEW 16 1 2 3 1 0 0 0 1 0 0 0 1"},
        {"0 !PREVIEW 4 1 2 3", "0:Preview meta has an invalid rotation matrix, will use identity instead.",
         "0 !PREVIEW 4 1 2 3 1 0 0 0 1 0 0 0 1"},
        {"0 !PREVIEW 4 1 2 3 -1 0 0 0 1 0 0 0 1",
         "0:Preview meta has an invalid rotation matrix, will use identity instead.",
         "0 !PREVIEW 4 1 2 3 1 0 0 0 1 0 0 0 1"},
        {"0 !PREVIEW 4 1 2 3 2 0 0 0 1 0 0 0 1",
         "0:Preview meta has an invalid rotation matrix, will use identity instead.",
         "0 !PREVIEW 4 1 2 3 1 0 0 0 1 0 0 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The cases share log, so entries of the previous case must go before onlyMessage() is
        // asked.
        log.entries.clear();
        auto line = parsed<TLDPreviewMetaLine>(c.source, 2, &log);
        EXPECT_EQ(onlyMessage(), c.message);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->changeState, csCorrected);
        EXPECT_EQ(written(*line), c.written);
    }
}

TEST_F(PreviewMetaTest, MissingOrBadColourIs16)
{
    auto empty = parsed<TLDPreviewMetaLine>("0 !PREVIEW", 2, nullptr);
    EXPECT_EQ(empty->colour, 16);
    // An unreadable colour becomes 16 but leaves the line csClean, whereas the invalid 24 in
    // Repairs makes it csCorrected.
    auto bad = parsed<TLDPreviewMetaLine>("0 !PREVIEW x 0 0 0 1 0 0 0 1 0 0 0 1", 2, nullptr);
    EXPECT_EQ(bad->colour, 16);
    EXPECT_EQ(bad->changeState, csClean);
}

TEST_F(PreviewMetaTest, SetPreviewAndSourceRow)
{
    auto line = parsed<TLDPreviewMetaLine>("0 !PREVIEW 4 0 0 0 1 0 0 0 1 0 0 0 1", 2, &log);
    TMatrix placement;
    placement.set(1.25, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    line->setPreview(15, placement);
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(written(*line), "0 !PREVIEW 15 1.25 0 0 0 0 1 0 1 0 -1 0 0");

    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    ASSERT_EQ(block.runs.size(), 5u);
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_colNr");
    EXPECT_EQ(block.runs[3].colour, "LDrawHL_pos");
    EXPECT_EQ(block.runs[4].colour, "LDrawHL_ori");
    // The source row has two blanks before the position where the written line has one, so the two
    // texts are not interchangeable.
    EXPECT_EQ(utf8(block.plainText()), "0 !PREVIEW 15  1.25 0 0 0 0 1 0 1 0 -1 0 0");
}

}  // namespace
