/*
 * Draws one menu item's children as rows under a caption bar and turns pointer and key events into
 * clicks, moves and scrolling. The layout in fitRect measures the content, sizes the window and
 * fills the area list, in which the four buttons come first and the visible rows follow. Painting
 * and hit testing both read that geometry, so a layout has to run before either. The scroll
 * position is added to a row's area index to find the child, so scrolling needs no new layout. Two
 * display lists hold the frame and the scroll bar; dirty flags say when they must be compiled
 * again.
 */
#include "menu/menu_win.h"

#include <GL/glew.h>

#include <algorithm>
#include <limits>

#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/logger.h"
#include "menu/menu_gl.h"
#include "menu/menu_item.h"
#include "menu/menu_manager.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"

namespace {

// Caption bar button rects: home and up at the left, pin and close after the
// caption span C.
constexpr int buttonSize = 24;
// A button of 24 starting at 4 leaves 4 pixels below it in the 32 pixel caption bar.
constexpr int buttonTop = 4;
constexpr int homeLeft = 5;
constexpr int upLeft = 33;
constexpr int pinOffset = 67;
// The close button ends at C + 95 + 24 = C + 119, which leaves 5 pixels to the window's right
// edge, the same as before the home button.
constexpr int closeOffset = 95;
// The caption span: the caption plus 16, or the rows less 114, whichever is wider.
constexpr int captionPadding = 16;
// Equals 16 + 114, so both ways to compute the span agree where they meet: a caption of 100 with
// rows of 230 gives 116 either way.
constexpr int captionMinGap = 130;
constexpr int rowsToCaption = 114;
// The rows' 114 plus the 5 pixel margin on both sides.
constexpr int windowExtra = 124;     // C + 124 is the window width
constexpr int contentMargin = 5;
constexpr int contentExtra = 10;     // content height = rows + 10
constexpr int rowGap = 4;            // between rows
constexpr int hotShrink = 2;         // hot scroll bar parts are outlined inside

// Pointer shapes of envMan's table.
constexpr int cursorMove = 11;

// The caption icons by resource name, in the order of TMenuWin::icons.
enum TMenuIcon : int { iconHome = 0, iconUp, iconPinDown, iconPinUp, iconClose, iconCount };

// Right and bottom edges are outside: a rect at x 5 with width 24 holds 5 to 28. A point in the
// gap between two rows therefore hits neither.
bool rectHolds(const TRect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

bool isPress(int kind) { return kind == ptrLeftDown || kind == ptrRightDown || kind == ptrMiddleDown; }

// The pin's text tells what the next click does, so it changes with the state.
const char* buttonHint(int button, bool pinned)
{
    switch (button) {
    case mwbHome: return "Go to main menu.";
    case mwbUp: return "Go one level up.";
    case mwbPin: return pinned ? "Detach menu." : "Keep menu open.";
    default: return "Close menu.";
    }
}

}  // namespace

// Only the fonts are set up here; areas and sizes stay empty until the first fitRect.
TMenuWin::TMenuWin(TMenuItem* item) : item(item)
{
    item->addWin(this);
    if (menuMan) menuMan->registerWin(this);
    applyFonts();
}

TMenuWin::~TMenuWin()
{
    // Users following a menu flow from the log see each window come and go.
    if (item && logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Menu \"%s\" closed.", item->getCaption().toUTF8().c_str());
    }
    // The item is null after forgetItem, which has already left the item's list.
    if (item) item->removeWin(this);
    if (menuMan) menuMan->unregisterWin(this);
}

void TMenuWin::releaseGL()
{
    if (frameList != 0) glDeleteLists(frameList, 1);
    if (scrollList != 0) glDeleteLists(scrollList, 1);
    frameList = 0;
    scrollList = 0;
    // The lists are compiled again at the next paint, under newly generated names.
    frameListDirty = true;
    scrollListDirty = true;
    // The textures may go with the GL objects: they are looked up again.
    icons.fill(nullptr);
    iconsLoaded = false;
}

void TMenuWin::paint()
{
    // Without a pending redraw nothing is drawn, so every change of visible state has to call
    // requestRedraw.
    if (!redrawPending) return;
    beginMenuPaint(rect, currentGuiColors().menu_BG);
    setMenu2DState(rect.width, rect.height, true);
    if (frameListDirty) buildFrameList();
    render();
}

