// A generated part follows the undo steps of its session as the session's
// regeneration mode says: a moved path point drops the prepared part's meshes
// for a new preparation only "In background after major change"; the other
// modes leave them, and a part still being prepared is left to that
// preparation. The changed point makes the next save write the generated
// block anew in every mode. A spring's point and section dialogs reshape the
// spring. The block a save writes anew is taken back with the step that made
// it stale, so undo and redo after a save give the file of each step, and a
// save after an undo keeps what can be redone. A donor part changed in its
// own session has the path made from it save a block of the donor's new look,
// as the path's session's mode says; in "Manual" the path keeps its shape
// until the user regenerates it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/byte_files.h"

#include "app/dialogs/flex/path_props_dlg_records.h"
#include "app/dialogs/flex/spring_props_dlg_records.h"
#include "edit/content_regen.h"
#include "edit/edit_vocabulary.h"
#include "ldraw/documents/content_handler.h"
#include "ops_fixture.h"

namespace {

using vornik::test::crlfText;
using vornik::test::OpsFixture;
using vornik::test::readBytes;
using vornik::test::TOpsEnv;
using vornik::test::TScopedGlobal;
using vornik::test::writeBytes;
using Lines = std::vector<std::string>;

const Lines hoseModel = {"0 Hose", "0 Name: hose.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=path]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat]"};
constexpr int secondPoint = 5;

// The path point dialog, answered with the point moved aside.
const Lines springModel = {"0 Spring", "0 Name: spring.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=spring]",
                           "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                           "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]",
                           "0 !VORNIK SPRING_SECTION [windingCnt=10] [proportion=1]"};

// The dialogs, each answered with its line changed: a point moved aside, a
// section with more windings, a cap in another colour.
class TMovingPointEnv : public TOpsEnv {
public:
    template <class Record>
    static bool accept(Record& record)
    {
        if (record.apply) record.apply(record);
        return true;
    }
    bool runPathPointPropsDlg(TPathPointDlgRecord& record) override
    {
        record.item.placement.m[12] += 20;
        return accept(record);
    }
    bool runAnchorPropsDlg(TAnchorDlgRecord& record) override
    {
        record.item.placement.m[12] += 20;
        return accept(record);
    }
    bool runSpringSectionPropsDlg(TSpringSectionDlgRecord& record) override
    {
        record.windingCnt += 2;
        return accept(record);
    }
};

class ContentRegen : public OpsFixture {
protected:
    TMovingPointEnv dialogs;
    TScopedGlobal<TEnvManager> useDialogs{envMan, &dialogs};
};

TEST_F(ContentRegen, AMovedPathPointRefreshesThePartAsTheSessionsModeSays)
{
    struct Case {
        const char* name;
        int mode;
        int stateBefore;
        int stateAfter;
    };
    const Case cases[] = {
        {"in background after a major change", rgMajorBG, sfReady, sfLoaded},
        {"directly after a major change", rgMajorDir, sfReady, sfReady},
        {"directly on any change", rgMinorDir, sfReady, sfReady},
        {"manual", rgManualBG, sfReady, sfReady},
        {"still being prepared", rgMajorBG, sfPrepping, sfPrepping},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEditManagerSession* session = openModel("hose.ldr", hoseModel);
        ASSERT_NE(session, nullptr);
        ASSERT_NE(main->contentHandler, nullptr);
        session->contentHandlerRegenMode = c.mode;
        TLDLine* point = main->getLine(secondPoint);
        select(session, {point});
        for (const bool undo : {false, true}) {
            main->state = c.stateBefore;
            main->contentHandler->fallBackDirty = false;
            if (undo) {
                ASSERT_TRUE(session->undoStep());
            } else {
                ASSERT_TRUE(session->editFlexMetaProps(point));
            }
            EXPECT_EQ(main->state.load(), c.stateAfter) << (undo ? "undone" : "applied");
            EXPECT_TRUE(main->contentHandler->fallBackDirty) << (undo ? "undone" : "applied");
        }
    }
}

