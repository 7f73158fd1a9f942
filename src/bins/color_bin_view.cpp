/*
 * Draws a colour bin window and handles its mouse and keys: the tabs, the work colour and recent
 * colour cells, the colour label and the page of the current tab. updateLayout computes the
 * rectangles, texts and display list, and runs from render and mouseInput when layoutDirty is set,
 * so drawing and hit tests share the same geometry. Each tab opens its stored path through
 * currentState at the first need, and saving falls back on the stored path until then. Clicks on
 * colours and typed numbers end in the edit manager's adoptWorkColor.
 */
#include "bins/color_bin_view.h"

#include <GL/glew.h>

#include <algorithm>

#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/ini_file.h"
#include "base/ini_key_list.h"
#include "base/ini_line_group.h"
#include "base/number_text.h"
#include "base/option_event.h"
#include "bins/color_bin_event.h"
#include "bins/color_bin_group.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_number.h"
#include "bins/color_bin_view_sel_action.h"
#include "bins/color_bin_wheel_page.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/work_part_event.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "menu/menu_gl.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "render/font_face.h"
#include "render/render_manager.h"

const char* const colorNumberPrompt = "Enter a valid Color number (use 0x prefix for hex)";

namespace {

// Common option numbers whose change the hot outlines follow.
constexpr int32_t colorBinHotTrackingOption = 0;
constexpr int32_t globalHotTrackingOption = 5;
// Rows of the checkerboard that shows a see-through colour.
constexpr int checkerRows = 3;
constexpr int recentCheckerColumns = 3;
// A wheel's turn is kept to a hundredth of a degree.
constexpr int turnDecimals = 2;

// Null without a theme; fontSize and lineHeight then give 0, so the layout can still be computed.
TFontFace* fontOf(TGuiFontDef TGuiFonts::* role)
{
    return guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.*role) : nullptr;
}

// Whether the library defines the code or the code itself describes a
// colour (the direct colours).
bool hasColor(unsigned code)
{
    if (libMan && libMan->getColor(static_cast<int>(code), false)) return true;
    TLDrawColor decoded;
    decoded.decode(code);
    return decoded.origin != TLDrawColor::missing;
}

int fontSize(const TFontFace* face) { return face ? face->size : 0; }
int lineHeight(const TFontFace* face) { return face ? face->lineHeight : 0; }

}  // namespace

TColorBinView::TColorBinView(bool docked) : TGLDockWin(docked)
{
    floatingRect = TRect{0, 0, 275, 275};
    // Every tab gets its state here, which is why the code below uses views[i] without a null
    // test.
    for (std::unique_ptr<TColorBinViewState>& state : views) state = std::make_unique<TColorBinViewState>(this);
    for (int channel : {hubChannelWorkColor, hubChannelColorHistory, hubChannelCommonOption, hubChannelMaterialList}) {
        hubSubscribe(this, channel);
    }
}

TColorBinView::~TColorBinView() = default;

TColorBinViewState& TColorBinView::currentState()
{
    TColorBinViewState& state = *views[curView];
    // The colour bin's tree is read after the layout made the window.
    if (state.pages.empty()) {
        // The path comes before the turn, because the wheel page that takes the turn exists only
        // once the path is open. If the tab still has no page afterwards, the next call tries
        // again.
        state.setPathText(pendingPaths[curView]);
        auto* wheel = dynamic_cast<TColorBinWheelPage*>(state.top());
        if (wheel && pendingTurns[curView]) wheel->setRotation(*pendingTurns[curView]);
    }
    return state;
}

// A tab not opened yet answers with the turn that was loaded, so saving at that point does not
// lose it. An open tab whose top page is no wheel has no turn.
std::optional<double> TColorBinView::wheelTurn(int tab) const
{
    const TColorBinViewState& state = *views[tab];
    if (state.pages.empty()) return pendingTurns[tab];
    if (const auto* wheel = dynamic_cast<const TColorBinWheelPage*>(state.top())) return wheel->rotation;
    return std::nullopt;
}

