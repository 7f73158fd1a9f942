// The save-time rule of a generated part's block: the CONTENT line's
// addFallBack keeps, removes or rewrites what follows the GENERATED line, and
// a handler writes the new block through the line writers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flex/path.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sample_lines.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

using vornik::test::generated;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::savedLines;
using vornik::test::tri;

// A path handler whose block is a comment and a reference.
class TWritingPath : public TPath {
public:
    using TPath::TPath;
    // This answer is what lets saving replace the block. The cases with no writer keep the handler
    // that loading gave the file, and their old block stays even when it is stale.
    bool writesFallBackContent() const override { return true; }
    void writeFallBackContent(TLogFileSection*) override
    {
        // The flag chooses the form of the line: false gives "0 Hose made of one brick", true puts
        // // in front. The blank between // and the text comes from the string itself.
        writeComment(TWideString("Hose made of one brick"), false);
        writeComment(TWideString(" by hand"), true);
        // A fresh matrix is the identity at the origin, which gives the 0 0 0 and the nine matrix
        // numbers in writtenRef.
        TMatrix placement;
        writeRefLine(4, placement, TWideString("3001.dat"));
    }
};

const char* const writtenRef = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";

struct RewriteCase {
    const char* name;
    const char* fallBack;
    bool writer;     // the handler writes its block
    bool dirty;      // the block went stale
    bool withBlock;  // the file holds a GENERATED line
    bool inTemplates;
    Lines tail;      // the saved lines behind the CONTENT line
    // The block is written anew, with a file type line of its own: the one
    // above the CONTENT line gives way.
    bool rewritten = false;
};

class FallBackRewriteTest : public GeneratedContentTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(FallBackRewriteTest, SavingAppliesTheAddFallBackRule)
{
    const RewriteCase& c = GetParam();
    Lines lines = {"0 Hose", "0 !LDRAW_ORG Part", std::string("0 !VORNIK CONTENT [type=path] [addFallBack=") +
                                                      c.fallBack + "]"};
    if (c.withBlock) {
        lines.push_back("");
        lines.push_back(generated);
        lines.push_back(tri);
    } else {
        lines.push_back("0 !VORNIK PATH_POINT [type=bezier]");
    }
    TLDFile* file = loadCase("hose.ldr", lines);
    TLDSubFile* sf = file->subFiles[0];
    // Lines count from zero: three heading lines, an empty one at 3, GENERATED at 4 and the
    // triangle at 5. Without a block the handler is bound to null.
    TLDLine* block = c.withBlock ? sf->getLine(4) : nullptr;
    // The handler is exchanged before the block is bound and the stale mark set, because both are
    // kept in the handler and would be lost with the old one.
    if (c.writer) sf->contentHandler = std::make_unique<TWritingPath>(sf);
    sf->contentHandler->setGeneratedLine(block);
    sf->contentHandler->fallBackDirty = c.dirty;
    if (c.inTemplates) file->locationKind = lkUsrTemplate;
    // No line was edited here, so the document is marked as changed by hand before saving.
    file->mainChanged = true;
    ASSERT_TRUE(file->save(false, nullptr, nullptr));

    const Lines saved = savedLines(*file);
    // A rewritten block makes the type line above CONTENT give way, which moves CONTENT from index
    // 2 up to 1.
    const size_t content = c.rewritten ? 1 : 2;
    ASSERT_GE(saved.size(), content + 1);
    EXPECT_EQ(saved[1], c.rewritten ? saved[content] : "0 !LDRAW_ORG Part");
    // rfind with position 0 tests for a prefix, so the options behind the type are not compared.
    EXPECT_EQ(saved[content].rfind("0 !VORNIK CONTENT [type=path]", 0), 0u);
    // The whole rest of the file is compared, so lines left over from the old block would show up
    // too. The size check above keeps the start of this range within the list.
    EXPECT_EQ(Lines(saved.begin() + long(content) + 1, saved.end()), c.tail);
    // Saving has to clear the stale mark under each rule but never, where the block was not
    // renewed and the mark may stay.
    EXPECT_FALSE(sf->contentHandler->fallBackDirty && std::string(c.fallBack) != "never");
    EXPECT_EQ(sf->contentHandler->writePos, -1);
}

