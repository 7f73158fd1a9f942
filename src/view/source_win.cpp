/*
 * Shows a session's sub-file as rows of source text and lets them be selected, dragged, opened and
 * used as insertion points. The window keeps one view per session with its rows and scroll bars,
 * and curView points at the one on display. Hub events update the views and mark the layout dirty;
 * render() and hitTest() both call layout() first, so drawing and clicking agree on the rows. A
 * pointer position becomes one integer, the hot code, which drives presses, hints and highlights.
 * Its meaning changes while an insertion point is being picked, so it is cleared or worked out
 * anew around such changes.
 */
#include "view/source_win.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "app/shell/session_host.h"
#include "app/theme/gui_theme.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/ini_key_list.h"
#include "base/log_context.h"
#include "base/logger.h"
#include "base/option_event.h"
#include "edit/edit_action_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group_event.h"
#include "edit/mutation_list_event.h"
#include "edit/part_drag_object.h"
#include "edit/selection_change_event.h"
#include "edit/session_event.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_event.h"
#include "ldraw/lines/ld_line.h"
#include "render/font_face.h"
#include "render/font_manager.h"
#include "render/gl_colour.h"
#include "render/gl_text_block.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"
#include "view/src_win_event.h"
#include "view/src_win_sel_drag.h"
#include "view/src_win_view.h"