void TColorBinView::wheelTurnsIO(TIniKeyList& keys, bool load)
{
    for (int i = 0; i < colorBinTabCount; ++i) {
        const TWideString key = TWideString("wheelTurn") + intToStr(i);
        if (load) {
            pendingTurns[i].reset();
            // An absent key must stay apart from a stored turn of 0: it leaves the tab without a
            // pending turn, and the wheel keeps its own.
            if (keys.getValue(key, TWideString()).isEmpty()) continue;
            double turn = 0.0;
            keys.doubleIO(true, key, turn, 0.0, turnDecimals, true, true);
            pendingTurns[i] = turn;
            continue;
        }
        std::optional<double> turn = wheelTurn(i);
        if (!turn) {
            // Removes the key of an earlier save, which would otherwise come back as a pending
            // turn at the next load.
            keys.delKey(key);
            continue;
        }
        keys.doubleIO(false, key, *turn, 0.0, turnDecimals, true, true);
    }
}

void TColorBinView::releaseGL()
{
    TGLDockWin::releaseGL();
    // The list belongs to the GL context being given up. Setting barList to 0 makes buildBarList
    // ask for a new one, and the dirty layout makes the next render call it.
    if (barList) glDeleteLists(barList, 1);
    barList = 0;
    if (shownPage) shownPage->releaseGL();
    layoutDirty = true;
}

TMenuItem* TColorBinView::getContextMenu(int, int)
{
    return menuMan ? menuMan->findPreparedMenu(miColorBin) : nullptr;
}

void TColorBinView::cfgIO(TIniKeyList& keys, bool load)
{
    posSizeIO(keys, load);
    keys.intIO(load, TWideString("curView"), curView, 0);
    if (!load) return;
    // curView indexes views and layout.rects throughout, so a number from the file is forced into
    // range: -1 becomes 0, and one too high becomes the last tab.
    curView = std::clamp(curView, 0, colorBinTabCount - 1);
    layoutDirty = true;
    requestRedraw();
}

void TColorBinView::layoutStateIO(TIniFile& file, TIniKeyList& keys, bool load)
{
    cfgIO(keys, load);
    wheelTurnsIO(keys, load);
    const TWideString groupName = getConfigGroupName() + TWideString("viewStates");
    if (load) {
        const auto* group = static_cast<const TIniLineGroup*>(file.findGroup(groupName, TIniGroup::lineGroup));
        // The colour bin's tree may still be unread: the tabs open their
        // paths at the first need.
        shownPage = nullptr;
        // shownPage was dropped before the pages are cleared, so that paintPage does not call
        // releaseGL or onHide on a page that is gone. A tab without a line in the file gets an
        // empty path.
        for (int i = 0; i < colorBinTabCount; ++i) {
            const bool has = group && i < group->lines.count();
            pendingPaths[i] = has ? group->lines[i] : TWideString();
            views[i]->pages.clear();
        }
        layoutDirty = true;
        requestRedraw();
        return;
    }
    auto* group = static_cast<TIniLineGroup*>(file.getGroup(groupName, TIniGroup::lineGroup));
    group->clear();
    for (int i = 0; i < colorBinTabCount; ++i) {
        // A tab that was not opened writes back the path it was loaded with, so a save before the
        // first drawing keeps the stored state.
        group->lines.add(views[i]->pages.empty() ? pendingPaths[i] : views[i]->getPathText());
    }
}

void TColorBinView::rectChanged()
{
    TGLDockWin::rectChanged();
    layoutDirty = true;
}

void TColorBinView::setClearColor()
{
    const TVec4f& bg = currentGuiColors().colorBin_BG;
    glClearColor(bg.x, bg.y, bg.z, 1.0f);
}

int TColorBinView::getMinWidth() const
{
    // With a line height of 14 each tab counts for 18 pixels, and 26 are added once for the whole
    // row.
    return colorBinTabCount * (lineHeight(fontOf(&TGuiFonts::bin_viewNr)) + 4) + 26;
}

