#pragma once
// TMenuBarElement: one element of a menu bar strip: a menu button, an action
// button or a separator. Its rect is in the strip's content coordinates (x
// from the strip's content start, y downward from the bar's top).
#include "base/rect.h"
#include "base/wide_string.h"

class TMenuBarStrip;
struct TInputState;

class TMenuBarElement {
public:
    explicit TMenuBarElement(TMenuBarStrip* strip) : strip(strip) {}
    TMenuBarElement(const TMenuBarElement&) = delete;
    TMenuBarElement& operator=(const TMenuBarElement&) = delete;
    virtual ~TMenuBarElement() = default;

    virtual bool isClickable() const = 0;
    virtual bool click(TInputState& event) = 0;
    // Half the space between this element and a neighbour.
    virtual int getGap() const = 0;
    // Places the element at x and advances x by its width.
    virtual void place(int& x) = 0;
    // Draws at the rect shifted by the offset.
    virtual void draw(int offset) = 0;
    virtual TWideString getHint() const = 0;
    // Separators are never hot.
    virtual bool isInert() const = 0;

    TMenuBarStrip* strip;
    TRect rect;
};
