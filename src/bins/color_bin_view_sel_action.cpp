#include "bins/color_bin_view_sel_action.h"

#include <string>

#include "app/env_manager.h"
#include "app/hot_key.h"
#include "bins/color_bin_group.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_view.h"

namespace {

TWideString numbered(const char* prefix, int n) { return TWideString((prefix + std::to_string(n)).c_str()); }

}  // namespace

bool TColorBinViewSelAction::execute(int)
{
    TColorBinView* view = activeColorBinView();
    if (!view || index == view->curView || index >= colorBinTabCount) return false;
    view->curView = index;
    view->layoutDirty = true;
    view->requestRedraw();
    return true;
}

void TColorBinViewSelAction::getName(TWideString& out) const { out = numbered("colBinWin_viewSel", index + 1); }

int TColorBinViewSelAction::getDefHotKey() const { return str2HotKey(numbered("", index + 1)); }

void TColorBinViewSelAction::getCaption(TWideString& out) const { out = numbered("View ", index + 1); }

void TColorBinViewSelAction::getHint(TWideString& out) const
{
    out = numbered("Change current view to #", index + 1);
    TColorBinView* view = activeColorBinView();
    if (tabHint) {
        TGLWin* hot = envMan ? envMan->hotWin : nullptr;
        view = hot && hot->getWinClass() == wcColorBin ? static_cast<TColorBinView*>(hot) : nullptr;
    }
    TColorBinPage* page = view ? view->views[index]->top() : nullptr;
    if (page && page->group) {
        const TColorBinGroup& group = *page->group;
        out += TWideString(" (") + (group.description.isEmpty() ? group.caption : group.description) + TWideString(")");
    }
    out += TWideString(".");
}

bool TColorBinViewSelAction::isEnabled() const { return activeColorBinView() != nullptr; }
