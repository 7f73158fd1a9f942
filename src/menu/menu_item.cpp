/*
 * Holds the default behaviour of a menu tree node, and the links between the tree and the windows
 * that show it. Children are built lazily: invalidateAndRelayout marks a dynamic menu dirty, and
 * the next buildIfDirty fills it. measureRows then has each row lay out its labels and caches the
 * widest result, so draw relies on an earlier measure for text and font.
 */
#include "menu/menu_item.h"

#include <GL/glew.h>

#include <algorithm>

#include "app/shell/hot_key.h"
#include "app/theme/gui_theme.h"
#include "menu/menu_manager.h"
#include "menu/menu_win.h"
#include "render/font_face.h"
#include "render/gl_colour.h"

namespace {

// The submenu arrow, and what stands for it in a font without that glyph.
constexpr char32_t subMenuArrow = U'\u25BA';
constexpr wchar_t subMenuArrowFallback = L'>';
// Between the caption and the hot key column of a row.
constexpr int menuHotKeyGap = 20;

}  // namespace

// Null without a theme; without a menu manager the normal size is used.
TFontFace* menuItemFont()
{
    if (!guiTheme) return nullptr;
    const bool small = menuMan && menuMan->useSmallFont;
    return guiTheme->prepGuiFont(small ? guiTheme->fonts.menu_itemS2 : guiTheme->fonts.menu_itemS1);
}

TMenuItem::~TMenuItem()
{
    // The windows showing this item go with it; none may keep pointing here.
    for (TMenuWin* win : std::vector<TMenuWin*>(windows)) win->forgetItem();
}

bool TMenuItem::isStatic() const { return true; }
void TMenuItem::build() {}
int TMenuItem::getMaxRows() { return defaultMenuMaxRows; }

const TVec4f& TMenuItem::getTextColor()
{
    const TGuiColors& colors = currentGuiColors();
    return isEnabled() ? colors.menu_itemTextNor : colors.menu_itemTextDis;
}

void TMenuItem::draw(const TRect& r)
{
    glColour(getTextColor());
    captionLabel.draw(static_cast<float>(r.x), static_cast<float>(r.y), false);
    hotKeyLabel.measure();
    if (hotKeyLabel.width <= 0) return;
    glColour(currentGuiColors().menu_itemTextHotKey);
    // Right-aligned: in a row at x 0 and 200 wide, a label 30 wide starts at 170.
    hotKeyLabel.draw(static_cast<float>(r.x + r.width - hotKeyLabel.width), static_cast<float>(r.y), false);
}

void TMenuItem::measure(TFontFace* font, int& captionWidth, int& hotKeyWidth)
{
    captionLabel.setTextFont(getDisplayCaption(), font);
    captionLabel.measure();
    captionWidth = std::max(captionLabel.width, 0);
    const int key = getHotKey();
    TWideString keyText;
    if (key != noHotKey) keyText = hotKey2Str(key, true, true);
    // The arrow shares the hot key label, after a blank if there is a key, so a submenu row has a
    // hot key width even without a key.
    if (kind == mkSubMenu) {
        if (!keyText.isEmpty()) keyText += L' ';
        if (font && font->hasGlyph(subMenuArrow)) {
            keyText += static_cast<wchar_t>(subMenuArrow);
        } else {
            keyText += subMenuArrowFallback;
        }
    }
    hotKeyLabel.setTextFont(keyText, font);
    hotKeyLabel.measure();
    hotKeyWidth = std::max(hotKeyLabel.width, 0);
}

bool TMenuItem::isEnabled() { return true; }
bool TMenuItem::closesMenu() const { return false; }
int TMenuItem::getHotKey() const { return noHotKey; }
bool TMenuItem::isSelectable() const { return true; }
bool TMenuItem::activate() { return false; }

std::unique_ptr<TMenuWin> TMenuItem::createWin() { return std::make_unique<TMenuWin>(this); }

// The window is not used here; a row that is not selectable never reaches activate.
bool TMenuItem::choose(TMenuWin*) { return isSelectable() && activate(); }
bool TMenuItem::chooseAlt(TMenuWin*) { return false; }
TWideString TMenuItem::getDisplayCaption() const { return getCaption(); }
TWideString TMenuItem::getHint() const { return getCaption(); }

void TMenuItem::buildIfDirty()
{
    if (!dirty) return;
    // Cleared first: a build that searches the tree must not build this again.
    dirty = false;
    build();
    rowsMeasured = false;
}

void TMenuItem::invalidateAndRelayout(bool rebuild, bool remeasure)
{
    // Only marks the menu; the old children stay until buildIfDirty runs. A static menu is never
    // marked here, whatever the caller asks.
    if (rebuild && !isStatic()) dirty = true;
    if (remeasure) rowsMeasured = false;
    for (TMenuWin* win : std::vector<TMenuWin*>(windows)) {
        win->relayout();
        win->requestRedraw();
    }
}

void TMenuItem::clearChildren(int from)
{
    // An index outside the list, or an empty list, changes nothing; with 5 rows, from 3 deletes
    // rows 3 and 4.
    if (from < 0 || from >= childCount()) return;
    // Windows showing the rows to be deleted see the shorter list before the
    // rows go, so that none draws a deleted row.
    children.erase(children.begin() + from, children.end());
    if (from == 0) children.shrink_to_fit();
    rowsMeasured = false;
}

TMenuItem* TMenuItem::addChild(std::unique_ptr<TMenuItem> child)
{
    child->parent = this;
    children.push_back(std::move(child));
    rowsMeasured = false;
    // The pointer stays valid when the vector grows, since only the owning pointers move, until
    // the row is deleted.
    return children.back().get();
}

void TMenuItem::addWin(TMenuWin* win) { windows.push_back(win); }

void TMenuItem::removeWin(TMenuWin* win)
{
    auto at = std::find(windows.begin(), windows.end(), win);
    if (at != windows.end()) windows.erase(at);
}

int TMenuItem::measureRows(TFontFace* font)
{
    buildIfDirty();
    // The cache holds for one font only; switching between the small and normal font measures
    // again.
    if (rowsMeasured && rowsFont == font) return rowsWidth;
    rowsWidth = 0;
    for (const auto& row : children) {
        int captionWidth = 0;
        int hotKeyWidth = 0;
        row->measure(font, captionWidth, hotKeyWidth);
        // The gap counts only beside a hot key: caption 80 and key 40 give 140, caption 80 alone
        // gives 80.
        const int width = captionWidth + (hotKeyWidth > 0 ? hotKeyWidth + menuHotKeyGap : 0);
        rowsWidth = std::max(rowsWidth, width);
    }
    rowsFont = font;
    rowsMeasured = true;
    return rowsWidth;
}
