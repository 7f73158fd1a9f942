/*
 * Draws a heading row that takes no part in choosing; subclasses can change its font through
 * getLabelFont.
 */
#include "menu/caption_menu_item.h"

#include <algorithm>

#include "app/theme/gui_theme.h"
#include "render/font_face.h"
#include "render/gl_colour.h"

void TCaptionMenuItem::draw(const TRect& r) { drawLabel(r); }

void TCaptionMenuItem::drawLabel(const TRect& r)
{
    if (text.isEmpty()) return;
    label.setTextFont(text, getLabelFont());
    label.measure();
    const int fontHeight = label.face ? label.face->lineHeight : 0;
    // In a row at x 10 and 200 wide, a label of 60 starts at 80; one of 260 starts at -20,
    // overhanging both sides equally.
    const int x = r.x + (r.width - std::max(label.width, 0)) / 2;
    const int y = r.y + r.height - fontHeight;
    glColour(currentGuiColors().menu_sepText);
    label.draw(static_cast<float>(x), static_cast<float>(y), false);
}

bool TCaptionMenuItem::isEnabled() { return false; }
TWideString TCaptionMenuItem::getCaption() const { return TWideString(); }
bool TCaptionMenuItem::isSelectable() const { return false; }
TFontFace* TCaptionMenuItem::getLabelFont() { return menuItemFont(); }
