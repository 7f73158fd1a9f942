// The source windows of the edit manager: made for the layout's leaves and by
// command, listed here while envMan owns them, one of them the active one.
#include "app/env_manager.h"
#include "app/layout_text.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "library/ld_library_manager.h"
#include "view/source_win.h"
#include "view/src_win_event.h"

void TEditManager::registerSrcWinCreator()
{
    if (!envMan) return;
    envMan->registerWinCreator(lwkSrcWin, [](bool docked) -> TGLWin* {
        return editMan ? editMan->createSrcWin(docked, false) : nullptr;
    });
}

TSrcWin* TEditManager::createSrcWin(bool docked, bool moveToMouse)
{
    if (!envMan) return nullptr;
    auto* win = static_cast<TSrcWin*>(envMan->addGLWin(std::make_unique<TSrcWin>(docked)));
    if (!win) return nullptr;
    srcWins.add(win);
    if (!docked && moveToMouse) win->moveToMouse(false, false);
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
    if (!eventHub) return;
    TSrcWinEvent event(hubChannelActiveSrcWin, before, win, srcWinEventKind);
    eventHub->post(&event);
}

bool TEditManager::closeActiveSrcWin()
{
    return activeSrcWin && activeSrcWin->close();
}

int TEditManager::shownDecimals()
{
    // Without a library the numbers keep the decimals model files start with.
    constexpr int defaultDecimals = 6;
    return libMan ? libMan->modelFileDecCnt : defaultDecimals;
}
