// The editing operations on real models against the official library, with
// LeoCAD as the outside reader of what they save: a part inserted into an
// empty model, parts moved into new sub-models, a sub-model mirrored and
// another inlined all read back with the pieces expected.
#include <gtest/gtest.h>

#include "ldraw/documents/leocad_check.h"
#include "ops_fixture.h"

namespace {

using vornik::test::readBytes;

// Tests edit and save copies in the temporary folder: openCopy or openModel sets main and file,
// the operations run on the session, and expectLeoCadReads compares the saved file with the piece
// count taken before.
class EditingOperationsRealData : public vornik::test::OpsFixture {
protected:
    void installLibrary() override
    {
        // Without the shared data no search path is set; the tests ask for the data themselves
        // with the macro on their first line.
        const auto data = vornik::test::testDataDir();
        if (data) useSearchPaths({"off -> " + (*data / "ldraw" / "complete.zip").string()}, 4);
    }
    // A copy of a model of the shared data, opened with a session.
    TEditManagerSession* openCopy(const std::filesystem::path& dataDir, const std::string& name)
    {
        // The tests save over this copy, so the shared model stays as it is. copy_file throws if
        // the target exists, so a name can be copied once per test.
        std::filesystem::copy_file(dataDir / "models" / name, dir / name);
        main = openLoaded(dir / name);
        if (!main) return nullptr;
        file = main->file;
        for (TLDSubFile* subFile : file->subFiles) subFile->checkDependencies();
        return openSession(main);
    }
    // The saved file read by LeoCAD gives the pieces its text places.
    void expectLeoCadReads(const std::filesystem::path& dataDir, const std::filesystem::path& model, int pieces)
    {
        // Counted from the text first, so that this check also runs where LeoCAD is unavailable.
        // The skip below returns from this helper only: the calling test goes on with its
        // remaining checks and is then reported as skipped.
        EXPECT_EQ(vornik::test::countPlacedParts(readBytes(model)), pieces);
        const std::string unavailable = vornik::test::leoCadUnavailable();
        if (!unavailable.empty()) GTEST_SKIP() << unavailable;
        EXPECT_EQ(vornik::test::leoCadPieceCount(dir.path(), dataDir / "ldraw" / "complete.zip", model), pieces)
            << readBytes(dir / "leocad.log");
    }
};

TEST_F(EditingOperationsRealData, ABrickInsertedIntoAnEmptyModelIsSavedAsOneReferenceLine)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path model = dir / "empty.ldr";
    TEditManagerSession* session = openModel("empty.ldr", {"0 Empty", "0 Name: empty.ldr", "0 Author: Tester"});
    ASSERT_NE(session, nullptr);
    TWorkPart brick;
    brick.setSubfile(part("3001.dat"));
    ASSERT_NE(brick.subFile, nullptr);
    ASSERT_NE(brick.subFile->state, sfMissing);
    edits->setWorkPart(brick, false);
    edits->workColor = manager.getColor(4, true);

    session->insertWorkPart(nullptr, nullptr, nullptr);
    // Undone and redone before saving, so the file holds the line that redo made and not the one
    // first inserted.
    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->redoStep());
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    const std::string text = readBytes(model);
    // The line ends on both sides make this match a whole line, and show that the file is written
    // with CRLF.
    EXPECT_NE(text.find("\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"), std::string::npos) << text;
    expectLeoCadReads(dataDir, model, 1);
}

TEST_F(EditingOperationsRealData, ThreePartsMovedToNewSubModelsKeepTheModelsPieces)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string name = "4838-1-MiniVehicles.mpd";
    TEditManagerSession* session = openCopy(dataDir, name);
    ASSERT_NE(session, nullptr);
    const int pieces = vornik::test::countPlacedParts(readBytes(dir / name));
    const int subFilesBefore = file->subFiles.count;
    std::vector<TLDLine*> parts;
    for (TLDLine* line : refs(main)) {
        // A reference may have no sub-file behind it, so that is tested before its level is read.
        // References to sub-models are passed over.
        if (line->getRefSubFile() && line->getRefSubFile()->isPartLevel) parts.push_back(line);
    }
    // Three parts move and leave one reference. With four at the start, at least 4 - 3 + 1 = 2
    // references remain for the second move.
    ASSERT_GE(parts.size(), 4u);
    // Text and placement are copied now, since the move changes what the lines hold.
    const std::vector<std::string> movedLines = {textOf(parts[0]), textOf(parts[1]), textOf(parts[2])};
    const TMatrix mainPlacement = *parts[1]->getPosOri();
    select(session, {parts[0], parts[1], parts[2]});
    ASSERT_TRUE(session->selection.setMainItem(pathOf({parts[1]})));
    env.moveOptions.placement = mspRelative;

    ASSERT_TRUE(session->moveSelToNewSubfile());
    ASSERT_EQ(file->subFiles.count, subFilesBefore + 1);
    TLDSubFile* made = file->subFiles[subFilesBefore];
    EXPECT_EQ(made->name.toUTF8(), "subModel-1.ldr");
    ASSERT_EQ(refs(made).size(), 3u);
    // The second line of the new sub-model is the main part, as the order is kept. It is compared
    // with a tolerance because its placement is computed.
    const TMatrix* atOrigin = refs(made)[1]->getPosOri();
    EXPECT_TRUE(atOrigin->isNearIdentity(false, 1e-6));
    TLDLine* reference = session->selection.getMainLine();
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->getRefSubFile(), made);
    // The reference takes over the placement the main part had, so the identity inside times this
    // placement shows the part where it was.
    EXPECT_TRUE(reference->getPosOri()->isNear(&mainPlacement, true, true, 1e-6));

    select(session, {refs(main)[0], refs(main)[1]});
    ASSERT_TRUE(session->moveSelToNewSubfile());
    EXPECT_EQ(file->subFiles[subFilesBefore + 1]->name.toUTF8(), "subModel-2.ldr");
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    // A moved part is still placed once, now through the new reference, so the count must equal
    // the one taken before both moves.
    expectLeoCadReads(dataDir, dir / name, pieces);

    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    // Looks for the text of the moved lines anywhere in the main model; their position among the
    // others is not checked.
    for (const std::string& line : movedLines) {
        bool found = false;
        for (TLDLine* now : refs(main)) found = found || textOf(now) == line;
        EXPECT_TRUE(found) << line;
    }
}

TEST_F(EditingOperationsRealData, AMirroredAndAnInlinedSubModelKeepTheModelsPieces)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string name = "4838-1-MiniVehicles.mpd";
    TEditManagerSession* session = openCopy(dataDir, name);
    ASSERT_NE(session, nullptr);
    const int pieces = vornik::test::countPlacedParts(readBytes(dir / name));
    ASSERT_GE(file->subFiles.count, 3);

    TEditManagerSession* sub = openSession(file->subFiles[1]);
    ASSERT_TRUE(sub->mirrorSubfile());
    EXPECT_EQ(sub->undoHistory.count(), 1) << "the whole sub-file is one undo step";

    TLDLine* reference = nullptr;
    // If several references lead to the sub-file, the last one is kept. Inlining that one replaces
    // it by the lines it showed, so the piece count stays.
    for (TLDLine* line : refs(main)) {
        if (line->getRefSubFile() == file->subFiles[2]) reference = line;
    }
    ASSERT_NE(reference, nullptr);
    select(session, {reference});
    ASSERT_TRUE(session->inlineSel());
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    expectLeoCadReads(dataDir, dir / name, pieces);
}

}  // namespace
