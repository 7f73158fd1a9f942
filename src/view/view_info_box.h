#pragma once
// TViewInfoBox: one text box drawn over an edit view's picture, anchored at
// a point of interest that the view sets. The box keeps itself inside the
// view and becomes the session's hot object (kind 5) under its hot id when
// it is active.
#include "base/rect.h"
#include "base/vec4f.h"
#include "base/wide_string.h"

class TMenuItem;
class TViewInfoBoxes;

class TViewInfoBox {
public:
    // Boxes stand this far from their anchor plus their own offset, and
    // their text this far inside their frame.
    static constexpr int placeOffset = 10;
    static constexpr int textMargin = 5;

    explicit TViewInfoBox(TViewInfoBoxes* owner) : owner(owner) {}
    TViewInfoBox(const TViewInfoBox&) = delete;
    TViewInfoBox& operator=(const TViewInfoBox&) = delete;

    // Measures the text and places the box by its anchor.
    virtual void layout() = 0;
    virtual void draw(bool hot) = 0;
    // A click on the box; true when it did something.
    virtual bool onClick();
    virtual ~TViewInfoBox() = default;
    // The hover hint; empty for none.
    virtual void getHint(TWideString& text) const;
    // Whether the box takes the pointer.
    virtual bool isActive() const;
    virtual int getHotId() const;
    // The menu a right click on the box opens; null for none.
    virtual TMenuItem* getContextMenu();

    // The box of (w, h) content at (x, y), moved by the place offset, grown
    // by the text margins and kept inside the view; the text origin follows.
    void place(int x, int y, int w, int h);
    // The box filled and outlined (in border, or the theme's border colour
    // when null), with an inner hot outline.
    void drawFrame(bool hot, const TVec4f* border) const;
    bool contains(int x, int y) const;

    TViewInfoBoxes* owner;   // not owned
    TRect rect;              // view pixels, y down
    bool visible = false;
    bool needsLayout = true;
    int textX = 0;
    int textY = 0;
    int anchorX = 0;
    int anchorY = 0;
};
