#pragma once
// TColorBinViewLayout: where the colour bin window puts its elements for a
// window size: the six tabs, the page area, the colour label line and the
// colour bar with the work colour cell and the recent colour cells. Window
// coordinates, y downwards.
#include <vector>

#include "base/rect.h"

// Hot ids of the window's own elements: the tabs come first.
constexpr int colorBinTabCount = 6;
constexpr int colorBinWorkCellId = colorBinTabCount;
constexpr int colorBinFirstRecentId = colorBinWorkCellId + 1;
constexpr int colorBinNoHot = -1;
// Width of one recent colour cell and height of the bar.
constexpr int colorBinRecentCellWidth = 25;
constexpr int colorBinBarHeight = 26;
// The window's outline lies this far in from its edges.
constexpr int colorBinFrameMargin = 8;

struct TColorBinViewLayout {
    // Lays out a window of width x height; floating windows leave room for
    // their title bar. tabFontSize and tabLineHeight are the tab digit font's.
    void compute(int width, int height, bool floating, int tabFontSize, int tabLineHeight);
    // Id of the label rect (the last one).
    int labelId() const { return colorBinFirstRecentId + recentCount; }
    // The first rect holding the point, or colorBinNoHot.
    int hitTest(int x, int y) const;
    // The history index a recent cell shows (skipping the newest entry when
    // that is the work colour); -1 for other ids.
    int recentIndex(int id, bool newestIsWorkColor) const;

    int recentCount = 0;
    // 0..5 tabs, 6 work colour cell, 7.. recent cells, last the colour label;
    // shrunk by one pixel for hit testing and the hot outlines.
    std::vector<TRect> rects;
    TRect pageArea;
    TRect barRect;
    TRect workCell;       // unshrunk, as filled
    int captionY = 0;
    int colourTextY = 0;
};
