/*
 * Gives a box its passive defaults, its placement, its frame and its hit test. A derived layout()
 * hands the size of its content to place(), which settles rect and the text origin and clears
 * needsLayout. A derived draw() can then call drawFrame(), which takes rect as it stands, so
 * placement has to come first. contains() tests that same rect.
 */
#include "view/view_info_box.h"

#include <algorithm>

#include <GL/glew.h>

#include "app/theme/gui_colors.h"
#include "render/gl_colour.h"
#include "view/ses_panel_gl.h"
#include "view/view_info_boxes.h"

namespace {

// The frame's fill is see-through whatever the theme's alpha.
constexpr float infoBoxFillAlpha = 0.6f;
constexpr int infoBoxHotInset = 2;

}  // namespace

bool TViewInfoBox::onClick() { return false; }

void TViewInfoBox::getHint(TWideString& text) const { text = TWideString(); }

bool TViewInfoBox::isActive() const { return false; }

int TViewInfoBox::getHotId() const { return 0; }

void TViewInfoBox::place(int x, int y, int w, int h)
{
    w += 2 * textMargin;
    h += 2 * textMargin;
    // Without an owner the limit equals the wished position, so only the clamp at 0 applies.
    const int maxX = owner ? owner->viewWidth() - w : x + placeOffset;
    const int maxY = owner ? owner->viewHeight() - h : y + placeOffset;
    // The outer max wins over the view's limit: in a view 100 wide a box of 120 has maxX -20 and
    // lands at 0, so its left edge shows and its right one is cut.
    x = std::max(0, std::min(x + placeOffset, maxX));
    y = std::max(0, std::min(y + placeOffset, maxY));
    rect = TRect(x, y, w, h);
    textX = x + textMargin;
    textY = y + textMargin;
    needsLayout = false;
}

void TViewInfoBox::drawFrame(bool hot, const TVec4f* border) const
{
    const TGuiColors& colours = sesPanelColours();
    const TVec4f& fill = colours.editor_infoPanelBG;
    setSesPanelTexturing(false);
    setSesPanelFillState(fill);
    glColor4f(fill.x, fill.y, fill.z, infoBoxFillAlpha);
    fillSesPanelRect(rect);
    glColour(border ? *border : colours.editor_infoPanelBorder);
    outlineSesPanelRect(rect);
    if (!hot) return;
    const TVec4f& mark = colours.editor_infoPanelHot;
    glColor4f(mark.x, mark.y, mark.z, 1.0f);
    outlineSesPanelRect(TRect(rect.x + infoBoxHotInset, rect.y + infoBoxHotInset, rect.width - 2 * infoBoxHotInset,
                              rect.height - 2 * infoBoxHotInset));
}

bool TViewInfoBox::contains(int x, int y) const
{
    // The right and bottom edges are exclusive: x 10 with width 30 covers 10 to 39.
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}
