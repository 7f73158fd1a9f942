#pragma once
// TColorBinListPage: the page of a group that lists other groups: one row per
// entry, "[Back]" first when the tab can go back, and a scroll bar when the
// rows do not fit. A click on a row opens what it links to.
#include <memory>
#include <vector>

#include "app/gl/gl_scroll_bar.h"
#include "bins/color_bin_back_item.h"
#include "bins/color_bin_page.h"
#include "render/gl_text.h"

class TColorBinListPage : public TColorBinPage {
public:
    TColorBinListPage(TColorBinViewState* state, TColorBinGroup* group);

    void paint(const TRect& area) override;
    bool mouseLeave() override;
    void mouseInput(TInputState& event, int x, int y, bool& redraw) override;
    // The colour bin's list navigation keys.
    void keyInput(TInputEvent& event) override;
    // One of the scroll bar's actions; true (laid out and redrawn) when it moved.
    bool scrollAction(int action);

    // Lays the rows out for a page of the size (also after a scroll).
    void layout(int width, int height);
    // The entry a row shows (the back item first when shown); null past the end.
    TColorBinItem* rowItem(int row);

    TRect rect;                          // the last page area laid out for
    std::vector<TRect> rowRects;         // page coordinates
    std::vector<TGLText> labels;
    TGLScrollBar scrollBar;              // its position is the first entry shown
    int hot = 0;                         // row + 1; 0 nothing
    bool showBack = false;
    std::unique_ptr<TColorBinBackItem> backItem;
};
