// The MIRROR_INFO meta's undoable record swap and the step that makes the
// work part the meta's static counterpart, both the editor's mutations.
#include <gtest/gtest.h>

#include <memory>

#include "edit/mirror_info_mutation.h"
#include "edit/mutation_list.h"
#include "ldraw/lines/line_test_doubles.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"

using namespace vornik::test;

namespace {

TEST(MirrorInfoMeta, MutationSwapsWholeRecords)
{
    TTestDocument doc;
    auto* meta = doc.add(new TVNKMirrorInfoMetaLine(&doc.file, TWideString(), doc.subFile));
    TWideString rest("[baseFlip=Z] [posCor=1 2 3]");
    meta->parseText(rest, false, nullptr);
    TMirrorInfo record;
    record.counterPart = mcpSelf;
    TMirrorInfoMutation mutation(nullptr, meta, record);
    mutation.apply();
    EXPECT_EQ(written(*meta), "0 !VORNIK MIRROR_INFO [counterPart=self]");
    EXPECT_TRUE(mutation.undo());
    EXPECT_EQ(written(*meta), "0 !VORNIK MIRROR_INFO [baseFlip=Z] [posCor=1 2 3]");
    EXPECT_EQ(mutation.getLine(), meta);
}

// ---- the work part as the static counterpart ----

class MirrorInfoForTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        meta = doc.add(new TVNKMirrorInfoMetaLine(&doc.file, TWideString(), doc.subFile));
        other.libName = TWideString("parts\\3002.dat");
        otherMain = other.mainNamed("3002.dat");
        otherSecond = other.addSubFile(TWideString("sub.ldr"));
    }
    TTestDocument doc;
    TVNKMirrorInfoMetaLine* meta = nullptr;
    TTestFile other{"3002.dat"};
    TLDSubFile* otherMain = nullptr;
    TLDSubFile* otherSecond = nullptr;
};

TEST_F(MirrorInfoForTest, RefusesWorkPartsWithoutAUsablePart)
{
    TTestPlacedLine workPart(&doc.file, doc.subFile);
    EXPECT_EQ(meta->mirrorInfoFor(&workPart, nullptr), nullptr);   // no sub-file
    workPart.ref = otherSecond;   // not the main sub-file of an unrelated file
    EXPECT_EQ(meta->mirrorInfoFor(&workPart, nullptr), nullptr);
}

TEST_F(MirrorInfoForTest, StepMakesThePartTheStaticCounterpart)
{
    TTestPlacedLine workPart(&doc.file, doc.subFile);
    const TLDSubFile* targets[] = {otherMain, doc.file.addBlock("same file.ldr")};
    const char* names[] = {"parts\\3002.dat", "same file.ldr"};
    for (int i = 0; i < 2; i++) {
        workPart.ref = const_cast<TLDSubFile*>(targets[i]);
        std::unique_ptr<TMutationList> step(meta->mirrorInfoFor(&workPart, nullptr));
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->undoChannel, 114);
        ASSERT_EQ(step->mutations.count, 1);
        auto* mutation = static_cast<TMirrorInfoMutation*>(step->mutations[0]);
        EXPECT_EQ(mutation->owner, step.get());
        EXPECT_EQ(meta->info.counterPart, mcpAuto);   // nothing applied yet
        mutation->apply();
        EXPECT_EQ(meta->info.counterPart, mcpStatic);
        EXPECT_EQ(utf8(meta->info.counterPartName), names[i]);
        mutation->undo();
        EXPECT_EQ(meta->info.counterPart, mcpAuto);
        EXPECT_TRUE(meta->info.counterPartName.isEmpty());
    }
}

}  // namespace
