/*
 * Checks history lines, which hold a date, a user, the bracket style and a remark, along with
 * THistoryEntry and THistoryList, which carry the same data outside a line. Square brackets set
 * userIsLDraw and curly ones clear it, and the writer chooses the brackets from that flag. Special
 * kinds of history are recognised by the wording of the remark, so default texts and parsing have
 * to agree on it. Data goes from a line into an entry through the constructor and back through
 * setEntry().
 */
#include <gtest/gtest.h>

#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/history_list.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class HistoryMetaTest : public ParseTest {};

TEST_F(HistoryMetaTest, ParseWriteAndKinds)
{
    struct Case {
        const char* source;
        const char* date;
        const char* user;
        bool userIsLDraw;
        const char* remark;
        // The wording is matched without regard to case, so "made OFFICIAL" and "initial INFO"
        // count. The closing {unofficial} is matched exactly: with {Unofficial} the kind is
        // ikHistoryInitialOfficial.
        int kind;
        const char* written;
    };
    // Blanks around the remark are dropped, but the writer puts one after the closing bracket even
    // when no remark follows, hence the trailing blank of the "[me] " rows. A missing closing
    // bracket is accepted: "[me" gives the user me. Without a date its place stays empty, which
    // leaves two blanks after !HISTORY.
    const Case cases[] = {
        {"0 !HISTORY 2002-08-18 [PTadmin] Official Update 2002-03", "2002-08-18", "PTadmin", true,
         "Official Update 2002-03", ikHistoryComment, "0 !HISTORY 2002-08-18 [PTadmin] Official Update 2002-03"},
        {"0 !HISTORY 2007-05-07 {unknown}   Added BFC  ", "2007-05-07", "unknown", false, "Added BFC",
         ikHistoryComment, "0 !HISTORY 2007-05-07 {unknown} Added BFC"},
        // no brackets: no user and no remark
        {"0 !HISTORY 2001-01-01 free text", "2001-01-01", "", false, "", ikHistoryComment, "0 !HISTORY 2001-01-01 {} "},
        // an empty user name keeps its brackets, so the remark reads back
        {"0 !HISTORY 2002-08-31 []alpha] Made BFC", "2002-08-31", "", true, "alpha] Made BFC", ikHistoryComment,
         "0 !HISTORY 2002-08-31 [] alpha] Made BFC"},
        {"0 !HISTORY 2001-01-01 [me]", "2001-01-01", "me", true, "", ikHistoryComment, "0 !HISTORY 2001-01-01 [me] "},
        {"0 !HISTORY 2001-01-01 [me", "2001-01-01", "me", true, "", ikHistoryComment, "0 !HISTORY 2001-01-01 [me] "},
        {"0 !HISTORY 2020-01-01 {shadow} made OFFICIAL", "2020-01-01", "shadow", false, "made OFFICIAL",
         ikHistoryMadeOfficial, "0 !HISTORY 2020-01-01 {shadow} made OFFICIAL"},
        {"0 !HISTORY 2020-01-01 {shadow} Initial info for 3001.dat", "2020-01-01", "shadow", false,
         "Initial info for 3001.dat", ikHistoryInitialOfficial,
         "0 !HISTORY 2020-01-01 {shadow} Initial info for 3001.dat"},
        {"0 !HISTORY 2020-01-01 {shadow} initial INFO for 3001.dat {unofficial}", "2020-01-01", "shadow", false,
         "initial INFO for 3001.dat {unofficial}", ikHistoryInitialUnofficial,
         "0 !HISTORY 2020-01-01 {shadow} initial INFO for 3001.dat {unofficial}"},
        {"0 !HISTORY 2020-01-01 {shadow} Initial info for 3001.dat {Unofficial}", "2020-01-01", "shadow", false,
         "Initial info for 3001.dat {Unofficial}", ikHistoryInitialOfficial,
         "0 !HISTORY 2020-01-01 {shadow} Initial info for 3001.dat {Unofficial}"},
        {"0 !HISTORY", "", "", false, "", ikHistoryComment, "0 !HISTORY  {} "},
        {"0 !HISTORY [me] no date", "", "me", true, "no date", ikHistoryComment, "0 !HISTORY  [me] no date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto line = parsed<TLDHistoryMetaLine>(c.source, 2, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(utf8(line->date), c.date);
        EXPECT_EQ(utf8(line->userName), c.user);
        EXPECT_EQ(line->userIsLDraw, c.userIsLDraw);
        EXPECT_EQ(utf8(line->remark), c.remark);
        EXPECT_EQ(line->getItemKind(), c.kind);
        EXPECT_EQ(written(*line), c.written);

        // One pass is enough to reach a stable text. In the row without brackets the words "free
        // text" go in the first pass, and the "{} " written in their place reads back as no user
        // and no remark.
        auto again = parsed<TLDHistoryMetaLine>(c.written, 2, &log);
        EXPECT_EQ(utf8(again->date), c.date);
        EXPECT_EQ(utf8(again->userName), c.user);
        EXPECT_EQ(utf8(again->remark), c.remark);
    }
    // Rows without a date, user or remark are still active history lines and give no message.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(HistoryMetaTest, Descriptions)
{
    const struct {
        const char* remark;
        const char* description;
    } cases[] = {
        {"", "History comment meta."},
        {"Made official", "Shadow library part made official status."},
        {"Initial info for x", "Shadow library initial official shadow status."},
        {"Initial info for x {unofficial}", "Shadow library initial unofficial shadow status."},
    };
    // One line is used for all cases and just its remark is changed, so the description has to
    // follow the current text and not a kind kept from construction.
    TLDHistoryMetaLine line(nullptr, TWideString(), nullptr);
    for (const auto& c : cases) {
        line.remark = TWideString(c.remark);
        TWideString description;
        line.getDescription(description);
        EXPECT_EQ(utf8(description), c.description);
    }
}

TEST_F(HistoryMetaTest, DefaultTextsByKind)
{
    TTestDocument doc;
    // The two names differ in their slash. The expected remarks have the backslash, which shows
    // that the default text is built from the library name of the file and not from the name of
    // the subfile.
    doc.subFile->name = TWideString("parts/3001.dat");
    doc.file.libName = TWideString("parts\\3001.dat");
    // Kind 0 means that none was given: the line gets the text of a plain comment and then answers
    // ikHistoryComment.
    const struct {
        int kind;
        const char* remark;
    } cases[] = {
        {0, "New history."},
        {ikHistoryComment, "New history."},
        {ikHistoryInitialOfficial, "Initial info for parts\\3001.dat"},
        {ikHistoryInitialUnofficial, "Initial info for parts\\3001.dat {unofficial}"},
        {ikHistoryMadeOfficial, "Made official"},
    };
    for (const auto& c : cases) {
        TLDHistoryMetaLine line(&doc.file, TWideString(), doc.subFile, c.kind);
        EXPECT_EQ(utf8(line.remark), c.remark) << c.kind;
        EXPECT_EQ(line.getItemKind(), c.kind == 0 ? ikHistoryComment : c.kind);
        line.setDefaultText(99);
        EXPECT_EQ(utf8(line.remark), c.remark);   // unknown kinds change nothing
    }
}

TEST_F(HistoryMetaTest, SetEntry)
{
    auto line = parsed<TLDHistoryMetaLine>("0 !HISTORY 2002-08-18 [PTadmin] Official Update", 2, &log);
    // An entry made from the line itself brings no difference, so setEntry() must not mark the
    // line.
    line->setEntry(THistoryEntry(*line));
    EXPECT_EQ(line->changeState, csClean);
    line->setEntry(THistoryEntry(TWideString("2002-08-18"), TWideString("PTadmin"),
                                 TWideString("Official Update"), false));   // only the brackets differ
    // THistoryEntry::compare() leaves the bracket flag out and would give 0 for these two, so
    // setEntry() has to look at userIsLDraw as well.
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(written(*line), "0 !HISTORY 2002-08-18 {PTadmin} Official Update");
}

TEST_F(HistoryMetaTest, SourceRow)
{
    auto line = parsed<TLDHistoryMetaLine>("0 !HISTORY 2002-08-18 [PTadmin] Official Update", 2, &log);
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    // Five runs: the line type, the keyword, the date, the user with the brackets, and the whole
    // remark as one run.
    std::vector<std::string> colours;
    for (const TSourceRun& run : block.runs) colours.push_back(run.colour);
    EXPECT_EQ(colours, (std::vector<std::string>{"LDrawHL_lineType", "LDrawHL_metaKW", "LDrawHL_metaParam",
                                                 "LDrawHL_metaValue", "LDrawHL_metaComment"}));
    EXPECT_EQ(utf8(block.plainText()), "0 !HISTORY 2002-08-18 [PTadmin] Official Update");
}

TEST(HistoryEntry, SetUser)
{
    // Blanks and a bracket at either end are removed, and a missing partner does no harm. Only an
    // opening square bracket sets the flag: "[open" gives true, "odd]" gives false.
    const struct {
        const char* input;
        const char* name;
        bool isLDraw;
    } cases[] = {
        {" [PTadmin] ", "PTadmin", true},
        {"{someone}", "someone", false},
        {"plain", "plain", false},
        {"odd]", "odd", false},
        {"[open", "open", true},
        {"", "", false},
    };
    THistoryEntry entry;
    for (const auto& c : cases) {
        // The flag starts as true, so the rows that expect false prove that setUser() clears it
        // and does not merely leave it alone.
        entry.userIsLDraw = true;
        entry.setUser(TWideString(c.input));
        EXPECT_EQ(entry.userName.toUTF8(), c.name) << c.input;
        EXPECT_EQ(entry.userIsLDraw, c.isLDraw) << c.input;
    }
}

TEST(HistoryEntry, FormattingAndTexts)
{
    THistoryEntry entry;
    TWideString out;
    // Brackets are written even for an empty name, because a line without them would lose its
    // remark when parsed.
    entry.formatUser(out);
    EXPECT_EQ(out.toUTF8(), "{}");
    entry.userIsLDraw = true;
    // out still holds "{}" from the first call; the result "[]" shows that formatUser() replaces
    // the text and does not append.
    entry.formatUser(out);
    EXPECT_EQ(out.toUTF8(), "[]");

    entry.setDate(TWideString(" 2024-01-02\t"));
    entry.setText(TWideString("  fixed  "));
    EXPECT_EQ(entry.date.toUTF8(), "2024-01-02");
    EXPECT_EQ(entry.text.toUTF8(), "fixed");
    // The second argument is the official flag. With false the text ends in {unofficial}, the mark
    // by which a history line tells the two initial kinds apart.
    entry.setInitialInfo(TWideString("3001.dat"), false);
    EXPECT_EQ(entry.text.toUTF8(), "Initial info for 3001.dat {unofficial}");
    entry.setInitialInfo(TWideString("3001.dat"), true);
    EXPECT_EQ(entry.text.toUTF8(), "Initial info for 3001.dat");
    entry.clear();
    EXPECT_TRUE(entry.date.isEmpty() && entry.userName.isEmpty() && entry.text.isEmpty());
    EXPECT_FALSE(entry.userIsLDraw);
}

TEST(HistoryEntry, Compare)
{
    // Date, user name and text are compared in this order and the first difference decides: the
    // later date gives -1 although its user and text sort lower. The bracket flag is left out, so
    // 0 does not mean that two entries are the same in every field.
    const THistoryEntry base(TWideString("2020-01-01"), TWideString("b"), TWideString("t"), true);
    EXPECT_EQ(base.compare(THistoryEntry(TWideString("2020-01-01"), TWideString("b"), TWideString("t"), false)), 0);
    EXPECT_EQ(base.compare(THistoryEntry(TWideString("2020-01-02"), TWideString("a"), TWideString("a"), true)), -1);
    EXPECT_EQ(base.compare(THistoryEntry(TWideString("2020-01-01"), TWideString("a"), TWideString("z"), true)), 1);
    // Case counts: "t" sorts after "T", so entries that differ in case alone are not equal.
    EXPECT_EQ(base.compare(THistoryEntry(TWideString("2020-01-01"), TWideString("b"), TWideString("T"), true)), 1);
}

TEST(HistoryList, GrowthCopyEqualsAndReserve)
{
    THistoryList list;
    // One entry more than the first block holds, so the last add() forces the list to grow. add()
    // takes a unique_ptr, which makes the list the owner.
    for (int i = 0; i < 33; ++i) {
        list.add(std::make_unique<THistoryEntry>(TWideString("2020-01-01"), TWideString("u"), true));
    }
    EXPECT_EQ(list.count(), 33);
    EXPECT_EQ(list.capacity(), 128);   // 32 first, then four times

    THistoryList copy(list);
    EXPECT_TRUE(copy.equals(list));
    // The copy must have entries of its own. If they were shared, the change to copy[32] would
    // reach list too and the two would still be equal.
    EXPECT_NE(&copy[0], &list[0]);
    copy[32].text = TWideString("changed");
    EXPECT_FALSE(copy.equals(list));

    // reserve() sets an exact capacity and can also shrink: 128 goes down to 40 here.
    list.reserve(40);
    EXPECT_EQ(list.capacity(), 40);
    list.reserve(0);   // never below the entries it holds
    EXPECT_EQ(list.capacity(), 33);
    // The last entry is the one a wrong count would lose, so it is read after both changes of
    // capacity.
    EXPECT_EQ(list[32].userName.toUTF8(), "u");
    list.clear();
    EXPECT_EQ(list.count(), 0);
    // Once the list is empty, the entry count no longer holds the capacity up and it can drop to
    // 0.
    list.reserve(0);
    EXPECT_EQ(list.capacity(), 0);
}

}  // namespace
