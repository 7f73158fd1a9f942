/*
 * Scrolls the list page on top of the active colour bin window's current tab. isEnabled looks the
 * page up and keeps it in target; execute only uses what was kept, so isEnabled must have run
 * since the page last changed.
 */
#include "bins/color_bin_menu_nav_action.h"

#include "app/shell/hot_key.h"
#include "bins/color_bin_list_page.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_view.h"

namespace {

// Left and right have no list page command.
const char* const navNames[navCommandCount] = {
    "colBinMenu_scrollUp",       "colBinMenu_scrollDown",      "", "", "colBinMenu_scrollPageUp",
    "colBinMenu_scrollPageDown", "colBinMenu_scrollPageFirst", "colBinMenu_scrollPageLast"};

}  // namespace

void TColorBinMenuNavAction::getName(TWideString& out) const { out = TWideString(navNames[index]); }

bool TColorBinMenuNavAction::isEnabled() const
{
    TColorBinView* view = activeColorBinView();
    TColorBinPage* page = view ? view->views[view->curView]->top() : nullptr;
    // A wheel page, or no page at all, resets target to null, so an old page is not scrolled.
    target = page && page->kind == cbpkList ? static_cast<TColorBinListPage*>(page) : nullptr;
    return target != nullptr;
}

bool TColorBinMenuNavAction::execute(int) { return target && target->scrollAction(index); }

TColorBinMenuActionList::TColorBinMenuActionList() : TActionList(true, true)
{
    for (int command : {navUp, navDown, navPageUp, navPageDown, navHome, navEnd}) {
        add(new TColorBinMenuNavAction(command));
    }
}

int TColorBinMenuActionList::getHotKeyGroup() const { return hkgColBinMenu; }
