/*
 * Checks that a keywords line splits its text at commas into two parallel lists, keywords as typed
 * and searchKeywords in lower case, and that it writes the first one back joined by a comma and a
 * blank.
 */
#include <gtest/gtest.h>

#include "ldraw/lines/ld_keywords_meta_line.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class KeywordsMetaTest : public ParseTest {};

// Joins with a bar, which no keyword in these tests contains, so the borders between entries stay
// visible.
std::string listText(const TWideStringList& list)
{
    TWideString out;
    list.join(out, TWideString("|"));
    return out.toUTF8();
}

TEST_F(KeywordsMetaTest, ParseWriteAndParseAgain)
{
    struct Case {
        const char* source;
        const char* keywords;
        const char* search;
        const char* written;
    };
    // Blanks around a keyword go, blanks inside it stay, and empty pieces are dropped: " a ,, B ,
    // ,c  " leaves three entries. When none is left, the line is written without a trailing blank.
    const Case cases[] = {
        {"0 !KEYWORDS Bricklink 3001, Set 6080", "Bricklink 3001|Set 6080", "bricklink 3001|set 6080",
         "0 !KEYWORDS Bricklink 3001, Set 6080"},
        {"0 !KEYWORDS  a ,, B ,  ,c  ", "a|B|c", "a|b|c", "0 !KEYWORDS a, B, c"},
        {"0 !KEYWORDS", "", "", "0 !KEYWORDS"},
        {"0 !KEYWORDS , ,", "", "", "0 !KEYWORDS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto line = parsed<TLDKeywordsMetaLine>(c.source, 2, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(listText(line->keywords), c.keywords);
        EXPECT_EQ(listText(line->searchKeywords), c.search);
        EXPECT_EQ(written(*line), c.written);
        auto again = parsed<TLDKeywordsMetaLine>(c.written, 2, &log);
        EXPECT_EQ(listText(again->keywords), c.keywords);
    }
}

TEST_F(KeywordsMetaTest, SetKeywordsReplacesBothListsAndMarksChanged)
{
    auto line = parsed<TLDKeywordsMetaLine>("0 !KEYWORDS old", 2, &log);
    line->setKeywords(TWideString("New, Words"));
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(listText(line->keywords), "New|Words");
    // The search list has to be rebuilt along with the other, or a search would still find "old".
    EXPECT_EQ(listText(line->searchKeywords), "new|words");
    line->setKeywords(TWideString("New, Words"));   // marked even without a difference
    EXPECT_EQ(line->changeState, csChanged);
}

TEST_F(KeywordsMetaTest, SourceRowAndNewLine)
{
    auto line = parsed<TLDKeywordsMetaLine>("0 !KEYWORDS a,b", 2, &log);
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    EXPECT_EQ(utf8(block.plainText()), "0 !KEYWORDS a, b");
    EXPECT_EQ(block.runs.back().colour, "LDrawHL_metaValue");
    // createNew() takes nothing over from the line it is called on: a and b are not in the new
    // one.
    std::unique_ptr<TLDLine> created(line->createNew(ikKeywords, nullptr, nullptr, -1));
    EXPECT_EQ(written(*created), "0 !KEYWORDS");
    EXPECT_EQ(created->getItemKind(), ikKeywords);
}

}  // namespace
