// The source windows of the edit manager: made for the layout's leaves and by
// command, listed here while envMan owns them, one of them the active one.
// The views make, close and announce them.
#include "edit/edit_manager.h"
#include "edit/editor_views.h"
#include "library/ld_library_manager.h"

TSrcWin* TEditManager::createSrcWin(bool docked, bool moveToMouse)
{
    TEditorViews* views = TEditorViews::current();
    TSrcWin* win = views ? views->addSrcWin(docked, moveToMouse) : nullptr;
    if (!win) return nullptr;
    srcWins.add(win);
    setActiveSrcWin(win);
    return win;
}

void TEditManager::removeSrcWin(TSrcWin* win)
{
    const int index = srcWins.indexOf(win);
    if (index >= 0) srcWins.removeAt(index);
    if (activeSrcWin == win) setActiveSrcWin(srcWins.count > 0 ? srcWins[srcWins.count - 1] : nullptr);
}

void TEditManager::setActiveSrcWin(TSrcWin* win)
{
    activeWinKind = win ? winKindSource : winKindNone;
    if (win == activeSrcWin) return;
    TSrcWin* before = activeSrcWin;
    activeSrcWin = win;
    if (TEditorViews* views = TEditorViews::current()) views->announceActiveSrcWin(before, win);
}

bool TEditManager::closeActiveSrcWin()
{
    TEditorViews* views = TEditorViews::current();
    return activeSrcWin && views && views->closeSrcWin(activeSrcWin);
}

int TEditManager::shownDecimals()
{
    // Without a library the numbers keep the decimals model files start with.
    constexpr int defaultDecimals = 6;
    return libMan ? libMan->modelFileDecCnt : defaultDecimals;
}