namespace {

// Session notifications the views follow.
constexpr int viewChannels[] = {hubChannelSelectionChanged, hubChannelSessionReady, hubChannelSessionStep,
                                hubChannelSessionPickMode, hubChannelHotIntObj};
// Document changes after which the rows are collected again.
constexpr int rowChannels[] = {hubChannelRenderDataChanged, hubChannelFileRenamed, hubChannelHeaderChanged,
                               hubChannelDataSubFileChanged, hubChannelHiddenItems};

// Geometry, in pixels.
constexpr int frameMargin = 8;
// Replaces frameMargin as the top distance when the window is not docked.
constexpr int floatingTop = 24;
constexpr int barStrip = 23;
constexpr int barThickness = 16;
constexpr int textInset = 6;
constexpr int iconSize = 16;
constexpr int iconGap = 6;
// The pointer has to move more than this on one axis: a press at 100 starts a drag at 106, not at
// 105.
constexpr int dragDistance = 5;
// The line that marks an insertion point, and how far it stands off the row.
constexpr int insertLineThickness = 3;
constexpr int insertLineOffset = 2;

const char* const textFormatNames[] = {"official", "short"};
const char* const followSelNames[] = {"none", "new", "change"};

// A theme colour by its key; null for an unknown key.
const float* guiColourNamed(const char* name)
{
    // The list header is included with a macro that turns each entry into a comparison of its
    // field name, so a new theme colour is found here without a change. The result points at the
    // first component inside the current colours and is not a copy.
    const TGuiColors& colours = currentGuiColors();
#define VORNIK_GUI_COLOR(field, r, g, b, a, readsAlpha) \
    if (std::strcmp(name, #field) == 0) return &colours.field.x;
#include "app/theme/gui_color_list.h"
#undef VORNIK_GUI_COLOR
    return nullptr;
}

// The face of the theme's source text font, prepared on first use; null
// without a theme, or without a face and a font manager to prepare one.
TFontFace* textFace()
{
    // A face already set on the theme's font is used as it is; only a missing one goes to the font
    // manager.
    if (!guiTheme) return nullptr;
    TGuiFontDef& role = guiTheme->fonts.sourceWin_text;
    return role.face || !fontMan ? role.face : fontMan->prepFontFace(role);
}

// Reads or writes an enumerated setting by its code name.
void enumIO(TIniKeyList& keys, bool load, const char* key, int& value, const char* const* names, int count,
            int def)
{
    // The clamp keeps the name lookup inside the table even for a value out of range. The count
    // must match the table, and the order of the names must match the enumeration.
    TWideString text(names[std::clamp(value, 0, count - 1)]);
    keys.strIO(load, TWideString(key), text, TWideString(names[def]));
    if (!load) return;
    // On loading, a name not in the table leaves the default. With followSelNames, "change" gives
    // 2 and an unknown word gives whatever def says.
    value = def;
    for (int i = 0; i < count; i++) {
        if (text.toUTF8() == names[i]) value = i;
    }
}

}  // namespace

// Mutation events are subscribed to by their group, the other events by channel, and onEvent()
// tells them apart in the same way. A window made while a session is open shows it at once.
TSrcWin::TSrcWin(bool docked) : TGLDockWin(docked)
{
    if (eventHub) {
        for (int channel :
             {hubChannelCurSessionChanged, hubChannelSessionClosed, hubChannelSrcWinOption, hubChannelCommonOption})
            eventHub->subscribe(this, channel);
        for (int channel : rowChannels) eventHub->subscribe(this, channel);
        for (int channel : viewChannels) eventHub->subscribe(this, channel);
        eventHub->subscribeToClass(this, mutationListEventGroup);
    }
    showSession(editMan ? editMan->curSession : nullptr);
}

TSrcWin::~TSrcWin()
{
    // The edit manager lets go of the window before its views are destroyed. curView only points
    // into the owned list, so it is cleared before the list.
    if (editMan) editMan->removeSrcWin(this);
    curView = nullptr;
    views.clear();
}

// Makes the view on first demand and finds it again later, so a session that is shown once more
// gets its old view back with its scroll position. Without a session the result is null, which the
// rest of the window treats as nothing to show.
TSrcWinView* TSrcWin::viewFor(TEditManagerSession* session)
{
    if (!session) return nullptr;
    for (TSrcWinView* view : views) {
        if (view->session == session) return view;
    }
    return views[views.add(std::make_unique<TSrcWinView>(settings, session))];
}

void TSrcWin::showSession(TEditManagerSession* session)
{
    curView = viewFor(session);
    relayout(true, true);
}

// Marks both stages stale: layout() clears the first flag and render() the second. A redraw is
// requested only if one of them was still clear, so a burst of events asks once. clearHot is for
// changes after which the old code may name another row.
void TSrcWin::relayout(bool redraw, bool clearHot)
{
    const bool wasDirty = layoutDirty && contentDirty;
    layoutDirty = true;
    contentDirty = true;
    if (redraw && !wasDirty) requestRedraw();
    if (clearHot && hotCode != 0) {
        hotCode = 0;
        requestRedraw();
    }
}

void TSrcWin::rectChanged()
{
    TGLDockWin::rectChanged();
    relayout(false, false);
}

// Unlike viewFor() this never makes a view, so events of sessions this window has not shown are
// dropped.
TSrcWinView* TSrcWin::shownViewOf(const TEditManagerSession* session) const
{
    if (!session) return nullptr;
    for (TSrcWinView* view : views) {
        if (view->session == session) return view;
    }
    return nullptr;
}

// The event names its selection by address, which is compared with that of each view's session.
// Views in the background are updated too, but a plain redraw is requested only for the one on
// display.
void TSrcWin::onSelectionChanged(const TSelectionChangeEvent& event)
{
    for (TSrcWinView* view : views) {
        if (!view->session || &view->session->selection != event.group) continue;
        // A selection made by clicking in this window never scrolls it.
        const bool pointerHere = envMan && envMan->hotWin == this;
        if (view->selectionChanged(event.reason, pointerHere)) {
            relayout(true, false);
        } else if (view == curView) {
            requestRedraw();
        }
    }
    if (curView && curView->session && &curView->session->selection == event.group) logMarkedRows();
}

// Expects a current view. The level is tested first because counting the marked rows visits the
// whole list.
void TSrcWin::logMarkedRows()
{
    if (!logAdmits(logLevelInfo)) return;
    int marked = 0;
    int first = -1;
    for (int row = 0; row < curView->rowCount(); row++) {
        if (!curView->isRowSelected(row)) continue;
        if (first < 0) first = row;
        marked++;
    }
    if (first < 0) {
        logMsg(nullptr, logLevelInfo, "Source window marks no rows.");
        return;
    }
    TWideString text;
    curView->rowAt(first)->line->writeLineText(text, true, false);
    logMsg(nullptr, logLevelInfo, "Source window marks %i rows, the first is row %i: \"%s\".", marked, first,
           text.toUTF8().c_str());
}

// Passes the event to the view of its session even if another one is on display, so that a view is
// up to date when it is shown again.
void TSrcWin::onSessionEvent(const TSessionEvent& event)
{
    TSrcWinView* view = shownViewOf(event.session);
    if (!view) return;
    switch (event.channel) {
    case hubChannelSessionReady:
        view->sessionReady();
        relayout(true, false);
        break;
    case hubChannelSessionStep:
        view->stepChanged(event.flag);
        relayout(true, false);
        break;
    case hubChannelSessionPickMode:
        view->pickModeChanged(event.a, event.b);
        // An insertion started from this window places at the work placement.
        if ((event.b == pmPlacePartDrag || event.b == pmPlacePartClick) && view == curView && editMan &&
            editMan->activeSrcWin == this && editMan->activeWinKind == winKindSource) {
            view->session->gridToWorkPlacement();
        }
        // Entering or leaving an insertion pick changes how a positive code is read, so the old
        // one must not survive the change.
        if (hotCode != 0) {
            hotCode = 0;
            requestRedraw();
        }
        if (view->inInsertPick()) relayout(true, false);
        if (view == curView && view->inInsertPick() && logAdmits(logLevelInfo)) {
            logMsg(nullptr, logLevelInfo, "Source window takes an insertion point for pick mode %i.", event.b);
        }
        break;
    case hubChannelHotIntObj: {
        // The view is told in any case; the tests below only decide whether this window's
        // highlight follows.
        const int row = view->hotObjectChanged(static_cast<const TLinePath*>(event.p2));
        // The window's own hover set the object: its hot code already says so.
        if (view != curView || (envMan && envMan->hotWin == this) || !settings.syncHotLines) break;
        // Row 4 becomes code 5, and no row becomes 0.
        const int code = row >= 0 ? row + 1 : 0;
        if (code != hotCode) {
            hotCode = code;
            requestRedraw();
        }
        break;
    }
    default:
        break;
    }
}

// Mutation events are handled first, by group. The first switch then takes the events that concern
// one session and returns; the second takes those that concern the window or all its views. The
// casts guard against an event of another type on the same channel.
void TSrcWin::onEvent(TEvent* event)
{
    if (event->getGroup() == mutationListEventGroup) {
        const auto* step = dynamic_cast<const TMutationListEvent*>(event);
        TSrcWinView* view = step ? shownViewOf(step->getSession()) : nullptr;
        if (view) {
            view->setRowsDirty();
            relayout(true, false);
        }
        return;
    }
    switch (event->channel) {
    case hubChannelSelectionChanged:
        if (const auto* change = dynamic_cast<const TSelectionChangeEvent*>(event)) onSelectionChanged(*change);
        return;
    case hubChannelSessionReady:
    case hubChannelSessionStep:
    case hubChannelSessionPickMode:
    case hubChannelHotIntObj:
        if (const auto* state = dynamic_cast<const TSessionEvent*>(event)) onSessionEvent(*state);
        return;
    default:
        break;
    }
    switch (event->channel) {
    case hubChannelCurSessionChanged:
        showSession(editMan ? editMan->curSession : nullptr);
        break;
    case hubChannelSessionClosed:
        // The closed session's view goes with the session; the edit manager
        // has already chosen the session shown next.
        for (int i = views.count - 1; i >= 0; i--) {
            // The pointer may belong to a session that is already gone, so it is only looked up in
            // the manager's list. The loop runs backwards because a removal moves the later
            // entries down.
            TEditManagerSession* session = views[i]->session;
            const bool alive = editMan && editMan->sessions.indexOf(session) >= 0;
            if (alive) continue;
            // Removing a view destroys it, so curView must not keep pointing at it.
            if (views[i] == curView) curView = nullptr;
            views.removeAt(i);
        }
        relayout(true, true);
        break;
    case hubChannelSrcWinOption:
        if (const auto* option = dynamic_cast<const TSrcWinEvent*>(event)) onOptionChanged(option->code);
        break;
    case hubChannelCommonOption:
        // The common options recolour what is hot.
        if (hotCode != 0) requestRedraw();
        break;
    default:
        // The document channels of rowChannels end up here. All views are marked, not just the one
        // on display, so a hidden view collects its rows again before it is next used.
        for (TSrcWinView* view : views) view->setRowsDirty();
        relayout(true, false);
        break;
    }
}

// Splits the window into frame and text area and takes the text metrics from the font. Docked at
// 400 by 300, the frame is 369 by 269 at 8, 8 and the text area 357 by 257 at 14, 14; a floating
// window starts the frame at 24 and loses 16 in height.
void TSrcWin::layoutFrame()
{
    const int top = docked ? frameMargin : floatingTop;
    frameRect = TRect{frameMargin, top, std::max(rect.width - barStrip - frameMargin, 0),
                      std::max(rect.height - barStrip - top, 0)};
    textRect = TRect{frameRect.x + textInset, frameRect.y + textInset, std::max(frameRect.width - 2 * textInset, 0),
                     std::max(frameRect.height - 2 * textInset, 0)};
    const TGuiFontDef& font = currentGuiFonts().sourceWin_text;
    const TFontFace* face = textFace();
    // A prepared face gives the measures, otherwise the font definition estimates them: size 15
    // gives a width of 9. Both are at least 1, since the scroll bar and row computations divide by
    // them.
    rowHeight = std::max(face && face->lineHeight > 0 ? face->lineHeight : font.lineHeight(), 1);
    charWidth = std::max(face && face->spaceAdvance > 0 ? face->spaceAdvance : font.size * 3 / 5, 1);
    indentStep = iconSize + iconGap;
}

// Needs the frame and text metrics of layoutFrame(). A frame 269 high with rows of 16 has a page
// of (269 - 12) / 16 = 16 rows; a page is at least 1 even in a tiny window.
void TSrcWin::layoutScrollBars()
{
    if (!curView) return;
    const int rows = curView->rowCount();
    const int rowPage = std::max((frameRect.height - 2 * textInset) / rowHeight, 1);
    const int columnPage = std::max((frameRect.width - 2 * textInset) / charWidth, 1);
    // The positions are read before the bars are set up again and applied afterwards, so a resize
    // or a changed row count keeps the place in the text.
    const int keepRow = curView->vScroll.position;
    const int keepColumn = curView->hScroll.position;
    curView->vScroll.setup(false, rect.width - barStrip, frameRect.y, barThickness, frameRect.height, rows, rowPage);
    // The horizontal range is the user's least width in characters, or the
    // page when that is wider.
    const int leastColumns = envMan ? envMan->defHorWidth : 0;
    curView->hScroll.setup(true, frameRect.x, rect.height - barStrip, barThickness, frameRect.width,
                           std::max(leastColumns, columnPage), columnPage);
    curView->vScroll.scroll(keepRow, false, false);
    curView->hScroll.scroll(keepColumn, false, false);
}

// The result counts from the left of the text area. With a step of 22 and characters 9 wide, a
// level 1 row scrolled by three columns starts at 22 - 27 = -5, so callers must expect negative
// values.
int TSrcWin::rowTextLeft(int row) const
{
    // The text stands one indent step right of its node icon's column.
    const TSrcNode* node = curView ? curView->rowAt(row) : nullptr;
    const int level = node ? node->level : 1;
    return indentStep * level - (curView ? curView->hScroll.position : 0) * charWidth;
}

// Writes the glyphs of the rows in sight, relative to the text area's corner; render() moves them
// into place. The scroll position must be settled before this, as it picks the first row.
void TSrcWin::fillText()
{
    TFontFace* face = textFace();
    TGLTextBlock block(&glyphs, face, true);
    block.clear();
    if (!curView || !face) return;
    bool hidden = false;
    // The callback is set once but reads the flag by reference, so each row is coloured by the
    // value set just before it is written. A hidden line gets the one colour for hidden lines in
    // place of its own.
    block.colourOf = [&hidden](const char* name) {
        return guiColourNamed(hidden ? "LDrawHL_hidden" : name);
    };
    glyphs.rightLimit = textRect.width;
    firstTextRow = curView->vScroll.position;
    // One row more than the page is written, so that a row cut off at the lower edge still shows
    // its upper part.
    const int end = std::min(curView->rowCount(), firstTextRow + curView->vScroll.pageSize + 1);
    for (int row = firstTextRow; row < end; row++) {
        const TSrcNode* node = curView->rowAt(row);
        hidden = !node->line->visible;
        glyphs.penX = rowTextLeft(row);
        glyphs.penY = (row - firstTextRow) * rowHeight;
        node->line->writeSourceRow(block, settings.textFormat);
    }
    block.build();
}

// Does nothing while the layout is current, so hitTest() can call it for every pointer event. The
// order matters: the frame gives the row height the scroll bars need, and the bars give the first
// row of the text.
void TSrcWin::layout()
{
    // The text of rows whose lines may be gone is written anew.
    if (curView && curView->rowsOutdated()) layoutDirty = true;
    if (!layoutDirty) return;
    layoutDirty = false;
    layoutFrame();
    layoutScrollBars();
    fillText();
    logShownRows();
}

// Logs only when row count, sub-file or name differ from the last time, as layouts also come from
// scrolling and resizing. The new values are kept even if the log level rejects the message.
void TSrcWin::logShownRows()
{
    const int rows = curView ? curView->rowCount() : 0;
    const TLDSubFile* subFile = curView && curView->session ? curView->session->subFile : nullptr;
    // A file still being read is its worker's, name and all: its rows are
    // told once it is loaded.
    if (subFile && subFile->state <= sfLoading) return;
    const TWideString name = subFile ? subFile->name : TWideString();
    if (rows == loggedRows && subFile == loggedSubFile && name == loggedName) return;
    loggedRows = rows;
    loggedSubFile = subFile;
    loggedName = name;
    if (!subFile || !logAdmits(logLevelInfo)) return;
    // Where the text starts, from the canvas's top left corner, as the pointer counts.
    const int canvasHeight = envMan ? envMan->canvasHeight : 0;
    // The window's rect counts upwards from the canvas's lower edge: in a canvas 800 high, a
    // window at 100 with height 300 and a text offset of 14 gives 800 - 100 - 300 + 14 = 414.
    logMsg(nullptr, logLevelInfo, "Source window shows %i rows of \"%s\", %i pixels high, text from %i, %i.", rows,
           name.toUTF8().c_str(), rowHeight, rect.x + textRect.x, canvasHeight - rect.y - rect.height + textRect.y);
}

// With the text area at 14, rows of 16 and a scroll position of 10, y = 50 gives 10 + 36 / 16 =
// row 12. Points above or below the text area and below the last row give -1.
int TSrcWin::rowAtY(int y) const
{
    if (!curView || y < textRect.y || y >= textRect.y + textRect.height) return -1;
    const int row = curView->vScroll.position + (y - textRect.y) / rowHeight;
    return row < curView->rowCount() ? row : -1;
}

// Takes a point in window coordinates with y downwards. The result is 0 for nothing, row + 1 for a
// row, an insertion code during a pick, and a negative code for a scroll bar part or a node icon.
// The icon codes run down from srcWinIconHotBase, so the scroll bar codes have to stay above it.
int TSrcWin::hitTest(int x, int y)
{
    layout();
    if (!curView) return 0;
    // The complement makes the part number negative and can be undone by another complement. The
    // horizontal bar adds its offset first, which lets handlePress() tell the two bars apart.
    if (const int part = curView->vScroll.hitTest(x, y); part != sbpNone) return ~part;
    if (const int part = curView->hScroll.hitTest(x, y); part != sbpNone) return ~(part + srcWinHorBarOffset);
    if (x < textRect.x || x >= textRect.x + textRect.width) return 0;
    if (curView->inInsertPick()) return insertCodeAt(y);
    const int row = rowAtY(y);
    if (row < 0) return 0;
    const TSrcNode* node = curView->rowAt(row);
    const int textLeft = textRect.x + rowTextLeft(row);
    // The icon's zone is as wide as the icon itself: from 22 pixels before the text up to the gap
    // of 6 that separates them.
    if (node->canOpen() && x >= textLeft - indentStep && x < textLeft - iconGap) return srcWinIconHotBase - row;
    if (x < textLeft) return 0;
    // Adding one keeps row 0 distinct from a miss.
    return row + 1;
}

// Combines the row with the zone inside it, which the view chooses from the pointer's height
// within the row. The horizontal position plays no part, and a row that takes no insertion at that
// height gives 0.
int TSrcWin::insertCodeAt(int y) const
{
    if (y < textRect.y || y >= textRect.y + textRect.height) return 0;
    const int row = curView->vScroll.position + (y - textRect.y) / rowHeight;
    const int count = curView->rowCount();
    // Below the last row lies the end of the sub-file.
    if (row >= count) return srcInsertCode(count, izBefore);
    const int zone = curView->rowZone(curView->rowAt(row), (y - textRect.y) % rowHeight, rowHeight);
    return zone == izNone ? 0 : srcInsertCode(row, zone);
}

// Expects a positive insertion code: reduced by one, its quotient by srcInsertZones is the row and
// its remainder the zone. The hot code is cleared because the pick may be over and the rows
// changed.
void TSrcWin::pickInsertPoint(int code)
{
    const bool inserted = curView->pickInsertPoint(code);
    if (logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Source window insertion point picked at row %i, zone %i, %s.",
               (code - 1) / srcInsertZones, (code - 1) % srcInsertZones,
               inserted ? "lines were inserted" : "nothing was inserted");
    }
    hotCode = 0;
    relayout(true, false);
}

// Expects a view and a code other than 0. The tests run from insertion point to row to node icon,
// and what is left is a scroll bar part; the pick must come before the row, as both use positive
// codes.
void TSrcWin::handlePress(TInputState& event, int code)
{
    if (code > 0 && curView->inInsertPick()) {
        pickInsertPoint(code);
        return;
    }
    if (code > 0) {
        if (curView->onRowPress(code - 1, event.shiftDown, event.ctrlDown) && logAdmits(logLevelInfo)) {
            logMsg(nullptr, logLevelInfo, "Source window row %i pressed, the selection holds %i items.", code - 1,
                   curView->session->selection.itemCount());
        }
        // Whether a drag may start is asked after the press has been applied to the selection. The
        // position is kept for dragMove() to measure from.
        dragArmed = curView->armsDrag(code - 1, event.ctrlDown);
        dragPressX = event.x;
        dragPressY = event.y;
        if (curView->selDirty) requestRedraw();
        return;
    }
    if (code <= srcWinIconHotBase) {
        const int row = srcWinIconHotBase - code;
        const TSrcNode* node = curView->rowAt(row);
        // Opening or closing a node moves the rows below it, so the hot code is dropped with the
        // new layout.
        curView->setRowOpen(row, !(node && node->open), false);
        relayout(true, true);
        return;
    }
    // The second complement restores the part number; a value above the offset belongs to the
    // horizontal bar.
    TGLScrollBar& bar = ~code > srcWinHorBarOffset ? curView->hScroll : curView->vScroll;
    const int y = rect.y + rect.height - event.y;
    // The last two arguments are offsets that turn the event's position into window coordinates:
    // event.y plus y - event.y is the downward y.
    if (bar.handleMouse(event, thumbDragging, -rect.x, y - event.y)) relayout(true, false);
}

bool TSrcWin::scrollByWheel(const TInputState& event)
{
    // The wheel moves the text against its direction: away from the user shows earlier rows.
    return curView->vScroll.scroll(-event.wheel, true, event.ctrlDown);
}

// Goes through the possible owners of the event in turn: the window's border, a scroll thumb being
// dragged, then the rows. After that the hot code, cursor and hint are brought up to date, and the
// frame gets the event last.
void TSrcWin::mouseInput(TInputState& event, int, int)
{
    // A floating window's border resizes it before the rows see the press.
    if (envMan && !event.handled) {
        envMan->checkWinResize(event, this);
        if (event.handled) return;
    }
    const int x = event.x - rect.x;
    const int y = rect.y + rect.height - event.y;
    // While a thumb is held the bar gets all events, wherever the pointer is, and no hit test or
    // hover takes place.
    if (curView && thumbDragging) {
        TGLScrollBar& bar = curView->vScroll.dragging ? curView->vScroll : curView->hScroll;
        if (bar.handleMouse(event, thumbDragging, -rect.x, y - event.y)) relayout(true, false);
        event.handled = true;
        return;
    }
    int code = curView ? hitTest(x, y) : 0;
    // Remembered before the event acts, since a press can end or start a pick.
    const bool wasPick = curView && curView->inInsertPick();
    if (curView) {
        if (event.kind == ptrLeftDown && code != 0) {
            handlePress(event, code);
            event.handled = true;
        } else if (event.kind == ptrWheel) {
            if (scrollByWheel(event)) relayout(true, false);
            event.handled = true;
        } else if (event.kind == ptrMiddleDown && code > 0 && !curView->inInsertPick()) {
            const bool opened = curView->onRowMiddlePress(code - 1);
            if (logAdmits(logLevelInfo)) {
                logMsg(nullptr, logLevelInfo, "Source window row %i middle pressed, %s.", code - 1,
                       opened ? "its properties were asked for" : "nothing to show");
            }
            requestRedraw();
            event.handled = true;
        } else if (event.kind == ptrMotion && event.leftDown && dragArmed) {
            dragMove(event);
            event.handled = true;
        } else if (event.kind == ptrDoubleClick && code > 0) {
            if (curView->onRowDoubleClick(code - 1)) {
                relayout(true, false);
                if (logAdmits(logLevelInfo))
                    logMsg(nullptr, logLevelInfo, "Source window row %i double clicked, the step is %i.", code - 1,
                           curView->session->getCurStepNr());
            }
            event.handled = true;
        }
    }
    // With the button up, a later motion must not turn an old press into a drag.
    if (!event.leftDown) dragArmed = false;
    // A press that ended or started a pick gives the codes another meaning.
    if (curView && curView->inInsertPick() != wasPick) code = hitTest(x, y);
    // A view that allows no highlight reports 0, which also clears one that is still shown.
    const int shownCode = curView && !curView->allowsHot() ? 0 : code;
    if (shownCode != hotCode) {
        // The other views are told before the new code is stored, and only when it changes, so
        // resting on a row causes no repeated updates. Codes without a row are passed on as -1.
        if (curView && settings.syncHotLines) curView->syncHot(rowOfHotCode(shownCode));
        hotCode = shownCode;
        requestRedraw();
    }
    // A cursor already chosen for this event is kept, and then the hint is not written either.
    if (hotCode != 0 && event.cursorKind == 0) {
        event.cursorKind = cursorKindHand;
        writeHint(event.hint);
    }
    handleFrameMouse(event, x, y);
}

void TSrcWin::dragMove(const TInputState& event)
{
    if (std::abs(event.x - dragPressX) <= dragDistance && std::abs(event.y - dragPressY) <= dragDistance) return;
    // Disarmed before the view is asked, so a refused drag is not tried again at each further
    // motion of the same press.
    dragArmed = false;
    if (!envMan || !curView->startDrag()) return;
    envMan->startDrag(std::make_unique<TSrcWinSelDrag>(this, curView->session));
    // The views draw the dragged lines by the selection grid placement: they
    // start where they stand.
    curView->session->resetGridPosOri(this);
    if (logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Source window drags %i selected items.",
               curView->session->selection.itemCount());
    }
}