// The empty line and the GENERATED line come first, then the three lines of TWritingPath in the
// order of its calls.
const Lines rewritten = {"", generated, "0 Hose made of one brick", "0 // by hand", writtenRef};

// The default rule acts like always for an ordinary file and like remove for a template. Dropping
// a block takes the GENERATED line and what follows but leaves the empty line before it, hence the
// tail of one empty string. A missing block goes behind the existing PATH_POINT line, which is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Rules, FallBackRewriteTest,
    ::testing::Values(
        RewriteCase{"never keeps a stale block", "never", true, true, true, false, {"", generated, tri}},
        RewriteCase{"remove drops the block", "remove", true, false, true, false, {""}},
        RewriteCase{"always keeps an unchanged block", "always", true, false, true, false, {"", generated, tri}},
        RewriteCase{"always rewrites a stale block", "always", true, true, true, false, rewritten, true},
        RewriteCase{"default rewrites outside the templates", "default", true, true, true, false, rewritten, true},
        RewriteCase{"default drops the block of a template", "default", true, true, true, true, {""}},
        RewriteCase{"a missing block is written behind an empty line", "always", true, false, false, false,
                    {"0 !VORNIK PATH_POINT [type=bezier]", "", generated, "0 Hose made of one brick",
                     "0 // by hand", writtenRef},
                    true},
        RewriteCase{"a handler without a writer keeps its block", "always", false, true, true, false,
                    {"", generated, tri}}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            // Test names may hold only letters, digits and underscores here, so "remove drops the
            // block" becomes remove_drops_the_block. The cast is needed because isalnum is
            // undefined for negative char values.
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

}  // namespace

