#include "bins/color_bin_view_state.h"

#include "bins/color_bin_group.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_named_link_item.h"
#include "bins/color_bin_sys_root_group.h"
#include "bins/color_bin_view.h"

void TColorBinViewState::pushGroup(TColorBinGroup* group)
{
    if (!group) return;
    std::unique_ptr<TColorBinPage> page = group->newPage(*this);
    if (page) pages.push_back(std::move(page));
}

void TColorBinViewState::navigate(TColorBinGroup* group)
{
    if (group) {
        pushGroup(group);
    } else if (pages.size() >= 2) {
        if (view && view->shownPage == pages.back().get()) view->shownPage = nullptr;
        pages.pop_back();
    }
    if (!view) return;
    view->layoutDirty = true;
    view->requestRedraw();
}

void TColorBinViewState::enter(TColorBinGroup* group)
{
    if (group || pages.size() >= 2) navigate(group);
}

void TColorBinViewState::goBack()
{
    if (pages.size() >= 2) navigate(nullptr);
}

void TColorBinViewState::openDefault()
{
    if (view && view->shownPage) view->shownPage = nullptr;
    pages.clear();
    TColorBinSysRootGroup* root = colorBinMan ? colorBinMan->rootGroup : nullptr;
    if (!root) return;
    if (root->items.count != 1) pushGroup(root);
    if (root->items.count == 0) return;
    auto* firstBin = dynamic_cast<TColorBinNamedLinkItem*>(root->items[0]);
    if (firstBin) pushGroup(firstBin->target);
}
