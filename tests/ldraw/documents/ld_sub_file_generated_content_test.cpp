// Generated parts: the CONTENT line that the content handler keeps and a save
// writes back, whatever keys a later version wrote, and only on generated
// parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "sample_lines.h"

namespace {

using vornik::test::brickRef;
using vornik::test::generated;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::savedLines;
using vornik::test::tri;

// Loads a generated part, changes one setting of its CONTENT line and saves. Keys that were not
// touched must come back with their old values and in their old order, or saving would lose
// another version's settings.
TEST_F(GeneratedContentTest, AChangedContentLineKeepsTheKeysOfALaterVersion)
{
    TLDFile* file = loadCase("hose.ldr", {"0 Hose",
                                          "0 !VORNIK CONTENT [type=path] [addFallBack=default] [looped=false] "
                                          "[displayKind=mm] [curveStep=0] [displayLenCor=0]",
                                          generated, tri});
    TVNKContentMetaLine* content = file->subFiles[0]->getContentMetaLine();
    ASSERT_NE(content, nullptr);
    // The field is assigned directly, so markChanged() is called by hand before the save.
    content->quality = cqLow;
    content->markChanged();
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    // The new key lands between addFallBack and looped, with cqLow written as "LQ".
    EXPECT_EQ(savedLines(*file)[1], "0 !VORNIK CONTENT [type=path] [addFallBack=default] [quality=LQ] "
                                    "[looped=false] [displayKind=mm] [curveStep=0] [displayLenCor=0]");
}

// A generated part loaded without a CONTENT line must not gain one by being saved.
TEST_F(GeneratedContentTest, OnlyGeneratedPartsGetAContentLine)
{
    TLDFile* file = loadCase("block.ldr", {"0 Block", generated, tri});
    TLDSubFile* plain = file->subFiles[0];
    // Nothing was edited, so the document is marked as changed by hand.
    file->mainChanged = true;
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(plain->contentMetaLine, nullptr);
    EXPECT_EQ(savedLines(*file), (Lines{"0 Block", generated, tri}));

    // This model lacks the generated line, and getContentMetaLine() answers null for it, which
    // callers have to expect.
    TLDSubFile* model = loadCase("model.ldr", {"0 Model", brickRef})->subFiles[0];
    EXPECT_EQ(model->getContentMetaLine(), nullptr);
}

}  // namespace
