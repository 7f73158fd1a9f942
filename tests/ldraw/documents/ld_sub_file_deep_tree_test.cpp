// Reference trees far deeper than any real model: a hostile file must load,
// be checked, measured, counted and saved without exhausting the stack, and
// the references cut to keep the tree shallow must still be written back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "ldraw/documents/ld_model_stats.h"
#include "references_fixture.h"

namespace {

using vornik::test::ReferencesFixture;

// Far deeper than any thread's stack allows a recursion per level; shorter
// under ThreadSanitizer, whose bookkeeping makes every level slow, but still
// many times the depth limit.
constexpr int chainDepth = vornik::test::underThreadSanitizer ? 2000 : 15000;

// Sub-file k places sub-file k + 1 ten units further along X. Models use a
// triangle part at their origin, a block that comes second so that looking it
// up by name stays quick; parts hold the triangle themselves.
std::vector<std::string> chainLines(int depth, bool parts)
{
    std::vector<std::string> lines;
    for (int k = 0; k <= depth; k++) {
        lines.push_back("0 FILE m" + std::to_string(k) + ".ldr");
        lines.push_back(parts ? "3 16 0 0 0 1 0 0 0 1 0" : "1 16 0 0 0 1 0 0 0 1 0 0 0 1 tri.dat");
        if (k < depth) lines.push_back("1 16 10 0 0 1 0 0 0 1 0 0 0 1 m" + std::to_string(k + 1) + ".ldr");
        if (k == 0 && !parts) {
            lines.push_back("0 FILE tri.dat");
            lines.push_back("3 16 0 0 0 1 0 0 0 1 0");
        }
    }
    return lines;
}

// Sub-file k of the chain.
TLDSubFile* chainSubFile(const TLDFile* file, int k)
{
    const bool triangleBlock = !file->subFiles[0]->isPartLevel;
    return file->subFiles[k > 0 && triangleBlock ? k + 1 : k];
}

// The line of a chain's sub-file that uses the next one.
TLDLine* chainRef(const TLDSubFile* subFile) { return subFile->getLine(2); }

class DeepTreeTest : public ReferencesFixture {
protected:
    void SetUp() override
    {
        ReferencesFixture::SetUp();
        useSearchPaths({}, 2);
    }