// Turns the drop position into window coordinates and leaves the decision to the view. Highlight
// and layout are renewed whether or not the drop was taken.
bool TSrcWin::handleDrop(TDragObject&, TInputState& event, int&)
{
    if (!curView) return false;
    const int code = hitTest(event.x - rect.x, rect.y + rect.height - event.y);
    const bool taken = curView->onDrop(code);
    if (logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Source window drop at row %i, zone %i, %s.", (code - 1) / srcInsertZones,
               (code - 1) % srcInsertZones, taken ? "taken" : "no insertion point");
    }
    hotCode = 0;
    relayout(true, false);
    return taken;
}

// A new text format means writing the glyphs again. Showing the current step only changes the
// background, so a repaint will do; other codes need nothing here.
void TSrcWin::onOptionChanged(int code)
{
    if (code == swoTextFormat) {
        relayout(true, false);
    } else if (code == swoShowCurStep) {
        contentDirty = true;
        requestRedraw();
    }
}

// Reverses the coding of hitTest(): without a pick, code 5 is row 4; during one, the zone is
// divided away. Scroll bar and icon codes have no row and give -1.
int TSrcWin::rowOfHotCode(int code) const
{
    if (code <= 0) return -1;
    return curView && curView->inInsertPick() ? (code - 1) / srcInsertZones : code - 1;
}