void TMenuWin::render()
{
    if (!item) return;
    // The children may have changed since the layout, so they are rebuilt first and the scroll
    // range follows the new count before anything is drawn from it.
    item->buildIfDirty();
    const int total = item->childCount();
    if (scrollBar.total != total && scrollBar.setRange(total, -1)) scrollListDirty = true;
    if (needsScrollBar()) {
        setMenuTexturing(false);
        if (scrollListDirty) buildScrollList();
        if (scrollList != 0) glCallList(scrollList);
    }
    drawCaptionBar();
    drawRows();
    drawHot();
}

int TMenuWin::getLayer() const { return wlMenu; }

void TMenuWin::applyFonts()
{
    // The menu manager's small font switch picks the caption font here; without a theme the
    // caption font stays null.
    itemFont = menuItemFont();
    captionFont = nullptr;
    if (!guiTheme) return;
    const bool small = menuMan && menuMan->useSmallFont;
    captionFont = guiTheme->prepGuiFont(small ? guiTheme->fonts.menu_capS2 : guiTheme->fonts.menu_capS1);
}

void TMenuWin::measureContent(int& width, int& height)
{
    width = 0;
    height = 0;
    if (!item) return;
    item->buildIfDirty();
    const int total = item->childCount();
    // Must be set before rowsThatFit, which divides by it.
    rowHeight = itemFont ? itemFont->lineHeight : 0;
    visibleRows = std::min({total, item->getMaxRows(), rowsThatFit()});
    // A list that follows the program's state says in the log when it grows
    // or shrinks under an open window.
    if (listedEntries >= 0 && total != listedEntries && logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Menu \"%s\" now lists %d entries.", item->getCaption().toUTF8().c_str(), total);
    }
    listedEntries = total;
    width = item->measureRows(itemFont);
    // Widens the window by what rowWidth later takes off, so rows keep their measured width beside
    // the scroll bar.
    if (visibleRows < total) width += menuScrollBarGap;
    // The last row has no gap below it: 3 rows of 20 give 3 * 24 - 4 = 68.
    height = visibleRows * (rowHeight + rowGap) - rowGap;
}

void TMenuWin::fitRect(TRect& newRect)
{
    // The areas are refilled in a fixed order, home, up, pin, close, because their indexes serve
    // as button numbers.
    areas.clear();
    int contentWidth = 0;
    int contentHeight = 0;
    measureContent(contentWidth, contentHeight);
    areas.emplace_back(homeLeft, buttonTop, buttonSize, buttonSize);
    areas.emplace_back(upLeft, buttonTop, buttonSize, buttonSize);
    captionText.setTextFont(item ? item->getDisplayCaption() : TWideString(), captionFont);
    captionText.measure();
    const int captionWidth = std::max(captionText.width, 0);
    // Example: a caption of 100 with content of 200 gives 230 >= 200, so the span is 116 and the
    // window 240 wide. With content of 300 the span is 300 - 114 = 186, the window 310 and the
    // rows exactly 300.
    const int span = captionWidth + captionMinGap >= contentWidth ? captionWidth + captionPadding
                                                                  : contentWidth - rowsToCaption;
    areas.emplace_back(span + pinOffset, buttonTop, buttonSize, buttonSize);
    areas.emplace_back(span + closeOffset, buttonTop, buttonSize, buttonSize);
    const int width = span + windowExtra;
    captionBarRect = TRect(0, 0, width, menuCaptionHeight);
    contentRect = TRect(0, menuCaptionHeight, width, contentHeight + contentExtra);
    rowsRect = TRect(contentMargin, menuCaptionHeight + contentMargin, span + rowsToCaption, contentHeight);
    const int height = contentHeight + menuCaptionHeight + contentExtra;
    // The top edge stays where it was asked to be.
    newRect.y -= height - newRect.height;
    newRect.width = width;
    newRect.height = height;
    TGLWin::fitRect(newRect);
    // Needs the rects set above and visibleRows from measureContent, and appends the row areas
    // after the four buttons.
    layoutContent();
    frameListDirty = true;
}

void TMenuWin::layoutContent()
{
    const int total = item ? item->childCount() : 0;
    const int barX = contentRect.x + contentRect.width - menuScrollBarWidth;
    scrollBar.setup(false, barX, menuCaptionHeight, menuScrollBarWidth, contentRect.height, total, visibleRows);
    if (needsScrollBar()) scrollListDirty = true;
    firstRowArea = static_cast<int>(areas.size());
    for (int i = 0; i < visibleRows; i++) {
        // These areas belong to positions in the window, not to children, so they stay put while
        // the list scrolls.
        areas.emplace_back(rowsRect.x, rowsRect.y + i * (rowHeight + rowGap), rowWidth(), rowHeight);
    }
}

