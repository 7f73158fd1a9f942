// The edit manager's sessions: which session is current, what is announced
// when sessions are made current, created and closed, what happens to the
// sessions and the work part when files close, and the part list stamps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/event_hub.h"
#include "base/option_event.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_setting_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_event.h"
#include "session_event_recorder.h"
#include "support/scoped_global.h"
#include "view/edit_win.h"

namespace {

using vornik::test::TScopedGlobal;
using vornik::test::TSessionEventRecorder;
using TChannels = std::vector<int>;

// Gives a test its own event hub and edit manager, reached through the globals eventHub and
// editMan, and a recorder for what gets announced. Tests make files, open sessions on their
// sub-files, switch or close them, and then compare the recorded channels with the manager's
// state. The member order matters: the hub is in place before the manager and the recorder are
// built, and is destroyed after them.
class EditManagerTest : public ::testing::Test {
protected:
    // A new, ready model file with the extra sub-files.
    TLDFile* newFile(const char* name, int extraSubFiles = 0)
    {
        // The file has a sub-file at index 0 already, so the extra ones start at index 1. The
        // returned pointer stays valid when the vector grows, because only the unique_ptr moves,
        // not the file.
        auto file = std::make_unique<TLDFile>(TWideString(name), TWideString(), lkNormal, skModel, true);
        for (int i = 0; i < extraSubFiles; i++) file->addSubFile(TWideString("sub") + TWideString(i));
        files.push_back(std::move(file));
        return files.back().get();
    }
    TEditManagerSession* sessionOn(TLDFile* file, int index = 0)
    {
        return manager.newSession(file->subFiles[index], true);
    }
    // What the library announces before it closes files.
    void closeFiles(std::vector<TLDFile*> closing)
    {
        // The event only points at this local list, so it is valid just for the duration of the
        // post. The files themselves stay alive in the fixture, and tests can still look at them
        // afterwards.
        TGrowArray<TLDFile*> list;
        for (TLDFile* file : closing) list.add(file);
        TLDEvent event(hubChannelFilesClosing, nullptr, nullptr);
        event.fileList = &list;
        hub.post(&event);
    }

