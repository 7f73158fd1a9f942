// The common line operations: change marking, removal, position, group
// membership, allowed-in checks, tracked edits, drawing and picking one line.
#include <gtest/gtest.h>

#include <vector>

#include "base/pick_ray.h"
#include "edit/item_group.h"
#include "edit/ld_sub_file_render_helper.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "ldraw/documents/ani_update_queue.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/lines/ld_line_edit_tracker.h"
#include "ldraw/lines/line_test_doubles.h"
#include "support/scoped_global.h"

using namespace vornik::test;

namespace {

TEST(LDLineOps, MarkCorrectedAndChanged)
{
    struct Case {
        int before;
        int after;
    } cases[] = {{csClean, csCorrected}, {csCorrected, csCorrected}, {csChanged, csChanged}};
    // Marking as corrected moves a clean line only: csClean becomes csCorrected, while csChanged
    // stays, so a user's edit is never downgraded to a mere correction. The file's mainChanged
    // flag follows that move, and needsSave stays off, so a repair made while reading does not by
    // itself ask for saving.
    for (const Case& c : cases) {
        TTestDocument doc;
        TLDLine* line = doc.addMeta();
        line->changeState = c.before;
        line->markCorrected(true, lcMetaForm);
        EXPECT_EQ(line->changeState, c.after);
        EXPECT_EQ(doc.file.mainChanged, c.before == csClean);
        EXPECT_FALSE(doc.file.needsSave);
    }

    TTestDocument doc;
    TLDLine* meta = doc.addMeta();
    TLDLine* other = doc.addMeta();
    meta->markCorrected(false, lcMetaForm);
    EXPECT_FALSE(doc.file.mainChanged);   // corrected without telling the file
    TLDSubFileHeaderInfo& header = doc.subFile->headerInfo;
    // update() clears the header's dirty flag, and the stamp rises when a change finds the flag
    // clear. It therefore has to run before the stamp is read: the two markChanged calls that
    // follow then add 1 together, and the call after the next update() adds the second 1.
    header.update();
    const int stamp = header.changeStamp;
    meta->markChanged();
    other->markChanged();
    EXPECT_EQ(meta->changeState, csChanged);
    EXPECT_TRUE(doc.file.mainChanged);
    EXPECT_TRUE(doc.file.needsSave);
    EXPECT_TRUE(header.dirty);
    EXPECT_EQ(header.changeStamp, stamp + 1);   // one burst counts once
    header.update();
    meta->markChanged();
    EXPECT_EQ(header.changeStamp, stamp + 2);

    auto* placed = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
    // Cleared again, because the meta line's last change left the header dirty and would hide what
    // the placed line does.
    header.update();
    placed->markChanged();
    EXPECT_FALSE(header.dirty);   // not a meta line
}

// The second argument separates loading from editing. With false the parse puts the change state
// and line state back to clean and active and keeps the raw text, so an untouched line can be
// saved as it was read. With true the line counts as changed and the raw text is emptied, since it
// no longer matches the fields.
TEST(LDLineOps, ParseTextResetsAndClearsAfterEdit)
{
    TTestDocument doc;
    TLDLine* line = doc.addMeta("0 raw");
    line->changeState = csChanged;
    line->state = lsMalformed;
    TWideString rest("x");
    line->parseText(rest, false, nullptr);
    EXPECT_EQ(line->changeState, csClean);
    EXPECT_EQ(line->state, lsActive);
    EXPECT_EQ(line->text, TWideString("0 raw"));
    TWideString again("x");
    line->parseText(again, true, nullptr);
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_TRUE(line->text.isEmpty());
}

// Without force, removal applies to an active line and restoring to a removed one. Force lets
// removal overwrite other states, such as lsIgnored or lsCreated, but it does not widen restoring:
// a malformed line stays malformed. When the state does not move, nothing is marked, so repeating
// a removal is no new edit.
TEST(LDLineOps, SetRemoved)
{
    struct Case {
        int state;
        bool removed;
        bool force;
        int expected;
        bool marked;
    } cases[] = {
        {lsActive, true, false, lsRemoved, true},
        {lsRemoved, false, false, lsActive, true},
        {lsActive, false, false, lsActive, false},
        {lsRemoved, true, false, lsRemoved, false},
        {lsIgnored, true, false, lsIgnored, false},
        {lsIgnored, true, true, lsRemoved, true},
        {lsMalformed, false, true, lsMalformed, false},
        {lsCreated, true, true, lsRemoved, true},
    };
    for (const Case& c : cases) {
        TTestDocument doc;
        TLDLine* line = doc.addMeta();
        line->state = c.state;
        // Reset after the line was added, so that the flag checked below can only come from
        // setRemoved.
        doc.subFile->pickCacheDirty = false;
        line->setRemoved(c.removed, true, c.force);
        EXPECT_EQ(line->state, c.expected) << c.state << c.removed << c.force;
        EXPECT_EQ(line->changeState == csChanged, c.marked) << c.state << c.removed << c.force;
        EXPECT_EQ(doc.subFile->pickCacheDirty, c.marked);   // the content change went through
    }
    TTestMetaLine loose(nullptr, TWideString("0 x"), nullptr);
    loose.state = lsActive;
    loose.setRemoved(true, true, false);
    EXPECT_EQ(loose.state, lsRemoved);   // stored without a sub-file too
    EXPECT_EQ(loose.changeState, csClean);
}

// Three numberings are compared. The index counts within a sub-file, the file line index runs
// across sub-files, and the numbered index skips removed lines and gives -1 for a line that has no
// number.
TEST(LDLineOps, PositionAndIdentity)
{
    TTestDocument doc;
    doc.addMeta();
    // Lines added from here on go into the new sub-file. With one line in the first sub-file, a
    // and b have the indexes 0 and 1 here, and b has the file line index 1 + 1 = 2.
    TLDSubFile* second = doc.file.addSubFile(TWideString("sub.ldr"));
    TLDLine* a = doc.addMeta();
    TLDLine* b = doc.addMeta();
    EXPECT_EQ(a->subFile, second);
    EXPECT_EQ(a->index, 0);
    EXPECT_EQ(b->getFileLineIndex(), 2);
    EXPECT_EQ(b->getNumberedIndex(), 1);
    // Once a is removed it no longer counts, so b drops from number 1 to 0 although its index
    // stays the same.
    a->state = lsRemoved;
    EXPECT_EQ(b->getNumberedIndex(), 0);
    EXPECT_EQ(a->getNumberedIndex(), -1);

    second->contentHandler = std::make_unique<TContentHandler>(second);
    second->contentHandler->setGeneratedLine(b);
    EXPECT_EQ(b->getNumberedIndex(), -1);   // at or after the handler's own line

    EXPECT_FALSE(b->isShadowContent());
    // The marker divides the file: lines after it are shadow content, the marker itself is not. A
    // change behind it raises shadowChanged and leaves mainChanged alone, so generated content
    // does not make the user's own document look edited.
    doc.file.shadowMarker = a;
    EXPECT_TRUE(b->isShadowContent());
    EXPECT_FALSE(a->isShadowContent());
    b->markChanged();
    EXPECT_TRUE(doc.file.shadowChanged);
    EXPECT_FALSE(doc.file.mainChanged);
    EXPECT_EQ(b->getContentHandler(), second->contentHandler.get());
}

// A missing reference is either no link at all or a link to a sub-file in state sfMissing, and
// callers have to expect both. refersToModel hands out the linked sub-file even when its answer is
// false, as the part shows, so a filled out parameter does not mean yes.
TEST(LDLineOps, ReferenceQueries)
{
    TLDSubFile part(nullptr, false, sfReady, skPart, rmRefs, nullptr);
    TLDSubFile model(nullptr, false, sfReady, skModel, rmRefs, nullptr);
    TLDSubFile missing(nullptr, false, sfMissing, skUnknown, rmUnknown, nullptr);
    TTestPlacedLine line(nullptr, nullptr);
    TLDSubFile* out = nullptr;
    EXPECT_TRUE(line.isRefMissing());
    EXPECT_FALSE(line.refersToModel(out));
    line.ref = &missing;
    EXPECT_TRUE(line.isRefMissing());
    EXPECT_FALSE(line.refersToModel(out));
    line.ref = &part;
    EXPECT_FALSE(line.isRefMissing());
    EXPECT_FALSE(line.refersToModel(out));
    EXPECT_EQ(out, &part);
    line.ref = &model;
    EXPECT_TRUE(line.refersToModel(out));
}

// Memberships are stored in a single meta line directly in front of the grouped line. The first
// membership creates it, later ones share it, and it goes away with the last one. The count of 3
// lines is the plain meta, the group meta and the placed line; asking twice for the same
// membership adds nothing.
TEST(LDLineOps, GroupMembershipKeepsOneGroupNxtInFront)
{
    TTestDocument doc;
    doc.addMeta();
    auto* line = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
    constexpr int group = 7;
    line->setGroupMembership(group, 3, true);
    line->setGroupMembership(group, 3, true);
    ASSERT_EQ(doc.subFile->lineCount, 3);
    auto* meta = static_cast<TVNKGroupNxtMetaLine*>(line->getGroupNxtMeta());
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(doc.subFile->getLine(1), meta);
    EXPECT_EQ(meta->index, 1);
    EXPECT_EQ(line->index, 2);
    EXPECT_EQ(meta->groupNxtOwner(), line);
    EXPECT_EQ(meta->groupCount(), 1);
    EXPECT_EQ(meta->getMetaId(), miGroupNxt);

    // A second group raises the count inside the same meta line. Leaving the first group therefore
    // keeps all 3 lines, and leaving the second removes the meta and moves the placed line from
    // index 2 back to 1.
    constexpr int other = 9;
    line->setGroupMembership(other, 1, true);
    EXPECT_EQ(meta->groupCount(), 2);
    line->setGroupMembership(group, 3, false);
    EXPECT_EQ(doc.subFile->lineCount, 3);
    line->setGroupMembership(other, 1, false);
    EXPECT_EQ(doc.subFile->lineCount, 2);
    EXPECT_EQ(line->getGroupNxtMeta(), nullptr);
    EXPECT_EQ(line->index, 1);
    line->setGroupMembership(other, 1, false);   // nothing left to remove
    EXPECT_EQ(doc.subFile->lineCount, 2);
}

// The start order is placed line, plain meta, group meta. Moving the group meta to index 0 shifts
// the other two down by one, and the stored indexes have to be renumbered with them, because other
// code finds lines by index.
TEST(LDLineOps, EnsureGroupNxtFirstMovesTheMetaInFront)
{
    TTestDocument doc;
    auto* line = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
    doc.addMeta();
    auto* meta = doc.add(new TVNKGroupNxtMetaLine(&doc.file, TWideString(), doc.subFile));
    line->setGroupNxtMeta(meta);
    line->ensureGroupNxtFirst();
    EXPECT_EQ(doc.subFile->getLine(0), meta);
    EXPECT_EQ(doc.subFile->getLine(1), line);
    EXPECT_EQ(meta->index, 0);
    EXPECT_EQ(line->index, 1);
    EXPECT_EQ(doc.subFile->getLine(2)->index, 2);
    // The link runs both ways, so clearing it on the line must clear the owner in the meta too;
    // otherwise the meta would go on naming a line that no longer belongs to it.
    line->setGroupNxtMeta(nullptr);
    EXPECT_EQ(meta->groupNxtOwner(), nullptr);
}

TEST(LDLineOps, GroupNxtAnswersForTheLineItGroups)
{
    TTestDocument doc;
    auto* meta = doc.add(new TVNKGroupNxtMetaLine(&doc.file, TWideString(), doc.subFile));
    EXPECT_TRUE(meta->isHeaderLine(0, 5, false));   // nothing follows
    // A removed line between the meta and its target is passed over, so the meta at index 0
    // answers for the placed line at index 2. An end index of 5 still reaches that line, while 2
    // stops short of it and gives the same true answer as when nothing follows.
    TLDLine* removed = doc.addMeta();
    removed->state = lsRemoved;
    auto* placed = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
    EXPECT_FALSE(meta->isHeaderLine(0, 5, false));
    placed->headerLine = true;
    EXPECT_TRUE(meta->isHeaderLine(0, 5, false));
    placed->placeable = false;                       // not groupable
    EXPECT_FALSE(meta->isHeaderLine(0, 5, false));
    EXPECT_TRUE(meta->isHeaderLine(0, 2, false));    // the line lies beyond the end index
}

// Each row describes one kind of sub-file and the answers of the four checks, in the order models,
// parts, both, native. Data, missing sub-files and locations 6 and 7 fail all four. Render mode 3
// leaves just the native check true, unless the file is header-only: then the sub-file counts as a
// model again.
TEST(LDLineOps, AllowedInChecks)
{
    enum Check { models, parts, partsAndModels, native };
    struct Case {
        bool isPartLevel;
        bool isData;
        int state;
        int location;
        bool headerOnly;
        int renderMode;
        bool expected[4];
    } cases[] = {
        {false, false, 0, 0, false, 2, {true, false, true, false}},
        {true, false, 0, 0, false, 4, {false, true, true, true}},
        {false, true, 0, 0, false, 2, {false, false, false, false}},
        {false, false, sfMissing, 0, false, 2, {false, false, false, false}},
        {false, false, 0, 6, false, 2, {false, false, false, false}},
        {false, false, 0, 7, false, 2, {false, false, false, false}},
        {false, false, 0, 0, false, 3, {false, false, false, true}},
        {false, false, 0, 0, true, 3, {true, false, true, false}},
    };
    const char* messages[] = {"This kind of item is only allowed in models.",
                              "This kind of item is only allowed in parts.",
                              "This kind of item is only allowed in parts and models.",
                              "This kind of item is only allowed in native parts."};
    for (const Case& c : cases) {
        TTestDocument doc;
        TLDFile& file = doc.file;
        TLDSubFile* subFile = doc.subFile;
        subFile->isPartLevel = c.isPartLevel;
        subFile->isData = c.isData;
        subFile->state = c.state;
        subFile->renderMode = c.renderMode;
        file.locationKind = c.location;
        file.headerOnly = c.headerOnly;
        // The order of this array has to match both the messages and the expected columns, since
        // one index i picks from all three.
        bool (*checks[])(TLDSubFile*, TWideString*) = {TLDLine::checkModelsOnly, TLDLine::checkPartsOnly,
                                                        TLDLine::checkPartsAndModels,
                                                        TLDLine::checkNativePartsOnly};
        for (int i = 0; i < 4; i++) {
            // A new string for each check shows that a passing check leaves the message empty. The
            // null call after it must give the same answer, so callers that need no text can leave
            // the string out.
            TWideString message;
            EXPECT_EQ(checks[i](subFile, &message), c.expected[i]) << i << " render mode " << c.renderMode;
            EXPECT_EQ(message, c.expected[i] ? TWideString() : TWideString(messages[i]));
            EXPECT_EQ(checks[i](subFile, nullptr), c.expected[i]);
        }
    }
}

// The first tracked placement makes the line keep its starting placement in a tracker. Element 12
// is the x offset: it goes to 5 while tracking and back to 0 when tracking ends. With true as
// second argument finishEditTracking also drops the tracker, after which there is no tracked
// placement to ask for.
TEST(LDLineOps, TrackedPlacementWithoutContentHandler)
{
    TTestDocument doc;
    auto* line = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
    TMatrix moved;
    moved.m[12] = 5;
    EXPECT_TRUE(line->trackedSetPosOri(moved));
    EXPECT_TRUE(line->trackedSetPosOri(moved));   // no handler: always taken
    EXPECT_DOUBLE_EQ(line->posOri.m[12], 5);
    TMatrix out;
    EXPECT_TRUE(line->getPosOriIfTracked(out));
    EXPECT_DOUBLE_EQ(out.m[12], 5);
    line->finishEditTracking(false, true);
    EXPECT_DOUBLE_EQ(line->posOri.m[12], 0);
    EXPECT_EQ(line->editTracker(), nullptr);
    EXPECT_FALSE(line->getPosOriIfTracked(out));

    // A line without a placement of its own refuses tracking, so callers must look at the result.
    line->hasPosOri = false;
    EXPECT_FALSE(line->trackedSetPosOri(moved));
}

// The animation queue, recording which handlers were handed in.
class TRecordingAniQueue : public TAniUpdateQueue {
public:
    // Records the pointer and runs nothing, so a test has to call processAniUpdate itself to play
    // the part of the frame.
    void queueHandlerUpdate(TContentHandler* handler) override { queued.push_back(handler); }
    void forgetHandler(TContentHandler* handler) override { forgotten.push_back(handler); }
    std::vector<TContentHandler*> queued;
    std::vector<TContentHandler*> forgotten;
};

TEST(LDLineOps, TrackedPlacementWithContentHandlerUsesTolerance)
{
    TRecordingAniQueue queue;
    // Declared after the queue and before the document. Locals are destroyed in reverse order, so
    // the document and a handler it may still own go while the recording queue is in place.
    TScopedGlobal<TAniUpdateQueue> useQueue{aniUpdateQueue, &queue};
    TTestDocument doc;
    doc.subFile->contentHandler = std::make_unique<TContentHandler>(doc.subFile);
    TContentHandler& handler = *doc.subFile->contentHandler;
    auto* line = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
    // With a content handler, differences below 0.0005 do not count as a move. Elements 12 and 5
    // are each off by 0.0004 and are ignored, yet the values still reach the line.
    TMatrix nearly;
    nearly.m[12] = 0.0004;
    nearly.m[5] = 1.0004;
    nearly.m[15] = 7;   // not compared
    EXPECT_FALSE(line->trackedSetPosOri(nearly));
    EXPECT_EQ(line->editTracker()->changeCount, 0);
    EXPECT_TRUE(queue.queued.empty());
    EXPECT_DOUBLE_EQ(line->posOri.m[12], 0.0004);   // still copied into the line
    TMatrix moved;
    // 0.0005 is just 0.0001 away from the 0.0004 the line now holds, yet it counts. The comparison
    // is thus made with the tracker's reference and not with the line, so a slow drag in tiny
    // steps cannot slip under the tolerance for ever.
    moved.m[12] = 0.0005;
    EXPECT_TRUE(line->trackedSetPosOri(moved));
    EXPECT_EQ(line->editTracker()->changeCount, 1);
    EXPECT_EQ(queue.queued, std::vector<TContentHandler*>{&handler});
    // Queued once until the frame's update took it.
    moved.m[12] = 0.002;
    EXPECT_TRUE(line->trackedSetPosOri(moved));
    EXPECT_EQ(queue.queued.size(), 1u);

    line->finishEditTracking(true, false);   // placement restored, tracker kept
    EXPECT_DOUBLE_EQ(line->posOri.m[12], 0);
    ASSERT_NE(line->editTracker(), nullptr);
    EXPECT_EQ(line->editTracker()->changeCount, 2);
    handler.processAniUpdate();   // the frame's update: the part is not ready, nothing else
    EXPECT_FALSE(handler.aniQueued);
    // The recorder keeps its entries until they are cleared by hand, and processAniUpdate has just
    // reset the handler's queued flag. Both are needed for the single entry expected next to be
    // the one sent by finishing.
    queue.queued.clear();
    line->finishEditTracking(true, true);
    EXPECT_EQ(queue.queued.size(), 1u);   // the pending change is reported
    EXPECT_EQ(line->editTracker(), nullptr);

    // A handler that goes while queued leaves the queue.
    doc.subFile->contentHandler.reset();
    EXPECT_EQ(queue.forgotten, std::vector<TContentHandler*>{&handler});
}

TEST(LDLineOps, TrackedColour)
{
    TTestDocument doc;
    doc.subFile->contentHandler = std::make_unique<TContentHandler>(doc.subFile);
    auto* line = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
    // These addresses are mere identities to compare; no colour record lies behind them, so
    // nothing on this path may read through the pointers.
    TLDrawColor* red = reinterpret_cast<TLDrawColor*>(0x10);
    TLDrawColor* blue = reinterpret_cast<TLDrawColor*>(0x20);
    line->colour = red;
    EXPECT_FALSE(line->trackedSetColour(red));
    EXPECT_TRUE(line->trackedSetColour(blue));
    EXPECT_EQ(line->colour, blue);
    EXPECT_TRUE(line->lastQuiet);
    EXPECT_EQ(line->editTracker()->changeCount, 1);

    TMatrix moved;
    moved.m[13] = 3;
    line->trackedSetPosOri(moved);
    // With true as first argument the edited colour survives while the placement is dropped. The
    // tracker stays too and still knows the starting colour, which is why the next call, with
    // false, can bring red back.
    line->finishEditTracking(true, false);   // keeps the colour
    EXPECT_EQ(line->colour, blue);
    line->finishEditTracking(false, true);
    EXPECT_EQ(line->colour, red);
    EXPECT_EQ(line->editTracker(), nullptr);
}

// showFlags holds two visibility bits. Value 1 serves the ordinary view; value 2 takes over for
// rendering when the line's sub-file is the edited one and editing mode is on, and for picking as
// soon as the sub-file is the edited one. So flag 1 in the edited sub-file without editing mode is
// drawn but cannot be picked.
TEST(LDLineOps, RenderAndPickItemFollowShowFlagsAndPassMark)
{
    struct Case {
        bool editedSubFile;
        bool editingMode;
        int showFlags;
        int passMark;
        bool renders;
        bool picks;
    } cases[] = {
        {false, false, 3, 0, true, true},
        {false, false, 2, 0, false, false},
        {false, false, 1, 0, true, true},
        {true, false, 1, 0, true, false},   // picking always uses bit 1 in the edited sub-file
        {true, true, 1, 0, false, false},
        {true, true, 2, 0, true, true},
        {false, false, 3, -1, false, false},   // pass mark equals the line's
    };
    for (const Case& c : cases) {
        TTestDocument doc;
        auto* line = doc.add(new TTestPlacedLine(&doc.file, doc.subFile));
        line->showFlags = c.showFlags;
        TLDSubFileRenderHelper helper;
        helper.passMark = c.passMark;
        helper.editingMode = c.editingMode;
        helper.editedSubFile = c.editedSubFile ? doc.subFile : nullptr;
        // The double's own render answers false, so false shows that the call got through, while a
        // skipped line answers true. pickItem works the other way round and gives false when
        // skipped. The line stack must be empty after either path.
        const bool rendered = line->renderItem(&helper, TMatrix(), nullptr);
        EXPECT_EQ(line->renders == 1, c.renders) << c.showFlags << c.editingMode << c.editedSubFile;
        EXPECT_EQ(rendered, c.renders ? false : true);   // the render answer, or true when skipped
        TPickRay ray;
        const bool picked = line->pickItem(ray, &helper);
        EXPECT_EQ(line->picks == 1, c.picks) << c.showFlags << c.editingMode << c.editedSubFile;
        EXPECT_EQ(picked, c.picks);
        EXPECT_EQ(helper.lineStack.count, 0);
    }
}

// Committing replaces the raw text of a changed line with what its writer produces, here the fixed
// text of the test double, and makes the line clean. Text and state must move together, since a
// clean line is saved from its raw text.
TEST(LDLineOps, CommitSavedText)
{
    TTestDocument doc;
    TLDLine* line = doc.addMeta("0 raw");
    line->markChanged();
    line->commitSavedText();
    EXPECT_EQ(line->text, TWideString("0 written"));
    EXPECT_EQ(line->changeState, csClean);
}

}  // namespace
