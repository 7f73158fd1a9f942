// The own meta framework: reading and writing "0 !VORNIK KEYWORD [key=value]"
// lines, keeping what this version does not understand and the unknown own
// meta.
#include <memory>

#include <gtest/gtest.h>

#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/vnk_unknown_meta_line.h"
#include "ldraw/lines/vornik_meta_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"
#include "vornik_meta_fixture.h"

namespace {

using namespace vornik::test;

constexpr const char* unknownWarning =
    "1:This version of Vornik does not support the Vornik meta \"%s\", upgrading to the latest version might fix "
    "this.";

std::string unknownWarningFor(const char* keyword)
{
    std::string text = unknownWarning;
    text.replace(text.find("%s"), 2, keyword);
    return text;
}

TEST_F(VornikMetaTest, UnknownKeywordsAreKeptWithTheirParameters)
{
    struct Case {
        const char* source;
        const char* keyword;
        int keyCount;
        const char* written;
    };
    const Case cases[] = {
        {"0 !VORNIK FOO [a=1] junk [b=2]", "FOO", 2, "0 !VORNIK FOO [a=1] [b=2]"},
        {"0 !vornik Foo [x=1]", "Foo", 1, "0 !VORNIK Foo [x=1]"},
        // table keywords that are no own metas
        {"0 !VORNIK MODEL [a=1]", "MODEL", 1, "0 !VORNIK MODEL [a=1]"},
        {"0 !VORNIK STEP", "STEP", 0, "0 !VORNIK STEP "},
        {"0 !VORNIK PRIMITIVE", "PRIMITIVE", 0, "0 !VORNIK PRIMITIVE "},
        {"0 !VORNIK", "", 0, "0 !VORNIK  "},
        {"0 !VORNIK NEWER [k=[v] [=x] [] [last=9", "NEWER", 3, "0 !VORNIK NEWER [k=[v] [=x] [last=9]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        log.entries.clear();
        std::unique_ptr<TLDLine> line = load(c.source, &log);
        auto* meta = dynamic_cast<TVNKUnknownMetaLine*>(line.get());
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->metaId, miVornikUnknown);
        EXPECT_EQ(meta->getItemKind(), ikVornikUnknown);
        EXPECT_EQ(meta->state, lsActive);
        EXPECT_EQ(utf8(meta->getMetaKeyword()), c.keyword);
        EXPECT_EQ(meta->params.count(), c.keyCount);
        EXPECT_EQ(onlyMessage(), unknownWarningFor(c.keyword));
        EXPECT_EQ(saved(*meta), c.source);
        EXPECT_EQ(written(*meta), c.written);
        // The written text reads back to the same line.
        std::unique_ptr<TLDLine> again = load(c.written, nullptr);
        EXPECT_EQ(written(*again), c.written);
    }

    std::unique_ptr<TLDLine> line = load("0 !VORNIK FOO [a=1] junk [b=2]", nullptr);
    auto& meta = static_cast<TVNKUnknownMetaLine&>(*line);
    EXPECT_EQ(utf8(meta.params.getValue(TWideString("a"), TWideString())), "1");
    EXPECT_EQ(utf8(meta.params.getValue(TWideString("b"), TWideString())), "2");
    EXPECT_EQ(meta.createNew(ikVornikUnknown, nullptr, nullptr, -1), nullptr);
    TWideString description;
    meta.getDescription(description);
    EXPECT_EQ(utf8(description), "Unknown Vornik meta.");
    // A copy by text is read again without a log context: no second warning.
    log.entries.clear();
    std::unique_ptr<TLDLine> copy(meta.cloneByText(nullptr, nullptr));
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(written(*copy), "0 !VORNIK FOO [a=1] [b=2]");
}

TEST_F(VornikMetaTest, KnownParametersFirstThenTheOnesOfNewerVersions)
{
    auto line = test("0 !VORNIK TEST [newKey=5] [size=2.25] [name=x] [older=a b]");
    EXPECT_EQ(line->state, lsActive);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(utf8(line->name), "x");
    EXPECT_EQ(line->size, 2.25);
    EXPECT_EQ(line->count, 1);
    // Unchanged, the line is saved as read.
    EXPECT_EQ(saved(*line), "0 !VORNIK TEST [newKey=5] [size=2.25] [name=x] [older=a b]");
    line->name = TWideString("y");
    line->markChanged();
    EXPECT_EQ(saved(*line),
              "0 !VORNIK TEST [name=y] [count=1] [mode=plain] [size=2.25] [newKey=5] [older=a b]");
    // Writing again does not move or lose anything.
    EXPECT_EQ(saved(*line),
              "0 !VORNIK TEST [name=y] [count=1] [mode=plain] [size=2.25] [newKey=5] [older=a b]");
    // The source view shows what the class understands.
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    EXPECT_EQ(utf8(block.plainText()), "0 !VORNIK TEST [name=y] [count=1] [mode=plain] [size=2.25]");
    ASSERT_EQ(block.runs.size(), 4u);
    EXPECT_EQ(block.runs[0].colour, "LDrawHL_lineType");
    EXPECT_EQ(block.runs[1].colour, "LDrawHL_Vornik");
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_Vornik2ndKW");
    EXPECT_EQ(block.runs[3].colour, "LDrawHL_VornikParams");
}

TEST_F(VornikMetaTest, ParameterGrammarAsReadAndWritten)
{
    struct Case {
        const char* source;
        const char* name;
        const char* written;
    };
    const Case cases[] = {
        // a missing final "]" ends the block at the end of the line
        {"0 !VORNIK TEST [name=path", "path", "0 !VORNIK TEST [name=path] [count=1] [mode=plain] [size=0.5]"},
        // cut at the first "=", both sides trimmed
        {"0 !VORNIK TEST [ name = b = c ]", "b = c",
         "0 !VORNIK TEST [name=b = c] [count=1] [mode=plain] [size=0.5]"},
        // keys are case-sensitive: 'Name' is a key of another version
        {"0 !VORNIK TEST [Name=x]", "", "0 !VORNIK TEST [count=1] [mode=plain] [size=0.5] [Name=x]"},
        // a key given twice: the first is read, takes the new value and moves
        // forward; the second stays
        {"0 !VORNIK TEST [size=3] [name=x] [name=y]", "x",
         "0 !VORNIK TEST [name=x] [count=1] [mode=plain] [size=3] [name=y]"},
        // an unreadable number reads as its default
        {"0 !VORNIK TEST [count=many]", "", "0 !VORNIK TEST [count=1] [mode=plain] [size=0.5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto line = test(c.source);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(utf8(line->name), c.name);
        EXPECT_EQ(written(*line), c.written);
    }
}

TEST_F(VornikMetaTest, DefaultsOmittedAndEmptyParameterText)
{
    // Without parameters to write the line ends with the blank behind the keyword.
    auto line = test("0 !VORNIK TEST [count=1] [size=0.5]", true);
    EXPECT_EQ(written(*line), "0 !VORNIK TEST ");
    line->count = 3;
    line->size = 1.0 / 3.0;   // 8 decimals without a sub-file
    EXPECT_EQ(written(*line), "0 !VORNIK TEST [count=3] [size=0.33333333]");
    // Omitted defaults keep their place in the list but show nowhere.
    TSourceRowRecorder block;
    line->count = 1;
    line->size = 0.5;
    line->writeSourceText(block, 0);
    EXPECT_EQ(utf8(block.plainText()), "0 !VORNIK TEST ");
}

TEST_F(VornikMetaTest, UnreadableOrUnsupportedParametersKeepTheLineInactiveAsRead)
{
    struct Case {
        const char* source;
        int state;
        const char* message;
    };
    const Case cases[] = {
        {"0 !VORNIK TEST [mode=wild] [name=x]   [z=1]", lsUnusable,
         "1:Not fully supported version of meta detected, it will be ignored. Upgrading to the latest Vornik "
         "version might fix this."},
        {"0 !VORNIK TEST [state=1] [name=x]   [z=1]", lsMalformed,
         "1:Malformed meta detected, it will be ignored. Upgrading to the latest Vornik version might fix this."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        log.entries.clear();
        auto line = test(c.source);
        EXPECT_EQ(line->state, c.state);
        EXPECT_EQ(onlyMessage(), c.message);
        EXPECT_EQ(saved(*line), c.source);
        // Even a forced write keeps the blocks as read (the blank runs go).
        line->name = TWideString("changed");
        const std::string asRead = std::string(c.source).replace(std::string(c.source).find("   "), 3, " ");
        EXPECT_EQ(written(*line), asRead);
        TSourceRowRecorder block;
        line->writeSourceText(block, 0);
        EXPECT_EQ(block.runs.back().text.toUTF8(), "[name=changed] [count=1] [mode=plain] [size=0.5]");
    }
    // Without a log context nothing is reported.
    log.entries.clear();
    auto quiet = std::make_unique<TTestVornikMeta>(nullptr, TWideString(), nullptr);
    TWideString rest("[mode=wild]");
    quiet->parseText(rest, false, nullptr);
    EXPECT_EQ(quiet->state, lsUnusable);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(VornikMetaTest, AStateNoLoadMaySetIsAnInternalError)
{
    for (int forced : {lsCreated, lsIgnored, lsRemoved}) {
        SCOPED_TRACE(forced);
        rootLog->entries.clear();
        log.entries.clear();
        auto line = test(("0 !VORNIK TEST [state=" + std::to_string(forced) + "]").c_str());
        EXPECT_EQ(line->state, forced);
        EXPECT_TRUE(log.entries.empty());
        ASSERT_EQ(rootLog->entries.size(), 1u);
        EXPECT_EQ(rootLog->entries[0].level, logLevelError);
        EXPECT_EQ(rootLog->entries[0].text,
                  "Should not happen (TVornikMetaLine::parseLine), this should never happen and is probably caused "
                  "by e.g. out of sync enum handling.");
    }
}

// A "]" in a value is written doubled and reads back, so it can neither add
// nor cut parameters, and nothing typed is lost.
TEST_F(VornikMetaTest, BracketsInValuesReadBackAsTyped)
{
    for (const char* value : {"x] [evil=1", "]", "a]]b", "a[b=c"}) {
        SCOPED_TRACE(value);
        rootLog->entries.clear();
        auto line = test("0 !VORNIK TEST [name=a] [keep=1]");
        line->name = TWideString(value, true);
        auto again = test(written(*line).c_str());
        EXPECT_EQ(utf8(again->name), value);
        EXPECT_EQ(again->params.count(), 5);
        EXPECT_EQ(utf8(again->params.getValue(TWideString("keep"), TWideString())), "1");
        EXPECT_TRUE(rootLog->entries.empty());
    }
}

// A value that cannot stand on one line is left out of the text with an
// error line.
TEST_F(VornikMetaTest, ValuesWithLineBreaksAreRefused)
{
    for (const char* value : {"two\nlines", "cr\rhere"}) {
        SCOPED_TRACE(value);
        rootLog->entries.clear();
        auto line = test("0 !VORNIK TEST [name=a] [keep=1]");
        line->name = TWideString(value, true);
        const std::string text = written(*line);
        EXPECT_EQ(text, "0 !VORNIK TEST [count=1] [mode=plain] [size=0.5] [keep=1]");
        ASSERT_EQ(rootLog->entries.size(), 1u);
        EXPECT_EQ(rootLog->entries[0].level, logLevelError);
        auto again = test(text.c_str());
        EXPECT_EQ(again->params.count(), 4);
        EXPECT_EQ(utf8(again->name), "");
    }
}

TEST_F(VornikMetaTest, CopyParamsFromLoadsTheOtherMetasParameters)
{
    std::unique_ptr<TLDLine> generic = load("0 !VORNIK FOO [name=n] [count=7] [extra=e]", nullptr);
    TTestVornikMeta copy(nullptr, TWideString(), nullptr);
    copy.copyParamsFrom(static_cast<TVornikMetaLine&>(*generic));
    EXPECT_EQ(utf8(copy.text), "0 !VORNIK FOO [name=n] [count=7] [extra=e]");
    EXPECT_EQ(utf8(copy.name), "n");
    EXPECT_EQ(copy.count, 7);
    EXPECT_EQ(copy.extraFrom, generic.get());
    EXPECT_EQ(written(copy), "0 !VORNIK TEST [name=n] [count=7] [mode=plain] [size=0.5] [extra=e]");
    // The copy keeps its own skip-defaults setting.
    TTestVornikMeta skipping(nullptr, TWideString(), nullptr, true);
    skipping.copyParamsFrom(copy);
    EXPECT_TRUE(skipping.params.skipDefaults);
    EXPECT_EQ(written(skipping), "0 !VORNIK TEST [name=n] [count=7] [extra=e]");
}

TEST_F(VornikMetaTest, SourceViewStopsAtTheRightEdge)
{
    auto line = test("0 !VORNIK TEST [name=x]");
    struct Case {
        int width;
        size_t runs;
    };
    for (const Case& c : {Case{1, 1}, Case{9, 2}, Case{14, 3}, Case{15, 3}, Case{16, 4}}) {
        SCOPED_TRACE(c.width);
        TSourceRowRecorder block(c.width);
        line->writeSourceText(block, 0);
        EXPECT_EQ(block.runs.size(), c.runs);
    }
}

}  // namespace