int TMenuWin::rowsThatFit() const
{
    // A window taller than the canvas would hide its last rows out of reach
    // below the canvas edge: the rows that do not fit scroll instead.
    if (!envMan || envMan->canvasHeight <= 0) return std::numeric_limits<int>::max();
    // The gap is added back because the last row has none. A canvas of 600 with rows of 20 leaves
    // 600 - 32 - 10 + 4 = 562, and 562 / 24 gives 23 rows, a window of 590; a 24th would make it
    // 614. At least one row is shown however low the canvas is.
    const int room = envMan->canvasHeight - menuCaptionHeight - contentExtra + rowGap;
    return std::max(room / (rowHeight + rowGap), 1);
}

int TMenuWin::rowWidth() const { return rowsRect.width - (needsScrollBar() ? menuScrollBarGap : 0); }

// Compares with the current child count, so the answer can change between layouts when the menu is
// rebuilt.
bool TMenuWin::needsScrollBar() const { return item && visibleRows < item->childCount(); }

void TMenuWin::loadIcons()
{
    // Set before the checks, so the lookup runs once and is repeated only after releaseGL.
    iconsLoaded = true;
    if (!renMan || !guiTheme) return;
    const TWideString files[iconCount] = {guiTheme->getMenuHomeFile(), guiTheme->getMenuUpFile(),
                                          guiTheme->getMenuPinDownFile(), guiTheme->getMenuPinUpFile(),
                                          guiTheme->getMenuCloseFile()};
    for (int i = 0; i < iconCount; i++) icons[i] = renMan->getResourceTexture(files[i], false, true, buttonSize);
}

void TMenuWin::buildFrameList()
{
    // Done before glNewList, so that no GL command of the loading is compiled into the list.
    if (!iconsLoaded) loadIcons();
    if (frameList == 0) frameList = glGenLists(1);
    // When no list name is available the dirty flag stays set, and the next paint tries again.
    if (frameList == 0) return;
    const TGuiColors& colors = currentGuiColors();
    glNewList(frameList, GL_COMPILE);
    // Colours are compiled into the list, so a theme change shows only once the list is rebuilt; a
    // layout marks it dirty.
    setMenuColour(colors.menu_capBG, colors.menu_capBG.w);
    drawMenuQuad(captionBarRect);
    setMenuColour(colors.menu_border, colors.menu_border.w);
    drawMenuLine(0, menuCaptionHeight, rect.width, menuCaptionHeight);
    drawMenuOutline(TRect(0, 0, rect.width, rect.height));
    glEndList();
    frameListDirty = false;
}

void TMenuWin::buildScrollList()
{
    if (scrollList == 0) scrollList = glGenLists(1);
    if (scrollList == 0) return;
    const TGuiColors& colors = currentGuiColors();
    glNewList(scrollList, GL_COMPILE);
    setMenuColour(colors.menu_scrollBarBG, colors.menu_scrollBarBG.w);
    drawMenuQuad(scrollBar.bar);
    setMenuColour(colors.menu_scrollBarBtn, colors.menu_scrollBarBtn.w);
    drawMenuQuad(scrollBar.thumb);
    setMenuColour(colors.menu_scrollBarBtnBorder, colors.menu_scrollBarBtnBorder.w);
    drawMenuOutline(scrollBar.thumb);
    setMenuColour(colors.menu_border, colors.menu_border.w);
    drawMenuLine(scrollBar.bar.x, scrollBar.bar.y, scrollBar.bar.x, scrollBar.bar.y + scrollBar.bar.height);
    glEndList();
    scrollListDirty = false;
    // The thumb may have moved away from the pointer, so the old highlight is dropped until the
    // next pointer event.
    hot = 0;
}

void TMenuWin::drawCaptionBar()
{
    setMenuTexturing(false);
    if (frameList != 0) glCallList(frameList);
    setMenuTexturing(true);
    // The pin icon is chosen at each draw and is not part of the frame list.
    const int iconOf[mwbCount] = {iconHome, iconUp, pinned ? iconPinDown : iconPinUp, iconClose};
    for (int button = 0; button < mwbCount; button++) {
        TGLTexture* icon = icons[static_cast<size_t>(iconOf[button])];
        const TRect& area = areas[static_cast<size_t>(button)];
        if (icon) icon->drawAt(true, static_cast<float>(area.x), static_cast<float>(area.y), true);
    }
    glColour(currentGuiColors().menu_capText);
    captionText.measure();
    // Centred over the whole bar. At the narrowest span, a caption of width w starts at 70, after
    // the up button's end at 57, and ends at w + 70, before the pin at w + 83.
    const int x = (captionBarRect.width - std::max(captionText.width, 0)) / 2;
    const int y = (menuCaptionHeight - std::max(captionText.height, 0)) / 2;
    captionText.draw(static_cast<float>(x), static_cast<float>(y), false);
}

