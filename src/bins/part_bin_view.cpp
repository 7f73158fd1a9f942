/*
 * Runs the parts window: it lays out tabs, caption, filter row, cell grid and scroll bar, paints
 * them and routes mouse and keys to the current tab. Each tab is a view state with its own levels,
 * the shown one supplying the cells. Handlers change state, set layoutDirty or thumbDirty and ask
 * for a redraw; render() then recalculates and draws, and hitTest finds nothing until it has.
 * Landscape is the portrait arrangement turned a quarter, so sizes are thought of as along and
 * across the tab strip. Tab paths are kept as text to outlast the groups replaced by a sync.
 */
#include "bins/part_bin_view.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_colors.h"
#include "app/theme/gui_fonts.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/ini_key_list.h"
#include "base/option_event.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_view_sel_action.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_win_action.h"
#include "library/ld_event.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"
#include "view/ses_panel_gl.h"

namespace {

constexpr int margin = 8;
constexpr int tabStripStart = 13;
constexpr int tabSlack = 26;
constexpr int captionGap = 10;
// The filter band starts at 30 and is 24 high, so the cells begin where it ends: 30 + 24 = 54.
// Change these three together.
constexpr int cellAreaGap = 54;
constexpr int filterBandGap = 30;
constexpr int filterBandHeight = 24;
constexpr int filterInset = 14;
constexpr int buttonIconSize = 24;
constexpr int buttonGap = 6;
constexpr int scrollBarThickness = 16;
// Between the cells and the margin beyond the scroll bar.
constexpr int scrollBarRoom = scrollBarThickness - 1;
constexpr int minCellPixels = 32;
// Across the window: the tab strip, caption, filter row and a line of cells
// besides the tab font's size.
constexpr int minAcrossSlack = 124;
constexpr int waitTextY[2] = {33, 53};
constexpr double wheelTurnDegrees = 15.0;
constexpr double wheelTiltDegrees = 5.0;

const char* const waitLines[2] = {"Updating content", "Please wait"};

enum TWheelAxis : int { waX = 0, waY = 1 };

int pasteKey() { return str2HotKey(TWideString("CTRL+V")); }

// The defaults apply when there is no font face, so that the layout and minimum sizes can still be
// worked out.
struct TTabFont {
    int size = 18;
    int lineHeight = 18;
};

// The pixel size and line height of the tab digits' font.
TTabFont tabFont()
{
    TFontFace* face = sesPanelFont(&TGuiFonts::bin_viewNr);
    return face ? TTabFont{face->size, face->lineHeight} : TTabFont{};
}

// The shortest tab strip: every tab as long as a line of its digit and 4.
int tabStripMinimum(const TTabFont& font, int tabs) { return (font.lineHeight + 4) * tabs + tabSlack; }

// Right and bottom edges are outside, so two rectangles that touch never both claim a pixel.
bool inside(const TRect& r, int x, int y) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; }

// The tab a hot id stands for, -1 for anything else.
int tabOfHot(int hot) { return hot <= pbvhTabBase && hot > pbvhTabBase - partBinViewCount ? pbvhTabBase - hot : -1; }

}  // namespace

TPartBinView::TPartBinView(bool docked) : TGLDockWin(docked)
{
    if (partBinMan) zoom = partBinMan->defZoom;
    for (int i = 0; i < partBinViewCount; i++) views.push_back(std::make_unique<TPartBinViewState>(this));
    waitsForJobResults = true;
    if (!eventHub) return;
    for (int channel : {hubChannelPartBinSyncBegins, hubChannelPartBinSyncEnds, hubChannelPartBinGroupContent,
                        hubChannelPartBinFavorites, hubChannelPartBinHistory, hubChannelFilesClosing,
                        hubChannelCommonOption, hubChannelPartBinGroupProps, hubChannelAvatarList}) {
        eventHub->subscribe(this, channel);
    }
}

TPartBinView::~TPartBinView()
{
    if (partBinMan && partBinMan->activeView == this) partBinMan->setActiveView(nullptr);
}

bool TPartBinView::binReady() { return partBinMan && partBinMan->ready && partBinMan->syncState == pbssIdle; }

// Replaces the stored paths with the tabs' current ones. When the bin is not ready the old texts
// stay, so a configuration saved then still writes the paths that were loaded before.
void TPartBinView::storePaths()
{
    // A re-sync begins with the groups of the last one still in place.
    if (!partBinMan || !partBinMan->ready) return;
    storedPaths.clear();
    for (auto& view : views) storedPaths.push_back(view->getPathText());
}

