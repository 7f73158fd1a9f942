// What an export job gathers per frame: each sub-file named once and before
// the sub-files that use it, and the colours its meshes and lines use, kept
// in the order of their codes, the inherited colours left out unless forced.
#include <gtest/gtest.h>

#include <vector>

#include "library/ldraw_color.h"
#include "support/gathering_exporter.h"

namespace export_gathering_test {

using vornik::test::TGatheringExporter;

TLDSubFile* subFile(int n)
{
    static char places[8];
    return reinterpret_cast<TLDSubFile*>(&places[n]);
}

TEST(ExportGathering, SubFilesAreNamedBeforeThoseThatFirstUsedThem)
{
    TLDSubFile* model = subFile(0);
    TLDSubFile* a = subFile(1);
    TLDSubFile* b = subFile(2);
    TLDSubFile* inner = subFile(3);
    TGatheringExporter exporter;
    // Depth first: the model, a, a's inner part, then b (which uses a again).
    EXPECT_TRUE(exporter.addSubfile(model, nullptr));
    EXPECT_TRUE(exporter.addSubfile(a, model));
    EXPECT_TRUE(exporter.addSubfile(inner, a));
    EXPECT_TRUE(exporter.addSubfile(b, model));
    EXPECT_FALSE(exporter.addSubfile(a, b)) << "met twice in one frame";
    EXPECT_FALSE(exporter.addSubfile(nullptr, b));
    EXPECT_EQ(exporter.exportNameFiles, (std::vector<TLDSubFile*>{inner, a, b, model}));

    // The next frame walks again, but names nothing twice.
    exporter.subfiles.clear();
    EXPECT_TRUE(exporter.addSubfile(model, nullptr));
    EXPECT_TRUE(exporter.addSubfile(b, model));
    EXPECT_EQ(exporter.exportNameFiles, (std::vector<TLDSubFile*>{inner, a, b, model}));
    EXPECT_EQ(exporter.exportNames.size(), exporter.exportNameFiles.size());
}

TEST(ExportGathering, ColoursAreKeptOnceInTheOrderOfTheirCodesWithoutTheInheritedOnes)
{
    TLDrawColor red, blue, darkGrey, inherited, edge;
    red.code = 4;
    blue.code = 1;
    inherited.code = 16;
    edge.code = 24;
    // Code 8 differs from 24 by the bit that tells 16 from 24 only.
    darkGrey.code = 8;
    TGatheringExporter exporter;
    for (TLDrawColor* colour : {&red, &inherited, &darkGrey, &blue, &edge, &red}) {
        exporter.addColor(colour, nullptr, false);
    }
    exporter.addColor(nullptr, nullptr, false);
    EXPECT_EQ(exporter.colors, (std::vector<TLDrawColor*>{&blue, &red, &darkGrey}));

    exporter.addColor(&inherited, nullptr, true);
    EXPECT_EQ(exporter.colors, (std::vector<TLDrawColor*>{&blue, &red, &darkGrey, &inherited}));

    int textures[2];
    exporter.addColor(nullptr, &textures[1], false);
    exporter.addColor(&red, &textures[0], false);
    exporter.addColor(&blue, &textures[1], false);
    EXPECT_EQ(exporter.textures, (std::vector<const void*>{&textures[1], &textures[0]}));
}

}  // namespace export_gathering_test
