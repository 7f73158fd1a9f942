/*
 * Checks BFC lines, where one class covers several statements: a form id selects the statement and
 * a value gives its variant. The tables run each spelling through parsing, writing, saving and
 * parsing again, and keep two texts apart: the one as read, used for saving while the line is
 * clean, and the one built from the fields. Unknown tags are ignored but keep their words. Other
 * tests set form and value directly to reach combinations that parsing does not produce, and check
 * defaults, placement rules and the coloured row.
 */
#include <gtest/gtest.h>

#include "ldraw/lines/ld_bfc_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class BFCMetaTest : public ParseTest {};

const char* const malformedInvertNext = "1:Malformed BFC INVERTNEXT meta.";
const char* const unknownTag = "0:Unknown bfc tag, ignored.";

// Every statement: what it reads as, how it is written once changed, and that
// the written form reads back as the same statement.
TEST_F(BFCMetaTest, StatementsReadNormaliseAndReadBack)
{
    struct Case {
        const char* text;
        int metaId;
        int value;
        int itemKind;
        const char* writtenForm;
        // Normalising alone does not count as a change: only the row that is also reported as
        // malformed becomes csCorrected.
        int changeState;
        const char* message;
    };
    // CERTIFY alone means CCW, but CERTIFY with a word it does not know, such as FOO, reads as CW.
    // CLIP accepts its winding before or after it and is written with the winding last. Surplus
    // words after NOCERTIFY, NOCLIP, CW or INVERTNEXT are dropped on writing. CERTIFY INVERTNEXT
    // is taken as INVERTNEXT, not as a certification.
    const Case cases[] = {
        {"0 BFC CERTIFY", miBfcCertify, bfcCertifyCCW, ikBfcCertify, "0 BFC CERTIFY CCW", csClean, ""},
        {"0 BFC CERTIFY CCW", miBfcCertify, bfcCertifyCCW, ikBfcCertify, "0 BFC CERTIFY CCW", csClean, ""},
        {"0 BFC certify ccw", miBfcCertify, bfcCertifyCCW, ikBfcCertify, "0 BFC CERTIFY CCW", csClean, ""},
        {"0 BFC CERTIFY CW", miBfcCertify, bfcCertifyCW, ikBfcCertify, "0 BFC CERTIFY CW", csClean, ""},
        {"0 BFC CERTIFY FOO", miBfcCertify, bfcCertifyCW, ikBfcCertify, "0 BFC CERTIFY CW", csClean, ""},
        {"0 BFC NOCERTIFY", miBfcCertify, bfcNoCertify, ikBfcCertify, "0 BFC NOCERTIFY", csClean, ""},
        {"0 BFC NOCERTIFY CCW", miBfcCertify, bfcNoCertify, ikBfcCertify, "0 BFC NOCERTIFY", csClean, ""},
        {"0 BFC CW", miBfcWinding, 0, ikBfcWinding, "0 BFC CW", csClean, ""},
        {"0 BFC CW FOO", miBfcWinding, 0, ikBfcWinding, "0 BFC CW", csClean, ""},
        {"0 BFC ccw", miBfcWinding, 1, ikBfcWinding, "0 BFC CCW", csClean, ""},
        {"0 BFC CW CLIP", miBfcClip, bfcClipCW, ikBfcClip, "0 BFC CLIP CW", csClean, ""},
        {"0 BFC CCW CLIP", miBfcClip, bfcClipCCW, ikBfcClip, "0 BFC CLIP CCW", csClean, ""},
        {"0 BFC CLIP CCW", miBfcClip, bfcClipCCW, ikBfcClip, "0 BFC CLIP CCW", csClean, ""},
        {"0 BFC CLIP cw", miBfcClip, bfcClipCW, ikBfcClip, "0 BFC CLIP CW", csClean, ""},
        {"0 BFC CLIP", miBfcClip, bfcClip, ikBfcClip, "0 BFC CLIP", csClean, ""},
        {"0 BFC CLIP FOO", miBfcClip, bfcClip, ikBfcClip, "0 BFC CLIP", csClean, ""},
        {"0 BFC NOCLIP", miBfcClip, bfcNoClip, ikBfcClip, "0 BFC NOCLIP", csClean, ""},
        {"0 BFC NOCLIP CCW", miBfcClip, bfcNoClip, ikBfcClip, "0 BFC NOCLIP", csClean, ""},
        {"0 BFC INVERTNEXT", miBfcInvertNext, 0, ikBfcInvertNext, "0 BFC INVERTNEXT", csClean, ""},
        {"0 BFC  INVERTNEXT  extra", miBfcInvertNext, 0, ikBfcInvertNext, "0 BFC INVERTNEXT", csClean, ""},
        {"0 BFC CERTIFY INVERTNEXT", miBfcInvertNext, 0, ikBfcInvertNext, "0 BFC INVERTNEXT", csCorrected,
         malformedInvertNext},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Needed because the check below looks at the one message of this row, and the second
        // parse at the end of the loop uses the same log.
        log.entries.clear();
        auto line = parsed<TLDBFCMetaLine>(c.text, 2, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(line->metaId, c.metaId);
        EXPECT_EQ(line->value, c.value);
        EXPECT_EQ(line->getItemKind(), c.itemKind);
        EXPECT_EQ(line->changeState, c.changeState);
        EXPECT_EQ(onlyMessage(), c.message);
        // Builds the text from form and value, regardless of whether the line has changed.
        EXPECT_EQ(written(*line), c.writtenForm);

        // Saved as read while clean; a corrected line is saved in its new form.
        TWideString saved;
        // So "0 BFC CERTIFY" is saved unchanged although its written form adds CCW, while "0 BFC
        // CERTIFY INVERTNEXT" is saved as "0 BFC INVERTNEXT".
        line->getSaveText(saved);
        EXPECT_EQ(utf8(saved), c.changeState == csClean ? c.text : c.writtenForm);

        auto again = parsed<TLDBFCMetaLine>(c.writtenForm, 2, &log);
        EXPECT_EQ(again->metaId, c.metaId);
        EXPECT_EQ(again->value, c.value);
        // A written form must not need correcting itself, or a file would change again each time
        // it is read and saved.
        EXPECT_EQ(again->changeState, csClean);
    }
}

// An unknown tag is ignored, and its words survive every way of writing the line.
TEST_F(BFCMetaTest, UnknownTagIsIgnoredAndKeptWordForWord)
{
    // Rewriting joins line type, keyword and the kept words with single blanks. In the second row
    // the blanks before FOO and at the end go, while the three between FOO and bar stay.
    // CERTIFYCCW shows that a tag has to match as a whole word, and a line without any tag counts
    // as unknown too.
    const struct {
        const char* text;
        const char* rewritten;
    } cases[] = {
        {"0 BFC FOO", "0 BFC FOO"},
        {"0 BFC  FOO   bar 12 ", "0 BFC FOO   bar 12"},
        {"0 BFC", "0 BFC"},
        {"0 BFC CERTIFYCCW", "0 BFC CERTIFYCCW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.entries.clear();
        auto line = parsed<TLDBFCMetaLine>(c.text, 2, &log);
        EXPECT_EQ(line->state, lsIgnored);
        // The line was new and had no form before; a line that already had one keeps it, as the
        // test on reading again shows.
        EXPECT_EQ(line->metaId, miUnknown);
        EXPECT_EQ(line->getItemKind(), ikNone);
        EXPECT_EQ(onlyMessage(), unknownTag);
        TWideString saved;
        line->getSaveText(saved);
        EXPECT_EQ(utf8(saved), c.text);
        EXPECT_EQ(written(*line), c.rewritten);
        // A copy is written from its fields: still the same words.
        std::unique_ptr<TLDLine> copy(line->cloneByText(nullptr, nullptr));
        ASSERT_NE(dynamic_cast<TLDBFCMetaLine*>(copy.get()), nullptr);
        copy->getSaveText(saved);
        EXPECT_EQ(utf8(saved), c.rewritten);
        // Without the stored text the line is saved from its kept words, so the second row now
        // loses its extra blanks. Before this call it was saved exactly as read.
        line->clearText();
        line->getSaveText(saved);
        EXPECT_EQ(utf8(saved), c.rewritten);
    }
    // The unknown words are no statement: nothing "should not happen" was logged.
    EXPECT_TRUE(rootLog->entries.empty());
}

TEST_F(BFCMetaTest, ReadingAgainReplacesTheForm)
{
    auto line = parsed<TLDBFCMetaLine>("0 BFC FOO", 2, &log);
    // parseText gets only the words behind the BFC keyword.
    TWideString rest("CLIP CW");
    line->parseText(rest, false, &log);
    EXPECT_EQ(line->state, lsActive);
    EXPECT_EQ(line->metaId, miBfcClip);
    EXPECT_EQ(written(*line), "0 BFC CLIP CW");

    // An unknown tag keeps the form and value it had, but the words are what is written.
    TWideString unknown("BAR 1");
    // The kept words take precedence over the old form: the line still holds CLIP CW in its fields
    // but is written as BAR 1.
    line->parseText(unknown, false, &log);
    EXPECT_EQ(line->state, lsIgnored);
    EXPECT_EQ(line->metaId, miBfcClip);
    EXPECT_EQ(line->value, bfcClipCW);
    EXPECT_EQ(written(*line), "0 BFC BAR 1");
}

TEST_F(BFCMetaTest, CreateNewMakesEachFormWithItsDefault)
{
    TLDBFCMetaLine prototype(nullptr, TWideString(), nullptr);
    // The defaults of new lines differ from what parsing assumes: a new certify line is NOCERTIFY,
    // while a bare CERTIFY reads as CCW. New winding and clip lines start as CCW.
    const struct {
        int kind;
        int metaId;
        const char* text;
        const char* description;
    } cases[] = {
        {ikBfcCertify, miBfcCertify, "0 BFC NOCERTIFY", "BFC certify meta."},
        {ikBfcWinding, miBfcWinding, "0 BFC CCW", "BFC winding state meta."},
        {ikBfcClip, miBfcClip, "0 BFC CLIP CCW", "BFC clip state meta."},
        {ikBfcInvertNext, miBfcInvertNext, "0 BFC INVERTNEXT", "BFC invert next reference meta."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<TLDLine> line(prototype.createNew(c.kind, nullptr, nullptr, -1));
        ASSERT_NE(line, nullptr);
        auto* bfc = dynamic_cast<TLDBFCMetaLine*>(line.get());
        ASSERT_NE(bfc, nullptr);
        EXPECT_EQ(bfc->metaId, c.metaId);
        EXPECT_EQ(bfc->getItemKind(), c.kind);
        EXPECT_EQ(written(*bfc), c.text);
        TWideString description;
        bfc->getDescription(description);
        EXPECT_EQ(utf8(description), c.description);
        // Of the four forms only INVERTNEXT is allowed inside a texture mapping.
        EXPECT_EQ(bfc->isAllowedInTexMap(), c.metaId == miBfcInvertNext);
    }
    // Kinds that are not BFC statements give no line at all, so callers have to check the result.
    EXPECT_EQ(prototype.createNew(ikColour, nullptr, nullptr, -1), nullptr);
    EXPECT_EQ(prototype.createNew(ikNone, nullptr, nullptr, -1), nullptr);
}

TEST_F(BFCMetaTest, ValuesOutsideTheirFormWriteOnlyWhatTheyCan)
{
    TLDBFCMetaLine line(nullptr, TWideString(), nullptr, miBfcCertify);
    // An unspecified certification is written as NOCERTIFY, but a value outside the known ones,
    // like 7 below, leaves just the keyword.
    line.value = bfcNotSpecified;
    EXPECT_EQ(written(line), "0 BFC NOCERTIFY");
    line.value = 7;
    EXPECT_EQ(written(line), "0 BFC");
    // The value is still 7, so this checks the same fallback for the clip form.
    line.metaId = miBfcClip;
    EXPECT_EQ(written(line), "0 BFC");
    // A value out of range is tolerated silently; only an unknown form id is logged, as the next
    // step shows.
    EXPECT_TRUE(rootLog->entries.empty());

    // A form id that is no BFC statement at all is a programming error.
    int ids[3];
    line.metaId = miStep;
    // All three places are filled even in the error case: BFC first and kwNone in the rest, so a
    // caller never reads an unset id.
    line.getLineKeywords(ids);
    EXPECT_EQ(ids[0], kwBFC);
    EXPECT_EQ(ids[1], kwNone);
    EXPECT_EQ(ids[2], kwNone);
    // Must abort on failure, since the first entry is read next.
    ASSERT_EQ(rootLog->entries.size(), 1u);
    EXPECT_EQ(rootLog->entries[0].level, logLevelError);
    EXPECT_EQ(rootLog->entries[0].text,
              "Should not happen (TLDBFCMetaLine::getLineKeywords (unknown metaID)), this should never happen "
              "and is probably caused by e.g. out of sync enum handling.");
}

TEST_F(BFCMetaTest, SetDefaultStateTouchesOnlyTheLinesForm)
{
    // Winding has a default of 1, which is CCW, so the 0 set here must be replaced.
    TLDBFCMetaLine line(nullptr, TWideString(), nullptr, miBfcWinding);
    line.value = 0;
    line.setDefaultState();
    EXPECT_EQ(line.value, 1);
    line.metaId = miBfcInvertNext;
    // INVERTNEXT has no variants, so resetting it must leave even a meaningless value alone.
    line.value = 5;
    line.setDefaultState();
    EXPECT_EQ(line.value, 5);
}

TEST_F(BFCMetaTest, OnlyAllowedInParts)
{
    TTestDocument doc;
    TLDBFCMetaLine line(nullptr, TWideString(), nullptr, miBfcCertify);
    TWideString message;
    // The same subfile is switched from model to part, so the flag alone decides the answer. The
    // second call also shows that the message may be null when the item is allowed.
    doc.subFile->isPartLevel = false;
    EXPECT_FALSE(line.checkAllowedIn(doc.subFile, &message));
    EXPECT_EQ(utf8(message), "This kind of item is only allowed in parts.");
    doc.subFile->isPartLevel = true;
    EXPECT_TRUE(line.checkAllowedIn(doc.subFile, nullptr));
}

TEST_F(BFCMetaTest, SourceRowColoursKeywordsByPosition)
{
    struct Case {
        const char* text;
        std::vector<std::string> colours;
        const char* plain;
    };
    // A statement's last keyword gets the value colour and one in front of it the parameter
    // colour, so NOCLIP alone is coloured as a value. Unknown words are not split: "FOO bar" is a
    // single run.
    const Case cases[] = {
        {"0 BFC CERTIFY CW", {"LDrawHL_lineType", "LDrawHL_metaKW", "LDrawHL_metaParam", "LDrawHL_metaValue"},
         "0 BFC CERTIFY CW"},
        {"0 BFC NOCLIP", {"LDrawHL_lineType", "LDrawHL_metaKW", "LDrawHL_metaValue"}, "0 BFC NOCLIP"},
        {"0 BFC FOO bar", {"LDrawHL_lineType", "LDrawHL_metaKW", "LDrawHL_metaValue"}, "0 BFC FOO bar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto line = parsed<TLDBFCMetaLine>(c.text, 2, nullptr);
        TSourceRowRecorder block;
        line->writeSourceText(block, 0);
        std::vector<std::string> colours;
        for (const TSourceRun& run : block.runs) colours.push_back(run.colour);
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(utf8(block.plainText()), c.plain);
    }
    // A full block stops the row.
    auto line = parsed<TLDBFCMetaLine>("0 BFC CLIP CCW", 2, nullptr);
    // With room for everything a two-word statement gives four runs, as CERTIFY CW does above, so
    // fewer than four shows that writing stopped early.
    TSourceRowRecorder narrow(3);
    line->writeSourceText(narrow, 0);
    EXPECT_LT(narrow.runs.size(), 4u);
}

}  // namespace
