/*
 * Implements the three kinds of bar element: text buttons that open a menu, icon buttons that run
 * an action, and separator lines. A strip first calls place() on each from left to right, which
 * fixes its rect, then draw() with an offset that turns content x into bar x. draw() relies on
 * what place() prepared: the caption, the texture and the rect.
 */
#include <GL/glew.h>

#include "app/shell/action.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "menu/menu_bar_action_btn.h"
#include "menu/menu_bar_menu_btn.h"
#include "menu/menu_bar_sep.h"
#include "menu/menu_bar_strip.h"
#include "menu/menu_bar_win.h"
#include "menu/menu_gl.h"
#include "menu/menu_item.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "menu/sub_menu_item.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"

namespace {

// Elements use the row from y 4 to y 28 below the bar's top.
constexpr int barRowTop = 4;
constexpr int barRowBottom = 28;
constexpr int barButtonSize = 24;
constexpr int menuGap = 6;
constexpr int actionGap = 3;
constexpr int sepGap = 5;
// From y 8 to 24, leaving 4 pixels of the row above and below.
constexpr int sepTop = 8;
constexpr int sepHeight = 16;

}  // namespace

// ---- Menu buttons ----

bool TMenuBarMenuBtn::isClickable() const { return true; }

// Adding the strip's left and subtracting its position turns content x into bar x: a button at 57
// in a strip at 0 scrolled by 20 gives 37.
bool TMenuBarMenuBtn::click(TInputState&)
{
    if (!menuMan) return false;
    const TGLWin* bar = strip->owner;
    // Offset placement puts the window 10 pixels right of the button and below the bar.
    return menuMan->openMenuWin(menu, strip->left + rect.x - strip->position, bar->rect.y, false) != nullptr;
}

int TMenuBarMenuBtn::getGap() const { return menuGap; }

void TMenuBarMenuBtn::place(int& x)
{
    TFontFace* font = guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.menuBar_item) : nullptr;
    caption.setTextFont(TWideString(menuBarCaption(menuId)), font);
    caption.measure();
    const int fontHeight = font ? font->lineHeight : 0;
    // The text sits on the row's bottom: a line height of 16 gives y 12 to 28. Without a font the
    // height is 0 and the button cannot be hit.
    rect = TRect(x, barRowBottom - fontHeight, std::max(caption.width, 0), fontHeight);
    x += rect.width;
}

void TMenuBarMenuBtn::draw(int offset)
{
    glColour(currentGuiColors().menuBar_itemTextFG);
    caption.draw(static_cast<float>(rect.x + offset), static_cast<float>(rect.y), false);
}

TWideString TMenuBarMenuBtn::getHint() const { return menu ? menu->getHint() : TWideString(); }
bool TMenuBarMenuBtn::isInert() const { return false; }

// ---- Action buttons ----

bool TMenuBarActionBtn::isClickable() const { return true; }

bool TMenuBarActionBtn::click(TInputState&) { return action->isEnabled() && action->execute(1); }

int TMenuBarActionBtn::getGap() const { return actionGap; }

void TMenuBarActionBtn::place(int& x)
{
    if (!textureLooked) {
        // Set before the lookup, so a failed one is not repeated on every layout; the missing
        // image stands in.
        textureLooked = true;
        if (renMan && guiTheme) {
            TWideString name;
            action->getName(name);
            texture = renMan->getResourceTexture(guiTheme->getMenuBarIconFile(name), false, false, barButtonSize);
        }
        if (!texture && menuMan) texture = menuMan->getMissingImage();
    }
    rect = TRect(x, barRowTop, barButtonSize, barButtonSize);
    x += barButtonSize;
}

void TMenuBarActionBtn::draw(int offset)
{
    if (texture) texture->drawAt(true, static_cast<float>(rect.x + offset), static_cast<float>(rect.y), true);
}

TWideString TMenuBarActionBtn::getHint() const
{
    TWideString hint;
    action->getHintWithHotKey(hint, true);
    return hint;
}

bool TMenuBarActionBtn::isInert() const { return false; }

// ---- Separators ----

bool TMenuBarSep::isClickable() const { return false; }
bool TMenuBarSep::click(TInputState&) { return false; }
int TMenuBarSep::getGap() const { return sepGap; }

// x is left alone: the line lies inside the gaps, so two buttons with a separator between them
// stand 3 + 5 + 5 + 3 = 16 pixels apart instead of 6.
void TMenuBarSep::place(int& x) { rect = TRect(x, sepTop, 1, sepHeight); }

void TMenuBarSep::draw(int offset)
{
    setMenuTexturing(false);
    setMenuColour(currentGuiColors().menuBar_btnSepLine, 1.0f);
    drawMenuLine(rect.x + offset, rect.y, rect.x + offset, rect.y + rect.height);
    // Later elements in the same display list draw textures.
    setMenuTexturing(true);
}

TWideString TMenuBarSep::getHint() const { return TWideString(); }
bool TMenuBarSep::isInert() const { return true; }