void TPartBinView::restorePaths()
{
    if (!partBinMan || !partBinMan->ready) return;
    for (size_t i = 0; i < views.size(); i++) {
        views[i]->setPathText(i < storedPaths.size() ? storedPaths[i] : TWideString(), partBinMan->rootGroup);
    }
}

void TPartBinView::cfgIO(TIniKeyList& keys, bool load)
{
    posSizeIO(keys, load);
    keys.intIO(load, TWideString("curView"), curView, 0);
    keys.intIO(load, TWideString("curZoom"), zoom, partBinMan ? partBinMan->defZoom : zoom);
    keys.boolIO(load, TWideString("showUnOffLbl"), showUnOffLbl, true);
    keys.boolIO(load, TWideString("showTemplLbl"), showTemplLbl, true);
    keys.boolIO(load, TWideString("showHelp"), showHelp, true);
    keys.boolIO(load, TWideString("countDownActive"), countDownActive, false);
    keys.boolIO(load, TWideString("countDownHideZero"), countDownHideZero, false);
    if (load) {
        // curView indexes views and tabRects without a further check, so a bad value from the file
        // has to be stopped here. The zoom is left as read, because its limit depends on the
        // layout; calcGrid clamps it.
        curView = std::clamp(curView, 0, partBinViewCount - 1);
    } else {
        storePaths();
    }
    storedPaths.resize(views.size());
    for (size_t i = 0; i < views.size(); i++) {
        TWideString key("viewState");
        key.addInt(int(i));
        keys.strIO(load, key, storedPaths[i], TWideString());
    }
    // The groups the paths name exist once the bin has its content.
    if (load) pathsPending = true;
    invalidateLayout();
}

// Each event ends in a redraw; the channels named here need work first. A sync is bracketed: paths
// are saved when it begins, while the old groups still exist, and turned back into levels when it
// ends.
void TPartBinView::onEvent(TEvent* event)
{
    if (event->channel == hubChannelPartBinSyncBegins) {
        storePaths();
        // Forgetting the level makes the next updateShownLevel treat whatever is shown as new,
        // which activates it and builds its caption again.
        shownLevel = nullptr;
        invalidateLayout();
    } else if (event->channel == hubChannelPartBinSyncEnds && !storedPaths.empty()) {
        restorePaths();
        invalidateLayout();
    } else if (event->channel == hubChannelPartBinGroupProps) {
        // An edited group shows its new caption, and its levels force its new overrides.
        shownLevel = nullptr;
        for (auto& view : views) {
            for (auto& level : view->levels) {
                if (level->filter && level->filterOverrides()) level->filter->refresh(true);
            }
        }
    }
    // Closing files take the sub-files the scene renderers show with them.
    if (event->channel == hubChannelFilesClosing) {
        for (auto& view : views) {
            for (auto& level : view->levels) level->releaseGL();
        }
    }
    requestRedraw();
}

void TPartBinView::releaseGL()
{
    for (auto& view : views) {
        for (auto& level : view->levels) level->releaseGL();
    }
    TGLDockWin::releaseGL();
}

void TPartBinView::rectChanged()
{
    TGLDockWin::rectChanged();
    invalidateLayout();
}

void TPartBinView::setClearColor()
{
    const TVec4f& bg = currentGuiColors().partBin_BG;
    glClearColor(bg.x, bg.y, bg.z, bg.w);
}

// Just marks things as out of date, so several changes in a row cost one calculation, done in the
// next render().
void TPartBinView::invalidateLayout()
{
    layoutDirty = true;
    thumbDirty = true;
    for (auto& view : views) {
        view->changeCount++;
        for (auto& level : view->levels) level->invalidateLayout();
    }
}

bool TPartBinView::selectView(int index)
{
    if (index < 0 || index >= int(views.size()) || index == curView) return false;
    curView = index;
    invalidateLayout();
    requestRedraw();
    TPartBinWinEvent event(hubChannelPartBinWinViewTab, this, curView);
    if (eventHub) eventHub->post(&event);
    return true;
}

// The zoom is the number of cells side by side across a line, so a larger one means smaller cells.
// With a cell area 330 wide the limit is 330 / 32 = 10: asking for 12 gives 10, and returns false
// if it was 10 already.
bool TPartBinView::setZoom(int n)
{
    const int clamped = std::clamp(n, 1, maxZoom());
    if (clamped == zoom) return false;
    zoom = clamped;
    invalidateLayout();
    requestRedraw();
    return true;
}

