/*
 * Draws a separator row as its label or, when the text is empty and line is set, as a rule at half
 * the row's height; with neither, the row stays blank.
 */
#include "menu/separator_menu_item.h"

#include "app/theme/gui_theme.h"
#include "menu/menu_gl.h"
#include "menu/menu_manager.h"

namespace {

constexpr int lineInset = 5;

}  // namespace

void TSeparatorMenuItem::draw(const TRect& r)
{
    if (!text.isEmpty()) {
        drawLabel(r);
        return;
    }
    if (!line) return;
    // The rule is drawn untextured, so texturing must come back on before the method returns.
    setMenuTexturing(false);
    const TVec4f& colour = currentGuiColors().menu_sepLine;
    setMenuColour(colour, colour.w);
    const int y = r.y + r.height / 2;
    drawMenuLine(r.x + lineInset, y, r.x + r.width - lineInset, y);
    setMenuTexturing(true);
}

TFontFace* TSeparatorMenuItem::getLabelFont()
{
    if (!guiTheme) return nullptr;
    const bool small = menuMan && menuMan->useSmallFont;
    return guiTheme->prepGuiFont(small ? guiTheme->fonts.menu_sepCapS2 : guiTheme->fonts.menu_sepCapS1);
}