    TLDFile* openChain(const std::string& name, const std::string& text)
    {
        vornik::test::writeBytes(dir / name, text);
        TLDSubFile* main = openLoaded(dir / name);
        return main ? main->file : nullptr;
    }
};

TEST_F(DeepTreeTest, AChainDeeperThanTheLimitIsCutAtTheLimitAndSavedWhole)
{
    struct Case {
        int depth;
        bool parts;
    } cases[] = {{chainDepth, false}, {chainDepth, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.parts ? " parts" : " models"));
        const std::string name = "chain" + std::to_string(c.depth) + (c.parts ? "parts" : "") + ".mpd";
        const std::string text = vornik::test::crlfText(chainLines(c.depth, c.parts));
        const size_t logBefore = logText().size();
        TLDFile* file = openChain(name, text);
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(file->subFiles.count, c.depth + (c.parts ? 1 : 2));
        TLDSubFile* main = file->subFiles[0];
        ASSERT_EQ(main->isPartLevel, c.parts);

        // A walk that does not wait for the check lists the sub-files used at
        // the limit but enters none of them.
        ASSERT_FALSE(main->dependenciesOk);
        TGrowArray<TLDSubFile*> used;
        main->collectUsedParts(used, true, 0, false, 0, true);
        EXPECT_EQ(used.count, maxRefDepth + 1 + (c.parts ? 0 : 1));
        EXPECT_NE(logText().find("References nest deeper than " + std::to_string(maxRefDepth) + " levels at \"m" +
                                 std::to_string(maxRefDepth + 1) + ".ldr\": the walk stops there."),
                  std::string::npos);

        main->checkDependencies();
        ASSERT_TRUE(main->dependenciesOk);
        EXPECT_EQ(main->refDepth, maxRefDepth);
        // The reference that would nest one level deeper is the one cut.
        EXPECT_TRUE(chainRef(chainSubFile(file, maxRefDepth))->isRefMissing());
        EXPECT_FALSE(chainRef(chainSubFile(file, maxRefDepth - 1))->isRefMissing());
        const std::string cutMessage = "Reference to \"m" + std::to_string(maxRefDepth + 1) + ".ldr\" from \"m" +
                                       std::to_string(maxRefDepth) + ".ldr\" nests deeper than " +
                                       std::to_string(maxRefDepth) + " levels";
        const std::string log = logText().substr(logBefore);
        const size_t found = log.find(cutMessage);
        EXPECT_NE(found, std::string::npos);
        EXPECT_EQ(log.find(cutMessage, found + 1), std::string::npos);

        // The box reaches the triangle of the deepest sub-file kept.
        TBoundingBox box;
        main->calcBoundingBox(box, nullptr);
        ASSERT_TRUE(box.valid);
        EXPECT_GE(box.max.x, 10.0 * (maxRefDepth - 1) + 1);
        EXPECT_LT(box.max.x, 10.0 * (maxRefDepth + 2));

        TLDModelStats stats;
        main->getStatistics(stats, true, -1);
        EXPECT_EQ(stats.modelSubModels, c.parts ? 0 : maxRefDepth);
        // The deepest model kept uses nothing: its part would be one level too deep.
        EXPECT_EQ(stats.modelParts, c.parts ? 1 : maxRefDepth);
        // Parts are counted from their references: the first part starts ten units along.
        const double extent = 10.0 * (maxRefDepth - 1) + 1;
        EXPECT_EQ(stats.sizeMmX, static_cast<int>(std::ceil(extent / 2.5)));

        // A sub-file deep in the chain is checked as a tree of its own.
        TLDSubFile* middle = chainSubFile(file, c.depth / 2);
        middle->checkDependencies();
        EXPECT_TRUE(middle->dependenciesOk);
        EXPECT_LE(middle->refDepth, maxRefDepth);

        // The cuts live in memory: every reference is written back.
        EXPECT_FALSE(file->mainChanged || file->needsSave);
        file->mainChanged = file->needsSave = true;
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        EXPECT_EQ(vornik::test::readBytes(dir / name), text);

        // A clean-up reaches every sub-model, however deep: none is unused.
        EXPECT_EQ(file->removeUnusedSubFiles(TLDFile::removeNotUsedByMain), 0);
    }
}

TEST_F(DeepTreeTest, ATreeCheckedInPiecesStillKeepsTheLimit)
{
    // The lower part is checked first, as a tree of its own; the check from
    // the top meets it checked and must count its depth all the same.
    const int depth = maxRefDepth + maxRefDepth / 2;
    TLDFile* file = openChain("pieces.mpd", vornik::test::crlfText(chainLines(depth, false)));
    ASSERT_NE(file, nullptr);
    const int lowerRoot = maxRefDepth / 2;
    TLDSubFile* lower = chainSubFile(file, lowerRoot);
    lower->checkDependencies();
    ASSERT_TRUE(lower->dependenciesOk);
    EXPECT_EQ(lower->refDepth, depth - lowerRoot);
    TLDSubFile* main = file->subFiles[0];
    main->checkDependencies();
    ASSERT_TRUE(main->dependenciesOk);
    EXPECT_LE(main->refDepth, maxRefDepth);
    // Through the line that uses the checked lower part the tree would nest
    // deeper than the limit: that line is cut, the lower part stays whole.
    EXPECT_TRUE(chainRef(chainSubFile(file, lowerRoot - 1))->isRefMissing());
    EXPECT_FALSE(chainRef(lower)->isRefMissing());
}

}  // namespace