// The landscape flag is as old as the last calcLayout, so the arrangement is read from localRect
// directly. In landscape the parts lie side by side and need the font size plus 124, which is 142
// at the default 18; in portrait the strip's length decides.
int TPartBinView::getMinWidth() const
{
    const TTabFont font = tabFont();
    return localRect.height < localRect.width ? font.size + minAcrossSlack : tabStripMinimum(font, int(views.size()));
}

int TPartBinView::getMinHeight() const
{
    const TTabFont font = tabFont();
    return localRect.height < localRect.width ? tabStripMinimum(font, int(views.size())) : font.size + minAcrossSlack;
}

// The window's extent along the tab strip. It depends on the landscape flag, so calcLayout has to
// set that before it asks here. A floating window's title bar takes away from it in landscape
// alone, where the strip runs vertically.
int TPartBinView::lengthAvailable() const
{
    return landscape ? localRect.height - (docked ? 0 : dockWinTitleHeight) : localRect.width;
}

// Works from the tab strip inwards. For a docked portrait window of 300 by 400 with font size 18,
// top is 8 and the strip 22 thick, so across is 30, the caption sits at 40, the filter band at 60
// and the cells at y 84. The cell area is 300 - 16 - 15 = 269 wide and 392 - 84 + 1 = 309 high.
void TPartBinView::calcLayout()
{
    const int w = localRect.width;
    const int h = localRect.height;
    // Set first, because layoutTabs, layoutFilterRow and calcGrid read it. A square window counts
    // as portrait.
    landscape = h < w;
    const int top = margin + (docked ? 0 : dockWinTitleHeight);
    const TTabFont font = tabFont();
    const int thick = font.size + 4;
    layoutTabs(top, thick, font.lineHeight);
    // The caption, the filter row and the cells follow the tab strip across
    // the window: below it in portrait (under a floating window's title
    // bar), right of it in landscape.
    const int across = landscape ? margin + thick : top + thick;
    captionPos = across + captionGap;
    layoutFilterRow(across + filterBandGap);
    if (landscape) {
        cellArea = TRect(across + cellAreaGap, top, 0, std::max(1, (h - margin) - top - scrollBarRoom));
        cellArea.width = std::max(1, (w - margin) - cellArea.x + 1);
    } else {
        cellArea = TRect(margin, across + cellAreaGap, std::max(1, w - 2 * margin - scrollBarRoom), 0);
        cellArea.height = std::max(1, (h - margin) - cellArea.y + 1);
    }
    // Needs the finished cellArea and supplies the visible lines that the scroll bar is set up
    // with. The bar's total is handed back to it unchanged.
    calcGrid();
    if (landscape) {
        scrollBar.setup(true, cellArea.x, cellArea.y + cellArea.height, scrollBarThickness, cellArea.width,
                        scrollBar.total, grid.cols);
    } else {
        scrollBar.setup(false, cellArea.x + cellArea.width, cellArea.y, scrollBarThickness, cellArea.height,
                        scrollBar.total, grid.rows);
    }
    layoutDirty = false;
    thumbDirty = true;
}

void TPartBinView::layoutTabs(int top, int thick, int lineHeight)
{
    const int n = int(views.size());
    // Tabs share the free length but stay between lineHeight + 4 and lineHeight + 16 each. With
    // four tabs, a line height of 18 and 300 pixels, 274 is cut to 4 * 34 = 136, so each is 34
    // long; at 100 pixels, 74 is raised to 4 * 22 = 88 and each is 22.
    int len = std::max(lengthAvailable() - tabSlack, (lineHeight + 4) * n);
    len = std::min(len, (lineHeight + 16) * n);
    const int tab = len / n;
    tabRects.clear();
    for (int i = 0; i < n; i++) {
        if (landscape) {
            // Tab 1 at the bottom, as the turned portrait strip has it.
            tabRects.emplace_back(margin, (localRect.height - tabStripStart) - (i + 1) * tab, thick, tab);
        } else {
            tabRects.emplace_back(tabStripStart + i * tab, top, tab, thick);
        }
    }
}

// At least 1, even for a tiny area, so the range given to std::clamp never has its upper end below
// the lower.
int TPartBinView::maxZoom() const
{
    // A cell keeps at least minCellPixels across the lines.
    return std::max(1, (landscape ? cellArea.height : cellArea.width) / minCellPixels);
}

