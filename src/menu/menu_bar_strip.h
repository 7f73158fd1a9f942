#pragma once
// TMenuBarStrip: a horizontal strip of the menu bar holding elements, with
// its own display list. It scrolls sideways when its elements do not fit.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/rect.h"
#include "menu/menu_bar_element.h"

class TMenuBarWin;

class TMenuBarStrip {
public:
    TMenuBarStrip(TMenuBarWin* owner, int scrollStep) : owner(owner), scrollStep(scrollStep) {}
    TMenuBarStrip(const TMenuBarStrip&) = delete;
    TMenuBarStrip& operator=(const TMenuBarStrip&) = delete;
    ~TMenuBarStrip();

    bool isEmpty() const { return elements.empty(); }
    void add(std::unique_ptr<TMenuBarElement> element);
    void clear();
    // Places every element and sets contentWidth.
    void measure();
    // The strip's span in the bar; clamps the position.
    void place(int newLeft, int newWidth, int barHeight);
    // The clamped new position; false when it did not change.
    bool setPosition(int newPosition);
    // The navigation actions 2, 3, 6 and 7: back or forward one step, start, end.
    bool scrollAction(int action);
    // The element under a point of the bar, or -1.
    int elementAt(int x, int y) const;
    bool holds(int x) const { return x >= left && x < left + width; }
    // Draws the strip with the element of the index outlined (-1: none).
    void draw(int hotElement, bool hotTracking);
    void releaseGL();

    TMenuBarWin* owner;
    int scrollStep;
    std::vector<std::unique_ptr<TMenuBarElement>> elements;
    int left = 0;
    int width = 0;
    int contentWidth = 0;
    int position = 0;
    int maxPosition = 0;
    TRect clipRect;        // canvas pixels
    uint32_t list = 0;
    bool listDirty = true;
    bool measureDirty = true;

private:
    void buildList();
};
