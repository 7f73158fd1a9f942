// The colour bin's list page and the page stack of a tab: the rows it lays
// out, its back row, and going into groups and back.
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/input_state.h"
#include "bins/color_bin_group_link_item.h"
#include "bins/color_bin_list_page.h"
#include "bins/color_bin_menu_group.h"
#include "bins/color_bin_view_state.h"
#include "bins/color_bin_vocabulary.h"

namespace {

// A menu group with the number of links to further menu groups.
struct TMenuTree {
    explicit TMenuTree(int links) : top(TWideString("top"), nullptr, cbgkMenu)
    {
        top.caption = TWideString("Top");
        for (int i = 0; i < links; ++i) {
            children.push_back(std::make_unique<TColorBinMenuGroup>(TWideString("child"), nullptr, cbgkMenu));
            children.back()->caption = TWideString("Child");
            top.items.add(std::make_unique<TColorBinGroupLinkItem>(&top, children.back().get()));
        }
    }
    TColorBinMenuGroup top;
    std::vector<std::unique_ptr<TColorBinMenuGroup>> children;
};

TEST(ColorBinListPage, RowsShareThePageHeightAndABackRowComesFirstOnDeeperPages)
{
    // Without a theme the rows are 16 pixels high.
    TMenuTree tree(10);
    TColorBinViewState state(nullptr);
    state.pushGroup(&tree.top);
    ASSERT_EQ(state.pages.size(), 1u);
    auto* page = static_cast<TColorBinListPage*>(state.top());
    page->layout(200, 100);
    ASSERT_EQ(page->rowRects.size(), 4u);
    const int ys[] = {5, 28, 51, 74};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page->rowRects[size_t(i)].y, ys[i]);
    EXPECT_EQ(page->rowRects[0].width, 200 - 30) << "the scroll bar takes room";
    EXPECT_EQ(page->labels[0].text, TWideString("Child"));

    state.enter(tree.children[0].get());
    ASSERT_EQ(state.pages.size(), 2u);
    state.enter(&tree.top);
    auto* deeper = static_cast<TColorBinListPage*>(state.top());
    deeper->layout(200, 100);
    EXPECT_TRUE(deeper->showBack);
    EXPECT_EQ(deeper->labels[0].text, TWideString("[Back]"));
    EXPECT_EQ(deeper->scrollBar.pageSize, 3);

    // A press on the back row goes back one page; the first page stays.
    TInputState press;
    press.kind = ptrLeftDown;
    bool redraw = false;
    deeper->mouseInput(press, 10, 10, redraw);
    EXPECT_TRUE(press.handled);
    EXPECT_EQ(state.pages.size(), 2u);
    state.goBack();
    state.goBack();
    EXPECT_EQ(state.pages.size(), 1u);
    state.enter(nullptr);
    EXPECT_EQ(state.pages.size(), 1u);
}

TEST(ColorBinListPage, AFewEntriesNeedNoScrollBarAndTheWheelIsStillTaken)
{
    TMenuTree tree(2);
    TColorBinViewState state(nullptr);
    state.pushGroup(&tree.top);
    auto* page = static_cast<TColorBinListPage*>(state.top());
    page->layout(200, 100);
    EXPECT_EQ(page->rowRects.size(), 2u);
    EXPECT_EQ(page->rowRects[0].width, 190);
    EXPECT_FALSE(page->scrollBar.canScroll());
    TInputState wheel;
    wheel.kind = ptrWheel;
    wheel.wheel = -1;
    bool redraw = false;
    page->mouseInput(wheel, 100, 95, redraw);
    EXPECT_TRUE(wheel.handled);
    EXPECT_EQ(page->scrollBar.position, 0);
    // A press on a row opens its group.
    TInputState press;
    press.kind = ptrLeftDown;
    page->mouseInput(press, 10, 30, redraw);
    EXPECT_EQ(state.pages.size(), 2u);
    EXPECT_EQ(state.top()->group, tree.children[1].get());
}

}  // namespace
