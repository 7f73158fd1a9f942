// Line queries of a sub-file: lines by meta kind, by line type and by position
// among like lines, none of them reaching into generated content (except the
// plain range walks), and the lines of the appended shadow content.
#include <gtest/gtest.h>

#include <functional>

#include "ldraw/documents/content_handler.h"
#include "ldraw/lines/ld_shadow_offset_meta_line.h"
#include "memory_document.h"
#include "sample_lines.h"

namespace {

using vornik::test::tri;
using vornik::test::buildDocument;

// A generated part: its user content ends in front of the line at index 9.
class QueryTest : public ::testing::Test {
protected:
    QueryTest()
    {
        // Expected numbers in the tests are slice indices into the second block, its 0 FILE line
        // being 0: keywords stand at 2, 5, 7 and 10, STEP lines at 3 and 8, triangles at 4, 6 and
        // 11. Adding or moving a text here shifts them.
        file = buildDocument({{"0 FILE a.ldr"},
                              {"0 FILE q.ldr", "0 Query", "0 !KEYWORDS a", "0 STEP", tri, "0 !KEYWORDS b", tri,
                               "0 !KEYWORDS c", "0 STEP", "0 // generated", "0 !KEYWORDS gen", tri}});
        sub = file->subFiles[1];
        sub->getLine(2)->state = lsIgnored;
        sub->getLine(5)->state = lsRemoved;
        sub->contentHandler = std::make_unique<TContentHandler>(sub);
        // The keywords at 10 and the triangle at 11 now count as generated although both are
        // active.
        sub->contentHandler->setGeneratedLine(sub->getLine(9));
    }

    // The slice indices of the lines of a list.
    std::vector<int> indices(const TGrowArray<TLDLine*>& list) const
    {
        std::vector<int> out;
        // A line of another sub-file becomes -100, which no expected list holds, so a walk that
        // leaves sub fails instead of passing on an equal index.
        for (TLDLine* line : list) out.push_back(line->subFile == sub ? line->index : -100);
        return out;
    }

