// The edit window's views: one per session, the current session's shown,
// views of closed sessions dropped, settings of a new view, and the active
// window when one is closed.
#include <gtest/gtest.h>

#include <memory>

#include "base/event.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "ldraw/documents/document_fixture.h"
#include "render/rot_ctrl.h"
#include "support/scoped_global.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/editing_pin.h"

namespace {

class EditWinTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        TLDFile* file = loadText("model.mpd", {"0 FILE a.ldr", "0 A", "0 FILE b.ldr", "0 B"});
        a = file->subFiles[0];
        b = file->subFiles[1];
        useEdits = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &edits);
        sessionA = edits.newSession(a, false);
        sessionB = edits.newSession(b, true);
    }
    void TearDown() override
    {
        // The manager forgets the windows before they go: closing a session
        // stores the state of every listed window's view.
        edits.editWins.clear();
        wins.clear();
        // Sessions go before the documents they edit.
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    TEditWin& newWin()
    {
        wins.push_back(std::make_unique<TEditWin>());
        edits.editWins.add(wins.back().get());
        return *wins.back();
    }
    void switchTo(TEditManagerSession* session, TEditWin& win)
    {
        edits.curSession = session;
        TEvent event(68);
        win.onEvent(&event);
    }

    TEditManager edits;
    std::unique_ptr<vornik::test::TScopedGlobal<TEditManager>> useEdits;
    TLDSubFile* a = nullptr;
    TLDSubFile* b = nullptr;
    TEditManagerSession* sessionA = nullptr;
    TEditManagerSession* sessionB = nullptr;
    std::vector<std::unique_ptr<TEditWin>> wins;
};

TEST_F(EditWinTest, OneViewPerSessionEachKeepingItsCamera)
{
    TEditWin& win = newWin();
    EXPECT_FALSE(win.handlesContextClick());
    switchTo(sessionA, win);
    ASSERT_NE(win.currentView, nullptr);
    EXPECT_TRUE(win.handlesContextClick());
    TEditView* viewA = win.currentView;
    EXPECT_EQ(viewA->session, sessionA);
    viewA->setSize(777.0);
    viewA->setViewAngle(vdBottom, false);
    const TMatrix oriA = viewA->rotCtrl->getMatrix();

    switchTo(sessionB, win);
    EXPECT_EQ(win.views.count, 2);
    EXPECT_EQ(win.currentView->session, sessionB);

    switchTo(sessionA, win);
    EXPECT_EQ(win.views.count, 2);
    EXPECT_EQ(win.currentView, viewA);
    EXPECT_DOUBLE_EQ(viewA->size, 777.0);
    EXPECT_TRUE(viewA->rotCtrl->getMatrix().isNear(&oriA, false, true, 1e-12));
}

TEST_F(EditWinTest, ANewViewTakesTheSettingsOfTheViewShownBefore)
{
    TEditWin& win = newWin();
    switchTo(sessionA, win);
    TEditView* viewA = win.currentView;
    viewA->kbEditMode = 2;
    viewA->setPerspective(false);
    switchTo(sessionB, win);
    EXPECT_EQ(win.currentView->settingsState, 2);
    EXPECT_EQ(win.currentView->kbEditMode, 2);
    EXPECT_FALSE(win.currentView->perspective);

    // A split window starts with the settings of the split one's view.
    TEditWin& split = newWin();
    edits.curSession = sessionA;
    split.syncView(&win);
    EXPECT_EQ(split.currentView->session, sessionA);
    EXPECT_NE(split.currentView, viewA) << "each window has views of its own";
    EXPECT_EQ(split.currentView->kbEditMode, 2);
    // A second initialisation changes nothing.
    split.currentView->kbEditMode = 0;
    split.currentView->initSettings(viewA);
    EXPECT_EQ(split.currentView->kbEditMode, 0);
}

// With "def" for new views, a new view starts from the stored default state
// of its window, not from the view shown before.
TEST_F(EditWinTest, ANewViewTakesTheStoredDefaultsWhenNewViewsStartFromThem)
{
    TEditWin& win = newWin();
    switchTo(sessionA, win);
    win.currentView->kbEditMode = kemCenMove;
    edits.newSesOptionsInitKind = nsDef;
    // The session's own state comes first, then one text per window.
    edits.defSessionState.add(TWideString());
    edits.defSessionState.add(TWideString("[kbEditMode=move] [perspective=false]"));
    switchTo(sessionB, win);
    EXPECT_EQ(win.currentView->settingsState, 1);
    EXPECT_EQ(win.currentView->kbEditMode, kemMove);
    EXPECT_FALSE(win.currentView->perspective);

    TEditWin& split = newWin();
    split.syncView(&win);
    EXPECT_EQ(split.currentView->settingsState, 1) << "the split window's view is not copied either";
}

TEST_F(EditWinTest, ClosingASessionDropsItsView)
{
    TEditWin& win = newWin();
    switchTo(sessionB, win);
    switchTo(sessionA, win);
    ASSERT_EQ(win.views.count, 2);
    // The session of the shown view closes; the other becomes current.
    edits.curSession = sessionB;
    edits.sessions.removeAt(edits.sessions.indexOf(sessionA));
    sessionA = nullptr;
    TEvent closed(70);
    win.onEvent(&closed);
    EXPECT_EQ(win.views.count, 1);
    ASSERT_NE(win.currentView, nullptr);
    EXPECT_EQ(win.currentView->session, sessionB);

    edits.curSession = nullptr;
    edits.sessions.removeAt(edits.sessions.indexOf(sessionB));
    sessionB = nullptr;
    win.onEvent(&closed);
    EXPECT_EQ(win.views.count, 0);
    EXPECT_EQ(win.currentView, nullptr);
    EXPECT_FALSE(win.handlesContextClick());
}

TEST_F(EditWinTest, ClosingTheActiveWindowActivatesTheLastOne)
{
    TEditWin& first = newWin();
    TEditWin& second = newWin();
    TEditWin& third = newWin();
    second.activate();
    EXPECT_EQ(edits.activeEditWin, &second);
    EXPECT_EQ(edits.activeWinKind, winKindEdit) << "activated through the edit manager";
    second.beforeReleaseGL();
    EXPECT_EQ(edits.activeEditWin, &third);
    EXPECT_EQ(edits.editWins.count, 2);
    first.beforeReleaseGL();
    EXPECT_EQ(edits.activeEditWin, &third) << "closing an inactive window keeps the active one";
    third.beforeReleaseGL();
    EXPECT_EQ(edits.activeEditWin, nullptr);
    EXPECT_EQ(edits.editWins.count, 0);
}

}  // namespace
