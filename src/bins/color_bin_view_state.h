#pragma once
// TColorBinViewState: one of the six tabs of a colour bin window: a stack of
// pages, one per group opened on it; the last one is shown.
#include <memory>
#include <vector>

#include "base/wide_string.h"
#include "bins/color_bin_page.h"

class TColorBinGroup;
class TColorBinNamedLinkItem;
class TColorBinView;

class TColorBinViewState {
public:
    explicit TColorBinViewState(TColorBinView* view) : view(view) {}

    // Opens the group's page on top; nothing for a group without one.
    void pushGroup(TColorBinGroup* group);
    // With a group its page goes on top; without one the top page is taken
    // off, unless it is the only one. The window lays out again and redraws.
    void navigate(TColorBinGroup* group);
    // Opens the group; without one goes back.
    void enter(TColorBinGroup* group);
    void goBack();
    // The shown page, null while the tab is empty.
    TColorBinPage* top() const { return pages.empty() ? nullptr : pages.back().get(); }
    // The tab's pages as a group path: "?sysRoot?" for the root, otherwise
    // the bin's name and, for every further page, ":" and its group's name.
    TWideString getPathText() const;
    // Opens the pages a group path names, up to the first part that names
    // nothing; a path that names no bin opens the first bin's group.
    void setPathText(const TWideString& text);
    // The root's bin of the name (exact), null when there is none.
    static TColorBinNamedLinkItem* findRootItem(const TWideString& name);

    TColorBinView* view;   // not owned
    std::vector<std::unique_ptr<TColorBinPage>> pages;
};