int TColorBinView::getMinHeight() const { return fontSize(fontOf(&TGuiFonts::bin_viewNr)) + 170; }

void TColorBinView::activate()
{
    TGLDockWin::activate();
    if (colorBinMan) colorBinMan->setActiveView(this);
}

void TColorBinView::beforeReleaseGL()
{
    TGLDockWin::beforeReleaseGL();
    // Another window may have become the active one since, and its registration must stay.
    if (colorBinMan && colorBinMan->activeView == this) colorBinMan->setActiveView(nullptr);
}

void TColorBinView::onEvent(TEvent* event)
{
    if (event->channel == hubChannelCommonOption) {
        const int32_t option = static_cast<TOptionEvent*>(event)->option;
        // The channel reports other common options too; these two affect only the outlines, so a
        // redraw is enough and the layout stays valid.
        if (option == colorBinHotTrackingOption || option == globalHotTrackingOption) requestRedraw();
        return;
    }
    // The colour label and the bar show the work colour and the history.
    layoutDirty = true;
    requestRedraw();
}

bool TColorBinView::hotTracking() { return renMan && renMan->colorBinHotTracking(); }

// Compares the newest history entry with the work colour by pointer. recentColor passes the result
// to recentIndex, so the history entry behind a cell can change when the work colour does.
bool TColorBinView::newestIsWorkColor()
{
    return colorBinMan && editMan && colorBinMan->history.count > 0 && editMan->workColor &&
           colorBinMan->historyColor(0) == editMan->workColor;
}

// Takes any element id: one that is no recent cell is expected to give a negative index and so
// null, which lets render and getHint ask without testing the id first.
TLDrawColor* TColorBinView::recentColor(int id)
{
    const int index = layout.recentIndex(id, newestIsWorkColor());
    return index < 0 || !colorBinMan ? nullptr : colorBinMan->historyColor(index);
}

void TColorBinView::updateLayout()
{
    TFontFace* tabFace = fontOf(&TGuiFonts::bin_viewNr);
    // Must come first: the label widths and the display list below are taken from the rectangles
    // and counts it computes.
    layout.compute(rect.width, rect.height, !docked, fontSize(tabFace), lineHeight(tabFace));
    for (int i = 0; i < colorBinTabCount; ++i) {
        tabLabels[i].setTextFont(TWideString(std::to_string(i + 1).c_str()), tabFace);
    }
    const TLDrawColor* work = editMan ? editMan->workColor : nullptr;
    colourText.setTextFont(work ? work->getLabel() : TWideString(), fontOf(&TGuiFonts::bin_viewCap));
    colourText.elide(rect.width - 28);
    // Measured after the cut, since render sizes the label's clickable rectangle from this width.
    colourText.measure();
    updateCaption();
    buildBarList();
    layoutDirty = false;
}

void TColorBinView::updateCaption()
{
    TColorBinPage* page = currentState().top();
    captionText.setTextFont(page && page->group ? page->group->caption : TWideString(), fontOf(&TGuiFonts::bin_viewCap));
    captionText.elide(rect.width - 16);
    captionText.measure();
}

// Fills the cell in one piece for an opaque colour, or as a checkerboard for a see-through one.
// columns divides the width, so it must be at least 1.
void TColorBinView::fillCell(const TRect& cell, const TLDrawColor* colour, int columns)
{
    if (!colour) return;
    const float* rgba = colour->mainRGBA;
    if (rgba[3] >= 1.0f) {
        glColor4f(rgba[0], rgba[1], rgba[2], 1.0f);
        drawMenuQuad(cell);
        return;
    }
    // A see-through colour: every other square of a checkerboard carries it.
    glColor4f(rgba[0], rgba[1], rgba[2], 1.0f);
    // Rounded up so that the squares cover the cell: 20 pixels in 3 columns give squares of 7, and
    // the last one is cut to 6 where it is drawn.
    const int squareW = std::max(1, (cell.width + columns - 1) / columns);
    const int squareH = std::max(1, (cell.height + checkerRows - 1) / checkerRows);
    for (int row = 0; row < checkerRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Squares with an odd sum of row and column are not drawn and leave the background
            // visible.
            if ((row + column) % 2 != 0) continue;
            const int x = cell.x + column * squareW;
            const int y = cell.y + row * squareH;
            drawMenuQuad(TRect{x, y, std::min(squareW, cell.x + cell.width - x), std::min(squareH, cell.y + cell.height - y)});
        }
    }
}