TEST_F(ContentRegen, ASpringsPointAndSectionDialogsReshapeIt)
{
    struct Case {
        const char* name;
        int line;
    };
    const Case cases[] = {{"point", 5}, {"section", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEditManagerSession* session = openModel("spring.ldr", springModel);
        ASSERT_NE(session, nullptr);
        ASSERT_NE(main->contentHandler, nullptr);
        session->contentHandlerRegenMode = rgMajorBG;
        main->state = sfReady;
        TLDLine* line = main->getLine(c.line);
        select(session, {line});
        ASSERT_TRUE(session->editFlexMetaProps(line));
        EXPECT_EQ(undoSteps(session), 1);
        EXPECT_EQ(main->state.load(), sfLoaded);
    }
}

// A hose of ten segments of its own tube, written with its generated block
// by every save.
const Lines savedHoseModel = {"0 FILE hose.ldr", "0 Hose", "0 Name: hose.ldr", "0 Author: Tester",
                              "0 !VORNIK CONTENT [type=path] [addFallBack=always]",
                              "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                              "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                              "0 !VORNIK PATH_SKIN [donPart=tube.ldr] [donPlace=refsStat] [segSize=10] [segSizeTol=0]",
                              "0 !VORNIK PATH_LENGTH [lenTarget=0] [lenMargin=5%]", "", "0 FILE tube.ldr", "0 Tube segment",
                              "0 BFC CERTIFY CCW", "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5"};
constexpr int lengthLine = 8;

// The first active reference behind the GENERATED line.
TLDLine* firstGeneratedRef(TLDSubFile* subFile)
{
    const TLDLine* generated = subFile->contentHandler->getGeneratedLine();
    if (!generated) return nullptr;
    for (int i = generated->index + 1; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state == lsActive && line->isRef()) return line;
    }
    return nullptr;
}

TEST_F(ContentRegen, UndoAfterASaveThatRewroteTheBlockGivesTheFileOfEachStep)
{
    TEditManagerSession* session = openModel("hose.mpd", savedHoseModel);
    ASSERT_NE(session, nullptr);
    ASSERT_NE(main->contentHandler, nullptr);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    const std::string opened = readBytes(dir / "hose.mpd");
    const Lines openedLines = saved();
    TLDLine* segment = firstGeneratedRef(main);
    ASSERT_NE(segment, nullptr) << opened;

    // A segment of the block deleted, then the length line; the save writes
    // the block anew from the metas left.
    select(session, {segment});
    ASSERT_TRUE(session->deleteSel());
    const Lines segmentDeleted = saved();
    select(session, {main->getLine(lengthLine)});
    ASSERT_TRUE(session->deleteSel());
    const Lines lengthDeleted = saved();
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    const Lines rewritten = saved();

    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), segmentDeleted) << "the length line and the block before the save are back";
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), openedLines) << "the deleted segment is back";
    ASSERT_TRUE(session->redoStep());
    EXPECT_EQ(saved(), segmentDeleted);
    ASSERT_TRUE(session->redoStep());
    EXPECT_EQ(saved(), rewritten) << "the length line goes with the block the save wrote";
    EXPECT_NE(rewritten, lengthDeleted);

    // Taken back to the start, the next save writes the file as it was opened.
    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    EXPECT_FALSE(session->undoStep()) << "the first save's block had no step to go with";
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(readBytes(dir / "hose.mpd"), opened);
    // What can be redone outlives that save: redone, the steps have the next
    // save write the same block again.
    ASSERT_TRUE(session->redoStep());
    ASSERT_TRUE(session->redoStep());
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(saved(), rewritten);
}

