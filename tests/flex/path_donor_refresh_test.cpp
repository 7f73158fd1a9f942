// A path part whose donor part is edited in the same program: the donor is
// built again at the path's next preparation, which the edit asks for; an
// edit of a sub-file the path does not use leaves it prepared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flex/path.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "support/byte_files.h"

namespace {

using namespace vornik::test;

// A hose of ten segments of 10 filled with a donor of one quad 10 high, and
// a sub-file it does not use.
const Lines document = {"0 FILE hose.ldr",
                        "0 Hose",
                        pathContent,
                        "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                        "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                        "0 !VORNIK PATH_SKIN [donPart=tube.ldr] [donPlace=refsStat] [segSize=10] [segSizeTol=0]",
                        "",
                        "0 FILE tube.ldr",
                        "0 Tube segment",
                        "0 !LDRAW_ORG Unofficial_Part",
                        "0 BFC CERTIFY CCW",
                        "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5",
                        "0 FILE other.ldr",
                        "0 Other",
                        "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5"};
const char* const secondQuad = "4 16 -5 0 5 5 0 5 5 10 -5 -5 10 -5";

void prepareAsShown(TLDSubFile* subFile) { subFile->setPrepResult(subFile->prepData()); }

class PathDonorRefresh : public GeneratedContentTest {};

TEST_F(PathDonorRefresh, AnEditedDonorIsBuiltAgainAndAnUnusedSubFileLeavesThePathPrepared)
{
    writeBytes(dir / "hose.ldr", crlfText(document));
    TLDSubFile* hose = openLoaded(dir / "hose.ldr");
    ASSERT_NE(hose, nullptr);
    TLDFile* file = hose->file;
    ASSERT_EQ(file->subFiles.count, 3);
    TLDSubFile* tube = file->subFiles[1];
    TLDSubFile* other = file->subFiles[2];
    auto* path = dynamic_cast<TPath*>(hose->contentHandler.get());
    ASSERT_NE(path, nullptr);
    prepareAsShown(hose);
    ASSERT_EQ(hose->state, sfReady);
    path->refreshMetas();
    TVNKPathSkinMetaLine* skin = path->skins[0];
    ASSERT_TRUE(skin->donor.ready());
    EXPECT_EQ(skin->donor.mesh->quadCount, 1);

    // Both are shown as a view shows them, so an edit reaches what uses them.
    for (TLDSubFile* shown : {tube, other}) {
        prepareAsShown(shown);
        ASSERT_TRUE(shown->refreshBounds());
    }
    int position = other->lineCount;
    ASSERT_NE(other->addNewLine(TWideString(secondQuad), position, true), nullptr);
    EXPECT_EQ(hose->state, sfReady) << "the path does not use it";
    EXPECT_TRUE(skin->donor.ready());

    position = tube->lineCount;
    ASSERT_NE(tube->addNewLine(TWideString(secondQuad), position, true), nullptr);
    EXPECT_EQ(hose->state, sfLoaded) << "the path is prepared again";
    EXPECT_EQ(skin->donor.state, pdsUnprepared);
    prepareAsShown(hose);
    ASSERT_EQ(hose->state, sfReady);
    ASSERT_TRUE(skin->donor.ready());
    EXPECT_EQ(skin->donor.mesh->quadCount, 2) << "the donor as it is now";
}

}  // namespace
