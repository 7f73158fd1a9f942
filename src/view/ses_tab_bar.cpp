/*
 * Shows the current session as a row of text cells that are rebuilt from scratch at each layout.
 * Hub events only mark the bar dirty. layout() then fills the cell list, sizes the bar and moves
 * everything to its anchored place, and draw() and the hit tests use the result. The cell list has
 * a fixed head (name, four mode tabs, "Close"), so an index below six is its own role, while later
 * cells find theirs through roleCells. A pointer position goes from cellAt() to cellRole() and on
 * to showHint() or clickRole(), which prefer a bound command to the built-in hint or menu.
 */
#include "view/ses_tab_bar.h"

#include <algorithm>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "app/shell/session_host.h"
#include "app/theme/gui_colors.h"
#include "app/theme/gui_fonts.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/grow_array.h"
#include "base/log_context.h"
#include "base/logger.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "menu/menu_item.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/render_manager.h"
#include "render/text_fit.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "view/edit_ses_panel_label.h"
#include "view/ses_panel_gl.h"
#include "view/ses_panel_menu.h"
#include "view/ses_panel_state.h"

namespace {

// The first group of cases in onEvent() needs a new layout only while the bar is expanded. The
// session, ready state and rename channels fall to its default branch, which also settles whether
// the bar is visible.
constexpr int tabBarChannels[] = {hubChannelCurSessionChanged, hubChannelSessionWaiting,
                                  hubChannelSessionReady, hubChannelInsertSubFile, hubChannelIntMode,
                                  hubChannelMainSubFileChanged, hubChannelSubFileRenamed, hubChannelFileRenamed,
                                  hubChannelCurAniChanged, hubChannelSessionOption};

// Spacing of the expanded bar.
constexpr int tabRowGap = 22;           // from the name to the tab row
constexpr int tabGap = 12;              // between tabs and between toggles
constexpr int tabRightInset = 18;       // from the bar's right edge to "Close"
constexpr int tabRowExtraWidth = 24;    // the bar is this much wider than the tab row
constexpr int contentTopGap = 16 + 12 + 6;  // from the name and the tab row to the content
constexpr int contentLeft = 10;
constexpr int contentRightMargin = 8;
constexpr int textRowGap = 4;
constexpr int toggleRowGap = 8;         // from the last text row to the toggles
constexpr int aniToggleRightMargin = 10;
constexpr int outlineInset = 4;         // the outline lies inside the bar's edges
constexpr int outlineBottomGap = 4;
constexpr int tabOutlinePad = 4;        // around the current tab
constexpr int tabSeparatorInset = 2;
constexpr int boxMargin = 5;            // around the cells, on every side
constexpr int hotGrow = 2;
// The mode commands are found by consecutive ids: tab m takes this id plus m, so "Animation", the
// fourth tab, takes 62503.
constexpr int modeActionFirstId = 62500;

// The order is the interaction mode's number: layout() compares the index with the session's mode
// and asks the session for the availability of the same index.
const char* const modeNames[sesTabModeCount] = {"View", "Normal", "Nested", "Animation"};

// The command of each role bound by name; null for the built-in and the
// mode roles (those are found by id).
const char* const roleActionNames[sesTabRoleCount] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, "file_close", "editSes_setNestInsDst", nullptr,
    "editSes_flipEditPinWanted", "editSes_flipEditRectWanted", "editSes_flipGridVis", "editSes_flipPartInfoVis",
    "editSes_flipDocInfoVis", "editSes_flipUseBufExChg", "editSes_flipTrGen", nullptr, "editSes_setAniFPS",
    nullptr, "editSes_flipAniCmps", "editSes_flipAniCtrlHide", "editSes_flipAniCamsEnabled"};

// "Close" keeps a colour of its own that no theme key changes.
const TVec4f closeColour(1.0f, 0.0f, 0.0f, 1.0f);

// The three-state options: 1 automatic, 2 on, anything else off.
constexpr int optionAuto = 1;
constexpr int optionOn = 2;

// Returns a pointer into the theme's colours, which the cells keep without a copy, so those
// colours must stay in place for as long as the cells are drawn.
const TVec4f* boolColour(bool on)
{
    const TGuiColors& colours = sesPanelColours();
    return on ? &colours.editor_sesPanelOptOn : &colours.editor_sesPanelOptOff;
}