void TSrcWin::activate()
{
    if (editMan) editMan->setActiveSrcWin(this);
}

void TSrcWin::keyInput(TInputEvent& event)
{
    // Keys are only taken while a session is shown; the session commands
    // come after the window's own.
    if (!curView || !editMan || !editMan->srcWinActions) return;
    editMan->srcWinActions->dispatchHotKey(event);
    if (editMan->sesActions) editMan->sesActions->dispatchHotKey(event);
}

// Must be called with a hot code other than 0 and a current view, as mouseInput() does. The sign
// and range of the code choose the text in the same way as in handlePress().
void TSrcWin::writeHint(TWideString& out)
{
    if (hotCode > 0) {
        if (curView->inInsertPick()) {
            out = TWideString("Insert items.");
        } else {
            curView->rowAt(hotCode - 1)->line->getDescription(out);
        }
    } else if (hotCode <= srcWinIconHotBase) {
        const TSrcNode* node = curView->rowAt(srcWinIconHotBase - hotCode);
        out = TWideString(node && node->open ? "Collapse subfile lines" : "Expand subfile lines");
    } else {
        out = TWideString("Scroll lines.");
    }
}

// Separates three arrivals: without a dragged object, with a part, and with this session's own
// dragged lines coming back. For a part, the pick mode set here makes hitTest() deliver insertion
// points until the drop or until pointerLeave() ends it.
void TSrcWin::pointerEnter(TInputState&)
{
    TEditManagerSession* session = curView ? curView->session : nullptr;
    if (!session) return;
    if (!envMan || envMan->dragState != TEnvManager::dsObjectDrag || !envMan->dragObject) {
        // An insertion picked here has no point on the edit plane: the views
        // show the grid at the work placement meanwhile.
        if (curView->inInsertPick()) session->gridToWorkPlacement();
        return;
    }
    TDragObject* object = envMan->dragObject.get();
    // The kind is what makes the cast to TPartDragObject below valid.
    if (object->getKind() == dkPart) {
        // A part dragged in goes in at the insertion point it is dropped on.
        if (!editMan || !session->checkCanEdit(false, false)) return;
        editMan->setWorkPart(static_cast<TPartDragObject*>(object)->part, false);
        session->setPickMode(pmPlacePartDrag);
        session->gridToWorkPlacement();
        requestRedraw();
    } else if (TSrcWinSelDrag::runningSession() == session && session->pickMode == pmDragSel) {
        session->resetGridPosOri(this);
    }
}

