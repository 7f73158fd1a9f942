/*
 * Shows a group as a scrolling column of text rows, with a back row on top when the tab has more
 * than one page open. layout computes the row rectangles and labels for the visible part of the
 * list, and paint and mouseInput work from those. Anything that moves the scroll bar must
 * therefore call layout again, or the labels would no longer match what rowItem returns. The
 * marked row is kept in hot as row index plus one, with 0 for none.
 */
#include "bins/color_bin_list_page.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "bins/color_bin_group.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_view.h"
#include "menu/menu_gl.h"
#include "render/font_face.h"
#include "render/render_manager.h"

namespace {

constexpr int rowMargin = 5;
constexpr int barWidth = 16;

// Null without a theme; layout then assumes a line height of 16.
TFontFace* rowFace() { return guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.colorBin_menuItemCap) : nullptr; }

}  // namespace

TColorBinListPage::TColorBinListPage(TColorBinViewState* state, TColorBinGroup* group)
    : TColorBinPage(cbpkList, state, group)
{
}

// Maps a visible row to its entry. With the back row shown and the bar at position 5, row 3 is
// entry 3 - 1 + 5 = 7; without the back row it is entry 8. A row past the end gives null.
TColorBinItem* TColorBinListPage::rowItem(int row)
{
    if (showBack && row == 0) return backItem.get();
    const int index = row - (showBack ? 1 : 0) + scrollBar.position;
    return index >= 0 && index < group->items.count ? group->items[index] : nullptr;
}

void TColorBinListPage::layout(int width, int height)
{
    rect = TRect{0, 0, width, height};
    showBack = state && state->pages.size() > 1;
    if (showBack && !backItem) backItem = std::make_unique<TColorBinBackItem>(group);
    TFontFace* face = rowFace();
    const int fontHeight = face ? face->lineHeight : 16;
    // Height 200 and font height 16 give (200 - 10) / 20 = 9 rows.
    const int rows = std::max(0, (height - 2 * rowMargin) / (fontHeight + 4));
    const int itemCount = group->items.count;
    // The back row does not scroll, so it takes one row from the page; at least 1 is kept for the
    // scroll bar.
    const int pageSize = std::max(1, rows - (showBack ? 1 : 0));
    // Must precede the loop below, because rowItem reads the bar's position.
    scrollBar.setup(false, width - barWidth, 0, barWidth, height, itemCount, pageSize);
    // Leaves room for the 16 wide bar when the list does not fit.
    const int textWidth = width - 2 * rowMargin - (pageSize < itemCount ? 20 : 0);
    const int shown = std::min(rows, itemCount + (showBack ? 1 : 0));
    // Spreads the rows over the height: for height 200, font height 16 and 9 rows the pitch is 170
    // / 8 = 21, and the last row starts at 173. The test for two rows avoids a division by zero.
    const int pitch = rows >= 2 ? (height - fontHeight - 14) / (rows - 1) : 0;
    rowRects.assign(size_t(std::max(shown, 0)), TRect{});
    labels.assign(size_t(std::max(shown, 0)), TGLText(face));
    for (int i = 0; i < shown; ++i) {
        rowRects[size_t(i)] = TRect{rowMargin, i * pitch + rowMargin, textWidth, fontHeight};
        TColorBinItem* item = rowItem(i);
        labels[size_t(i)].setText(item ? item->getListText() : TWideString());
        labels[size_t(i)].elide(textWidth);
    }
}