const TVec4f* triStateColour(int value)
{
    const TGuiColors& colours = sesPanelColours();
    if (value == optionAuto) return &colours.editor_sesPanelOptAuto;
    return value == optionOn ? &colours.editor_sesPanelOptOn : &colours.editor_sesPanelOptOff;
}

// A layer of 0 or below reads "none/disabled"; layer 3 reads "Layer 3".
TWideString groupingLayerCaption(int layer)
{
    if (layer <= 0) return TWideString("none/disabled");
    TWideString text("Layer ");
    text += TWideString(layer);
    return text;
}

// The prefix stays outside the quotes: "Grouping layer: " with the value Layer 2 becomes Grouping
// layer: "Layer 2". An empty value still gets its pair of quotes.
TWideString quoted(const char* prefix, const TWideString& value)
{
    TWideString text(prefix);
    text += TWideString("\"");
    text += value;
    text += TWideString("\"");
    return text;
}

TWideString listLabel(TLDSubFile* subFile)
{
    return subFile ? subFile->getListLabel(true, true) : TWideString();
}

// Collects the references into a local list just to see whether there are any; no sub-file counts
// as having none.
bool hasGeneratedContent(TLDSubFile* subFile)
{
    if (!subFile) return false;
    TGrowArray<TLDLine*> refs;
    subFile->collectGeneratedRefs(refs, false);
    return refs.count > 0;
}

bool isLoadingSession(const TEditManagerSession* session) { return session && session->isLoading(); }

// The session's name never takes more than this share (1 / n) of the area's
// width away from the top left corner, where the step label stands.
constexpr int nameRoomDivisor = 3;
const wchar_t* const nameEllipsis = L"...";

// The name shortened in its middle, where an ellipsis stands for what is
// left out, until it fits the room: its start and its file name stay.
TWideString fittedName(const TWideString& name, TFontFace* face, int room)
{
    return fitTextMiddle(name, face, room, TWideString(nameEllipsis));
}

}  // namespace

// roleCells starts zeroed, and 0 is the index of the name cell, so the entries are set to -1
// before anything can look a role up.
TSesTabBar::TSesTabBar(const TRect& area) : TEditSesPanelItem(area)
{
    for (int channel : tabBarChannels) hubSubscribe(this, channel);
    std::fill(std::begin(roleCells), std::end(roleCells), -1);
    visible = false;
}

// Defined here and not in the header, because the session list's unique_ptr needs the complete
// TMenuItem to destroy it and the header only declares that class.
TSesTabBar::~TSesTabBar() = default;

// Sorts events by what they can change. A change of insertion target, mode, option or animation
// shows only in the expanded bar, so the collapsed one ignores it; the name and the visibility
// follow the default branch.
void TSesTabBar::onEvent(TEvent* event)
{
    if (!event) return;
    switch (event->channel) {
    case hubChannelLayoutChanged:
        setDirty();
        break;
    case hubChannelInsertSubFile:
    case hubChannelIntMode:
    case hubChannelSessionOption:
    case hubChannelCurAniChanged:
        if (expanded) setDirty();
        break;
    default:
        setVisible(currentPanelSession() != nullptr, true);
        setDirty();
        break;
    }
}

// Measures the text at once, since the callers place the next cell by this one's width. The result
// is an index and not a reference, because a later append may move the vector's elements.
// Positions stay relative to the bar until the end of layout().
int TSesTabBar::setCell(const TWideString& text, TFontFace* face, int x, int y, const TVec4f* colour)
{
    TSesTabCell cell;
    cell.text.setTextFont(text, face);
    cell.text.measure();
    cell.rect = TRect(x, y, std::max(cell.text.width, 0), sesPanelLineHeight(face));
    cell.colour = colour;
    cells.push_back(std::move(cell));
    return static_cast<int>(cells.size()) - 1;
}

// Advances x for the next toggle: one 30 pixels wide placed at 10 leaves x at 10 + 30 + 12 = 52.
int TSesTabBar::addOptionCell(const char* name, int& x, int y, TFontFace* face, const TVec4f* colour)
{
    const int index = setCell(TWideString(name), face, x, y, colour);
    x += cells[index].rect.width + tabGap;
    return index;
}