// The zoom fixes the cells across, and the count along is rounded so that cells come out nearly
// square. A portrait area of 269 by 309 at zoom 3 gives cells 269 / 3 = 89 wide, lround(309 / 89)
// = 3 rows and a height of 309 / 3 = 103.
void TPartBinView::calcGrid()
{
    zoom = std::clamp(zoom, 1, maxZoom());
    if (landscape) {
        grid.rows = zoom;
        grid.cellH = std::max(1, cellArea.height / grid.rows);
        grid.cols = std::max(1, int(std::lround(double(cellArea.width) / grid.cellH)));
        grid.cellW = std::max(1, cellArea.width / grid.cols);
    } else {
        grid.cols = zoom;
        grid.cellW = std::max(1, cellArea.width / grid.cols);
        grid.rows = std::max(1, int(std::lround(double(cellArea.height) / grid.cellW)));
        grid.cellH = std::max(1, cellArea.height / grid.rows);
    }
    // What integer division leaves over is split between both sides: 269 % 89 = 2, so that grid
    // starts 1 pixel in.
    grid.x = cellArea.x + (cellArea.width % grid.cellW) / 2;
    grid.y = cellArea.y + (cellArea.height % grid.cellH) / 2;
}

void TPartBinView::layoutFilterRow(int band)
{
    const int w = localRect.width;
    const int h = localRect.height;
    const int titleBar = docked ? 0 : dockWinTitleHeight;
    for (int i = 0; i < pbfbCount; i++) {
        if (!buttonIcons[i] && renMan && guiTheme) {
            const TWideString file = i == pbfbDialog ? guiTheme->getPartBinDisplayFilterFile()
                                                     : guiTheme->getPartBinDisplayFilterClearFile();
            buttonIcons[i] = renMan->getResourceTexture(file, false, true, buttonIconSize);
        }
        const int iconW = buttonIcons[i] ? buttonIcons[i]->imageWidth : buttonIconSize;
        const int iconH = buttonIcons[i] ? buttonIcons[i]->imageHeight : buttonIconSize;
        if (landscape) {
            // The dialog button at the bottom, the clear button at the top; the rects turn with the row.
            const int y = i == pbfbDialog ? h - filterInset - iconW : titleBar + filterInset;
            buttonRects[i] = TRect(band + (filterBandHeight - iconH) / 2, y, iconH, iconW);
        } else {
            const int x = i == pbfbDialog ? filterInset : w - filterInset - iconW;
            buttonRects[i] = TRect(x, band + (filterBandHeight - iconH) / 2, iconW, iconH);
        }
    }
    const TRect& dialog = buttonRects[pbfbDialog];
    const TRect& clear = buttonRects[pbfbClear];
    if (landscape) {
        const int top = clear.y + clear.height + buttonGap;
        filterRect = TRect(clear.x, top, clear.width, std::max(1, dialog.y - buttonGap - top));
    } else {
        // The text gets what the buttons leave. In a window 300 wide with icons of 24, the dialog
        // button ends at 38 and the clear button starts at 262, so the text runs from 44 over 212
        // pixels.
        const int left = dialog.x + dialog.width + buttonGap;
        filterRect = TRect(left, dialog.y, std::max(1, clear.x - buttonGap - left), dialog.height);
    }
}

// Local rectangles count y downwards from the window's top. The others are in the coordinates of
// rect, whose y grows upwards, so y names the cell's bottom edge: with height 400, rect.y 0,
// grid.y 84 and cells 103 high, row 0 gives 400 - 187 = 213, and its top is at 316.
TRect TPartBinView::getCellRect(int column, int row, bool local) const
{
    TRect r(grid.x + column * grid.cellW, grid.y + row * grid.cellH, grid.cellW, grid.cellH);
    if (local) return r;
    return TRect(rect.x + r.x, rect.y + rect.height - (grid.y + (row + 1) * grid.cellH), grid.cellW, grid.cellH);
}

bool TPartBinView::getItemRect(int hit, bool local, TRect& out)
{
    TPartBinCellList* level = currentView().shownLevel();
    int column = 0;
    int row = 0;
    if (!level || !level->hitToGridPos(hit, landscape, column, row)) return false;
    out = getCellRect(column, row, local);
    return true;
}

