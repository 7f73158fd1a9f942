/*
 * Checks lines that carry free text after a keyword, through parsing, editing by setters and
 * writing back. parsed() builds a line from source text, written() produces its text again, and
 * changeState tells a freshly parsed line from an edited or corrected one. Parse messages are
 * looked for in log, while refused edits and the missing meta id are looked for in rootLog. The
 * last test widens the scope to comment, author, keyword, history and file type lines, because
 * they share the rule against line breaks.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_help_meta_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "ldraw/lines/ld_license_meta_line.h"
#include "ldraw/lines/ld_name_meta_line.h"
#include "ldraw/lines/ld_part_category_meta_line.h"
#include "ldraw/lines/ld_theme_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "simple_text_meta_fixture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

// Every simple text class: read a real header line, write it from the fields,
// read that again.
TEST_F(SimpleTextMetaTest, RealHeaderLinesRoundTrip)
{
    struct Case {
        // The case owns its line, which makes the struct movable but not copyable, so the loop has
        // to go over the cases by reference.
        std::unique_ptr<TLDSimpleTextMetaLine> line;
        const char* source;
        const char* text;
        int kind;
    };
    // The last argument selects the form where one class covers several: true or false for "Name:"
    // and "NAME", a meta id for FILE, NOFILE and !DATA. The help text keeps its three inner
    // blanks, since only the ends of a text are trimmed.
    Case cases[] = {
        {parsed<TLDNameMetaLine>("0 Name: 3001.dat", 2, &log, true), "0 Name: 3001.dat", "3001.dat", ikName},
        {parsed<TLDNameMetaLine>("0 NAME 3001.dat", 2, &log, false), "0 NAME 3001.dat", "3001.dat", ikName},
        {parsed<TLDLicenseMetaLine>("0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt", 2, &log),
         "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt", "Licensed under CC BY 4.0 : see CAreadme.txt",
         ikLicense},
        {parsed<TLDPartCategoryMetaLine>("0 !CATEGORY Brick", 2, &log), "0 !CATEGORY Brick", "Brick", ikCategory},
        {parsed<TLDThemeMetaLine>("0 !THEME Space", 2, &log), "0 !THEME Space", "Space", ikTheme},
        {parsed<TLDHelpMetaLine>("0 !HELP Use   with 3002.dat", 2, &log), "0 !HELP Use   with 3002.dat",
         "Use   with 3002.dat", ikHelp},
        {parsed<TLDFileMetaLine>("0 FILE sub model.ldr", 2, &log, miFile), "0 FILE sub model.ldr",
         "sub model.ldr", ikNone},
        {parsed<TLDFileMetaLine>("0 NOFILE", 2, &log, miNoFile), "0 NOFILE", "", ikNone},
        {parsed<TLDFileMetaLine>("0 !DATA logo.png", 2, &log, miData), "0 !DATA logo.png", "logo.png", ikNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(c.line->state, lsActive);
        EXPECT_EQ(c.line->changeState, csClean);
        EXPECT_EQ(utf8(c.line->metaText), c.text);
        EXPECT_EQ(c.line->getItemKind(), c.kind);
        EXPECT_EQ(written(*c.line), c.source);
        // parseLine() takes only what follows the keyword, so the first two words are cut off: "0
        // !THEME Space" leaves "Space", and "0 NOFILE" leaves nothing. Parsing into the same
        // object also shows that the old text is replaced, not extended.
        TWideString again = restAfterWords(TWideString(written(*c.line), true), 2);
        c.line->parseLine(again, &log);
        EXPECT_EQ(utf8(c.line->metaText), c.text);
    }
    // The lines were all parsed while the array was being filled, so this one check covers both
    // the first and the second parse of each case.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(SimpleTextMetaTest, TextIsTrimmedAndEmptyTextWritesNoTrailingBlank)
{
    auto help = parsed<TLDHelpMetaLine>("0 !HELP   spaced out \t", 2, &log);
    // Blanks and tabs are both trimmed, at the front as well as at the end.
    EXPECT_EQ(utf8(help->metaText), "spaced out");
    EXPECT_EQ(written(*help), "0 !HELP spaced out");
    auto empty = parsed<TLDHelpMetaLine>("0 !HELP", 2, &log);
    EXPECT_EQ(written(*empty), "0 !HELP");
}

TEST_F(SimpleTextMetaTest, KeywordIsAlwaysWrittenInTableSpelling)
{
    auto theme = parsed<TLDThemeMetaLine>("0 !theme Castle", 2, &log);
    // Only the keyword is respelled; the value keeps the case it was read with.
    EXPECT_EQ(written(*theme), "0 !THEME Castle");
}

// A line built without the factory's meta id is parsed anyway, with an error on
// the root context; the writer then falls back to the raw text.
TEST_F(SimpleTextMetaTest, MetaIdZeroIsReportedAndWritesRawText)
{
    TLDFileMetaLine line(nullptr, TWideString("  0 STRANGE thing  "), nullptr, miUnknown);
    TWideString rest("thing");
    line.parseLine(rest, &log);
    EXPECT_EQ(line.state, lsActive);
    ASSERT_EQ(rootLog->entries.size(), 1u);
    EXPECT_EQ(rootLog->entries[0].level, logLevelError);
    EXPECT_EQ(rootLog->entries[0].text,
              "Should not happen (void TLDSimpleTextMetaLine::parseLine), this should never happen and is "
              "probably caused by e.g. out of sync enum handling.");
    // The raw text loses its outer blanks here, although it was handed to the constructor with
    // them.
    EXPECT_EQ(written(line), "0 STRANGE thing");
}

TEST_F(SimpleTextMetaTest, NameKeywordFormAndUpgrade)
{
    auto name = parsed<TLDNameMetaLine>("0 NAME 3001.dat", 2, &log, false);
    EXPECT_EQ(written(*name), "0 NAME 3001.dat");
    // The return value says whether anything was changed. The second call finds the "Name:" form
    // already in place, returns false and leaves the state as it was.
    EXPECT_TRUE(name->upgradeKeyword());
    // An upgraded keyword counts as a correction, not as an edit, hence csCorrected and not
    // csChanged.
    EXPECT_EQ(name->changeState, csCorrected);
    EXPECT_EQ(written(*name), "0 Name: 3001.dat");
    EXPECT_FALSE(name->upgradeKeyword());
    EXPECT_EQ(name->changeState, csCorrected);
    EXPECT_FALSE(name->isRemovableByCleanup());
}

TEST_F(SimpleTextMetaTest, SetTextMarksChangesAndRemovesEmptyLines)
{
    TTestDocument doc;
    auto* theme = doc.add(new TLDThemeMetaLine(&doc.file, TWideString("0 !THEME Space"), doc.subFile));
    TWideString rest("Space");
    // Parsing fills metaText with "Space"; without it the setText() call below would be a real
    // change and not a repeat.
    theme->parseText(rest, false, &log);

    theme->setText(TWideString("Space"), true, false);
    EXPECT_EQ(theme->changeState, csClean);   // same text: nothing changes

    theme->setText(TWideString("  Castle "));   // the slot of simple text lines trims
    EXPECT_EQ(utf8(theme->metaText), "Castle");
    EXPECT_EQ(theme->changeState, csChanged);

    // An empty text turns the line to lsRemoved but the object lives on, so a later non-empty text
    // can bring it back to lsActive.
    theme->setText(TWideString(), true, false);
    EXPECT_EQ(theme->state, lsRemoved);
    theme->setText(TWideString("Town"), true, false);
    EXPECT_EQ(theme->state, lsActive);
    TWideString out;
    theme->getLineText(out, true, false);
    EXPECT_EQ(utf8(out), "0 !THEME Town");
}

TEST_F(SimpleTextMetaTest, SetTextAndSyncStopsNameSyncOnlyForAnotherName)
{
    TTestDocument doc;
    auto* name = doc.add(new TLDNameMetaLine(&doc.file, TWideString(), doc.subFile));
    // The flag is set by hand so that the calls below can show it surviving "main.ldr" and being
    // cleared by " other.ldr".
    doc.subFile->syncNameLine = true;
    name->setTextAndSync(TWideString("main.ldr"), false);
    EXPECT_TRUE(doc.subFile->syncNameLine);
    name->setTextAndSync(TWideString(" other.ldr"), false);
    EXPECT_FALSE(doc.subFile->syncNameLine);
    EXPECT_EQ(utf8(name->metaText), " other.ldr");   // not trimmed
}

TEST_F(SimpleTextMetaTest, FileDelimiters)
{
    auto file = parsed<TLDFileMetaLine>("0 FILE a.ldr", 2, &log, miFile);
    auto nofile = parsed<TLDFileMetaLine>("0 NOFILE", 2, &log, miNoFile);

    file->setFileName(TWideString("a.ldr"), true);
    // Setting the name the line already has is no edit, so the line stays clean.
    EXPECT_EQ(file->changeState, csClean);
    file->setFileName(TWideString("b.ldr"), true);
    EXPECT_EQ(file->changeState, csChanged);
    EXPECT_EQ(written(*file), "0 FILE b.ldr");
    nofile->setFileName(TWideString("b.ldr"), true);
    // A NOFILE line is written as the bare keyword, so a file name given to it never reaches the
    // text.
    EXPECT_EQ(written(*nofile), "0 NOFILE");

    TWideString description;
    file->getDescription(description);
    EXPECT_EQ(utf8(description), "MPD subfile start meta.");
    nofile->getDescription(description);
    EXPECT_EQ(utf8(description), "MPD subfile end meta.");
    // File delimiters cannot be made through createNew(); callers have to expect a null result
    // here.
    EXPECT_EQ(file->createNew(ikNone, nullptr, nullptr, -1), nullptr);
    TTestDocument doc;
    EXPECT_FALSE(file->checkAllowedIn(doc.subFile, nullptr));
    // One true answer among these five makes the check fail, so the line has to deny each of them.
    EXPECT_FALSE(file->isSelectable() || file->isCopyable() || file->isTransferable() ||
                 file->isAllowedInShadow() || file->isRemovableByCleanup());
}

TEST_F(SimpleTextMetaTest, SourceRowColours)
{
    auto help = parsed<TLDHelpMetaLine>("0 !HELP some help", 2, &log);
    TSourceRowRecorder block;
    help->writeSourceText(block, 0);
    ASSERT_EQ(block.runs.size(), 3u);
    EXPECT_EQ(block.runs[0].colour, "LDrawHL_lineType");
    EXPECT_EQ(block.runs[1].colour, "LDrawHL_metaKW");
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_metaComment");
    EXPECT_EQ(utf8(block.plainText()), "0 !HELP some help");

    auto name = parsed<TLDNameMetaLine>("0 NAME x.dat", 2, &log, false);
    TSourceRowRecorder nameBlock;
    name->writeSourceText(nameBlock, 0);
    // The text of a name line is coloured as a value, that of a help line as a comment, although
    // both are simple text lines.
    EXPECT_EQ(nameBlock.runs.back().colour, "LDrawHL_metaValue");
    EXPECT_EQ(utf8(nameBlock.plainText()), "0 NAME x.dat");

    TSourceRowRecorder full(3);   // room for "0" and the keyword only
    help->writeSourceText(full, 0);
    // The text run is dropped once the row is full, leaving two runs where the unlimited recorder
    // above got three.
    EXPECT_EQ(full.runs.size(), 2u);
}

// Texts set by editing end up inside one LDraw line: a line break would split it
// on saving, so such an edit is refused with a warning and changes nothing.
TEST_F(SimpleTextMetaTest, EditsWithLineBreaksAreRefused)
{
    // The break sits between two words, so trimming the ends cannot remove it.
    const TWideString broken("two\nlines");
    auto theme = parsed<TLDThemeMetaLine>("0 !THEME Space", 2, &log);
    auto file = parsed<TLDFileMetaLine>("0 FILE a.ldr", 2, &log, miFile);
    auto comment = parsed<TLDCommentLine>("0 // note", 1, &log);
    auto author = parsed<TLDAuthorMetaLine>("0 Author: Jane", 2, &log, true);
    auto keywords = parsed<TLDKeywordsMetaLine>("0 !KEYWORDS a", 2, &log);
    auto history = parsed<TLDHistoryMetaLine>("0 !HISTORY 2020-01-01 [me] text", 2, &log);
    auto fileType = parsed<TLDFileTypeMetaLine>("0 !LDRAW_ORG Part", 2, &log);
    TLDFileTypeInfo record;
    // Only one field of the record contains the break, yet the whole record has to be refused.
    record.set(6, true, broken, ukUpdate, false, false, false, TWideString(), 0);

    struct Case {
        const char* what;
        std::function<void()> edit;
        TLDLine* line;
        const char* written;
    };
    // The lambdas capture the locals by reference and the line pointers are borrowed from the
    // unique pointers above, which outlive this array. The file line serves two cases, which works
    // only because a refused edit leaves it untouched.
    const Case cases[] = {
        {"Text", [&] { theme->setText(broken, false, false); }, theme.get(), "0 !THEME Space"},
        {"Text", [&] { file->setTextAndSync(broken, false); }, file.get(), "0 FILE a.ldr"},
        {"File name", [&] { file->setFileName(broken, true); }, file.get(), "0 FILE a.ldr"},
        {"Comment", [&] { comment->setComment(broken, false); }, comment.get(), "0 // note"},
        {"Author", [&] { author->setAuthor(TWideString("Jane"), broken, true, false); }, author.get(),
         "0 Author: Jane"},
        {"Keywords", [&] { keywords->setKeywords(broken); }, keywords.get(), "0 !KEYWORDS a"},
        {"History entry",
         [&] { history->setEntry(THistoryEntry(TWideString("2020-01-01"), TWideString("me"), broken, true)); },
         history.get(), "0 !HISTORY 2020-01-01 [me] text"},
        {"File type", [&] { fileType->setFileType(record); }, fileType.get(), "0 !LDRAW_ORG Part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each edit must log exactly one entry, so those of the previous case are removed first.
        rootLog->entries.clear();
        c.edit();
        EXPECT_EQ(c.line->changeState, csClean);
        EXPECT_EQ(written(*c.line), c.written);
        ASSERT_EQ(rootLog->entries.size(), 1u);
        EXPECT_EQ(rootLog->entries[0].level, logLevelWarning);
        // The message starts with the name of the edited item, for example "File name refused: it
        // contains a line break."
        EXPECT_EQ(rootLog->entries[0].text, std::string(c.what) + " refused: it contains a line break.");
    }
    // Line breaks at the ends of a trimmed text are blanks like any other.
    comment->setComment(TWideString(" note\r\n"), true);
    EXPECT_EQ(written(*comment), "0 // note");
    theme->setText(TWideString("Town\n"));
    EXPECT_EQ(written(*theme), "0 !THEME Town");
}

}  // namespace