// Needs the final bar width and the measured cells. In a bar 300 wide, a 40 wide "Close" starts at
// 300 - 18 - 40 = 242, and the tab before it ends at 230. The loop stops at strModeFirst, so the
// name cell is left alone.
void TSesTabBar::layoutTabs(int top, int barWidth)
{
    // Right-aligned from "Close" leftwards, "View" leftmost.
    int x = barWidth - tabRightInset;
    for (int cell = strClose; cell >= strModeFirst; cell--) {
        TRect& r = cells[cell].rect;
        x -= r.width;
        r.x = x;
        r.y = top;
        x -= tabGap;
    }
}

// Builds the rows below the tabs for the modes before animation and returns the lower edge of the
// toggle row. Slot k of roleCells must match role strInsertTarget + k, so slot 2 is PIN, role 8,
// and slot 8 is DYNHP, role 14. It uses the session unchecked; layout() calls it only with one.
int TSesTabBar::layoutEditRows(int top, int mode)
{
    TEditManagerSession* session = currentPanelSession();
    TFontFace* curFace = sesPanelFont(&TGuiFonts::editSesPanel_cur);
    TFontFace* optFace = sesPanelFont(&TGuiFonts::editSesPanel_opt);
    const TGuiColors& colours = sesPanelColours();
    const int rowHeight = sesPanelLineHeight(curFace);
    int y = top;
    bool hasText = false;
    if (mode == spmEditNest) {
        roleCells[0] = setCell(quoted("Insert into: ", listLabel(session->insertSubFile)), curFace, contentLeft, y,
                               &colours.editor_sesPanelCur);
        y += rowHeight + textRowGap;
        hasText = true;
    }
    if (mode == spmEditNorm || mode == spmEditNest) {
        roleCells[1] = setCell(quoted("Grouping layer: ", groupingLayerCaption(session->groupingLayer)), curFace,
                               contentLeft, y, &colours.editor_sesPanelCur);
        y += rowHeight + textRowGap;
        hasText = true;
    }
    // The last text row has already added textRowGap, so only the difference of 4 is added to
    // reach toggleRowGap. Without a text row the toggles start at the given top.
    if (hasText) y += toggleRowGap - textRowGap;
    int x = contentLeft;
    if (mode != spmView) {
        roleCells[2] = addOptionCell("PIN", x, y, optFace, boolColour(session->editPinWanted));
        roleCells[3] = addOptionCell("RECT", x, y, optFace, boolColour(session->editRectWanted));
        roleCells[4] = addOptionCell("GRID", x, y, optFace, triStateColour(session->selGridWanted));
        roleCells[5] = addOptionCell("INFO", x, y, optFace, triStateColour(session->partInfoWanted));
    }
    roleCells[6] = addOptionCell("DOC", x, y, optFace, boolColour(session->docInfoWanted));
    roleCells[7] = addOptionCell("BXCHG", x, y, optFace, boolColour(session->useBufExChg));
    // DYNHP always stands in the nested mode and otherwise needs generated content in the
    // sub-file. The marker for its absence is negative like -1, so it never equals a cell index.
    roleCells[8] = -2;
    if (mode == spmEditNest || hasGeneratedContent(session->subFile))
        roleCells[8] = addOptionCell("DYNHP", x, y, optFace, boolColour(session->dynPartsIntMode == 1));
    return y + sesPanelLineHeight(optFace);
}