void TColorBinView::buildBarList()
{
    // The list name is kept over rebuilds, as glNewList replaces the contents. If no list can be
    // made, render leaves this part out.
    if (!barList) barList = glGenLists(1);
    if (!barList) return;
    const TGuiColors& colours = currentGuiColors();
    const int w = rect.width;
    const int h = rect.height;
    const TRect& cur = layout.rects[curView];
    glNewList(barList, GL_COMPILE);
    setMenuColour(colours.colorBin_disabledTabLines, 1.0f);
    glBegin(GL_LINES);
    for (int i = 0; i < colorBinTabCount; ++i) {
        // The current tab has no lines of its own here; the frame below runs around it.
        if (i == curView) continue;
        const TRect& t = layout.rects[i];
        // Tabs left of the current one draw their left edge, those right of it their right edge.
        // With curView 2, tabs 0 and 1 use x and tab 3 uses x + width, so the sides of the current
        // tab are left to the frame.
        const int edge = i < curView ? t.x : t.x + t.width;
        glVertex2i(edge, t.y + t.height);
        glVertex2i(edge, t.y);
        glVertex2i(t.x, t.y);
        glVertex2i(t.x + t.width, t.y);
    }
    glEnd();
    setMenuColour(colours.colorBin_mainLines, 1.0f);
    const int stripBottom = cur.y + cur.height;
    // One closed line runs along the strip's bottom, up and around the current tab, then around
    // the page, so nothing separates that tab from its page.
    glBegin(GL_LINE_LOOP);
    glVertex2i(colorBinFrameMargin, stripBottom);
    glVertex2i(cur.x, stripBottom);
    glVertex2i(cur.x, cur.y);
    glVertex2i(cur.x + cur.width, cur.y);
    glVertex2i(cur.x + cur.width, stripBottom);
    glVertex2i(w - colorBinFrameMargin, stripBottom);
    glVertex2i(w - colorBinFrameMargin, h - colorBinFrameMargin);
    glVertex2i(colorBinFrameMargin, h - colorBinFrameMargin);
    glEnd();
    setMenuColour(colours.colorBin_grpBorder, 1.0f);
    drawMenuOutline(layout.pageArea);
    // The column count is the width divided by 8, rounded up, which keeps the squares near 8
    // pixels wide: a cell of 100 pixels gets (300 + 23) / 24 = 13 columns of 8.
    fillCell(layout.workCell, editMan ? editMan->workColor : nullptr,
             (layout.workCell.width * checkerRows + 23) / 24);
    for (int k = 0; k < layout.recentCount; ++k) {
        const TRect& r = layout.rects[colorBinFirstRecentId + k];
        // Grown by one pixel on each side to reach the dividers at x - 1. The dividers are drawn
        // afterwards, so they stay on top of the colours.
        fillCell(TRect{r.x - 1, r.y - 1, r.width + 2, r.height + 2}, recentColor(colorBinFirstRecentId + k),
                 recentCheckerColumns);
    }
    setMenuColour(colours.colorBin_hisBarLines, 1.0f);
    drawMenuOutline(layout.barRect);
    glBegin(GL_LINES);
    for (int k = 0; k < layout.recentCount; ++k) {
        const int x = layout.rects[colorBinFirstRecentId + k].x - 1;
        glVertex2i(x, layout.barRect.y);
        glVertex2i(x, layout.barRect.y + layout.barRect.height);
    }
    glEnd();
    glEndList();
}