// A path part that bends its donor, a file of its own, along a path of 100
// in segments of 10, writing the bent quads into its generated block.
Lines bentHose(const std::string& donor)
{
    return {"0 Hose", "0 Name: hose.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=path] [addFallBack=always]",
            "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
            "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
            "0 !VORNIK PATH_SKIN [donPart=" + donor + "] [donPlace=deform] [segSize=10] [segSizeTol=0]"};
}
// The donor: two copies of a quad, one above the other, 10 high together.
const Lines tubeQuad = {"0 Tube quad", "0 Name: tubequad.ldr", "0 BFC CERTIFY CCW", "4 16 -5 0 -5 5 0 -5 5 5 5 -5 5 5"};
const Lines tubeDonor = {"0 Tube segment", "0 Name: tube.ldr", "0 BFC CERTIFY CCW",
                         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 tubequad.ldr", "1 16 0 5 0 1 0 0 0 1 0 0 0 1 tubequad.ldr"};
constexpr int firstCopy = 3;
constexpr int donorRed = 4;
// Rounds of preparation until a donor's tree is settled.
constexpr int maxSettleRounds = 10;

// The lines behind the GENERATED line of the file as saved.
Lines generatedBlock(const Lines& saved)
{
    for (size_t i = 0; i < saved.size(); i++) {
        if (saved[i].rfind("0 !VORNIK GENERATED", 0) == 0) return Lines(saved.begin() + i + 1, saved.end());
    }
    return {};
}

// How many lines of the block start with the text.
int countStarting(const Lines& block, const std::string& start)
{
    int count = 0;
    for (const std::string& line : block) count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

TEST_F(ContentRegen, ADonorChangedInItsOwnSessionHasThePathSaveTheDonorsNewLook)
{
    enum TEdit { recolour, deleteCopy };
    constexpr int noSession = -1;
    struct Case {
        const char* name;
        int mode;   // of the path's session
        TEdit edit;
        bool follows;
    };
    const Case cases[] = {
        {"recoloured, in background after a major change", rgMajorBG, recolour, true},
        {"recoloured, directly after a major change", rgMajorDir, recolour, true},
        {"recoloured, directly on any change", rgMinorDir, recolour, true},
        {"recoloured, manual", rgManualBG, recolour, false},
        {"recoloured, the path without a session", noSession, recolour, true},
        {"a copy deleted", rgMajorBG, deleteCopy, true},
    };
    writeBytes(dir / "tubequad.ldr", crlfText(tubeQuad));
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tubeName = "tube" + std::to_string(++number) + ".ldr";
        const std::string hoseName = "hose" + std::to_string(number) + ".ldr";
        writeBytes(dir / tubeName, crlfText(tubeDonor));
        writeBytes(dir / hoseName, crlfText(bentHose(tubeName)));
        main = openLoaded(dir / hoseName);
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->contentHandler, nullptr);
        file = main->file;
        if (c.mode != noSession) openSession(main)->contentHandlerRegenMode = c.mode;
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        const Lines before = generatedBlock(saved());
        const int quads = countStarting(before, "4 16 ");
        ASSERT_GT(quads, 0);
        ASSERT_FALSE(file->needsSave);

        TLDSubFile* tube = part(tubeName);
        ASSERT_NE(tube, nullptr);
        ASSERT_NE(tube->file, file);
        TEditManagerSession* tubeSession = openSession(tube);
        select(tubeSession, {tube->getLine(firstCopy)});
        if (c.edit == recolour) {
            tubeSession->setSelColor(manager.getColor(donorRed, true));
        } else {
            ASSERT_TRUE(tubeSession->deleteSel());
        }
        ASSERT_EQ(undoSteps(tubeSession), 1);
        EXPECT_EQ(file->needsSave, c.follows) << "the path's file has changes to save";
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        const Lines after = generatedBlock(saved());
        if (!c.follows) {
            EXPECT_EQ(after, before) << "the block waits for the user's regeneration";
        } else if (c.edit == recolour) {
            EXPECT_EQ(countStarting(after, "4 4 "), quads / 2) << "the recoloured copy's quads";
            EXPECT_EQ(countStarting(after, "4 16 "), quads / 2);
        } else {
            EXPECT_EQ(countStarting(after, "4 16 "), quads / 2) << "the deleted copy's quads are gone";
        }

        // Undone in the donor's session, the next save writes the old look.
        ASSERT_TRUE(tubeSession->undoStep());
        EXPECT_EQ(file->needsSave, c.follows);
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        EXPECT_EQ(generatedBlock(saved()), before);
    }
}

TEST_F(ContentRegen, InManualModeAPathKeepsItsLookThroughADonorsChangeUntilTheUserRegeneratesIt)
{
    writeBytes(dir / "tubequad.ldr", crlfText(tubeQuad));
    writeBytes(dir / "tube.ldr", crlfText(tubeDonor));
    writeBytes(dir / "hose.ldr", crlfText(bentHose("tube.ldr")));
    main = openLoaded(dir / "hose.ldr");
    ASSERT_NE(main, nullptr);
    file = main->file;
    openSession(main)->contentHandlerRegenMode = rgManualBG;
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    const Lines before = generatedBlock(saved());
    const int quads = countStarting(before, "4 16 ");
    ASSERT_GT(quads, 0);
    // As the view has it once prepared.
    main->state = sfReady;

    // The donor recoloured in its own session: the path stays as prepared
    // and saves the look it was made with.
    TLDSubFile* tube = part("tube.ldr");
    ASSERT_NE(tube, nullptr);
    TEditManagerSession* tubeSession = openSession(tube);
    // Prepared and its tree checked, as when the donor's view draws it.
    bool settled = false;
    for (int round = 0; round < maxSettleRounds && !settled; round++) {
        settled = tube->refreshBounds();
        manager.processJobResults();
        manager.threadManager->waitForRenderPrep(true);
    }
    ASSERT_TRUE(settled);
    select(tubeSession, {tube->getLine(firstCopy)});
    tubeSession->setSelColor(manager.getColor(donorRed, true));
    EXPECT_EQ(main->state, sfReady) << "the path was sent back to preparation";
    EXPECT_FALSE(file->needsSave);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(generatedBlock(saved()), before);

    // Regenerated by the user, it takes the donor's new look.
    ASSERT_TRUE(regenerateContent(main, false));
    EXPECT_TRUE(file->needsSave);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    const Lines after = generatedBlock(saved());
    EXPECT_EQ(countStarting(after, "4 4 "), quads / 2) << "the recoloured copy's quads";
    EXPECT_EQ(countStarting(after, "4 16 "), quads / 2);
}

}  // namespace
