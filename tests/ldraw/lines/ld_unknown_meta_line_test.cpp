// The metas kept as text: unknown "!" metas, !CMDLINE, the tool metas (MLCAD,
// SYNTH, LPUB), PRINT/WRITE/GROUP, the plain commands and the shadow offset line.
#include <gtest/gtest.h>

#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/l_simple_meta_line.h"
#include "ldraw/lines/ld_cmd_line_meta_line.h"
#include "ldraw/lines/ld_lpub_meta_line.h"
#include "ldraw/lines/ld_mlcad_meta_line.h"
#include "ldraw/lines/ld_shadow_offset_meta_line.h"
#include "ldraw/lines/ld_synth_meta_line.h"
#include "ldraw/lines/ld_unknown_meta_line.h"
#include "ldraw/lines/ld_unsupported_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

// Adds nothing to ParseTest; it only gives these tests a suite name of their own.
class TextMetaTest : public ParseTest {};

// The factory hands an unknown meta the text behind "0 ", keyword included.
TEST_F(TextMetaTest, UnknownMeta)
{
    // The keyword and the text behind it are stored apart and joined again on writing.
    struct Case {
        const char* source;
        const char* keyword;
        const char* text;
        const char* written;
    };
    // Blanks before the keyword and the tab behind it shrink to one blank each, but the text
    // itself is kept as it is: "a  b" keeps its double blank and "x " its last one. The writer
    // puts a blank behind the keyword even when no text follows, so "0 !FOO" is written as "0 !FOO
    // ".
    const Case cases[] = {
        {"0 !FOO", "!FOO", "", "0 !FOO "},
        {"0 !FOO a  b", "!FOO", "a  b", "0 !FOO a  b"},
        {"0   !FOO\tx ", "!FOO", "x ", "0 !FOO x "},
        {"0 !LEOCAD GROUP BEGIN Group #1", "!LEOCAD", "GROUP BEGIN Group #1", "0 !LEOCAD GROUP BEGIN Group #1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto line = parsed<TLDUnknownMetaLine>(c.source, 1, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->metaId, miUnknown);
        EXPECT_EQ(utf8(line->keyword), c.keyword);
        EXPECT_EQ(utf8(line->metaText), c.text);
        EXPECT_EQ(written(*line), c.written);
        // Reading the written form must give the same two parts, also for "0 !FOO ", where the
        // last blank must not turn into text.
        auto again = parsed<TLDUnknownMetaLine>(c.written, 1, &log);
        EXPECT_EQ(utf8(again->keyword), c.keyword);
        EXPECT_EQ(utf8(again->metaText), c.text);
    }
    // Checked after the loop without clearing in between, so it covers both reads of every row: an
    // unknown meta is kept without a message.
    EXPECT_TRUE(log.entries.empty());

    auto line = parsed<TLDUnknownMetaLine>("0 !FOO a", 1, &log);
    // setText trims both ends, unlike the parser, which keeps a trailing blank.
    line->setText(TWideString("  b c "));
    EXPECT_EQ(written(*line), "0 !FOO b c");
    // No line can be made from an unknown meta, so null comes back and there is nothing to own.
    EXPECT_EQ(line->createNew(ikNone, nullptr, nullptr, -1), nullptr);
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    EXPECT_EQ(utf8(block.plainText()), "0 !FOO b c");
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_metaParam");
}

TEST_F(TextMetaTest, ToolMetasWarnAndKeepTheirText)
{
    // The row owns its parsed line through the common base class, which lets one loop check three
    // different classes.
    struct Case {
        std::unique_ptr<TLDTextMetaLine> line;
        const char* source;
        const char* text;
        int metaId;
        int kind;
        const char* message;
        const char* description;
    };
    // The lines are parsed while this array is being built. A braced list is evaluated from left
    // to right, so log entry i belongs to row i.
    Case cases[] = {
        {parsed<TLDMLCadMetaLine>("0 MLCAD SKIP_BEGIN", 2, &log), "0 MLCAD SKIP_BEGIN", "SKIP_BEGIN", miMLCad, ikMLCad,
         "MLCAD meta recognized but not yet fully supported.", "Unknown MLCad meta."},
        {parsed<TLDMLCadMetaLine>("0 MLCAD BTG Group 1", 2, &log), "0 MLCAD BTG Group 1", "BTG Group 1", miMLCad,
         ikMLCad, "MLCAD meta recognized but not yet fully supported.", "Unknown MLCad meta."},
        {parsed<TLDSynthMetaLine>("0 SYNTH BEGIN RIBBED_TUBE 71", 2, &log), "0 SYNTH BEGIN RIBBED_TUBE 71",
         "BEGIN RIBBED_TUBE 71", miSynth, ikSynth, "LSYNTH meta recognized but not yet fully supported.",
         "Unknown LSynth meta."},
        {parsed<TLDLPubMetaLine>("0 LPUB PLI BEGIN IGN", 2, &log), "0 LPUB PLI BEGIN IGN", "PLI BEGIN IGN", miLPub,
         ikLPub, "LPUB meta recognized but not yet fully supported.", "Unknown LPub meta."},
        {parsed<TLDLPubMetaLine>("0 LPUB", 2, &log), "0 LPUB", "", miLPub, ikLPub,
         "LPUB meta recognized but not yet fully supported.", "Unknown LPub meta."},
    };
    // Fatal, because the loop uses the row number as an index into the log.
    ASSERT_EQ(log.entries.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.source);
        EXPECT_EQ(log.entries[i].level, logLevelWarning);
        EXPECT_EQ(log.entries[i].text, c.message);
        EXPECT_EQ(c.line->state, lsActive);
        EXPECT_EQ(c.line->metaId, c.metaId);
        EXPECT_EQ(c.line->getItemKind(), c.kind);
        EXPECT_EQ(utf8(c.line->metaText), c.text);
        // The text comes back unchanged, and a bare "0 LPUB" gains no blank at its end, unlike an
        // unknown meta without text.
        EXPECT_EQ(written(*c.line), c.source);
        TWideString description;
        c.line->getDescription(description);
        EXPECT_EQ(utf8(description), c.description);
        // The tool metas cannot be made anew, not even when asked for their own kind.
        EXPECT_EQ(c.line->createNew(c.kind, nullptr, nullptr, -1), nullptr);
    }
    // Without a log context nothing is reported.
    log.entries.clear();
    auto quiet = parsed<TLDSynthMetaLine>("0 SYNTH END", 2, nullptr);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TextMetaTest, UnsupportedCommandsAreKeptWithAnInfo)
{
    // One class serves all three commands, so the row names the meta id that is passed when the
    // line is made. The GROUP command uses the ids miMLCadGroup and ikMLCadGroup.
    struct Case {
        const char* source;
        int metaId;
        int kind;
        const char* message;
        const char* written;
    };
    // Outer blanks are dropped here: "0 PRINT  Hello  " is written as "0 PRINT Hello". Without
    // text only the keyword is written.
    const Case cases[] = {
        {"0 PRINT  Hello  ", miPrint, ikPrint, "3:Meta \"PRINT\" is not (fully) supported.", "0 PRINT Hello"},
        {"0 WRITE text", miWrite, ikWrite, "3:Meta \"WRITE\" is not (fully) supported.", "0 WRITE text"},
        {"0 GROUP 2 wheels", miMLCadGroup, ikMLCadGroup, "3:Meta \"GROUP\" is not (fully) supported.",
         "0 GROUP 2 wheels"},
        {"0 PRINT", miPrint, ikPrint, "3:Meta \"PRINT\" is not (fully) supported.", "0 PRINT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // onlyMessage() looks for a single message, so those of earlier rows have to go first.
        log.entries.clear();
        auto line = parsed<TLDUnsupportedMetaLine>(c.source, 2, &log, c.metaId);
        EXPECT_EQ(onlyMessage(), c.message);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->getItemKind(), c.kind);
        EXPECT_EQ(written(*line), c.written);
        // Unlike the tool metas, these commands can make a new line, and it has the same kind.
        std::unique_ptr<TLDLine> created(line->createNew(c.kind, nullptr, nullptr, -1));
        EXPECT_EQ(created->getItemKind(), c.kind);
    }
}

