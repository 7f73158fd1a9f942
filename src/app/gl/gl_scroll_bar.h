#pragma once
// TGLScrollBar: the geometry and behaviour of a horizontal or vertical scroll
// bar inside an OpenGL-drawn window. It scrolls over a number of units (lines,
// rows) of which a page is visible at once; the owner draws the parts in its
// own colours from the rectangles the bar gives it.
#include <cstdint>

#include "base/rect.h"

struct TInputState;

// What a point of the bar hits.
enum TScrollBarPart : int { sbpNone = 0, sbpThumb = 1, sbpTrackBefore = 2, sbpTrackAfter = 3 };

// The owners' navigation actions (UP, DOWN, LEFT, RIGHT, PGUP, PGDN, HOME, END).
enum TScrollAction : int {
    saUnitBackVertical = 0,
    saUnitForwardVertical = 1,
    saUnitBackHorizontal = 2,
    saUnitForwardHorizontal = 3,
    saPageBack = 4,
    saPageForward = 5,
    saStart = 6,
    saEnd = 7
};

class TGLScrollBar {
public:
    // Stores the bar's place and range and lays it out. A horizontal bar is
    // length wide and thickness high, a vertical one the other way round.
    void setup(bool horizontal, int x, int y, int thickness, int length, int total, int pageSize);
    // False when the total is unchanged and the position negative or the
    // current one; otherwise takes the total (and the position when it is 0
    // or more) and lays out.
    bool setRange(int total, int position);
    // Moves by amount units (pages with inPages), from the current position
    // when relative; false when the clamped result is the current position.
    bool scroll(int amount, bool relative, bool inPages);
    // One of the navigation actions; false when nothing moved.
    bool scrollAction(int action);
    // The part under the point (owner coordinates); sbpNone outside the bar
    // and whenever there is nothing to scroll.
    int hitTest(int px, int py) const;
    // The rectangle of the thumb or of the track on either side of it; false
    // for other parts.
    bool getPartRect(int part, TRect& out) const;
    // Thumb dragging, track clicks and the wheel. The event's position plus
    // the offsets is the point in owner coordinates; isDragging receives
    // whether the thumb is being dragged. The result tells whether the
    // position changed.
    bool handleMouse(TInputState& event, bool& isDragging, int offsetX, int offsetY);

    bool canScroll() const { return maxPosition > 0; }

    TRect bar;
    TRect thumb;
    int32_t total = 0;
    int32_t position = 0;
    int32_t maxPosition = 0;
    int32_t pageSize = 0;
    int32_t dragOffset = 0;
    bool horizontal = false;
    bool dragging = false;

private:
    void layout();
    int barStart() const { return horizontal ? bar.x : bar.y; }
    int barLength() const { return horizontal ? bar.width : bar.height; }
    int thumbStart() const { return horizontal ? thumb.x : thumb.y; }
    int thumbLength() const { return horizontal ? thumb.width : thumb.height; }
    // The position that puts the thumb's start at thumbOffset from the bar's
    // start; the current one when the bar has no room to move the thumb.
    int positionForOffset(double thumbOffset) const;
};