void TMenuWin::drawRows()
{
    const int total = item->childCount();
    for (int i = 0; i < visibleRows; i++) {
        const int index = scrollBar.position + i;
        // The menu may have shrunk since visibleRows was computed; the places left over stay
        // blank.
        if (index >= total) break;
        item->child(index)->draw(TRect(rowsRect.x, rowsRect.y + i * (rowHeight + rowGap), rowWidth(), rowHeight));
    }
}

void TMenuWin::drawHot()
{
    if (hot == 0 || !renMan || !renMan->menuHotTracking()) return;
    TRect outline;
    if (hot > 0) {
        if (hot > static_cast<int>(areas.size())) return;
        outline = areas[static_cast<size_t>(hot - 1)];
    } else {
        // Taking the complement again gives back the part number.
        if (!scrollBar.getPartRect(~hot, outline)) return;
        outline = TRect(outline.x + hotShrink, outline.y + hotShrink, outline.width - 2 * hotShrink,
                        outline.height - 2 * hotShrink);
    }
    setMenuTexturing(false);
    const TVec4f& colour = currentGuiColors().menu_hot;
    setMenuColour(colour, colour.w);
    drawMenuOutline(outline);
}

int TMenuWin::hitTest(int x, int y)
{
    for (size_t i = 0; i < areas.size(); i++) {
        if (!rectHolds(areas[i], x, y)) continue;
        // Adding 1 keeps 0 free for "nothing": home gives 1 and the first row 5. A row that cannot
        // be selected gives 0 and ends the search.
        return isElementSelectable(static_cast<int>(i)) ? static_cast<int>(i) + 1 : 0;
    }
    if (!needsScrollBar()) return 0;
    const int part = scrollBar.hitTest(x, y);
    // The complement of a part number from 0 up is negative, so it cannot collide with an area:
    // part 1 gives -2.
    return part == sbpNone ? 0 : ~part;
}

TMenuItem* TMenuWin::itemAtElement(int index)
{
    if (!item || index < firstRowArea || index >= firstRowArea + visibleRows) return nullptr;
    item->buildIfDirty();
    // With the list scrolled to position 10, area 6 is the third row and shows child 6 - 4 + 10 =
    // 12.
    const int childIndex = index - firstRowArea + scrollBar.position;
    return childIndex < item->childCount() ? item->child(childIndex) : nullptr;
}

bool TMenuWin::isElementSelectable(int index)
{
    if (index < firstRowArea) return true;
    TMenuItem* row = itemAtElement(index);
    return row && row->isSelectable();
}

void TMenuWin::mouseInput(TInputState& event, int, int)
{
    if (moving) {
        // A move ends at the first event without the left button held; until then it takes all
        // events, even outside the caption bar.
        if (!event.leftDown) {
            moving = false;
        } else if (event.kind == ptrMotion) {
            setPos(event.x - grabX, event.y - grabY, false, false);
        }
        event.handled = true;
        return;
    }
    if (event.handled || !item) return;
    const int lx = event.x - rect.x;
    // Canvas y runs upward and window y downward: with the bottom at 100 and height 200, an event
    // at 290 is 10 below the top.
    const int ly = rect.y + rect.height - event.y;
    // During a thumb drag hit testing is skipped, so rows the pointer crosses neither light up nor
    // react.
    if (scrollBar.dragging) {
        handleScroll(event, lx, ly);
        return;
    }
    const int oldHot = hot;
    hot = hitTest(lx, ly);
    // The scroll bar sees the event before the rows do, so what it handles never becomes a click.
    handleScroll(event, lx, ly);
    if (!event.handled) {
        if (hot > 0) {
            if (event.kind == ptrLeftDown || event.kind == ptrRightDown) {
                onElementClick(hot - 1, event);
                event.handled = true;
            } else {
                getElementHint(hot - 1, event);
            }
        } else if (hot == 0 && rectHolds(captionBarRect, lx, ly)) {
            if (event.kind == ptrLeftDown) {
                moving = true;
                grabX = event.x - rect.x;
                grabY = event.y - rect.y;
            } else {
                event.hint = TWideString("Move menu.");
            }
            event.cursorKind = cursorMove;
        }
    }
    // Cleared only now because the click and hint handling above needs the hit even when tracking
    // is off.
    if (!renMan || !renMan->menuHotTracking()) hot = 0;
    if (hot != oldHot) requestRedraw();
}