void TSrcWin::pointerLeave()
{
    // A part dragged in is placed only while it is over the window.
    if (curView && curView->session && curView->session->pickMode == pmPlacePartDrag) {
        // Takes back the mode pointerEnter() set for the part; other pick modes stay as they are
        // when the pointer leaves.
        curView->session->setPickMode(pmNone);
        requestRedraw();
    }
    if (hotCode == 0) return;
    hotCode = 0;
    requestRedraw();
}

// Loading and saving share these calls, so both use the same keys and defaults. The enumerations
// are stored by name, and renaming a key or a name makes older settings fall back to the default.
// After loading, the text is laid out with the new format.
void TSrcWin::cfgIO(TIniKeyList& keys, bool load)
{
    posSizeIO(keys, load);
    enumIO(keys, load, "textFormat", settings.textFormat, textFormatNames, 2, tfOfficial);
    keys.boolIO(load, TWideString("syncHotLines"), settings.syncHotLines, true);
    enumIO(keys, load, "followSel", settings.followSel, followSelNames, 3, fsOnNew);
    keys.boolIO(load, TWideString("followStep"), settings.followStep, false);
    keys.boolIO(load, TWideString("showCurStep"), settings.showCurStep, true);
    keys.boolIO(load, TWideString("scroll2Shadow"), settings.scroll2Shadow, true);
    if (load) relayout(true, true);
}

