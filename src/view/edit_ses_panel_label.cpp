/*
 * Sizes, places and draws a boxed text label and answers the pointer over it. A subclass supplies
 * the text through getLine and may override the hooks for line count, hint, click and menu, whose
 * defaults stand near the end. layout fetches and measures the text, sizes localRect and moves it
 * to its anchor; draw relies on the line positions stored there, so layout has to run before it.
 * Pointer motion and the pointer leaving switch the hot flag, which draw shows as an inner frame.
 */
#include "view/edit_ses_panel_label.h"

#include <algorithm>

#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/log_context.h"
#include "base/logger.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/render_manager.h"
#include "view/ses_panel_gl.h"
#include "view/ses_panel_menu.h"

namespace {

// The margin around a label's text, on every side.
constexpr int labelMargin = 5;
// The size of a label that has no line.
constexpr int emptyLabelSize = 10;
// The gap between the two lines of a label.
constexpr int lineGap = 4;
// The hot frame lies this far inside the box.
constexpr int hotInset = 2;
// The distance of the notice and loading labels from the top.
constexpr int noticeTop = 50;
constexpr int loadingTop = 70;
// The second top-right anchor, below the session tab bar.
constexpr int topRightLowerTop = 40;

}  // namespace

// Reads the width and height already in local and writes x and y alone, so the size must be set
// first. Y grows downwards from the top of the area. A box 200 wide in an area 800 wide gets x =
// 800 - 200 - 10 = 590 at the right anchors.
void placeAtAnchor(TRect& local, int anchor, int width, int height)
{
    const int w = local.width;
    const int h = local.height;
    switch (anchor) {
    case spaTopLeft:
        local.x = sesPanelEdgeGap;
        local.y = sesPanelEdgeGap;
        break;
    case spaTopRight:
        local.x = width - w - sesPanelEdgeGap;
        local.y = sesPanelEdgeGap;
        break;
    case spaTopRightLower:
        local.x = width - w - sesPanelEdgeGap;
        local.y = topRightLowerTop;
        break;
    // Stands one edge gap to the right of the true centre: the same box gets x = 310 here but 300
    // at the flush anchor, which also touches the bottom edge.
    case spaBottomCentre:
        local.x = (width - w) / 2 + sesPanelEdgeGap;
        local.y = height - h - sesPanelEdgeGap;
        break;
    case spaBottomRight:
        local.x = width - w - sesPanelEdgeGap;
        local.y = height - h - sesPanelEdgeGap;
        break;
    case spaBottomCentreFlush:
        local.x = (width - w) / 2;
        local.y = height - h;
        break;
    case spaNotice:
        local.x = (width - w) / 2;
        local.y = noticeTop;
        break;
    case spaLoading:
        local.x = (width - w) / 2;
        local.y = loadingTop;
        break;
    default:
        break;
    }
}

TEditSesPanelLabel::TEditSesPanelLabel(const TRect& area, int anchor, TFontFace* face)
    : TEditSesPanelItem(area), anchor(anchor), face(face)
{
}

TFontFace* TEditSesPanelLabel::getFace()
{
    return face ? face : sesPanelFont(&TGuiFonts::guiLabel_defCap);
}

void TEditSesPanelLabel::layout()
{
    // The cap keeps the indices below inside the fixed arrays, whatever count an override returns.
    lineCount = std::min(getLineCount(), static_cast<int>(maxLines));
    int width = 0;
    int height = 0;
    if (lineCount < 1) {
        width = emptyLabelSize;
        height = emptyLabelSize;
    } else {
        TFontFace* lineFace = getFace();
        const int lineHeight = sesPanelLineHeight(lineFace);
        for (int i = 0; i < lineCount; i++) {
            lineTops[i] = height;
            TWideString text;
            getLine(text, i);
            // Compared before the new text is stored, so a repeated layout with unchanged text
            // logs nothing.
            if (text != lines[i].text && logAdmits(logLevelInfo))
                logMsg(nullptr, logLevelInfo, "Session panel label shows \"%s\".", text.toUTF8().c_str());
            lines[i].setTextFont(text, lineFace);
            lines[i].measure();
            const int textWidth = std::max(lines[i].width, 0);
            width = std::max(width, textWidth);
            height += lineHeight;
            // Holds the text's width for now, since the offset depends on the widest line, known
            // after the loop.
            lineOffsets[i] = textWidth;
            if (i + 1 < lineCount) height += lineGap;
        }
        // Right-aligns the lines: widths 80 and 50 give offsets 0 and 30, and a box 90 wide with
        // its margins.
        for (int i = 0; i < lineCount; i++) lineOffsets[i] = width - lineOffsets[i];
    }
    localRect.width = width + 2 * labelMargin;
    localRect.height = height + 2 * labelMargin;
    // Comes last because the right, centre and bottom anchors need the final size.
    placeByAnchor(anchor);
}

void TEditSesPanelLabel::draw()
{
    const TGuiColors& colours = sesPanelColours();
    drawSesPanelBox(localRect);
    if (hot) {
        glColour(colours.editor_infoPanelHot);
        outlineSesPanelRect(TRect(localRect.x + hotInset, localRect.y + hotInset, localRect.width - 2 * hotInset,
                                  localRect.height - 2 * hotInset));
    }
    setSesPanelTexturing(true);
    glColour(colours.editor_infoPanelText);
    for (int i = 0; i < lineCount; i++)
        lines[i].draw(static_cast<float>(localRect.x + lineOffsets[i] + labelMargin),
                      static_cast<float>(localRect.y + lineTops[i] + labelMargin), false);
    setSesPanelTexturing(false);
}

void TEditSesPanelLabel::setHot(bool value)
{
    if (hot == value) return;
    hot = value;
    // A draw that is already due will show the new flag, so no second request is made.
    if (needsDraw) return;
    needsDraw = true;
    requestRedraw();
}

void TEditSesPanelLabel::onMouse(TInputState& event, int, int)
{
    if (isActive()) {
        if (event.kind == ptrLeftDown) event.handled = onClick(event);
        else if (event.kind == ptrMotion) {
            // The frame depends on the hot tracking setting, while the hand cursor below appears
            // either way.
            if (!hot && renMan && renMan->editHotTracking()) setHot(true);
            event.cursorKind = cursorKindHand;
        }
    }
    // Stands outside the isActive test, so an inactive label can still open its menu.
    if (!event.handled && event.kind == ptrRightDown) {
        if (TMenuItem* menu = getContextMenu()) openSesPanelMenu(menu, event);
    }
    if (hasHint()) getHint(event.hint);
}

void TEditSesPanelLabel::onPointerLeft() { setHot(false); }

int TEditSesPanelLabel::getLineCount() const { return 1; }

void TEditSesPanelLabel::getHint(TWideString&) {}

bool TEditSesPanelLabel::isActive() const { return true; }

bool TEditSesPanelLabel::hasHint() const { return isActive(); }

bool TEditSesPanelLabel::onClick(TInputState&) { return false; }

TMenuItem* TEditSesPanelLabel::getContextMenu() { return nullptr; }

void TEditSesPanelLabel::placeByAnchor(int anchorCode)
{
    placeAtAnchor(localRect, anchorCode, areaWidth(), areaHeight());
}
