/*
 * Checks how an author line is split into a real name, a user name and a bracket style, and how
 * those fields become text again. The table test parses each source, compares fields and written
 * form, then parses the written form to prove it is stable. The remaining tests start from a
 * parsed line and change it through its own methods, or record its coloured source row.
 */
#include <gtest/gtest.h>

#include "ldraw/lines/ld_author_meta_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class AuthorMetaTest : public ParseTest {};

TEST_F(AuthorMetaTest, ParseAndWriteForms)
{
    struct Case {
        const char* source;
        const char* realName;
        const char* userName;
        // True for square brackets and also when there is no user name at all; only curly braces
        // give false.
        bool userIsLDraw;
        const char* written;
    };
    // Blanks around a name are trimmed but those inside it stay, so "  Old  Style " reads as "Old
    // Style".
    const Case cases[] = {
        {"0 Author: James Jessiman", "James Jessiman", "", true, "0 Author: James Jessiman"},
        {"0 Author: Chris Dee [cwdee]", "Chris Dee", "cwdee", true, "0 Author: Chris Dee [cwdee]"},
        {"0 Author: [PTadmin]", "", "PTadmin", true, "0 Author: [PTadmin]"},
        {"0 Author: Jane {jdoe}", "Jane", "jdoe", false, "0 Author: Jane {jdoe}"},
        // words behind the closing bracket are dropped
        {"0 Author: Chris Dee [cwdee] 2003-01-01", "Chris Dee", "cwdee", true, "0 Author: Chris Dee [cwdee]"},
        // an unclosed bracket runs to the end and is closed on writing
        {"0 Author: Chris Dee [cwdee", "Chris Dee", "cwdee", true, "0 Author: Chris Dee [cwdee]"},
        // inside curly braces a square bracket is part of the name
        {"0 Author: Jane {a]b}", "Jane", "a]b", false, "0 Author: Jane {a]b}"},
        {"0 Author:", "", "", true, "0 Author:"},
        {"0 AUTHOR  Old  Style ", "Old  Style", "", true, "0 AUTHOR Old  Style"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The last row has no colon after its keyword and must be written back without one, so the
        // same flag goes into both parses of a row.
        const bool colon = TWideString(c.source).find(TWideString("Author:")) >= 0;
        auto line = parsed<TLDAuthorMetaLine>(c.source, 2, &log, colon);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(utf8(line->realName), c.realName);
        EXPECT_EQ(utf8(line->userName), c.userName);
        EXPECT_EQ(line->userIsLDraw, c.userIsLDraw);
        EXPECT_EQ(written(*line), c.written);

        auto again = parsed<TLDAuthorMetaLine>(c.written, 2, &log, colon);
        EXPECT_EQ(utf8(again->realName), c.realName);
        EXPECT_EQ(utf8(again->userName), c.userName);
        EXPECT_EQ(written(*again), c.written);
    }
    // The log is not cleared between rows, so this one check covers both parses of every row.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(AuthorMetaTest, UpgradeKeyword)
{
    auto line = parsed<TLDAuthorMetaLine>("0 AUTHOR Jane [jd]", 2, &log, false);
    EXPECT_TRUE(line->upgradeKeyword());
    EXPECT_EQ(line->changeState, csCorrected);
    EXPECT_EQ(written(*line), "0 Author: Jane [jd]");
    // The first call already replaced the keyword, so a second one has nothing to do and says so.
    EXPECT_FALSE(line->upgradeKeyword());
    EXPECT_FALSE(line->isRemovableByCleanup());
}

TEST_F(AuthorMetaTest, SetAuthor)
{
    TTestDocument doc;
    auto* line = doc.add(new TLDAuthorMetaLine(&doc.file, TWideString("0 Author: Jane [jd]"), doc.subFile));
    TWideString rest("Jane [jd]");
    line->parseText(rest, false, &log);

    // Setting the values the line already holds must not mark it as changed.
    line->setAuthor(TWideString("Jane"), TWideString("jd"), true, true);
    EXPECT_EQ(line->changeState, csClean);
    line->setAuthor(TWideString("Jane"), TWideString("jd"), false, true);   // only the bracket style
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(written(*line), "0 Author: Jane {jd}");

    // An empty real name removes the line here even though a user name is given, while parsing
    // accepts a bare "[PTadmin]". The next call shows that a removed line comes back once it gets
    // a name.
    line->setAuthor(TWideString(), TWideString("jd"), false, true);
    EXPECT_EQ(line->state, lsRemoved);
    line->setAuthor(TWideString("Jo"), TWideString(), false, true);
    EXPECT_EQ(line->state, lsActive);
    EXPECT_EQ(written(*line), "0 Author: Jo");
}

TEST_F(AuthorMetaTest, SourceRow)
{
    auto line = parsed<TLDAuthorMetaLine>("0 Author: Jane Doe [jdoe]", 2, &log, true);
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    // This has to abort the test on failure, because runs 2 and 3 are indexed next.
    ASSERT_EQ(block.runs.size(), 4u);
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_metaValue");
    EXPECT_EQ(block.runs[3].colour, "LDrawHL_metaComment");
    EXPECT_EQ(utf8(block.plainText()), "0 Author: Jane Doe [jdoe]");
}

}  // namespace
