/*
 * Checks buffer exchange lines, which store to or retrieve from a buffer named by one letter.
 * Parsing corrects a bad name and carries on, but an unknown command makes the line malformed and
 * its text is then kept as read through writing, saving and copying. Further tests cover creation
 * from a prototype, descriptions and the coloured row. The last one prepares a document for each
 * kind of subfile and asks whether the line may stand there.
 */
#include <gtest/gtest.h>

#include "ldraw/documents/content_handler.h"
#include "ldraw/lines/ld_buf_exchg_meta_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class BufExchgMetaTest : public ParseTest {};

TEST_F(BufExchgMetaTest, ParseForms)
{
    struct Case {
        const char* source;
        char name;
        // Stays at its starting value true when the command is unknown, so the malformed rows
        // below expect true as well.
        bool store;
        int state;
        int changeState;
        const char* message;
        const char* written;
    };
    // A lower case letter is raised without counting as a correction. A longer name is cut to its
    // first letter, so xyz becomes X and the line is marked corrected. The name 7 has no letter to
    // use, so the name the line started with, A, remains. A missing command is reported like an
    // unknown one, with an empty word.
    const Case cases[] = {
        {"0 BUFEXCHG A STORE", 'A', true, lsActive, csClean, "", "0 BUFEXCHG A STORE"},
        {"0 BUFEXCHG b retrieve", 'B', false, lsActive, csClean, "", "0 BUFEXCHG B RETRIEVE"},
        {"0 BUFEXCHG xyz STORE", 'X', true, lsActive, csCorrected,
         "1:Buffer exchange meta uses an invalid name \"xyz\", will truncate it to the uppercase first character "
         "if possible.",
         "0 BUFEXCHG X STORE"},
        {"0 BUFEXCHG 7 RETRIEVE", 'A', false, lsActive, csCorrected,
         "1:Buffer exchange meta uses an invalid name \"7\", will truncate it to the uppercase first character "
         "if possible.",
         "0 BUFEXCHG A RETRIEVE"},
        {"0 BUFEXCHG A SWAP", 'A', true, lsMalformed, csClean,
         "0:Unknown buffer exchange command: \"SWAP\", ignoring.", "0 BUFEXCHG A SWAP"},
        {"0 BUFEXCHG Q", 'Q', true, lsMalformed, csClean, "0:Unknown buffer exchange command: \"\", ignoring.",
         "0 BUFEXCHG Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        log.entries.clear();
        auto line = parsed<TLDBufExchgMetaLine>(c.source, 2, &log);
        EXPECT_EQ(line->bufferName, c.name);
        EXPECT_EQ(line->store, c.store);
        EXPECT_EQ(line->state, c.state);
        EXPECT_EQ(line->changeState, c.changeState);
        EXPECT_EQ(onlyMessage(), c.message);
        EXPECT_EQ(written(*line), c.written);
        // The kind follows the store flag alone, so a malformed line still reports one of the two
        // kinds.
        EXPECT_EQ(line->getItemKind(), c.store ? ikBufExchgStore : ikBufExchgRetrieve);
    }
}

TEST_F(BufExchgMetaTest, InvalidNameKeepsPreviousNameWhenNoLetter)
{
    // The last two arguments set store flag and buffer name before parsing. Starting from K
    // instead of A proves that the old name is kept rather than reset to a default.
    auto line = parsed<TLDBufExchgMetaLine>("0 BUFEXCHG 12 STORE", 2, &log, true, 'K');
    EXPECT_EQ(line->bufferName, 'K');
    auto missing = parsed<TLDBufExchgMetaLine>("0 BUFEXCHG", 2, &log, true, 'K');
    EXPECT_EQ(missing->bufferName, 'K');
    EXPECT_EQ(missing->state, lsMalformed);
}

// A malformed line is saved as read, and a copy of it keeps that text.
TEST_F(BufExchgMetaTest, MalformedLineIsSavedAndCopiedAsRead)
{
    auto line = parsed<TLDBufExchgMetaLine>("0 BUFEXCHG A  SWAP ", 2, nullptr);
    // A correction would normally cause the line to be written from its fields. Those cannot
    // express SWAP, so the text as read must win, including its double and trailing blanks.
    line->markCorrected(false, lcMetaForm);
    TWideString out;
    line->getLineText(out, true, false);
    EXPECT_EQ(utf8(out), "0 BUFEXCHG A  SWAP ");

    std::unique_ptr<TLDLine> copy(line->cloneByText(nullptr, nullptr));
    // The copy counts as changed, yet it too must give back the words as read.
    EXPECT_EQ(copy->changeState, csChanged);
    copy->getLineText(out, true, false);
    EXPECT_EQ(utf8(out), "0 BUFEXCHG A  SWAP ");

    // Read again with a known command, the line is written from its fields.
    TWideString rest("a retrieve");
    // Once the command is known, the kept text has to be dropped, or the line would still be
    // written with SWAP.
    line->parseText(rest, true, nullptr);
    EXPECT_EQ(written(*line), "0 BUFEXCHG A RETRIEVE");
}

TEST_F(BufExchgMetaTest, NewLinesDescriptionsAndSourceRow)
{
    TLDBufExchgMetaLine prototype(nullptr, TWideString(), nullptr);
    // A kind that is neither of the two still gives a line, and it stores; a BFC prototype returns
    // null for ikNone instead.
    for (int kind : {ikBufExchgStore, ikBufExchgRetrieve, ikNone}) {
        std::unique_ptr<TLDLine> line(prototype.createNew(kind, nullptr, nullptr, -1));
        auto* created = static_cast<TLDBufExchgMetaLine*>(line.get());
        EXPECT_EQ(created->bufferName, 'A');
        EXPECT_EQ(created->store, kind != ikBufExchgRetrieve);
    }
    auto line = parsed<TLDBufExchgMetaLine>("0 BUFEXCHG C RETRIEVE", 2, &log);
    TWideString description;
    line->getDescription(description);
    EXPECT_EQ(utf8(description), "Buffer exchange retrieval meta.");
    // The prototype was never parsed, so this is the description for the starting state, which is
    // store.
    prototype.getDescription(description);
    EXPECT_EQ(utf8(description), "Buffer exchange storage meta.");

    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    // Guards the indexing of runs 2 and 3, the buffer name and the command.
    ASSERT_EQ(block.runs.size(), 4u);
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_metaValue");
    EXPECT_EQ(block.runs[3].colour, "LDrawHL_metaParam");
    EXPECT_EQ(utf8(block.plainText()), "0 BUFEXCHG C RETRIEVE");
}

TEST_F(BufExchgMetaTest, AllowedOnlyInPlainModels)
{
    TLDBufExchgMetaLine line(nullptr, TWideString(), nullptr);
    struct Case {
        const char* what;
        // Brings a fresh document into the state the row describes. The lambdas capture nothing,
        // which is what lets them convert to this plain function pointer.
        void (*setup)(TTestDocument&);
        bool allowed;
    };
    // Each refused row changes one property of an otherwise plain model, so each property must be
    // enough on its own. The header-only row is the exception: it has the same render mode as the
    // row before it, but is allowed.
    const Case cases[] = {
        {"model", [](TTestDocument&) {}, true},
        {"part", [](TTestDocument& d) { d.subFile->isPartLevel = true; }, false},
        {"primitive origin", [](TTestDocument& d) { d.subFile->renderMode = rmSubPartMesh; }, false},
        {"part origin", [](TTestDocument& d) { d.subFile->renderMode = rmPartMesh; }, false},
        {"part origin in a header-only file", [](TTestDocument& d) {
             d.subFile->renderMode = rmPartMesh;
             d.file.headerOnly = true;
         }, true},
        {"default template", [](TTestDocument& d) { d.file.locationKind = 6; }, false},
        {"user template", [](TTestDocument& d) { d.file.locationKind = 7; }, false},
        {"missing", [](TTestDocument& d) { d.subFile->state = sfMissing; }, false},
        {"data", [](TTestDocument& d) { d.subFile->isData = true; }, false},
        {"generated", [](TTestDocument& d) { d.subFile->contentHandler = std::make_unique<TContentHandler>(nullptr); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each row so that no setting carries over to the next.
        TTestDocument doc;
        c.setup(doc);
        TWideString message;
        EXPECT_EQ(line.checkAllowedIn(doc.subFile, &message), c.allowed);
        // The message stays empty when the line is allowed. The three escaped bytes are the UTF-8
        // form of a curly apostrophe; a hex escape runs on through any hex digits behind it and
        // ends here only because t is not one.
        EXPECT_EQ(utf8(message),
                  c.allowed ? "" : "Buffer exchange meta's aren\xE2\x80\x99t allowed in this kind of subfile.");
    }
}

}  // namespace