// Slot k of roleCells stands for role strAniCurrent + k here. The length is slot 2 but is shown
// before the speed, slot 1, so the slot numbers do not follow the order on screen. Without an
// animation just the "Current" text and the toggles remain; an interactive animation has no length
// cell.
int TSesTabBar::layoutAniRow(int top)
{
    TEditManagerSession* session = currentPanelSession();
    TFontFace* curFace = sesPanelFont(&TGuiFonts::editSesPanel_cur);
    TFontFace* optFace = sesPanelFont(&TGuiFonts::editSesPanel_opt);
    const TGuiColors& colours = sesPanelColours();
    const TAnimation* animation = aniMan ? aniMan->current : nullptr;
    int x = contentLeft;
    roleCells[0] = setCell(quoted("Current: ", animation ? animation->name : TWideString()), curFace, x, top,
                           &colours.editor_sesPanelCur);
    x += cells[roleCells[0]].rect.width + tabGap;
    if (animation && !animation->interactive) {
        roleCells[2] = setCell(animation->formatLength(), curFace, x, top, &colours.editor_sesPanelOptTxt);
        x += cells[roleCells[2]].rect.width + tabGap;
    }
    if (animation) {
        // A rate of 25 reads "25fps".
        TWideString speed(animation->getFPS());
        speed += TWideString("fps");
        roleCells[1] = setCell(speed, curFace, x, top, &colours.editor_sesPanelCur);
        x += cells[roleCells[1]].rect.width + tabGap;
    }
    // The toggles stand flush right; their x is set once the width is known.
    int toggleX = 0;
    roleCells[3] = addOptionCell("CMPS", toggleX, top, optFace, boolColour(session->useCompassInAniMode));
    roleCells[4] = addOptionCell("CPAN", toggleX, top, optFace, boolColour(session->autoHideAniPanel));
    roleCells[5] = addOptionCell("CAMS", toggleX, top, optFace, boolColour(session->aniCamsEnabled));
    const int rowHeight = std::max(sesPanelLineHeight(curFace), sesPanelLineHeight(optFace));
    return top + rowHeight;
}

