/*
 * Switches the active window to the tab of the action's index, and builds that tab's hint from the
 * group on top of its page stack. Switching only marks the layout stale and requests a redraw.
 */
#include "bins/color_bin_view_sel_action.h"

#include "app/shell/env_manager.h"
#include "bins/color_bin_group.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_view.h"

bool TColorBinViewSelAction::execute(int)
{
    TColorBinView* view = activeColorBinView();
    if (!view || index == view->curView || index >= colorBinTabCount) return false;
    view->curView = index;
    view->layoutDirty = true;
    view->requestRedraw();
    return true;
}

void TColorBinViewSelAction::getHint(TWideString& out) const
{
    TColorBinView* view = activeColorBinView();
    if (tabHint) {
        TGLWin* hot = envMan ? envMan->hotWin : nullptr;
        // The class test has to come before the cast, which checks nothing itself. Without a
        // colour bin window under the pointer the hint names no group.
        view = hot && hot->getWinClass() == wcColorBin ? static_cast<TColorBinView*>(hot) : nullptr;
    }
    TColorBinPage* page = view ? view->views[index]->top() : nullptr;
    const TColorBinGroup* group = page ? page->group : nullptr;
    out = hintNaming(group ? (group->description.isEmpty() ? group->caption : group->description) : TWideString());
}

bool TColorBinViewSelAction::isEnabled() const { return activeColorBinView() != nullptr; }