    // The files outlive the sessions on them.
    std::vector<std::unique_ptr<TLDFile>> files;
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TEditManager manager;
    TScopedGlobal<TEditManager> useManager{editMan, &manager};
    TSessionEventRecorder events;
};

TEST_F(EditManagerTest, MakingASessionCurrentAnnouncesTheChange)
{
    TLDFile* file = newFile("a.ldr");
    TEditManagerSession* first = sessionOn(file);
    // The file has loaded: the session is ready at once.
    EXPECT_EQ(events.channels(), TChannels({69, hubChannelIntMode, hubChannelSessionReady}));
    EXPECT_EQ(events.entries[0].session, first);
    EXPECT_EQ(first->interactionMode, imEditNorm);
    // Creating a session doesn't make it current; that takes a separate setCurSession call.
    EXPECT_EQ(manager.curSession, nullptr);

    events.clear();
    manager.setCurSession(first, false);
    // Adopting settings selects the stepping sets in between.
    EXPECT_EQ(events.channels(), TChannels({71, 77, 77, 68}));
    // The first notice carries the session being left, which is null here, and the last one
    // carries the session that is now current.
    EXPECT_EQ(events.entries[0].session, nullptr);
    EXPECT_EQ(events.entries[3].session, first);

    events.clear();
    // Choosing the session that is already current must stay silent.
    manager.setCurSession(first, false);
    EXPECT_TRUE(events.entries.empty());

    // Without a new session there are no settings to adopt, so the two stepping notices are
    // missing. The session left is remembered as the previous one.
    manager.setCurSession(nullptr, false);
    EXPECT_EQ(events.channels(), TChannels({71, 68}));
    EXPECT_EQ(events.entries[0].session, first);
    EXPECT_EQ(manager.curSession, nullptr);
    EXPECT_EQ(manager.prevSession, first);
}

TEST_F(EditManagerTest, ANewSessionAdoptsTheSettingsOfTheLastOneOnce)
{
    TLDFile* file = newFile("a.ldr", 1);
    TEditManagerSession* first = sessionOn(file, 0);
    TEditManagerSession* second = sessionOn(file, 1);
    manager.setCurSession(first, false);
    // Both values are changed on the first session after it became current, so finding them in the
    // second shows they were copied at the switch.
    first->setEditPinWanted(false);
    first->snapMode = smAbs;

    manager.setCurSession(second, false);
    EXPECT_FALSE(second->editPinWanted);
    EXPECT_EQ(second->snapMode, smAbs);
    EXPECT_EQ(second->settingsOrigin, soCopied);

    // Made current again later, it keeps its own settings.
    second->setEditPinWanted(true);
    manager.setCurSession(first, false);
    // This switch leaves the first session, whose pin is still false, so the stored state checked
    // below must say false even though the second session now has true.
    manager.setCurSession(second, false);
    EXPECT_TRUE(second->editPinWanted);
    // The state of the session left was stored for new sessions.
    EXPECT_NE(manager.lastSessionState[0].toUTF8().find("[editPinWanted=false]"), std::string::npos);
}

TEST_F(EditManagerTest, ClosingSessionsChoosesTheNextCurrentOne)
{
    // The indexes refer to the order in which sessions are created. When the current session
    // closes, the previous one wins: with 2 current and 0 previous, closing 2 leads to 0. With no
    // previous one a neighbour in the list is taken, so closing 2 leads to 1 and closing 0 leads
    // to 1. Closing a session that isn't current leaves the current one alone.
    struct Case {
        const char* what;
        int sessionCount;
        int current;     // index made current last, -1 none
        int previous;    // index made current before it, -1 none
        int closing;
        int next;        // current afterwards, -1 none
        TChannels channels;
    } const cases[] = {
        {"the only session", 1, 0, -1, 0, -1, {71, 68, 70}},
        {"the first of several without a previous one", 3, 0, -1, 0, 1, {71, 68, 70}},
        {"a later one goes back to the one before it", 3, 2, -1, 2, 1, {71, 68, 70}},
        {"the current one goes back to the previous", 3, 2, 0, 2, 0, {71, 68, 70}},
        {"neither current nor previous", 3, 2, 0, 1, 2, {70}},
        {"the previous one is forgotten", 3, 2, 0, 0, 2, {70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh manager per case keeps sessions and the previous session of earlier cases out of
        // the result. The file still goes into the fixture's list, so it outlives this manager.
        TEditManager local;
        TScopedGlobal<TEditManager> useLocal(editMan, &local);
        TLDFile* file = newFile("m.mpd", c.sessionCount - 1);
        std::vector<TEditManagerSession*> sessions;
        for (int i = 0; i < c.sessionCount; i++) sessions.push_back(local.newSession(file->subFiles[i], true));
        if (c.previous >= 0) local.setCurSession(sessions[c.previous], false);
        if (c.current >= 0) local.setCurSession(sessions[c.current], false);
        // Drops the notices of the setup, leaving only those caused by the close.
        events.clear();

        local.closeSession(sessions[c.closing]);
        // The switch to the next session comes before the closing notice, so the closing session
        // is no longer current when its end is announced.
        EXPECT_EQ(events.managerChannels(), c.channels);
        // The closed session's pointer is only compared from here on and must not be dereferenced.
        EXPECT_EQ(events.entries.back().second, sessions[c.closing]);
        EXPECT_EQ(local.curSession, c.next >= 0 ? sessions[c.next] : nullptr);
        EXPECT_NE(local.prevSession, sessions[c.closing]);
        EXPECT_EQ(local.sessions.count, c.sessionCount - 1);
        EXPECT_EQ(file->subFiles[c.closing]->session, nullptr);
    }
}

TEST_F(EditManagerTest, ClosingFilesKeepsASessionOfAFileThatStaysOpen)
{
    TLDFile* kept = newFile("kept.ldr");
    TLDFile* closing = newFile("closing.ldr", 1);
    TEditManagerSession* previous = sessionOn(kept);
    TEditManagerSession* onClosing = sessionOn(closing, 0);
    TEditManagerSession* other = sessionOn(closing, 1);
    TEditManagerSession* current = sessionOn(newFile("current.ldr"));
    // Making these two current in turn leaves the first as the previous session, which the next
    // close falls back to.
    manager.setCurSession(previous, false);
    manager.setCurSession(current, false);

    closeFiles({closing});
    // The previous session becomes current although the current one's file stays.
    EXPECT_EQ(manager.curSession, previous);
    EXPECT_EQ(manager.sessions.count, 2);
    EXPECT_LT(manager.sessions.indexOf(onClosing), 0);
    EXPECT_LT(manager.sessions.indexOf(other), 0);

    closeFiles({kept});
    EXPECT_EQ(manager.curSession, current);
    // The last file created is current.ldr, so this closes the only session left.
    closeFiles({files.back().get()});
    EXPECT_EQ(manager.curSession, nullptr);
    EXPECT_EQ(manager.sessions.count, 0);
}

TEST_F(EditManagerTest, ADeletedSubFileTakesItsSessionAlong)
{
    TLDFile* file = newFile("m.mpd", 1);
    TEditManagerSession* kept = sessionOn(file, 0);
    sessionOn(file, 1);
    // Only the notice is sent; the sub-file stays in the file, which is why its session pointer
    // can still be read below.
    TLDEvent deleted(hubChannelSubFileDeleted, file, file->subFiles[1]);
    hub.post(&deleted);
    ASSERT_EQ(manager.sessions.count, 1);
    EXPECT_EQ(manager.sessions[0], kept);
    EXPECT_EQ(file->subFiles[1]->session, nullptr);
    // A sub-file without a session changes nothing.
    hub.post(&deleted);
    EXPECT_EQ(manager.sessions.count, 1);
}

TEST_F(EditManagerTest, TheWorkPartForgetsClosingFiles)
{
    TLDFile* parts = newFile("parts.ldr");
    TLDFile* other = newFile("other.ldr");
    manager.setWorkPartSubfile(parts->subFiles[0], false);
    manager.setWorkPartSubfile(parts->subFiles[0], false);   // unchanged: no second notice
    EXPECT_EQ(events.on(hubChannelWorkPart).size(), 1U);

    // Closing an unrelated file must neither touch the work part nor announce it again.
    closeFiles({other});
    EXPECT_EQ(manager.workPart.subFile, parts->subFiles[0]);
    EXPECT_EQ(events.on(hubChannelWorkPart).size(), 1U);

    closeFiles({parts});
    EXPECT_EQ(manager.workPart.kind, 0);
    EXPECT_EQ(manager.workPart.subFile, nullptr);
    ASSERT_EQ(events.on(hubChannelWorkPart).size(), 2U);
    EXPECT_TRUE(events.on(hubChannelWorkPart)[1].flag);

    // A template line of a closing file falls back to the prototype of its kind.
    TLDFile* templates = newFile("templates.ldr");
    // The line belongs to the closing file, so the work part may not keep pointing at it. Unlike a
    // sub-file, it leaves the kind at 13 and swaps in the manager's own line.
    TLDLine* stepLine = addScratchLine(templates, 13);
    ASSERT_NE(stepLine, nullptr);
    manager.setWorkPartLine(stepLine, false);
    closeFiles({templates});
    EXPECT_EQ(manager.workPart.kind, 13);
    EXPECT_EQ(manager.workPart.line, manager.getPrototypeLine(13));
    EXPECT_NE(manager.workPart.line, stepLine);
}

// Counts the plain and option notifications of the edit manager.
class TChannelCounter : public TEventListener {
public:
    TChannelCounter()
    {
        // Records channels in order of arrival, so a test can check both which notices came and
        // that no others came on these three channels.
        for (int channel : {hubChannelCommonOption, hubChannelActiveEditWin, hubChannelEditSetting}) {
            hubSubscribe(this, channel);
        }
    }
    void onEvent(TEvent* event) override { channels.push_back(event->channel); }
    TChannels channels;
};

TEST_F(EditManagerTest, WindowsAndOptionsAnnounceTheirChanges)
{
    TChannelCounter counter;
    TEditWin first;
    TEditWin second;
    manager.addEditWin(&first);
    manager.addEditWin(&second);
    // An added window becomes active without a notice, and so does choosing the one already
    // active, as the empty list below shows.
    EXPECT_EQ(manager.activeEditWin, &second);
    manager.setActiveEditWin(&second);
    EXPECT_TRUE(counter.channels.empty());
    manager.setActiveEditWin(&first);
    EXPECT_EQ(counter.channels, TChannels({hubChannelActiveEditWin}));
    EXPECT_EQ(manager.activeWinKind, winKindEdit);
    // Removes the active window, so the manager has to move on to one still listed.
    manager.removeEditWin(&first);
    EXPECT_EQ(manager.activeEditWin, &second);   // the last one left
    manager.removeEditWin(&first);               // not listed: nothing
    EXPECT_EQ(manager.editWins.count, 1);
    manager.refreshEditWins();
    EXPECT_TRUE(second.redrawPending);

    // Forgets what the window changes announced, so that the list below holds the two options
    // alone.
    counter.channels.clear();
    manager.setUseHotTracking(false);
    manager.setShowSnapInfo(true);
    EXPECT_EQ(counter.channels, TChannels({hubChannelCommonOption, hubChannelEditSetting}));
    EXPECT_FALSE(manager.useHotTracking);
    EXPECT_TRUE(manager.showSnapInfo);
}

TEST_F(EditManagerTest, TheCurrentFileReopensLast)
{
    TLDFile* a = newFile("a.ldr");
    TLDFile* b = newFile("b.ldr");
    TLDFile* c = newFile("c.ldr");
    manager.setCurSession(sessionOn(a), false);
    manager.setCurSession(sessionOn(b), false);
    // The third file gets a session that is never made current, so it has no claim to a late
    // place: a, b, c is reordered to c, a, b.
    sessionOn(c);
    TGrowArray<TLDFile*> list;
    manager.collectSessionFiles(list);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list[0], a);
    manager.orderFilesForReopen(list);
    EXPECT_EQ(list[0], c);
    EXPECT_EQ(list[1], a);   // the previous session's file
    EXPECT_EQ(list[2], b);   // the current one's, last
    EXPECT_TRUE(manager.hasUnsavedChanges());   // new files are unsaved
}

TEST_F(EditManagerTest, PrototypeLinesAreMadeOncePerKind)
{
    // Kinds 1 and 65 have no prototype, so callers must expect null.
    EXPECT_EQ(manager.getPrototypeLine(1), nullptr);
    EXPECT_EQ(manager.getPrototypeLine(65), nullptr);
    TLDLine* step = manager.getPrototypeLine(13);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getItemKind(), 13);
    // The same pointer must come back, since the work part test recognises a prototype by its
    // address.
    EXPECT_EQ(manager.getPrototypeLine(13), step);
}

TEST_F(EditManagerTest, PartListsGoStaleByWhatChanged)
{
    TLDFile* file = newFile("m.mpd", 1);
    TEditManagerSession* first = sessionOn(file, 0);
    TEditManagerSession* second = sessionOn(file, 1);
    TEditManagerSession* elsewhere = sessionOn(newFile("x.ldr"));
    manager.setCurSession(first, false);
    // Earlier switches have already marked slots, so the flags are cleared before a switch to show
    // only what that one made stale.
    const auto clearFlags = [&] { manager.partListStale.fill(false); };

    clearFlags();
    int stamp = manager.partListStamp;
    manager.setCurSession(second, false);
    // Both sessions are on the same file, so slots 0 to 4 stay fresh.
    for (int slot = 0; slot < partListSlotCount; slot++) EXPECT_EQ(manager.partListStale[slot], slot >= 5) << slot;
    EXPECT_EQ(manager.partListStamp, stamp + 2);

    clearFlags();
    stamp = manager.partListStamp;
    manager.setCurSession(elsewhere, false);
    // A switch to another file also makes slots 2 to 4 stale; only 0 and 1 survive. The stamp
    // isn't reset between switches, so it is compared with the value taken just before, and it
    // moves by 3 instead of 2.
    for (int slot = 0; slot < partListSlotCount; slot++) EXPECT_EQ(manager.partListStale[slot], slot >= 2) << slot;
    EXPECT_EQ(manager.partListStamp, stamp + 3);
}

}  // namespace
