/*
 * Checks how a comment line divides its text into a slash style flag and the remaining text, and
 * that both survive writing and reading back. Further tests change a comment through its setters,
 * create one from a prototype and ask whether cleanup may remove it. That last answer depends on
 * the line's place in a document, so that test builds one, while the others parse lone lines.
 */
#include <gtest/gtest.h>

#include "ldraw/lines/ld_comment_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class CommentLineTest : public ParseTest {};

// The factory hands a comment the text behind "0 ".
TEST_F(CommentLineTest, StylesAndRoundTrip)
{
    struct Case {
        const char* source;
        bool slash;
        const char* text;
        const char* written;
    };
    // Blanks at the end are dropped and inner ones stay. Blanks in front of the slashes move
    // behind them: in "0   // indented  " one blank separates the 0, the other two join the one
    // after the slashes, and the text starts with three. A single slash is ordinary text.
    const Case cases[] = {
        {"0 // hello", true, " hello", "0 // hello"},
        {"0 //hello", true, "hello", "0 //hello"},
        {"0 Hello world", false, "Hello world", "0 Hello world"},
        {"0   // indented  ", true, "   indented", "0 //   indented"},
        {"0 / half", false, "/ half", "0 / half"},
        {"0 Brick  2 x  4\t", false, "Brick  2 x  4", "0 Brick  2 x  4"},
        {"0", false, "", "0 "},
        {"0 //", true, "", "0 //"},
        {"0    //\t ", true, "", "0 //"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto line = parsed<TLDCommentLine>(c.source, 1, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->slashStyle, c.slash);
        EXPECT_EQ(utf8(line->metaText), c.text);
        EXPECT_EQ(written(*line), c.written);
        auto again = parsed<TLDCommentLine>(c.written, 1, &log);
        EXPECT_EQ(again->slashStyle, c.slash);
        EXPECT_EQ(utf8(again->metaText), c.text);
    }
    // The log is not cleared between cases, so this one check covers every parse above.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(CommentLineTest, SetComment)
{
    auto line = parsed<TLDCommentLine>("0 // note", 1, &log);
    line->setComment(TWideString(" note"), true);
    // Setting the same text and style again is no change, so it must not make the document look
    // edited.
    EXPECT_EQ(line->changeState, csClean);
    line->setComment(TWideString("note  "), false);
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(written(*line), "0 note");
    line->setText(TWideString(" keep "));   // the comment's slot keeps blanks
    EXPECT_EQ(utf8(line->metaText), " keep ");
}

TEST_F(CommentLineTest, NewCommentIsAlreadyChanged)
{
    TLDCommentLine prototype(nullptr, TWideString(), nullptr);
    std::unique_ptr<TLDLine> line(prototype.createNew(ikComment, nullptr, nullptr, -1));
    // Creation already counts as a change, without any edit.
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(written(*line), "0 //New comment.");
    TWideString description;
    line->getDescription(description);
    EXPECT_EQ(utf8(description), "Comment.");
    prototype.getDescription(description);
    EXPECT_EQ(utf8(description), "Old style comment or unknown meta.");
}

TEST_F(CommentLineTest, DescriptionLineIsNotRemovableByCleanup)
{
    // A line without a subfile has no place that could be judged, so the answer is the cautious
    // one.
    TLDCommentLine loose(nullptr, TWideString(), nullptr);
    EXPECT_FALSE(loose.isRemovableByCleanup());

    TTestDocument doc;
    auto* first = doc.add(new TLDCommentLine(&doc.file, TWideString("0 Brick 2 x 4"), doc.subFile));
    auto* second = doc.add(new TLDCommentLine(&doc.file, TWideString("0 // note"), doc.subFile));
    TWideString rest("Brick 2 x 4");
    // The constructor receives the whole line but does not split it. parseText does, and takes the
    // text without the leading "0 ".
    first->parseText(rest, false, nullptr);
    rest = TWideString("// note");
    second->parseText(rest, false, nullptr);
    // Were the header information already current, the next check would not show that the question
    // itself refreshes it.
    ASSERT_TRUE(doc.subFile->headerInfo.dirty);   // brought up to date by the question
    EXPECT_FALSE(first->isRemovableByCleanup());
    EXPECT_TRUE(second->isRemovableByCleanup());
}

TEST_F(CommentLineTest, SourceRows)
{
    struct Case {
        const char* source;
        const char* plain;
    };
    const Case cases[] = {{"0 // hello", "0 // hello"}, {"0 Hello", "0 Hello"}, {"0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto line = parsed<TLDCommentLine>(c.source, 1, &log);
        TSourceRowRecorder block;
        line->writeSourceText(block, 0);
        EXPECT_EQ(utf8(block.plainText()), c.plain);
        EXPECT_EQ(block.runs[0].colour, "LDrawHL_lineType");
        // A bare "0" gives a single run, so there is no comment run to look at.
        if (block.runs.size() > 1) {
            EXPECT_EQ(block.runs[1].colour, "LDrawHL_metaComment");
        }
    }
}

}  // namespace