// Works in two passes: first all cells and outline points are placed relative to the bar's own
// origin, then the finished size is anchored and everything is moved by the same offset. The width
// depends on all the texts, so the right-aligned parts can only be placed after they have been
// measured.
void TSesTabBar::layout()
{
    cells.clear();
    std::fill(std::begin(roleCells), std::end(roleCells), -1);
    loopCount = 0;
    lineCount = 0;
    TEditManagerSession* session = currentPanelSession();
    const TGuiColors& colours = sesPanelColours();
    TFontFace* nameFace = sesPanelFont(&TGuiFonts::guiLabel_defCap);
    // With an area 900 wide the name may take 900 - 300 = 600, less the edge gap and the 10 pixels
    // of margin on both sides of the box.
    const int nameRoom = areaWidth() - areaWidth() / nameRoomDivisor - sesPanelEdgeGap - 2 * boxMargin;
    // The name cell is made even without a session. The code below reads cells[0] unconditionally,
    // and the fixed indices of the tabs depend on it being first.
    setCell(fittedName(listLabel(session ? session->subFile : nullptr), nameFace, nameRoom), nameFace, 0, 0,
            &colours.editor_infoPanelText);
    const int nameWidth = cells[0].rect.width;
    const int nameHeight = cells[0].rect.height;
    int width = nameWidth;
    int height = nameHeight;
    if (expanded && session) {
        const int mode = session->interactionMode;
        TFontFace* tabFace = sesPanelFont(&TGuiFonts::editSesPanel_tabCap);
        tabTop = nameHeight + tabRowGap;
        // Starting one gap below zero cancels the gap counted after the last cell: five captions
        // of 40 give -12 + 5 * 52 = 248, which is 200 of text and four gaps.
        int tabRowWidth = -tabGap;
        for (int m = 0; m < sesTabModeCount; m++) {
            const TVec4f* colour = m == mode                          ? &colours.editor_sesPanelTabCapCur
                                   : session->isIntModeAvailable(m) ? &colours.editor_sesPanelTabCapNor
                                                                      : &colours.editor_sesPanelTabCapDis;
            // The append happens inside the index expression. That is sound because the reference
            // to the element is taken only after setCell() has returned.
            tabRowWidth += cells[setCell(TWideString(modeNames[m]), tabFace, 0, tabTop, colour)].rect.width + tabGap;
        }
        tabRowWidth += cells[setCell(TWideString("Close"), tabFace, 0, tabTop, &closeColour)].rect.width + tabGap;
        const int tabHeight = sesPanelLineHeight(tabFace);
        tabBottom = tabTop + tabHeight;
        // With a name 20 high and tabs 18 high, the tabs span 42 to 60 and the content starts at
        // 20 + 18 + 34 = 72, 12 below them.
        const int contentTop = nameHeight + tabHeight + contentTopGap;
        const size_t contentFirst = cells.size();
        // A mode outside the known range adds no content, and the bar then ends just under its
        // tabs.
        int bottom = tabBottom;
        if (mode >= spmView && mode < spmAni) bottom = layoutEditRows(contentTop, mode);
        else if (mode == spmAni) bottom = layoutAniRow(contentTop);
        int contentRight = 0;
        int toggleWidth = 0;
        for (size_t i = contentFirst; i < cells.size(); i++)
            contentRight = std::max(contentRight, cells[i].rect.x + cells[i].rect.width);
        // The toggles were placed from x = 0 and overlap the texts at this point, so the extent
        // measured above does not count in animation mode. It is made up again from the right edge
        // of the texts plus the toggles' widths and gaps.
        if (mode == spmAni) {
            // Texts from the left, the three toggles flush right.
            for (int k = 3; k < 6; k++) toggleWidth += cells[roleCells[k]].rect.width + tabGap;
            contentRight = 0;
            for (int k = 0; k < 3; k++)
                if (roleCells[k] >= 0)
                    contentRight = std::max(contentRight, cells[roleCells[k]].rect.x + cells[roleCells[k]].rect.width);
            contentRight += toggleWidth + aniToggleRightMargin;
        }
        // The widest of name, tab row and content decides. Since the width covers the content and
        // its margin, the shift further down is never negative.
        width = std::max({width, tabRowWidth + tabRowExtraWidth, contentRight + contentRightMargin});
        height = bottom + outlineBottomGap;
        layoutTabs(tabTop, width);
        if (mode == spmAni) {
            int x = width - aniToggleRightMargin;
            // Goes from the last toggle to the first, each ending one gap left of its neighbour; x
            // begins at the right margin.
            for (int k = 5; k >= 3; k--) {
                TRect& r = cells[roleCells[k]].rect;
                x -= r.width;
                r.x = x;
                x -= tabGap;
            }
        } else {
            // Moves the whole content block by one amount, so its rows keep their common left edge
            // while the widest one ends at the right margin.
            const int shift = width - contentRightMargin - contentRight;
            for (size_t i = contentFirst; i < cells.size(); i++) cells[i].rect.x += shift;
        }
        // Has to follow the placing of the tabs, whose rects it reads, and come before the final
        // offset, which is added to its points as well.
        buildOutline(width, height, mode);
    }
    // The name ends at the bar's right edge; in the collapsed bar this is x = 0, as the name alone
    // makes the width.
    cells[0].rect.x = width - nameWidth;
    logCells();
    // The size goes in before the anchoring, and the origin is read back after it; the margin then
    // separates the cells from the edge of the box.
    localRect.width = width + 2 * boxMargin;
    localRect.height = height + 2 * boxMargin;
    placeAtAnchor(localRect, spaTopRight, areaWidth(), areaHeight());
    const int dx = localRect.x + boxMargin;
    const int dy = localRect.y + boxMargin;
    for (TSesTabCell& cell : cells) {
        cell.rect.x += dx;
        cell.rect.y += dy;
    }
    // Collapsed, both counts are 0 and no point is moved.
    for (int i = 0; i < loopCount + lineCount; i++) {
        outline[3 * i] += static_cast<float>(dx);
        outline[3 * i + 1] += static_cast<float>(dy);
    }
}

// Joins the cell texts and compares them with the last ones seen, so a layout that changes nothing
// visible is not logged again. The text is remembered even if the log level rejects the message.
void TSesTabBar::logCells()
{
    TWideString shown;
    for (size_t i = 0; i < cells.size(); i++) {
        if (i > 0) shown += TWideString(" | ");
        shown += cells[i].text.text;
    }
    if (shown == loggedCells) return;
    loggedCells = shown;
    if (logAdmits(logLevelInfo))
        logMsg(nullptr, logLevelInfo, "Session tab bar shows \"%s\".", shown.toUTF8().c_str());
}

