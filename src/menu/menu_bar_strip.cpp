/*
 * Lays elements out in a row, scrolls them and draws them through a display list. Element rects
 * are in content x; subtracting position and adding left gives bar x. measure() comes before the
 * clamping in place(), which needs the content width. The list has the scroll offset compiled in,
 * so whatever moves or changes elements must set listDirty.
 */
#include "menu/menu_bar_strip.h"

#include <GL/glew.h>

#include <algorithm>

#include "app/gl/gl_scroll_bar.h"
#include "app/theme/gui_theme.h"
#include "menu/menu_gl.h"

namespace {

// Margins of the strip's content at either end, and the width of an empty strip.
constexpr int stripMargin = 5;
// Hot elements are outlined this far outside their rect.
constexpr int hotGrow = 2;

}  // namespace

TMenuBarStrip::~TMenuBarStrip() { releaseGL(); }

void TMenuBarStrip::add(std::unique_ptr<TMenuBarElement> element)
{
    elements.push_back(std::move(element));
    measureDirty = true;
    listDirty = true;
}

void TMenuBarStrip::clear()
{
    elements.clear();
    measureDirty = true;
    listDirty = true;
}

void TMenuBarStrip::measure()
{
    int x = stripMargin;
    const size_t count = elements.size();
    for (size_t i = 0; i < count; i++) {
        TMenuBarElement& element = *elements[i];
        // Each element puts its gap on both sides, except at the strip's ends. Two menus 40 and 50
        // wide with gap 6 land at 5 and 57, and contentWidth becomes 112.
        if (i > 0) x += element.getGap();
        element.place(x);
        if (i + 1 < count) x += element.getGap();
    }
    contentWidth = x + stripMargin;
    maxPosition = std::max(0, contentWidth - width);
    measureDirty = false;
}

void TMenuBarStrip::place(int newLeft, int newWidth, int barHeight)
{
    if (measureDirty) measure();
    left = newLeft;
    width = std::max(newWidth, 0);
    // Computed again, because measure() used the old width or did not run.
    maxPosition = std::max(0, contentWidth - width);
    clipRect = TRect(left, 0, width, barHeight);
    position = std::clamp(position, 0, maxPosition);
    listDirty = true;
}

bool TMenuBarStrip::setPosition(int newPosition)
{
    newPosition = std::clamp(newPosition, 0, maxPosition);
    // Also false when the strip is already at an end, so callers can skip the redraw.
    if (newPosition == position) return false;
    position = newPosition;
    listDirty = true;
    return true;
}

bool TMenuBarStrip::scrollAction(int action)
{
    switch (action) {
    case saUnitBackHorizontal: return setPosition(position - scrollStep);
    case saUnitForwardHorizontal: return setPosition(position + scrollStep);
    case saStart: return setPosition(0);
    case saEnd: return setPosition(maxPosition);
    default: return false;
    }
}

int TMenuBarStrip::elementAt(int x, int y) const
{
    // Elements scrolled out of the strip's span still have rects, so the span is tested first.
    if (!holds(x)) return -1;
    const int cx = x - left + position;
    for (size_t i = 0; i < elements.size(); i++) {
        const TRect& r = elements[i]->rect;
        if (cx >= r.x && cx < r.x + r.width && y >= r.y && y < r.y + r.height) return static_cast<int>(i);
    }
    return -1;
}

void TMenuBarStrip::buildList()
{
    if (list == 0) list = glGenLists(1);
    // With no list available listDirty stays true, and the next draw tries again.
    if (list == 0) return;
    glNewList(list, GL_COMPILE);
    const int offset = left - position;
    for (const auto& element : elements) {
        if (element->rect.x + element->rect.width < position) continue;
        // Elements are ordered by x, so nothing after this one is visible either.
        if (element->rect.x >= position + width) break;
        element->draw(offset);
    }
    glEndList();
    listDirty = false;
}

void TMenuBarStrip::draw(int hotElement, bool hotTracking)
{
    if (measureDirty) measure();
    glScissor(clipRect.x, clipRect.y, clipRect.width, clipRect.height);
    if (listDirty) buildList();
    setMenuTexturing(true);
    if (list != 0) glCallList(list);
    // The outline stays out of the list, so a hover change needs no recompiling.
    if (hotElement < 0 || hotElement >= static_cast<int>(elements.size()) || !hotTracking) return;
    const TRect& r = elements[static_cast<size_t>(hotElement)]->rect;
    setMenuTexturing(false);
    setMenuColour(currentGuiColors().menuBar_itemHot, 1.0f);
    const int x = r.x + left - position;
    drawMenuOutline(TRect(x - hotGrow, r.y - hotGrow, r.width + 2 * hotGrow, r.height + 2 * hotGrow));
}

void TMenuBarStrip::releaseGL()
{
    if (list != 0) glDeleteLists(list, 1);
    // Zero keeps the destructor from deleting the list twice and makes buildList() create a new
    // one.
    list = 0;
    listDirty = true;
}
