// A path part saved with library parts as its donor and cap opens in LeoCAD,
// an independent LDraw reader, with a piece per referenced segment and the
// cap; the segments of a skin that bends its donor are the donor's geometry.
#include <gtest/gtest.h>

#include <string>

#include "flex/path.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "support/leocad_reader.h"
#include "support/test_data.h"

namespace {

using vornik::test::readBytes;

class PathLDrawRealDataTest : public vornik::test::DocumentFixture {};

TEST_F(PathLDrawRealDataTest, ASavedPathOpensInLeoCadWithItsSegmentsAndCap)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string unavailable = vornik::test::leoCadUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    const std::filesystem::path library = dataDir / "ldraw" / "complete.zip";
    useSearchPaths({"off -> " + library.string()}, 3);

    // Round bricks in two colours take turns along the first half of the 100
    // units, bent round bricks fill the second half, a brick caps the start.
    const char* const skin = "[donPart=3062b.dat] [donPlace=refsStat] [segSize=10] [segsGrp=1] [segSizeTol=0]";
    const std::filesystem::path model = dir / "hose.ldr";
    vornik::test::writeBytes(
        model, vornik::test::crlfText({"0 FILE hose.ldr", "0 Hose", "0 Author: Path Test",
                                       "0 !VORNIK CONTENT [type=path] [addFallBack=always]",
                                       "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                                       "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                                       std::string("0 !VORNIK PATH_SKIN [donCol=16] ") + skin,
                                       std::string("0 !VORNIK PATH_SKIN [donCol=4] ") + skin,
                                       "0 !VORNIK PATH_SKIN [donCol=16] [donPart=3062b.dat] [donPlace=deform] "
                                       "[segSize=10] [segsGrp=2] [segSizeTol=0]",
                                       "0 !VORNIK PATH_CAP [group=start] [part=3001.dat]"}));
    TLDSubFile* main = openLoaded(model);
    ASSERT_NE(main, nullptr);
    main->file->mainChanged = true;
    ASSERT_TRUE(main->file->save(false, nullptr, nullptr));
    auto* path = dynamic_cast<TPath*>(main->contentHandler.get());
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->layout.segments.size(), 10u);

    const std::string saved = readBytes(model);
    EXPECT_NE(saved.find("0 FILE hose_subPart1.ldr"), std::string::npos) << saved;
    int bentBlocks = 0;
    for (size_t at = saved.find("this block is (recursively) generated from \"3062b.dat\""); at != std::string::npos;
         at = saved.find("this block is (recursively) generated from", at + 1)) {
        bentBlocks++;
    }
    EXPECT_EQ(bentBlocks, 5) << saved;
    EXPECT_NE(saved.find("0 // Credits for \"stud2a.dat\":"), std::string::npos) << saved;
    // LeoCAD places no piece for plain geometry lines of a model.
    EXPECT_EQ(vornik::test::countPlacedParts(saved), 6) << saved;
    EXPECT_EQ(vornik::test::leoCadPieceCount(dir.path(), library, model), 6) << readBytes(dir / "leocad.log");
}

}  // namespace