void TPartBinView::updateShownLevel(TPartBinCellList* level)
{
    if (level == shownLevel) {
        // A turn to the other arrangement gives the caption another length.
        if (captionLength != lengthAvailable() - 2 * margin) refreshCaption(level);
        return;
    }
    // The old level is looked up among the tabs rather than trusted: a level
    // that was dropped is gone.
    for (auto& view : views) {
        // Searches all tabs, because after a tab change the old level belongs to another tab than
        // the shown one.
        for (auto& other : view->levels) {
            if (other.get() == shownLevel) other->setActive(false);
        }
    }
    shownLevel = level;
    // The new level needs a layout of its own, which is why render() checks layoutDirty a second
    // time after this call.
    invalidateLayout();
    if (level) level->setActive(true);
    refreshCaption(level);
}

void TPartBinView::refreshCaption(TPartBinCellList* level)
{
    TPartBinGroup* group = level ? level->group() : nullptr;
    TWideString caption = group ? (group->caption.isEmpty() ? group->name : group->caption) : TWideString();
    captionText.setTextFont(caption, sesPanelFont(&TGuiFonts::bin_viewCap));
    captionText.measure();
    // Kept even when the text fits, because updateShownLevel compares it to notice that a resize
    // calls for a new caption.
    captionLength = lengthAvailable() - 2 * margin;
    if (captionText.width > captionLength) captionText.elide(captionLength);
}

void TPartBinView::paintWaiting()
{
    TFontFace* face = sesPanelFont(&TGuiFonts::partBin_syncMsg);
    setSesPanelTexturing(true);
    glColour(TVec4f(1.0f, 1.0f, 1.0f, 1.0f));
    for (int i = 0; i < 2; i++) {
        waitTexts[i].setTextFont(TWideString(waitLines[i]), face);
        waitTexts[i].measure();
        waitTexts[i].draw(float((localRect.width - waitTexts[i].width) / 2), float(waitTextY[i]), false);
    }
    setSesPanelTexturing(false);
}

// Plain shapes are drawn with texturing off, text and icons with it on, and the highlights of the
// filter row last so they lie on top. The switches between must stay in step with this order.
void TPartBinView::paintChrome()
{
    const TGuiColors& colours = sesPanelColours();
    // Scroll bar.
    setSesPanelTexturing(false);
    glColour(colours.partBin_scrollBarBG);
    fillSesPanelRect(scrollBar.bar);
    if (scrollBar.canScroll()) {
        glColour(colours.partBin_scrollBarBtn);
        fillSesPanelRect(scrollBar.thumb);
        glColour(colours.partBin_scrollBarBtnBorder);
        outlineSesPanelRect(scrollBar.thumb);
    }
    // Tabs: the current one outlined, the others dimmed.
    for (int i = 0; i < int(tabRects.size()); i++) {
        glColour(i == curView ? colours.partBin_mainLines : colours.partBin_disabledTabLines);
        outlineSesPanelRect(tabRects[size_t(i)]);
    }
    // The content area with its scroll bar.
    glColour(colours.partBin_mainLines);
    if (landscape) {
        const int top = cellArea.y;
        outlineSesPanelRect(TRect(cellArea.x, top, cellArea.width, localRect.height - margin - top));
    } else {
        outlineSesPanelRect(TRect(margin, cellArea.y, localRect.width - 2 * margin, cellArea.height));
    }
    if (tabOfHot(hotId) >= 0 && tabOfHot(hotId) != curView) {
        glColour(colours.partBin_btnHot);
        outlineSesPanelRect(tabRects[size_t(tabOfHot(hotId))]);
    }
    setSesPanelTexturing(true);
    paintTabs();
    paintTexts();
    paintButtons();
    setSesPanelTexturing(false);
    if (hotId == pbvhFilterText) {
        glColour(colours.partBin_btnHot);
        outlineSesPanelRect(filterRect);
    }
    if (hotId == pbvhDialogButton || hotId == pbvhClearButton) {
        glColour(colours.partBin_btnHot);
        outlineSesPanelRect(buttonRects[hotId == pbvhDialogButton ? pbfbDialog : pbfbClear]);
    }
}

// The text's width runs along the box's height in landscape. A label 10 wide in a box at y 100 and
// 34 high starts at 134 - 12 = 122 and runs up to 112, which leaves 12 at both ends.
void TPartBinView::drawCentred(TGLText& label, const TRect& box) const
{
    label.measure();
    if (landscape) {
        // Turned, the text starts at the bottom and its top faces left.
        const int start = box.y + box.height - (box.height - label.width) / 2;
        label.draw(float(box.x + (box.width - label.height) / 2), float(start), false, 0, -1, true);
    } else {
        label.draw(float(box.x + (box.width - label.width) / 2), float(box.y + (box.height - label.height) / 2), false);
    }
}