void TSrcWin::setClearColor()
{
    const TVec4f& colour = currentGuiColors().sourceWin_BG;
    glClearColor(colour.x, colour.y, colour.z, 1.0f);
}

// Drops what belongs to the lost context. The icon pointers are only forgotten, and the lookup
// flag is cleared so that the next paint fetches them again; the dirty layout makes the glyphs be
// written anew.
void TSrcWin::releaseGL()
{
    glyphs.releaseBuffer();
    // The render manager frees its textures with the context.
    iconTextures[0] = nullptr;
    iconTextures[1] = nullptr;
    iconsLooked = false;
    TGLDockWin::releaseGL();
    relayout(false, false);
}

// Surrounds a row with a border of 2 pixels. With the text area at 14, 14 and 357 wide, the top
// row at level 1 gives x 34, y 12, width 339 and height 18. A row scrolled out to the left begins
// at the text area's edge.
TRect TSrcWin::rowRect(int row) const
{
    const int left = std::max(rowTextLeft(row), 0);
    const int top = (row - curView->vScroll.position) * rowHeight;
    return TRect{textRect.x + left - 2, textRect.y + top - 2, textRect.width - left + 4, rowHeight + 2};
}

void TSrcWin::drawRect(const TRect& r, bool filled) const
{
    // Down the left side first: with y growing downwards that turns the
    // quad's front to the viewer, and the canvas culls back faces.
    glBegin(filled ? GL_QUADS : GL_LINE_LOOP);
    glVertex2i(r.x, r.y);
    glVertex2i(r.x, r.y + r.height);
    glVertex2i(r.x + r.width, r.y + r.height);
    glVertex2i(r.x + r.width, r.y);
    glEnd();
}