// Writes the closed loop first and then pairs of points for the separators, all into one array.
// The loop takes up to 8 points. The first mode as current leaves three separators, 14 points in
// all, which is the most that can occur; a new tab or corner must still fit maxOutlineVertices.
void TSesTabBar::buildOutline(int barWidth, int barHeight, int mode)
{
    // The box reaches 5 pixels beyond the cells and the outline lies 4 inside its edge, so the
    // left side is at -1 and the right side at the bar's width + 1.
    const float left = -(boxMargin - outlineInset);
    const float right = static_cast<float>(barWidth + boxMargin - outlineInset);
    const float bottom = static_cast<float>(barHeight + boxMargin - outlineInset);
    const float top = static_cast<float>(tabTop - tabOutlinePad);
    const float under = static_cast<float>(tabBottom + tabOutlinePad);
    int n = 0;
    auto add = [&](float x, float y) {
        outline[3 * n] = x;
        outline[3 * n + 1] = y;
        outline[3 * n + 2] = 0.0f;
        n++;
    };
    add(left, under);
    if (mode >= spmView && mode < sesTabModeCount) {
        // The current tab stays open towards the content below it.
        const TRect& cur = cells[strModeFirst + mode].rect;
        add(static_cast<float>(cur.x - tabOutlinePad), under);
        add(static_cast<float>(cur.x - tabOutlinePad), top);
        add(static_cast<float>(cur.x + cur.width + tabOutlinePad), top);
        add(static_cast<float>(cur.x + cur.width + tabOutlinePad), under);
    }
    add(right, under);
    add(right, bottom);
    add(left, bottom);
    loopCount = n;
    // Separators between neighbouring tabs that are not the current one.
    for (int cell = strModeFirst; cell < strClose; cell++) {
        // The loop already draws both sides of the current tab. With the second tab current, the
        // separators before and after it are left out.
        if (cell - strModeFirst == mode || cell + 1 - strModeFirst == mode) continue;
        // Half of the tab gap puts the line midway, 6 pixels after the tab's right edge.
        const float x = static_cast<float>(cells[cell].rect.x + cells[cell].rect.width + tabGap / 2);
        add(x, static_cast<float>(tabTop + tabSeparatorInset));
        add(x, static_cast<float>(tabBottom - tabSeparatorInset));
    }
    lineCount = n - loopCount;
}

// Relies on the last layout for cells and outline. Texturing is on just for the texts, as the
// lines that follow are plain coloured geometry.
void TSesTabBar::draw()
{
    const TGuiColors& colours = sesPanelColours();
    drawSesPanelBox(localRect);
    setSesPanelTexturing(true);
    for (TSesTabCell& cell : cells) {
        glColour(cell.colour ? *cell.colour : colours.editor_infoPanelText);
        cell.text.draw(static_cast<float>(cell.rect.x), static_cast<float>(cell.rect.y), false);
    }
    setSesPanelTexturing(false);
    glColour(colours.editor_sesPanelTabCur);
    drawSesPanelLoop(outline, loopCount);
    glColour(colours.editor_sesPanelTabNor);
    drawSesPanelSegments(outline + 3 * loopCount, lineCount);
    // The index may date from before a layout that made fewer cells, so it is checked against the
    // present list.
    if (hotCell >= 0 && hotCell < static_cast<int>(cells.size())) {
        const TRect& r = cells[hotCell].rect;
        glColour(colours.editor_infoPanelHot);
        outlineSesPanelRect(TRect(r.x - hotGrow, r.y - hotGrow, r.width + 2 * hotGrow, r.height + 2 * hotGrow));
    }
}

// The right and lower edges do not belong to a cell, and the gaps between cells give -1. The point
// must be in the coordinates layout() leaves behind, with the panel offset included.
int TSesTabBar::cellAt(int x, int y) const
{
    for (int i = 0; i < static_cast<int>(cells.size()); i++) {
        const TRect& r = cells[i].rect;
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return i;
    }
    return -1;
}

// Up to "Close" the index itself is the role, and a tab counts only if its mode is available.
// Behind it the mode chooses the first role and roleCells the distance: in animation mode a cell
// found in slot 1 is 15 + 1, strAniSpeed.
int TSesTabBar::cellRole(int cell) const
{
    if (cell < 0 || cell >= static_cast<int>(cells.size())) return strNone;
    if (cell == strSessionName) return strSessionName;
    TEditManagerSession* session = currentPanelSession();
    if (!session) return strNone;
    if (cell < strClose) return session->isIntModeAvailable(cell - strModeFirst) ? cell : strNone;
    if (cell == strClose) return strClose;
    const int mode = session->interactionMode;
    const int firstRole = mode == spmAni ? strAniCurrent : mode < spmAni ? strInsertTarget : -1;
    if (firstRole < 0) return strNone;
    for (int k = 0; k < sesTabRoleCellCount; k++)
        if (roleCells[k] == cell) return firstRole + k;
    return strNone;
}