namespace {

// A path handler whose block is its caps.
class TCapWritingPath : public TPath {
public:
    using TPath::TPath;
    bool writesFallBackContent() const override { return true; }
    void writeFallBackContent(TLogFileSection*) override
    {
        // The cap list is refreshed first, since the loop below writes whatever caps it holds at
        // that moment, in their order.
        refreshMetas();
        for (TVNKPathCapMetaLine* cap : caps) cap->writeGeneratedRefs(*this);
    }
};

TEST_F(GeneratedContentTest, ACapIsWrittenAsOneReferenceOrByCopyingTheReferencesOfItsPart)
{
    const Lines lines = {"0 FILE hose.ldr", "0 Hose", "0 !VORNIK CONTENT [type=path] [addFallBack=always]",
                         "0 !VORNIK PATH_CAP [group=start] [color=2] [posOri=0 -8 0 1 0 0 0 1 0 0 0 1] "
                         "[part=conn.ldr] [inlineRef=true]",
                         "0 !VORNIK PATH_CAP [group=end] [part=plate.ldr] [inlineRef=true]",
                         "0 !VORNIK PATH_CAP [group=end] [part=missing.ldr]", "", generated,
                         "0 FILE conn.ldr", "0 Connector", "0 BFC CERTIFY CW",
                         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3002.dat",
                         "0 FILE plate.ldr", "0 Plate", tri};
    TLDFile* file = loadCase("hose.ldr", lines);
    TLDSubFile* sf = file->subFiles[0];
    // Seven lines come before GENERATED, the FILE line and the empty line included, so it stands
    // at index 7.
    TLDLine* block = sf->getLine(7);
    ASSERT_EQ(block->getMetaId(), miGenerated);
    sf->contentHandler = std::make_unique<TCapWritingPath>(sf);
    sf->contentHandler->setGeneratedLine(block);
    sf->contentHandler->fallBackDirty = true;
    auto* path = static_cast<TPath*>(sf->contentHandler.get());
    path->refreshMetas();
    ASSERT_EQ(path->caps.count, 3);
    // conn.ldr holds nothing but references and can be copied line by line; plate.ldr has a
    // triangle of its own, which overrules its inlineRef=true.
    EXPECT_TRUE(path->caps[0]->usesInlineRef());
    EXPECT_FALSE(path->caps[1]->usesInlineRef()) << "a part with its own faces is referenced";
    TGrowArray<TLDSubFile*> donors;
    for (TVNKPathCapMetaLine* cap : path->caps) cap->collectInlinedPart(donors);
    // Collecting from the first cap a second time must not add conn.ldr again, so the list still
    // holds one entry.
    path->caps[0]->collectInlinedPart(donors);
    ASSERT_EQ(donors.count, 1);
    EXPECT_EQ(donors[0], file->subFiles[1]);

    file->mainChanged = true;
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    const Lines saved = savedLines(*file);
    // The missing part writes nothing.
    const Lines expected = {generated,
                            "0 BFC INVERTNEXT",
                            "1 2 0 -8 0 1 0 0 0 1 0 0 0 1 3001.dat",
                            "0 BFC INVERTNEXT",
                            "1 4 0 -8 0 1 0 0 0 1 0 0 0 1 3002.dat",
                            "1 16 0 0 0 1 0 0 0 1 0 0 0 1 plate.ldr",
                            "0 FILE conn.ldr",
                            "0 Connector"};
    ASSERT_GE(saved.size(), 15u);
    // The first cap places both references of conn.ldr at 0 -8 0. Colour 16, which stands for the
    // inherited colour, becomes the cap's 2, while the explicit 4 stays. BFC INVERTNEXT acts on
    // the next line only, so it is repeated for each copy. The plate cap names no colour or
    // position and gets 16 at the origin. The FILE line right after it shows that the block ends
    // there.
    EXPECT_EQ(Lines(saved.begin() + 7, saved.begin() + 15), expected);
}

}  // namespace

namespace {

TEST_F(GeneratedContentTest, BindingAMissingOrEmptyBlockMarksTheDocumentForWritingIt)
{
    struct Case {
        const char* fallBack;
        bool block;
        bool blockEmpty;
        bool writer;
        bool changed;
    };
    // The document is marked only when three things meet: the rule is not never, the handler
    // writes blocks, and the block is missing or has nothing behind its GENERATED line.
    const Case cases[] = {
        {"always", true, false, true, false},  {"always", true, true, true, true},
        {"always", false, false, true, true},  {"default", false, false, true, true},
        {"never", false, false, true, false},  {"always", false, false, false, false},
        {"always", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fallBack) + (c.block ? " block" : "") + (c.blockEmpty ? " empty" : "") +
                     (c.writer ? " writer" : ""));
        Lines lines = {"0 Hose", std::string("0 !VORNIK CONTENT [type=path] [addFallBack=") + c.fallBack + "]"};
        if (c.block) lines.push_back(generated);
        if (c.block && !c.blockEmpty) lines.push_back(tri);
        TLDFile* file = loadCase("hose.ldr", lines);
        TLDSubFile* sf = file->subFiles[0];
        if (c.writer) sf->contentHandler = std::make_unique<TWritingPath>(sf);
        // The mark is cleared after loading, so what is checked below comes from setGeneratedLine
        // alone.
        file->mainChanged = false;
        const int next = sf->contentHandler->setGeneratedLine(c.block ? sf->getLine(2) : nullptr);
        EXPECT_EQ(file->mainChanged, c.changed);
        // The answer is the index of the block's last line: 3 with the triangle behind GENERATED,
        // 2 when GENERATED stands alone, and -1 when there is no block.
        EXPECT_EQ(next, c.block ? (c.blockEmpty ? 2 : 3) : -1);
    }
}

}  // namespace