void TSrcWin::drawNodeIcons()
{
    // Looked up once per GL context: a missing image would be searched for,
    // and logged, at every paint.
    // The theme gives the paths: a bare name would be looked for in whatever
    // folder the program was started from.
    if (!iconsLooked && renMan) {
        const TWideString expanded = guiTheme ? guiTheme->getSrcWinExpandedNodeFile() : TWideString();
        const TWideString collapsed = guiTheme ? guiTheme->getSrcWinCollapsedNodeFile() : TWideString();
        iconTextures[0] = renMan->getResourceTexture(expanded, false, true, iconSize);
        iconTextures[1] = renMan->getResourceTexture(collapsed, false, true, iconSize);
        // Set even if an image was not found, so a miss is remembered as well.
        iconsLooked = true;
    }
    TGLTexture* const* textures = iconTextures;   // open, closed
    const int first = curView->vScroll.position;
    const int end = std::min(curView->rowCount(), first + curView->vScroll.pageSize);
    for (int row = first; row < end; row++) {
        const TSrcNode* node = curView->rowAt(row);
        const int left = textRect.x + rowTextLeft(row) - indentStep;
        // The icons are drawn before the scissor is switched on, so one that is scrolled past the
        // left edge has to be skipped and cannot be clipped.
        if (!node->canOpen() || left < textRect.x) continue;
        // Centres the icon in the row: rows 20 high leave 2 pixels above it.
        const TRect icon{left, textRect.y + (row - first) * rowHeight + (rowHeight - iconSize) / 2, iconSize,
                         iconSize};
        TGLTexture* texture = textures[node->open ? 0 : 1];
        if (texture && texture->bind()) {
            glEnable(GL_TEXTURE_2D);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            glBegin(GL_QUADS);
            // In the front-facing order of drawRect.
            glTexCoord2f(0.0f, 0.0f);
            glVertex2i(icon.x, icon.y);
            glTexCoord2f(0.0f, 1.0f);
            glVertex2i(icon.x, icon.y + icon.height);
            glTexCoord2f(1.0f, 1.0f);
            glVertex2i(icon.x + icon.width, icon.y + icon.height);
            glTexCoord2f(1.0f, 0.0f);
            glVertex2i(icon.x + icon.width, icon.y);
            glEnd();
            glDisable(GL_TEXTURE_2D);
            continue;
        }
        // Without the images a box with a minus (open) or a plus (closed) stands in.
        glColour(currentGuiColors().sourceWin_mainLines);
        drawRect(icon, false);
        const int midX = icon.x + icon.width / 2;
        const int midY = icon.y + icon.height / 2;
        glBegin(GL_LINES);
        glVertex2i(icon.x + 3, midY);
        glVertex2i(icon.x + icon.width - 3, midY);
        // The vertical stroke turns the minus into a plus.
        if (!node->open) {
            glVertex2i(midX, icon.y + 3);
            glVertex2i(midX, icon.y + icon.height - 3);
        }
        glEnd();
    }
}