void TMenuWin::handleScroll(TInputState& event, int lx, int ly)
{
    // A press anywhere in the window, not just on the bar, makes it the one that the navigation
    // keys scroll.
    if (isPress(event.kind) && menuMan) menuMan->activeMenuWin = this;
    // The bar works in window pixels, so it gets a copy; only the handled flag goes back and the
    // caller keeps its canvas coordinates.
    TInputState local = event;
    local.x = lx;
    local.y = ly;
    bool dragging = false;
    const bool moved = scrollBar.handleMouse(local, dragging, 0, 0);
    event.handled = local.handled;
    if (moved) {
        scrollListDirty = true;
        requestRedraw();
        // Other rows now lie under the pointer, so the hit found before the scroll no longer
        // holds.
        hot = 0;
        if (logAdmits(logLevelInfo)) {
            logMsg(nullptr, logLevelInfo, "Menu \"%s\" shows its rows from row %d.",
                   item->getCaption().toUTF8().c_str(), scrollBar.position + 1);
        }
    } else if (hot < 0) {
        event.cursorKind = cursorKindHand;
        event.hint = TWideString("Scroll items in menu.");
    }
}

void TMenuWin::keyInput(TInputEvent& event)
{
    if (!menuMan) return;
    // Must come before the dispatch: the navigation actions take their target window from this
    // pointer when they are tested for being enabled.
    menuMan->activeMenuWin = this;
    menuMan->menuWinNavActions->dispatchHotKey(event);
}

// Setting the unchanged rect runs fitRect, which counts the rows that fit again.
void TMenuWin::canvasResized() { setRect(rect, false); }

void TMenuWin::pointerLeave()
{
    if (hot == 0) return;
    hot = 0;
    requestRedraw();
}

bool TMenuWin::onElementClick(int index, TInputState& event)
{
    TMenuItem* row = itemAtElement(index);
    if (!row) {
        // A row area whose child is gone also ends up here and does nothing.
        if (index >= mwbCount) return false;
        if (event.kind == ptrLeftDown) onButtonClick(index);
        return true;
    }
    if (!row->isEnabled()) return false;
    // Asked before the choice runs, since that may rebuild the menu and delete the row.
    const bool closes = row->closesMenu();
    const bool done = event.kind == ptrLeftDown ? row->choose(this) : row->chooseAlt(this);
    if (!done) return false;
    requestRedraw();
    if (closes && !pinned) close();
    return true;
}

void TMenuWin::onButtonClick(int button)
{
    switch (button) {
    case mwbHome:
        if (menuMan) menuMan->openMenuInPlace(this, menuMan->mainMenu.get());
        break;
    case mwbUp:
        if (menuMan && item) menuMan->openMenuInPlace(this, item->parent);
        break;
    case mwbPin:
        pinned = !pinned;
        frameListDirty = true;
        requestRedraw();
        break;
    default:
        close();
        break;
    }
}

void TMenuWin::getElementHint(int index, TInputState& event)
{
    event.cursorKind = cursorKindHand;
    if (TMenuItem* row = itemAtElement(index)) {
        event.hint = row->getHint();
    } else if (index < mwbCount) {
        event.hint = TWideString(buttonHint(index, pinned));
    }
}

void TMenuWin::relayout()
{
    // The fonts come first because the layout measures with them.
    applyFonts();
    scrollListDirty = true;
    // Setting the same rect runs the layout, which may give the window a new
    // size; an unchanged size still needs the new rows drawn.
    if (!setRect(rect, false)) requestRedraw();
}

bool TMenuWin::scrollAction(int action)
{
    if (!scrollBar.scrollAction(action)) return false;
    scrollListDirty = true;
    requestRedraw();
    return true;
}

void TMenuWin::forgetItem()
{
    // Leaves the item's list while the pointer is still valid; the destructor skips this step once
    // it is null.
    item->removeWin(this);
    item = nullptr;
    // Keeps the button areas, which the caption bar still indexes when drawn, and drops the rows.
    // The minimum covers a window that was never laid out, whose list is empty.
    areas.resize(static_cast<size_t>(std::min<int>(static_cast<int>(areas.size()), mwbCount)));
    visibleRows = 0;
    hot = 0;
    close();
}