    std::unique_ptr<TLDFile> file;
    TLDSubFile* sub = nullptr;
};

TEST_F(QueryTest, SingleAnswers)
{
    int count = -1;
    struct Case {
        const char* name;
        std::function<int()> query;
        int expected;
    } cases[] = {
        {"first active keywords", [&] { return sub->findMetaLine(miKeywords, false); }, 7},
        {"first STEP", [&] { return sub->findMetaLine(miStep, false); }, 3},
        {"no such meta", [&] { return sub->findMetaLine(miAuthor, false); }, -1},
        {"last STEP", [&] { return sub->countMetaLines(miStep, count, false); }, 8},
        {"first keywords whatever the state", [&] { return sub->findFirstMeta(miKeywords); }, 2},
        {"active keywords from the start to the last line", [&] { return sub->countActiveMetasFrom(miKeywords, -5); },
         2},
        {"active keywords from line 8", [&] { return sub->countActiveMetasFrom(miKeywords, 8); }, 1},
        {"active keywords from past the end", [&] { return sub->countActiveMetasFrom(miKeywords, 99); }, 0},
        {"second triangle among triangles", [&] { return sub->getIndexAmongLike(sub->getLine(6)); }, 1},
        {"keywords behind inactive ones", [&] { return sub->getIndexAmongLike(sub->getLine(7)); }, 0},
        {"generated line among like lines", [&] { return sub->getIndexAmongLike(sub->getLine(11)); }, -1},
        {"third active line", [&] { return sub->getNthActiveLine(2); }, 3},
        {"second triangle", [&] { return sub->getNthLineOfType(ltTriangle, 1); }, 6},
        {"generated triangle", [&] { return sub->getNthLineOfType(ltTriangle, 2); }, -1},
        {"number of a line", [&] { return sub->getNumberOf(sub->getLine(6)); }, 4},
        {"number of a removed line", [&] { return sub->getNumberOf(sub->getLine(5)); }, -1},
        {"numbered line", [&] { return sub->getNthNumbered(4); }, 6},
        {"numbered line in generated content", [&] { return sub->getNthNumbered(8); }, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.query(), c.expected) << c.name;
    sub->countMetaLines(miKeywords, count, false);
    EXPECT_EQ(count, 1);
    sub->countMetaLines(miStep, count, false);
    EXPECT_EQ(count, 2);
}

TEST_F(QueryTest, RangeWalks)
{
    struct Case {
        const char* name;
        std::function<void(TGrowArray<TLDLine*>&)> query;
        std::vector<int> expected;
    } cases[] = {
        {"active, over the whole slice",
         [&](auto& list) { sub->findMetas(-1, 99, miKeywords, list, 0, false); }, {7, 10}},
        {"inactive too", [&](auto& list) { sub->findMetas(-1, 99, miKeywords, list, 0, true); }, {2, 5, 7, 10}},
        {"at most one", [&](auto& list) { sub->findMetas(0, 11, miKeywords, list, 1, true); }, {2}},
        {"a reversed range", [&](auto& list) { sub->findMetas(8, 3, miKeywords, list, 0, true); }, {}},
        {"between the STEP lines of steps 1 and 2",
         [&](auto& list) { sub->findMetasInSteps(1, 2, miKeywords, list, true); }, {5, 7}},
        {"from the start to the end of the user content",
         [&](auto& list) { sub->findMetasInSteps(0, 9, miKeywords, list, false); }, {7}},
    };
    for (const Case& c : cases) {
        TGrowArray<TLDLine*> list;
        c.query(list);
        EXPECT_EQ(indices(list), c.expected) << c.name;
    }
    TGrowArray<TLDLine*> full;
    full.add(sub->getLine(0));
    sub->findMetas(0, 11, miKeywords, full, 2, false);
    EXPECT_EQ(full.count, 2);   // the lines already in the list count toward the maximum
}

TEST(SubFileShadowQueries, OnlyTheSubFileWithTheMarker)
{
    auto file = buildDocument({{"0 // a", "0 // s1", "0 // s2"}, {"0 FILE b.ldr", "0 // b"}});
    TLDSubFile* main = file->subFiles[0];
    TLDSubFile* other = file->subFiles[1];
    EXPECT_FALSE(main->holdsShadowContent());
    EXPECT_EQ(main->getShadowLine(0), nullptr);
    // The insertion moves s1 and s2 from 1 and 2 to 2 and 3, the indices used below.
    auto* marker = new TLDShadowOffsetMetaLine(file.get(), TWideString(), main);
    file->insertLine(marker, 1, false);
    file->shadowMarker = marker;

    EXPECT_TRUE(main->holdsShadowContent());
    EXPECT_FALSE(other->holdsShadowContent());
    EXPECT_EQ(main->getShadowLineCount(), 2);
    EXPECT_EQ(other->getShadowLineCount(), 0);
    // getShadowLine counts from the line behind the marker, so its 0 is slice index 2, whereas
    // isInShadowContent takes the slice index itself.
    EXPECT_EQ(main->getShadowLine(0), main->getLine(2));
    EXPECT_EQ(main->getShadowLine(1), main->getLine(3));
    EXPECT_EQ(main->getShadowLine(2), nullptr);
    EXPECT_EQ(main->getShadowLine(-1), nullptr);
    EXPECT_EQ(other->getShadowLine(0), nullptr);
    EXPECT_FALSE(main->isInShadowContent(1));   // the marker itself
    EXPECT_TRUE(main->isInShadowContent(2));
    EXPECT_FALSE(main->isInShadowContent(0));
    EXPECT_FALSE(other->isInShadowContent(1));
    EXPECT_TRUE(main->getLine(3)->isShadowContent());
}

}  // namespace
