/*
 * Derives the window's rectangles from its size in one pass and maps points and ids back to them.
 * The order of rects is the id scheme, so a hit test is an index search. Both lookups depend on
 * the last compute, which sets recentCount.
 */
#include "bins/color_bin_view_layout.h"

#include <algorithm>
#include <cmath>

#include "app/gl/gl_dock_win.h"

namespace {

// Share of the bar's width given to the recent colours.
constexpr double recentShare = 0.6;
// Room left and right of the frame, and the frame's own margin.
constexpr int sideMargin = 14;
constexpr int tabMargin = 13;

}  // namespace

void TColorBinViewLayout::compute(int width, int height, bool floating, int tabFontSize, int tabLineHeight)
{
    const int barWidth = width - 2 * sideMargin;
    // A window 400 wide has a bar of 372, and 372 / 25 * 0.6 = 8.9 rounds to 9 cells, leaving 147
    // for the work colour. The lower bound stops a very narrow window from giving a negative
    // count.
    recentCount = std::max(0, static_cast<int>(std::lround(barWidth / double(colorBinRecentCellWidth) * recentShare)));
    // The extra rect is the label's. It is not placed here, and the shrinking below gives it a
    // negative size, so it matches no point until it is filled in.
    rects.assign(static_cast<size_t>(recentCount) + colorBinFirstRecentId + 1, TRect{});
    const int top = colorBinFrameMargin + (floating ? dockWinTitleHeight : 0);
    const int thick = tabFontSize + 4;
    // With a line height of 14 each tab is between 18 and 30 wide, however wide the window is.
    const int len = std::min(std::max(width - 26, colorBinTabCount * (tabLineHeight + 4)),
                             colorBinTabCount * (tabLineHeight + 16));
    const int tab = len / colorBinTabCount;
    for (int i = 0; i < colorBinTabCount; ++i) rects[i] = TRect{tabMargin + i * tab, top, tab, thick};
    pageArea = TRect{sideMargin, top + thick + 30, barWidth, height - top - thick - 100};
    captionY = top + thick + 10;
    colourTextY = height - 60;
    barRect = TRect{sideMargin, height - 40, barWidth, colorBinBarHeight};
    workCell = TRect{sideMargin, height - 40, barWidth - colorBinRecentCellWidth * recentCount, colorBinBarHeight};
    rects[colorBinWorkCellId] = workCell;
    for (int k = 0; k < recentCount; ++k) {
        rects[colorBinFirstRecentId + k] = TRect{workCell.x + workCell.width + k * colorBinRecentCellWidth,
                                                 barRect.y, colorBinRecentCellWidth, colorBinBarHeight};
    }
    for (TRect& r : rects) r = TRect{r.x + 1, r.y + 1, r.width - 2, r.height - 2};
}

int TColorBinViewLayout::hitTest(int x, int y) const
{
    for (size_t i = 0; i < rects.size(); ++i) {
        const TRect& r = rects[i];
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return static_cast<int>(i);
    }
    return colorBinNoHot;
}

int TColorBinViewLayout::recentIndex(int id, bool newestIsWorkColor) const
{
    if (id < colorBinFirstRecentId || id >= colorBinFirstRecentId + recentCount) return -1;
    return id - colorBinFirstRecentId + (newestIsWorkColor ? 1 : 0);
}
