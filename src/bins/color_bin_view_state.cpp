/*
 * Keeps the page stack of one tab and converts it to and from a text path. Pages are owned by the
 * stack, while the window holds a plain pointer to the page it painted last, so that pointer is
 * cleared before its page is destroyed.
 */
#include "bins/color_bin_view_state.h"

#include <vector>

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
        // Popping destroys the page, so the window must forget it first. A shown page that stays
        // alive is left alone.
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

namespace {

const char* const rootPathText = "?sysRoot?";
const char* const pathSeparator = ":";

}  // namespace

TWideString TColorBinViewState::getPathText() const
{
    TWideString text;
    const TColorBinGroup* root = colorBinMan ? colorBinMan->rootGroup : nullptr;
    bool started = false;
    for (const auto& page : pages) {
        // Root pages at the bottom write only the marker, which the first bin's name then
        // replaces: root, bin A, group X gives "A:X", and the root alone gives "?sysRoot?".
        if (!started && page->group == root) {
            text = TWideString(rootPathText);
        } else if (!started) {
            started = true;
            text = page->group->bin ? page->group->bin->name : TWideString();
        } else {
            text += TWideString(pathSeparator) + page->group->name;
        }
    }
    return text;
}

TColorBinNamedLinkItem* TColorBinViewState::findRootItem(const TWideString& name)
{
    TColorBinSysRootGroup* root = colorBinMan ? colorBinMan->rootGroup : nullptr;
    if (!root) return nullptr;
    for (TColorBinItem* item : root->items) {
        auto* bin = dynamic_cast<TColorBinNamedLinkItem*>(item);
        if (bin && bin->name == name) return bin;
    }
    return nullptr;
}

void TColorBinViewState::setPathText(const TWideString& text)
{
    if (view && view->shownPage) view->shownPage = nullptr;
    pages.clear();
    TColorBinSysRootGroup* root = colorBinMan ? colorBinMan->rootGroup : nullptr;
    if (!root) return;
    std::vector<TWideString> parts;
    TWideString rest = text;
    while (!rest.isEmpty()) {
        TWideString part;
        rest.splitAt(TWideString(pathSeparator), part, rest, true, true);
        if (!part.isEmpty()) parts.push_back(part);
    }
    // With a single bin the root page is left out, so going back ends at that bin's group. A
    // "?sysRoot?" path then falls through to the bin lookup below.
    const bool singleBin = root->items.count == 1;
    if (!singleBin) pushGroup(root);
    if (!singleBin && !parts.empty() && parts[0] == TWideString(rootPathText)) return;
    TColorBinNamedLinkItem* bin = parts.empty() ? nullptr : findRootItem(parts[0]);
    if (!bin) {
        if (root->items.count == 0) return;
        if (auto* first = dynamic_cast<TColorBinNamedLinkItem*>(root->items[0])) pushGroup(first->target);
        return;
    }
    pushGroup(bin->target);
    for (size_t i = 1; i < parts.size(); ++i) {
        // Each part is looked up by name within the bin, not within the group before it. The first
        // miss ends the path and keeps the pages opened so far.
        TColorBinGroup* group = colorBinMan->findGroup(parts[i], bin);
        if (!group) break;
        pushGroup(group);
    }
}
