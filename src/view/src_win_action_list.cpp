/*
 * Creates one action per command index, window commands before scroll commands, and reports
 * hkgSrcWin as the group of their hot keys.
 */
#include "view/src_win_action_list.h"

#include "app/shell/hot_key.h"
#include "view/src_win_action.h"
#include "view/src_win_nav_action.h"

TSrcWinActionList::TSrcWinActionList() : TActionList(true, true)
{
    for (int i = 0; i < swcCommandCount; i++) add(new TSrcWinAction(i));
    for (int i = 0; i < navCommandCount; i++) add(new TSrcWinNavAction(i));
}

int TSrcWinActionList::getHotKeyGroup() const { return hkgSrcWin; }