void TColorBinView::render()
{
    if (layoutDirty) updateLayout();
    glViewport(rect.x, rect.y, rect.width, rect.height);
    setMenu2DState(rect.width, rect.height, false);
    const TGuiColors& colours = currentGuiColors();
    if (barList) glCallList(barList);
    const bool tracking = hotTracking();
    // Hot outlines are drawn apart from the display list, so moving the pointer needs a redraw but
    // no rebuild.
    if (tracking && hotId >= 0 && hotId < colorBinTabCount && hotId != curView) {
        setMenuColour(colours.colorBin_btnHot, 1.0f);
        drawMenuOutline(layout.rects[hotId]);
    }
    // Relies on the order of the ids: the cells lie from colorBinWorkCellId up to, but not
    // including, the label's id.
    const bool hotCell = hotId >= colorBinWorkCellId && hotId < layout.labelId();
    if (tracking && hotCell) {
        setMenuColour(colours.colorBin_btnHot, 1.0f);
        drawMenuOutline(layout.rects[hotId]);
    }
    if (renMan) {
        renMan->setTexture2D(true);
        renMan->setBlend(true);
    }
    for (int i = 0; i < colorBinTabCount; ++i) {
        TGLText& label = tabLabels[i];
        label.measure();
        setMenuColour(i == curView          ? colours.colorBin_viewCapCur
                  : tracking && i == hotId ? colours.colorBin_viewCapHot
                                          : colours.colorBin_viewCapDis, 1.0f);
        const TRect& t = layout.rects[i];
        label.draw(float(t.x + (t.width - label.width) / 2), float(t.y + (t.height - label.height) / 2), false);
    }
    const bool labelHot = hotId == layout.labelId();
    TLDrawColor* hotRecent = tracking ? recentColor(hotId) : nullptr;
    const bool typedHot = tracking && labelHot && !typedNumber.isEmpty();
    const bool pageHot = tracking && shownPage && shownPage->hasHotCaption();
    if (hotRecent || typedHot || pageHot) {
        // Typed digits come first, then a hot recent colour, then the page's hot caption. The
        // label's rectangle is not updated in this branch, so typing a short number does not
        // shrink the area that keeps the label hot.
        TGLText temporary(colourText.face, typedHot    ? typedNumber
                                           : hotRecent ? hotRecent->getLabel()
                                                       : shownPage->getHotCaption());
        temporary.elide(layout.barRect.width);
        setMenuColour(colours.colorBin_hotMatCaption, 1.0f);
        temporary.draw(float(layout.barRect.x), float(layout.colourTextY), false);
    } else {
        setMenuColour(labelHot && tracking ? colours.colorBin_hotMatCaption : colours.colorBin_workMatCaption, 1.0f);
        colourText.draw(float(layout.barRect.x), float(layout.colourTextY), false);
        // The label is as wide as its text, at least a bar's height so an
        // empty one can still be clicked.
        layout.rects[layout.labelId()] = TRect{layout.barRect.x, layout.colourTextY,
                                              std::max(colourText.width, colorBinBarHeight),
                                              std::max(colourText.height, 1)};
    }
    setMenuColour(colours.colorBin_groupCaption, 1.0f);
    // Centred between margins of 8 pixels: a caption 100 wide in a window of 275 starts at (275 -
    // 16 - 100) / 2 + 8 = 87.
    captionText.draw(float((rect.width - 16 - captionText.width) / 2 + 8), float(layout.captionY), false);
    paintPage();
    drawFrame();
}

void TColorBinView::paintPage()
{
    TColorBinPage* page = currentState().top();
    // A page change is noticed here, at the next drawing, whether it came from a tab press, an
    // opened group or a loaded layout. The old page gives up its GL objects and is hidden before
    // the new one is shown.
    if (page != shownPage) {
        if (shownPage) {
            shownPage->releaseGL();
            shownPage->onHide();
        }
        if (page) page->onShow();
        shownPage = page;
    }
    if (!page) return;
    // Groups that show the history or the favourites build their entries at this call, so it has
    // to precede paint.
    if (page->group) page->group->ensureContent();
    const TRect& area = layout.pageArea;
    // The inset of 5 pixels must match inner in mouseInput, or the page would receive pointer
    // positions that are off from what it drew.
    page->paint(TRect{area.x + 5, area.y + 5, area.width - 10, area.height - 10});
}