void TPartBinView::paintTabs()
{
    const TGuiColors& colours = sesPanelColours();
    TFontFace* tabFace = sesPanelFont(&TGuiFonts::bin_viewNr);
    tabLabels.resize(views.size());
    for (int i = 0; i < int(tabLabels.size()); i++) {
        TGLText& label = tabLabels[size_t(i)];
        TWideString digit;
        digit.addInt(i + 1);
        label.setTextFont(digit, tabFace);
        const bool hot = hotId == pbvhTabBase - i;
        glColour(i == curView ? colours.partBin_viewCapCur
                                       : (hot ? colours.partBin_viewCapHot : colours.partBin_viewCapDis));
        drawCentred(label, tabRects[size_t(i)]);
    }
}

void TPartBinView::paintTexts()
{
    const TGuiColors& colours = sesPanelColours();
    glColour(colours.partBin_groupCaption);
    // The caption's band across the window between the margins, one text high.
    captionText.measure();
    const int length = lengthAvailable() - 2 * margin;
    const TRect band = landscape ? TRect(captionPos, localRect.height - margin - length, captionText.height, length)
                                 : TRect(margin, captionPos, length, captionText.height);
    drawCentred(captionText, band);
    TPartBinCellList* level = currentView().shownLevel();
    if (!level || !level->filter) return;
    const int room = landscape ? filterRect.height : filterRect.width;
    // Set from the full caption at each paint, so a cut made for a narrower window does not last.
    filterText.setTextFont(level->filter->getCaption(), sesPanelFont(&TGuiFonts::partBin_search));
    filterText.measure();
    if (filterText.width > room) filterText.elide(room);
    glColour(colours.partBin_displayFilterText);
    drawCentred(filterText, filterRect);
}

void TPartBinView::paintButtons()
{
    glColour(TVec4f(1.0f, 1.0f, 1.0f, 1.0f));
    for (int i = 0; i < pbfbCount; i++) {
        const TRect& r = buttonRects[i];
        if (buttonIcons[i]) buttonIcons[i]->drawFitted(true, float(r.x), float(r.y), float(r.width), float(r.height), 1.0f, true);
    }
}

void TPartBinView::render()
{
    const TRect area(rect.x, rect.y, rect.width, rect.height);
    beginSesPanelPaint(area);
    if (!binReady()) {
        paintWaiting();
        drawFrame();
        return;
    }
    if (pathsPending) {
        pathsPending = false;
        restorePaths();
    }
    TPartBinViewState& view = currentView();
    view.ensureStart(partBinMan->rootGroup);
    TPartBinCellList* level = view.shownLevel();
    // Needed before updateShownLevel, which measures the caption against the length this layout
    // determines.
    if (layoutDirty) calcLayout();
    updateShownLevel(level);
    if (layoutDirty) calcLayout();
    bool another = false;
    if (level && level->update()) {
        if (renMan) {
            renMan->setDepthTest(true);
            renMan->setLighting(true);
            renMan->setBlend(false);
            renMan->setTexture2D(false);
        }
        level->render3D(landscape, another);
        // The 3D previews can set their own viewport and matrices, so the panel's are set up again
        // before flat drawing goes on.
        beginSesPanelPaint(area);
        const bool tracking = renMan && renMan->partBinHotTracking();
        level->paint2D(landscape, tracking && hotId >= 0 ? hotId : partBinNoHit);
    }
    paintChrome();
    drawFrame();
    previewsPending = another;
    if (another) queueRedraw();
}

// Turns a local position into one id: 0 and up for a cell hit of the shown level, negative values
// for the window's parts. Tabs count down from pbvhTabBase and scroll bar parts from
// pbvhScrollBase, which tabOfHot and getHint rely on.
int TPartBinView::hitTest(int x, int y)
{
    // The rectangles may belong to an older size or zoom until the next render().
    if (layoutDirty) return pbvhNone;
    // The margins along the window's length, and the tab strip across it.
    const int along = landscape ? y : x;
    const int across = landscape ? x : y;
    if (along < margin || along >= (landscape ? localRect.height : localRect.width) - margin) return pbvhNone;
    if (!tabRects.empty()) {
        const TRect& first = tabRects[0];
        if (across < (landscape ? first.x + first.width : first.y + first.height)) {
            for (int i = 0; i < int(tabRects.size()); i++) {
                if (inside(tabRects[size_t(i)], x, y)) return pbvhTabBase - i;
            }
            return pbvhNone;
        }
    }
    const int part = scrollBar.hitTest(x, y);
    if (part != sbpNone) return pbvhScrollBase - part;
    if (grid.contains(x, y)) {
        TPartBinCellList* level = currentView().shownLevel();
        const int hit = level ? level->hitTest(x, y, (x - grid.x) / grid.cellW, (y - grid.y) / grid.cellH, landscape)
                              : partBinNoHit;
        return hit >= 0 ? hit : pbvhNone;
    }
    for (int i = 0; i < pbfbCount; i++) {
        if (inside(buttonRects[i], x, y)) return i == pbfbDialog ? pbvhDialogButton : pbvhClearButton;
    }
    if (inside(filterRect, x, y)) return pbvhFilterText;
    return pbvhNone;
}

