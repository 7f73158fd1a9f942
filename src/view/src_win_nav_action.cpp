/*
 * Scrolls the current view of the active source window by handing the command index to its scroll
 * bars, the vertical one first. The enabled test stores the view that execute then scrolls.
 */
#include "view/src_win_nav_action.h"

#include "view/source_win.h"
#include "view/src_win_action.h"
#include "view/src_win_view.h"

namespace {

// Indexed by navigation command, so the order must match that enum.
const char* const navNames[navCommandCount] = {
    "srcWin_scrollUp", "srcWin_scrollDown", "srcWin_scrollLeft", "srcWin_scrollRight",
    "srcWin_scrollPageUp", "srcWin_scrollPageDown", "srcWin_scrollFirst", "srcWin_scrollLast"};

}  // namespace

int TSrcWinNavAction::getId() const { return srcWinNavActionBase + index; }
void TSrcWinNavAction::getName(TWideString& out) const { out = TWideString(navNames[index]); }

bool TSrcWinNavAction::isEnabled() const
{
    const TSrcWin* win = activeSrcWin();
    target = win ? win->curView : nullptr;
    return target != nullptr;
}

bool TSrcWinNavAction::execute(int)
{
    if (!target) return false;
    // The scroll action numbers of the bars are the navigation commands.
    const bool moved = target->vScroll.scrollAction(index) || target->hScroll.scrollAction(index);
    // Only the view was remembered, but the new layout is the window's job, so the window is
    // looked up again.
    TSrcWin* win = activeSrcWin();
    if (moved && win) win->relayout(true, true);
    return moved;
}
