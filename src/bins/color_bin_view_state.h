#pragma once
// TColorBinViewState: one of the six tabs of a colour bin window: a stack of
// pages, one per group opened on it; the last one is shown.
#include <memory>
#include <vector>

#include "bins/color_bin_page.h"

class TColorBinGroup;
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
    // Opens the first bin's group, above the bin selection when there are
    // several bins; all pages before are dropped.
    void openDefault();

    TColorBinView* view;   // not owned
    std::vector<std::unique_ptr<TColorBinPage>> pages;
};