void TPartBinView::getHint(int hot, TWideString& out)
{
    out = TWideString();
    const int tab = tabOfHot(hot);
    // Scroll ids lie between the two bases, so the lower bound keeps tab ids out.
    if (hot <= pbvhScrollBase && hot > pbvhTabBase) {
        out = TWideString("Scroll parts in group.");
    } else if (hot == pbvhFilterText) {
        out = TWideString("Current display filter text, type to change or click for advanced input.");
    } else if ((hot == pbvhDialogButton || hot == pbvhClearButton) && partBinMan && partBinMan->winActions) {
        const TAction* action = (*partBinMan->winActions)[hot == pbvhDialogButton ? pbwaFilterOpen : pbwaFilterClearCur];
        action->getHintWithHotKey(out, true);
    } else if (tab >= 0 && tab != curView) {
        getTabHint(tab, out);
    } else if (hot >= 0) {
        TPartBinCellList* level = currentView().shownLevel();
        if (level) level->getHitHint(hot, out);
    }
}

void TPartBinView::getTabHint(int tab, TWideString& out) const
{
    if (!partBinMan || !partBinMan->winActions) return;
    // The tab actions follow the window actions in the list, so tab index 2 is at pbwaCount + 2;
    // the cast depends on that order.
    const auto* action = static_cast<const TPartBinViewSelAction*>((*partBinMan->winActions)[pbwaCount + tab]);
    action->getLongHint(out);
    action->addHotKeyStr(out, true);
}

// Shift decides first: with Alt it zooms, without Alt it scrolls with the bar's last argument set.
// Ctrl without Shift turns the previews by 15 degrees, or tilts them by 5 with Alt. The plain
// wheel scrolls, and Alt alone changes nothing about that.
void TPartBinView::handleWheel(TInputState& event)
{
    bool moved = false;
    if (!event.ctrlDown && !event.shiftDown) {
        moved = scrollBar.scroll(-event.wheel, true, false);
    } else if (event.shiftDown && !event.altDown) {
        moved = scrollBar.scroll(-event.wheel, true, true);
    } else if (event.shiftDown) {
        moved = setZoom(zoom + event.wheel);
    } else {
        const double angle = event.altDown ? wheelTiltDegrees : wheelTurnDegrees;
        currentView().rotate(event.wheel > 0 ? -angle : angle, event.altDown ? waX : waY);
        moved = true;
    }
    event.handled = true;
    if (moved) {
        thumbDirty = true;
        // The cell under the pointer may be another one now, so the old id is dropped.
        hotId = pbvhNone;
        requestRedraw();
    }
}

void TPartBinView::handlePress(TInputState& event, int x, int y)
{
    TPartBinCellList* level = currentView().shownLevel();
    if (hotId >= 0 && level) {
        if (event.ctrlDown) {
            TRect cell;
            // The drag works with event.x and event.y, so it is given the window rectangle and not
            // the local one.
            if (!getItemRect(hotId, false, cell)) return;
            currentView().beginRotateDrag(event.x, event.y, cell);
            dragState = pbvdRotate;
            event.handled = true;
            return;
        }
        // A click the level does not take leaves the event unhandled. One it takes may change what
        // is shown, so the hot id goes.
        if (level->clickHit(hotId, false)) {
            event.handled = true;
            hotId = pbvhNone;
            requestRedraw();
        }
        return;
    }
    if (hotId == pbvhFilterText || hotId == pbvhDialogButton) {
        runFilterDialog();
        event.handled = true;
        return;
    }
    if (hotId == pbvhClearButton) {
        clearFilters(false);
        event.handled = true;
        return;
    }
    // Has to come before the scroll bar test, because tab ids are below pbvhScrollBase too.
    if (tabOfHot(hotId) >= 0) {
        selectView(tabOfHot(hotId));
        event.handled = true;
        return;
    }
    if (hotId <= pbvhScrollBase) {
        bool dragging = false;
        if (scrollBar.handleMouse(event, dragging, x - event.x, y - event.y)) {
            thumbDirty = true;
            hotId = pbvhNone;
            requestRedraw();
        }
        // From here on mouseInput sends events straight to the bar until it reports the drag as
        // over.
        if (dragging) dragState = pbvdScrollBar;
        event.handled = true;
    }
}