void TColorBinListPage::paint(const TRect& area)
{
    // The first paint and any resize lay the page out here, before the labels are drawn.
    if (area.width != rect.width || area.height != rect.height) layout(area.width, area.height);
    const TGuiColors& colours = currentGuiColors();
    glPushMatrix();
    glTranslatef(float(area.x), float(area.y), 0.0f);
    // Text needs texturing and blending; both are switched off again before the plain quads and
    // lines.
    if (renMan) {
        renMan->setTexture2D(true);
        renMan->setBlend(true);
    }
    setMenuColour(colours.colorBin_menuItem, 1.0f);
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i].draw(float(rowRects[i].x), float(rowRects[i].y), false);
    }
    if (renMan) {
        renMan->setTexture2D(false);
        renMan->setBlend(false);
    }
    if (scrollBar.canScroll()) {
        setMenuColour(colours.colorBin_menuScrollBarBG, 1.0f);
        drawMenuQuad(TRect{scrollBar.bar.x, scrollBar.bar.y + 1, scrollBar.bar.width, scrollBar.bar.height - 2});
        setMenuColour(colours.colorBin_menuScrollBarBtn, 1.0f);
        drawMenuQuad(scrollBar.thumb);
        setMenuColour(colours.colorBin_menuScrollBarBtnBorder, 1.0f);
        drawMenuOutline(scrollBar.thumb);
        setMenuColour(colours.colorBin_mainLines, 1.0f);
        glBegin(GL_LINES);
        glVertex2i(scrollBar.bar.x, 0);
        glVertex2i(scrollBar.bar.x, rect.height);
        glEnd();
    }
    // The upper bound matters because a new layout may have fewer rows than when hot was set.
    if (TColorBinView::hotTracking() && hot > 0 && size_t(hot) <= rowRects.size()) {
        setMenuColour(colours.colorBin_btnHot, 1.0f);
        drawMenuOutline(rowRects[size_t(hot - 1)]);
    }
    glPopMatrix();
}

// True only when a row was marked, so the caller can tell whether the picture changed.
bool TColorBinListPage::mouseLeave()
{
    if (hot == 0) return false;
    hot = 0;
    return true;
}

void TColorBinListPage::mouseInput(TInputState& event, int x, int y, bool& redraw)
{
    const int before = hot;
    bool dragging = scrollBar.dragging;
    // While the thumb is dragged the bar keeps the mouse, even when the pointer has left it.
    if (dragging || scrollBar.hitTest(x, y) != sbpNone) {
        hot = 0;
        // The bar works in page coordinates.
        TInputState local = event;
        local.x = x;
        local.y = y;
        if (scrollBar.handleMouse(local, dragging, 0, 0)) {
            // The visible entries have changed, so the labels are rebuilt.
            layout(rect.width, rect.height);
            redraw = true;
        } else if (!dragging) {
            event.hint = TWideString("Scroll items in group.");
            event.cursorKind = cursorKindHand;
        }
        // Set on the caller's event, since the bar received a copy.
        event.handled = true;
        return;
    }
    hot = 0;
    for (size_t i = 0; i < rowRects.size(); ++i) {
        const TRect& r = rowRects[i];
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) hot = int(i) + 1;
    }
    if (hot > 0) {
        TColorBinItem* item = rowItem(hot - 1);
        if (item && event.kind == ptrLeftDown && state) {
            // Members are changed before activate, as the page may not outlive it; afterwards only
            // redraw, which belongs to the caller, is written.
            hot = 0;
            event.handled = true;
            // The page may be gone once the entry has opened or closed a group.
            item->activate(*state, event);
            redraw = true;
            return;
        }
        if (item) {
            event.hint = item->getHint();
            event.cursorKind = cursorKindHand;
        }
    }
    if (!event.handled && event.kind == ptrWheel) {
        // The wheel value is negated to give the bar's scroll direction.
        if (scrollBar.scroll(-event.wheel, true, false)) {
            layout(rect.width, rect.height);
            redraw = true;
            // Another entry may now lie under the pointer, so the mark is dropped until the next
            // mouse input.
            hot = 0;
        }
        // The wheel counts as handled even at the end of the list, where nothing scrolls.
        event.handled = true;
    }
    // With hot tracking any change of the marked row asks for a redraw; without it only a move
    // from no row onto one does.
    if (!redraw && hot != before && (before == 0 || TColorBinView::hotTracking())) redraw = true;
}

void TColorBinListPage::keyInput(TInputEvent& event)
{
    if (colorBinMan && colorBinMan->menuActions) colorBinMan->menuActions->dispatchHotKey(event);
}

// False when the bar did not act on the action; the layout is then left as it is.
bool TColorBinListPage::scrollAction(int action)
{
    if (!scrollBar.scrollAction(action)) return false;
    layout(rect.width, rect.height);
    if (state && state->view) state->view->requestRedraw();
    return true;
}