// The animation's length is the one role that has a hint but takes no click.
bool TSesTabBar::isClickable(int role) { return role >= strSessionName && role < strNone && role != strAniLength; }

// The first mode's command tells whether the lookup was done. As long as it is null the search is
// repeated at the next hint or click, so actions registered later are still found.
void TSesTabBar::bindActions()
{
    if (commands[strModeFirst] || !envMan) return;
    for (int m = 0; m < sesTabModeCount; m++) commands[strModeFirst + m] = envMan->findActionById(modeActionFirstId + m);
    for (int role = strClose; role < sesTabRoleCount; role++)
        if (roleActionNames[role]) commands[role] = envMan->findAction(TWideString(roleActionNames[role]));
}

void TSesTabBar::showHint(int role, TInputState& event)
{
    if (role < 0 || role >= sesTabRoleCount) return;
    bindActions();
    if (TAction* action = commands[role]) {
        action->getHintWithHotKey(event.hint, true);
        return;
    }
    switch (role) {
    case strSessionName:
        event.hint = TWideString("Manage sessions.");
        break;
    case strGroupingLayer:
        event.hint = TWideString("Grouping layer");
        break;
    case strAniCurrent:
        event.hint = TWideString("Select the active/current animation.");
        break;
    case strAniLength:
        event.hint = TWideString("Current animation's length.");
        break;
    default:
        break;
    }
}

// A bound command decides alone: if it is disabled or fails, the result is false and no built-in
// menu opens instead. The menus collapse the bar before they open.
bool TSesTabBar::clickRole(int role, TInputState& event)
{
    if (role < 0 || role >= strNone) return false;
    bindActions();
    if (TAction* action = commands[role]) return action->isEnabled() && action->execute(1);
    switch (role) {
    case strSessionName:
        collapse();
        // The menu is kept as a member because only a plain pointer is handed on; it outlives this
        // call and is used again on the next click.
        if (!sessionList) sessionList = makeSessionListMenu();
        openSesPanelMenu(sessionList.get(), event);
        return true;
    case strGroupingLayer:
        collapse();
        openGroupingLayerMenu(event);
        return true;
    case strAniCurrent:
        collapse();
        openAnimationSelectMenu(event);
        return true;
    default:
        return false;
    }
}

// The hot index is dropped together with the expanded cells it refers to.
void TSesTabBar::collapse()
{
    hotCell = -1;
    expanded = false;
    setDirty();
}

// Collapsed, the bar reacts to motion alone, and only with a session that has finished loading.
// That event merely expands it: the new cells exist after the next layout, so hit testing starts
// with a later event.
void TSesTabBar::onMouse(TInputState& event, int localX, int localY)
{
    if (!expanded) {
        const TEditManagerSession* session = currentPanelSession();
        if (event.kind == ptrMotion && session && !isLoadingSession(session)) {
            expanded = true;
            setDirty();
            event.handled = true;
        }
        return;
    }
    const int cell = cellAt(localX, localY);
    const int role = cellRole(cell);
    const bool clickable = isClickable(role);
    // A cell without a click role clears the highlight just as the space between cells does.
    const int wanted = clickable ? cell : -1;
    const bool tracking = renMan && renMan->editHotTracking();
    // Without hot tracking an existing hot cell still follows the pointer,
    // but none is made.
    if (wanted != hotCell && (tracking || hotCell >= 0)) {
        hotCell = wanted;
        needsDraw = true;
        requestRedraw();
    }
    if (clickable) {
        event.cursorKind = cursorKindHand;
        showHint(role, event);
        if (event.kind == ptrLeftDown) event.handled = clickRole(role, event);
        else if (event.kind == ptrMotion) event.handled = true;
    } else if (role == strAniLength) {
        showHint(role, event);
    }
    if (event.kind == ptrRightDown && expanded) {
        openSessionBarMenu(event);
        event.handled = true;
    }
}

void TSesTabBar::onPointerLeft() { collapse(); }