void TPartBinView::keyInput(TInputEvent& event)
{
    if (!binReady() || layoutDirty || event.handled) return;
    // The pointer's place decides who gets the key, not a focus. Over the filter text the event
    // counts as handled even if the key does nothing there, so no window hot key fires while
    // someone types.
    if (inside(filterRect, event.winX, event.winY)) {
        event.handled = true;
        editFilterText(event);
        return;
    }
    if (partBinMan && partBinMan->winActions) partBinMan->winActions->dispatchHotKey(event);
}

void TPartBinView::editFilterText(TInputEvent& event)
{
    TPartBinCellList* level = currentView().shownLevel();
    if (!level || !level->filter) return;
    TPartBinViewFilter& filter = *level->filter;
    const TWideString& text = filter.getText();
    const bool keyDown = event.kind == iekKeyDown;
    TWideString pasted;
    // The canvas hands over printable characters only, the blank among them;
    // the caption shows those beyond ASCII as a stand-in.
    if (event.kind == iekCharacter) {
        TWideString next = text;
        next += wchar_t(event.character);
        filter.setText(next);
    } else if (keyDown && event.ctrlDown && (event.specialKey == nkIns || event.hotKey == pasteKey())) {
        if (!envMan || !envMan->getClipboardText(pasted)) return;
        filter.setText(text + pasted);
    } else if (keyDown && (event.specialKey == nkEsc || event.specialKey == nkDel)) {
        filter.clearText();
    } else if (keyDown && event.specialKey == nkBack && !text.isEmpty()) {
        filter.setText(text.subStr(0, text.length() - 1));
    } else {
        return;
    }
    requestRedraw();
}

void TPartBinView::mouseInput(TInputState& event, int x, int y)
{
    TGLDockWin::mouseInput(event, x, y);
    if (event.handled || !binReady()) return;
    if (envMan && envMan->dragState == TEnvManager::dsObjectDrag) {
        if (hotId != pbvhNone) requestRedraw();
        hotId = pbvhNone;
        return;
    }
    const int oldHot = hotId;
    // A running drag is served before any hit test, so it goes on when the pointer leaves the bar
    // or the cell.
    if (dragState == pbvdScrollBar) {
        bool dragging = false;
        if (scrollBar.handleMouse(event, dragging, x - event.x, y - event.y)) {
            thumbDirty = true;
            requestRedraw();
        }
        if (!dragging) dragState = pbvdNone;
        event.handled = true;
        return;
    }
    if (dragState == pbvdRotate) {
        if (event.kind == ptrLeftUp) {
            dragState = pbvdNone;
        } else if (event.kind == ptrMotion) {
            currentView().rotateDrag(event.x, event.y);
            requestRedraw();
        }
        event.handled = true;
        return;
    }
    hotId = hitTest(x, y);
    TPartBinCellList* level = currentView().shownLevel();
    if (event.kind == ptrMotion && event.leftDown) {
        event.handled = true;
        hotId = pbvhNone;
    } else if (event.kind == ptrDoubleClick && hotId >= 0 && level) {
        level->clickHit(hotId, true);
        event.handled = true;
        hotId = pbvhNone;
        requestRedraw();
    } else if (event.kind == ptrLeftDown) {
        handlePress(event, x, y);
    } else if (event.kind == ptrWheel) {
        handleWheel(event);
    }
    // Runs before the tracking test, so hand cursor and hint work even with hot tracking off.
    if (hotId != pbvhNone) {
        event.cursorKind = cursorKindHand;
        getHint(hotId, event.hint);
    }
    const bool tracking = renMan && renMan->partBinHotTracking();
    // Without tracking the id lives for one event: it served the press above and is dropped, so
    // nothing is painted as hot.
    if (!tracking) hotId = pbvhNone;
    if (hotId != oldHot && (oldHot != pbvhNone || tracking)) requestRedraw();
}