void TColorBinView::setHot(int id)
{
    if (id == hotId) return;
    if (hotTracking() || hotId != colorBinNoHot) {
        hotId = id;
        requestRedraw();
    }
    // Typed digits last only while the same element stays hot; the early return above is what
    // keeps them during small moves over the label.
    typedNumber = TWideString();
}

TWideString TColorBinView::getHint(int id)
{
    TWideString colourHint;
    if (id == colorBinWorkCellId) {
        if (editMan && editMan->workColor) editMan->workColor->getHint(colourHint);
        return TWideString("Use current colour: ") + colourHint;
    }
    if (TLDrawColor* recent = recentColor(id)) {
        recent->getHint(colourHint);
        return TWideString("Re-select recent used colour: ") + colourHint;
    }
    if (id == layout.labelId()) return TWideString("Enter a colour number.");
    if (id >= 0 && id < colorBinTabCount && id != curView) return tabHint(id);
    return TWideString();
}

TWideString TColorBinView::tabHint(int tab)
{
    TWideString hint;
    TActionList* actions = colorBinMan ? colorBinMan->winActions.get() : nullptr;
    auto* select = actions ? dynamic_cast<TColorBinViewSelAction*>(actions->findById(colorBinViewSelActionBase + tab))
                           : nullptr;
    if (!select) return hint;
    // The hint names the group of this window's tab, not the active window's.
    select->tabHint = true;
    select->getHintWithHotKey(hint, true);
    // The action belongs to the manager's shared list, so the flag must not stay set for later
    // hints.
    select->tabHint = false;
    return hint;
}

void TColorBinView::mouseInput(TInputState& event, int x, int y)
{
    // Input can arrive between a change and the next render, and the hit test needs current
    // rectangles.
    if (layoutDirty) updateLayout();
    if (envMan && envMan->dragState == TEnvManager::dsObjectDrag) {
        pointerLeave();
        return;
    }
    TColorBinPage* page = currentState().top();
    const TRect inner{layout.pageArea.x + 5, layout.pageArea.y + 5, layout.pageArea.width - 10,
                      layout.pageArea.height - 10};
    const int id = layout.hitTest(x, y);
    setHot(id);
    bool redraw = false;
    if (id != colorBinNoHot) {
        event.hint = getHint(id);
        event.cursorKind = cursorKindHand;
        // mouseLeave stands before the && so that the page forgets its hot element even with hot
        // tracking off; only the redraw depends on the option.
        if (page) redraw = page->mouseLeave() && hotTracking();
    } else if (page && x >= inner.x && x < inner.x + inner.width && y >= inner.y && y < inner.y + inner.height) {
        // The page may go away when it opens or closes a group.
        page->mouseInput(event, x - inner.x, y - inner.y, redraw);
    } else if (page) {
        redraw = page->mouseLeave() && hotTracking();
    }
    if (redraw) {
        // Opening or closing a group changes the caption, so the layout is renewed along with the
        // drawing.
        layoutDirty = true;
        requestRedraw();
    }
    // A press the page has already handled is not used again, and the base class sees the event
    // last, with handled up to date.
    if (!event.handled && (event.kind == ptrLeftDown || event.kind == ptrDoubleClick) && id != colorBinNoHot) {
        event.handled = pressElement(id, event);
    }
    TGLDockWin::mouseInput(event, x, y);
}

