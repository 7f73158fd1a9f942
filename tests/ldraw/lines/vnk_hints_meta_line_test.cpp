// The HINTS meta: its fake-seam and orientation hints as read and written and
// the record it holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/vnk_hints_meta_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"

using namespace vornik::test;

namespace {

// Reads HINTS lines through factory and parser without a document or log, and compares the record
// and the text written from it. The item kind is compared before the static_cast, because the cast
// itself checks nothing. The other tests work on a bare record, on a line created by its kind, and
// on a line in a document whose library counts the changes made by setInfo.
std::unique_ptr<TVNKHintsMetaLine> fromText(const char* text)
{
    TWideString rest;
    TLDLine* line = createLineFromText(nullptr, nullptr, TWideString(text), rest);
    EXPECT_EQ(line->getItemKind(), ikHints);
    line->parseText(rest, false, nullptr);
    return std::unique_ptr<TVNKHintsMetaLine>(static_cast<TVNKHintsMetaLine*>(line));
}

TEST(HintsMeta, ReadsAndWritesTheRecord)
{
    struct Case {
        const char* text;
        int fakeSeam;
        const char* written;
    };
    // Only what differs from the default is written. In the last case the identity orientation and
    // "def" both drop out, while the unknown "size" is kept.
    const Case cases[] = {
        {"0 !VORNIK HINTS", htsDefault, "0 !VORNIK HINTS "},
        {"0 !VORNIK HINTS [fakeSeam=yes]", htsYes, "0 !VORNIK HINTS [fakeSeam=yes]"},
        {"0 !VORNIK HINTS [fakeSeam=no] [binOri=0 0 1 0 1 0 -1 0 0]", htsNo,
         "0 !VORNIK HINTS [fakeSeam=no] [binOri=0 0 1 0 1 0 -1 0 0]"},
        // Names are matched with their case; an unknown one is the default.
        {"0 !VORNIK HINTS [fakeSeam=Yes]", htsDefault, "0 !VORNIK HINTS "},
        {"0 !VORNIK HINTS [binOri=1 0 0 0 1 0 0 0 1] [fakeSeam=def] [size=2]", htsDefault,
         "0 !VORNIK HINTS [size=2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto meta = fromText(c.text);
        EXPECT_EQ(meta->state, lsActive);
        EXPECT_EQ(meta->info.fakeSeam, c.fakeSeam);
        EXPECT_EQ(written(*meta), c.written);
    }
    auto turned = fromText("0 !VORNIK HINTS [binOri=0 0 1 0 1 0 -1 0 0]");
    TMatrix expected;
    // Takes the nine numbers in the order of the text, so a reader that swapped rows and columns
    // would fail here: the 1 and the -1 would change places.
    expected.setOriABC(0, 0, 1, 0, 1, 0, -1, 0, 0);
    EXPECT_TRUE(turned->info.binOri.isNear(&expected, true, true, 1e-12));
}

TEST(HintsMeta, FakeSeamAnswersOnlyWhenSet)
{
    struct Case {
        int fakeSeam;
        bool answers;
        bool value;
    };
    for (const Case& c : {Case{htsDefault, false, false}, Case{htsYes, true, true}, Case{htsNo, true, false}}) {
        THintsInfo info;
        info.fakeSeam = c.fakeSeam;
        // Starts as the opposite of the expected value. For htsYes it is false and has to become
        // true, so an answer that forgets to set it is noticed.
        bool value = !c.value;
        EXPECT_EQ(info.getFakeSeam(value), c.answers) << c.fakeSeam;
        // With htsDefault there is no answer, and what value then holds is left open.
        if (c.answers) {
            EXPECT_EQ(value, c.value) << c.fakeSeam;
        }
    }
}

TEST(HintsMeta, KindAndDescription)
{
    TTestDocument doc;
    std::unique_ptr<TLDLine> line(createLineOfKind(ikHints, doc.subFile));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getItemKind(), ikHints);
    TWideString text;
    line->getDescription(text);
    EXPECT_EQ(utf8(text), "Vornik hints meta.");
    EXPECT_EQ(written(*line), "0 !VORNIK HINTS ");
}

TEST(HintsMeta, SetInfoWithAnEqualRecordChangesNothing)
{
    TScopedLibrary library;
    TTestDocument doc;
    auto* meta = doc.add(new TVNKHintsMetaLine(&doc.file, TWideString("0 !VORNIK HINTS"), doc.subFile));
    // Taken after the line was added, so that only setInfo can move the count.
    const int changes = library.manager.changeCount;
    // A record made for the line without further edits equals the one the line holds.
    meta->setInfo(THintsInfo(meta));
    EXPECT_EQ(meta->changeState, csClean);
    EXPECT_EQ(library.manager.changeCount, changes);

    THintsInfo record(meta);
    // A turn of 90 about the Y axis differs from the identity, so now both the line and the
    // library must note a change.
    record.binOri.setRotate(true, 90, 0, 1, 0);
    meta->setInfo(record);
    EXPECT_EQ(meta->changeState, csChanged);
    EXPECT_GT(library.manager.changeCount, changes);
}

}  // namespace
