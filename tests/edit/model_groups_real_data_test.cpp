// Model groups on a real model: three parts grouped in the editor, saved,
// closed and opened again come back as the same group, ungrouping undone
// gives it back, and LeoCAD reads the saved file with the same pieces.
#include <gtest/gtest.h>

#include "edit/item_group.h"
#include "edit_session_fixture.h"
#include "ldraw/documents/leocad_check.h"

namespace {

using vornik::test::readBytes;

class ModelGroupsRealDataTest : public vornik::test::EditSessionFixture {
protected:
    // The active references of the sub-file to files other than its own.
    static std::vector<TLDLine*> partLines(TLDSubFile* subFile)
    {
        std::vector<TLDLine*> out;
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->lineType == ltRef && line->state == lsActive) out.push_back(line);
        }
        return out;
    }
    void close(TLDFile* file)
    {
        announceClosing(file);
        sessions.clear();
    }
};

TEST_F(ModelGroupsRealDataTest, AGroupOfThreePartsSurvivesSavingOpeningAgainAndUngroupingUndone)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path model = dir / "vehicles.mpd";
    std::filesystem::copy_file(dataDir / "models" / "4838-1-MiniVehicles.mpd", model);
    const int partsBefore = vornik::test::countPlacedParts(readBytes(model));

    TLDFile* file = load(model);
    TLDSubFile* main = file->subFiles[0];
    TEditManagerSession* session = openSession(main);
    const std::vector<TLDLine*> parts = partLines(main);
    ASSERT_GE(parts.size(), 4u);
    TItemGroup* group = groups->newGroup(session, TWideString("Front"), 1);
    for (int i : {1, 2, 3}) group->addLineItem(parts[i], false, true);
    ASSERT_TRUE(group->setMainItem(pathOf({parts[2]})));
    TVec3d centre;
    ASSERT_TRUE(group->getMainPos(centre));
    centre += TVec3d(0, -24, 0);
    group->setCenterChecked(centre);
    const TLDLine* mainLine = group->getMainLine();
    const int mainIndex = static_cast<int>(std::find(parts.begin(), parts.end(), mainLine) - parts.begin());
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    close(file);
    EXPECT_FALSE(group->alive);

    TLDFile* again = load(model);
    TLDSubFile* reread = again->subFiles[0];
    session = openSession(reread);
    for (int i = 1; i < again->subFiles.count; i++) openSession(again->subFiles[i]);
    // The session built its groups when it became ready.
    TItemGroup* back = groups->findGroupByName(session, gkModel, TWideString("Front"), false);
    ASSERT_NE(back, nullptr);
    const std::vector<TLDLine*> partsAgain = partLines(reread);
    ASSERT_EQ(back->itemCount(), 3);
    for (int k = 0; k < 3; k++) EXPECT_EQ(back->getItem(k)->getLine(), partsAgain[k + 1]) << k;
    EXPECT_EQ(back->getMainLine(), partsAgain[mainIndex]);
    TVec3d centreBack;
    ASSERT_TRUE(back->getCenter(centreBack));
    EXPECT_TRUE(centreBack.sameAs(centre, 1e-3));

    // Ungrouped and undone, the group comes back as it was, metas and all.
    const std::vector<std::string> asRead = vornik::test::savedLines(*again);
    const uint64_t id = back->globalId;
    ASSERT_TRUE(session->selection.selectItem(pathOf({partsAgain[2]}), nullptr, false, 0, false));
    ASSERT_TRUE(session->selection.endGroupsIntoSel());
    EXPECT_EQ(groups->findGroupByGid(id), nullptr);
    EXPECT_EQ(session->selection.getTotalLineCount(), 3);
    ASSERT_TRUE(session->undoStep());
    back = groups->findGroupByGid(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name.toUTF8(), "Front");
    ASSERT_EQ(back->itemCount(), 3);
    for (int k = 0; k < 3; k++) EXPECT_EQ(back->getItem(k)->getLine(), partsAgain[k + 1]) << k;
    EXPECT_EQ(back->getMainLine(), partsAgain[mainIndex]);
    ASSERT_TRUE(back->getCenter(centreBack));
    EXPECT_TRUE(centreBack.sameAs(centre, 1e-3));
    EXPECT_EQ(vornik::test::savedLines(*again), asRead);
    ASSERT_EQ(session->selection.itemCount(), 1);
    EXPECT_EQ(session->selection.getItem(0)->nested, back);
    ASSERT_TRUE(again->save(false, nullptr, nullptr));

    // An independent reader sees the same pieces: the group metas are comments to it.
    const int partsAfter = vornik::test::countPlacedParts(readBytes(model));
    EXPECT_EQ(partsAfter, partsBefore);
    const std::string unavailable = vornik::test::leoCadUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    const std::filesystem::path library = dataDir / "ldraw" / "complete.zip";
    EXPECT_EQ(vornik::test::leoCadPieceCount(dir.path(), library, model), partsAfter) << readBytes(dir / "leocad.log");
}

}  // namespace