// Expects the id of a real element, as the caller tests: any id below colorBinTabCount is stored
// in curView without a further check.
bool TColorBinView::pressElement(int id, const TInputState& event)
{
    if (id < colorBinTabCount) {
        if (id != curView) {
            curView = id;
            layoutDirty = true;
            requestRedraw();
        }
    } else if (id == colorBinWorkCellId) {
        if (editMan) pickColor(editMan->workColor, true);
    } else if (id == layout.labelId()) {
        enterNumber(true);
    } else if (event.kind == ptrDoubleClick && id == pressedId) {
        // The press before made the cell's colour the work colour, so the
        // cell may show the next history entry by now: the double click
        // means the colour that was clicked.
        pickColor(pressedColor, true);
    } else {
        pressedColor = recentColor(id);
        // A plain press only makes the colour the work colour; with Ctrl or as a double click it
        // also recolours the selection.
        pickColor(pressedColor, event.ctrlDown || event.kind == ptrDoubleClick);
    }
    // Set for every element, so a press elsewhere in between keeps a later double click from using
    // the old pressedColor.
    pressedId = id;
    return true;
}

void TColorBinView::pickColor(TLDrawColor* colour, bool recolour)
{
    if (!colour || !editMan) return;
    editMan->adoptWorkColor(colour);
    // Without a current session the colour is still adopted as the work colour, and nothing is
    // recoloured.
    if (recolour && editMan->curSession) editMan->curSession->setSelColor(colour);
}

void TColorBinView::pointerLeave()
{
    TGLDockWin::pointerLeave();
    if (hotId == colorBinNoHot) {
        // Asks the state directly instead of through currentState, so leaving the window does not
        // open a tab that was never shown.
        TColorBinPage* page = views[curView]->top();
        if (page && page->mouseLeave() && hotTracking()) requestRedraw();
        return;
    }
    hotId = colorBinNoHot;
    typedNumber = TWideString();
    if (hotTracking()) requestRedraw();
}

void TColorBinView::keyInput(TInputEvent& event)
{
    if (event.handled) return;
    // Typing goes to the label only while it is hot. Otherwise the window's hot keys come first,
    // and the page gets what they leave unhandled.
    if (hotId != layout.labelId()) {
        if (colorBinMan && colorBinMan->winActions) colorBinMan->winActions->dispatchHotKey(event);
        TColorBinPage* page = views[curView]->top();
        if (!event.handled && page) page->keyInput(event);
        return;
    }
    // Set before the key is looked at, so that a refused character over the label does not go on
    // to act as a shortcut.
    event.handled = true;
    if (event.kind == iekKeyDown && event.specialKey == nkEnter) {
        enterNumber(false);
    } else if (event.kind == iekKeyDown && event.specialKey == nkBack && !typedNumber.isEmpty()) {
        typedNumber = typedNumber.subStr(0, typedNumber.length() - 1);
        requestRedraw();
    } else if (event.kind == iekCharacter && appendColorNumberChar(typedNumber, event.character)) {
        requestRedraw();
    }
}

// Turns the typed digits, or the answer to a prompt, into the work colour. With ask the prompt
// returns after a bad number, starting from the text just refused, until a colour is found or the
// user cancels or empties it; without ask there is one try.
bool TColorBinView::enterNumber(bool ask)
{
    TWideString text = typedNumber;
    // Cleared before anything can fail, so a cancelled or refused number leaves no digits in the
    // label.
    typedNumber = TWideString();
    requestRedraw();
    while (true) {
        if (ask && (!envMan || !envMan->runInput(text, TWideString(colorNumberPrompt), TWideString("Input")))) {
            return false;
        }
        if (text.isEmpty() || !libMan) return false;
        // Unreadable text parses as 0, so it is judged as code 0 and not refused for its spelling.
        if (hasColor(parseColorNumber(text))) break;
        // A number no colour has: the prompt says what a valid one is.
        if (envMan) envMan->runMessage(TWideString(colorNumberPrompt));
        if (!ask) return false;
    }
    // libMan is known to be set here, as the loop is left by break only after that test.
    TLDrawColor* colour = libMan->getColor(static_cast<int>(parseColorNumber(text)), true);
    if (editMan) editMan->adoptWorkColor(colour);
    return colour != nullptr;
}