void TSrcWin::drawScrollBars() const
{
    const TGuiColors& colours = currentGuiColors();
    for (const TGLScrollBar* bar : {&curView->vScroll, &curView->hScroll}) {
        glColour(colours.sourceWin_scrollBarBG);
        drawRect(bar->bar, true);
        glColour(colours.sourceWin_scrollBarBtn);
        drawRect(bar->thumb, true);
        glColour(colours.sourceWin_scrollBarBtnBorder);
        drawRect(bar->thumb, false);
    }
}

// Runs after the text and blends over it, so that a translucent theme colour leaves the rows
// readable. During a pick the insertion mark takes the place of the hot row's frame.
void TSrcWin::drawHighlights()
{
    const TGuiColors& colours = currentGuiColors();
    const int first = curView->vScroll.position;
    const int end = std::min(curView->rowCount(), first + curView->vScroll.pageSize);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColour(colours.sourceWin_itemSel);
    for (int row = first; row < end; row++) {
        if (curView->isRowSelected(row)) drawRect(rowRect(row), true);
    }
    // The selection is on screen now, so the request that handlePress() bases on this flag is
    // settled.
    curView->selDirty = false;
    if (curView->inInsertPick()) {
        drawInsertPoint();
    } else if (hotCode > 0 && hotCode - 1 < end) {
        // The frame's colour tells whether a click on the row would select it.
        const bool selectable = curView->isRowClickable(curView->rowAt(hotCode - 1));
        glColour(selectable ? colours.sourceWin_itemHot : colours.sourceWin_itemHotNonSel);
        drawRect(rowRect(hotCode - 1), false);
    }
}

// Frames the target row and marks the gap the items will go to. With rows of 16 and the row's top
// at 14, the line is centred at 12 for before, 22 for into and 32 for after.
void TSrcWin::drawInsertPoint()
{
    if (hotCode <= 0) return;
    const int row = rowOfHotCode(hotCode);
    const int zone = (hotCode - 1) % srcInsertZones;
    const int first = curView->vScroll.position;
    const int count = curView->rowCount();
    const TGuiColors& colours = currentGuiColors();
    const int top = textRect.y + (row - first) * rowHeight;
    int lineY = top;
    // A row equal to the count is the end of the sub-file: there is no row to frame, and the line
    // stays where the next row would begin.
    if (row < count) {
        glColour(colours.sourceWin_itemHot);
        drawRect(rowRect(row), false);
        if (zone == izBefore) lineY = top - insertLineOffset;
        if (zone == izInto) lineY = top + rowHeight / 2;
        if (zone == izAfter) lineY = top + rowHeight + insertLineOffset;
    }
    glColour(colours.sourceWin_insPosLine);
    drawRect(TRect{textRect.x, lineY - insertLineThickness / 2, textRect.width, insertLineThickness}, true);
}

// Lays out first, then sets a projection with one unit per pixel and y downwards, the system all
// the rects here use. The step background goes under the text, and the highlights and scroll bars
// go over it.
void TSrcWin::render()
{
    layout();
    glViewport(rect.x, rect.y, rect.width, rect.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, rect.width, rect.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    const TGuiColors& colours = currentGuiColors();
    if (curView) {
        int first = 0;
        int last = 0;
        if (curView->curStepRows(first, last)) {
            glColour(colours.sourceWin_curStepBG);
            const int top = textRect.y + (first - curView->vScroll.position) * rowHeight;
            drawRect(TRect{textRect.x, top, textRect.width, (last - first + 1) * rowHeight}, true);
        }
        contentDirty = false;
        drawNodeIcons();
        glEnable(GL_SCISSOR_TEST);
        // The scissor box counts from the canvas's lower edge: with the window at 100, 300 high,
        // and the text area 257 high at 14, its y is 100 + 300 - 14 - 257 = 129.
        glScissor(rect.x + textRect.x, rect.y + rect.height - textRect.y - textRect.height, textRect.width,
                  textRect.height);
        glPushMatrix();
        glTranslatef(static_cast<float>(textRect.x), static_cast<float>(textRect.y), 0.0f);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_TEXTURE_2D);
        glyphs.draw();
        glDisable(GL_TEXTURE_2D);
        glPopMatrix();
        // Widened to the whole window before the rest is drawn, because row frames reach 2 pixels
        // beyond the text area and the scroll bars lie outside it.
        glScissor(rect.x, rect.y, rect.width, rect.height);
        drawHighlights();
        drawScrollBars();
    }
    glColour(colours.sourceWin_mainLines);
    drawRect(TRect{frameMargin, frameRect.y, rect.width - 2 * frameMargin, rect.height - frameRect.y - frameMargin},
             false);
    // The frame is kept as a display list and built again only when it is marked dirty.
    if (frameDirty) buildFrameList();
    if (frameList) glCallList(frameList);
}