TEST_F(TextMetaTest, PlainCommandsDropExtraText)
{
    struct Case {
        const char* source;
        int metaId;
        int kind;
        const char* written;
        const char* description;
    };
    // These commands have no parameters: "now" and "screen" are lost on writing, and the keyword
    // comes out in capitals however it was typed.
    const Case cases[] = {
        {"0 PAUSE now", miPause, ikPause, "0 PAUSE", "Pause meta."},
        {"0 SAVE", miSave, ikSave, "0 SAVE", "Save meta."},
        {"0 clear screen", miClear, ikClear, "0 CLEAR", "Clear meta."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto line = parsed<TLSimpleMetaLine>(c.source, 2, &log, c.metaId);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->getItemKind(), c.kind);
        EXPECT_EQ(written(*line), c.written);
        TWideString description;
        line->getDescription(description);
        EXPECT_EQ(utf8(description), c.description);
        std::unique_ptr<TLDLine> created(line->createNew(c.kind, nullptr, nullptr, -1));
        // With no text to lose, a new line is written just like the parsed one.
        EXPECT_EQ(written(*created), c.written);
    }
    // The log is never cleared in this test, so this shows that dropping the extra words is not
    // reported either.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TextMetaTest, CmdLine)
{
    auto line = parsed<TLDCmdLineMetaLine>("0 !CMDLINE -c1  -l", 2, &log);
    EXPECT_EQ(utf8(line->metaText), "-c1  -l");
    // The leading blank survives, so the written line has two blanks: one from the writer and one
    // from the text.
    line->setText(TWideString(" -c4"));   // kept as given
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(written(*line), "0 !CMDLINE  -c4");
    std::unique_ptr<TLDLine> created(line->createNew(ikCmdLine, nullptr, nullptr, -1));
    // A new line starts without text, and then no blank follows the keyword.
    EXPECT_EQ(written(*created), "0 !CMDLINE");
    EXPECT_EQ(created->getItemKind(), ikCmdLine);
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    EXPECT_EQ(block.runs.back().colour, "LDrawHL_metaParam");
}

TEST_F(TextMetaTest, ShadowOffsetLine)
{
    TTestFile file("3001.dat");
    // The row displays this library name and not the plain file name given above.
    file.libName = TWideString("parts/3001.dat");
    // This line is not parsed from text: it is built directly for a file and stands for the place
    // where the shadow file's content begins.
    TLDShadowOffsetMetaLine line(&file, TWideString(), nullptr);
    TWideString out("untouched");
    line.writeLineText(out, true, true);
    // The output argument is left as it was, so the line adds nothing to text that is written out.
    // It exists for the display only, which fits its refusal to be selected, copied or
    // transferred.
    EXPECT_EQ(utf8(out), "untouched");
    EXPECT_FALSE(line.isSelectable() || line.isCopyable() || line.isTransferable());
    EXPECT_EQ(line.metaId, miShadowOffset);
    EXPECT_EQ(line.createNew(ikNone, nullptr, nullptr, -1), nullptr);
    TSourceRowRecorder block;
    line.writeSourceText(block, 0);
    EXPECT_EQ(utf8(block.plainText()), "---===Start of shadowfile: parts/3001.dat===---");
    // Fatal, because the middle run is read next.
    ASSERT_EQ(block.runs.size(), 3u);
    EXPECT_EQ(block.runs[1].colour, "LDrawHL_VornikParams");
}

}  // namespace
