/*
 * Keeps a scroll bar's range, position and thumb rectangle in step. Changes to the range or
 * position go through layout, which derives maxPosition, clamps the position and places the thumb.
 * Mouse input takes the reverse path: positionForOffset turns a thumb offset into a position,
 * which scroll then clamps and applies. The owner must call setup before hit testing or asking for
 * rectangles, since both read the geometry stored there.
 */
#include "app/gl/gl_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "app/shell/input_state.h"

namespace {

// One pixel of border at each end of the bar.
constexpr int scrollBarBorder = 1;
// The thumb is never shorter than a fifth of the bar, up to this many pixels.
constexpr int scrollThumbMinCap = 24;
constexpr int scrollThumbMinDivisor = 5;

}  // namespace

// The position is kept from before; layout clamps it to the new range, so a shorter list pulls it
// back.
void TGLScrollBar::setup(bool isHorizontal, int x, int y, int thickness, int length, int newTotal, int newPageSize)
{
    horizontal = isHorizontal;
    bar = horizontal ? TRect(x, y, length, thickness) : TRect(x, y, thickness, length);
    total = std::max(newTotal, 0);
    pageSize = std::max(newPageSize, 0);
    layout();
}

bool TGLScrollBar::setRange(int newTotal, int newPosition)
{
    if (newTotal == total && (newPosition < 0 || newPosition == position)) return false;
    total = std::max(newTotal, 0);
    if (newPosition >= 0) position = newPosition;
    layout();
    return true;
}

// The target is computed in 64 bits, so a large page count cannot overflow before it is clamped to
// 0..maxPosition.
bool TGLScrollBar::scroll(int amount, bool relative, bool inPages)
{
    int64_t target = inPages ? int64_t(amount) * pageSize : amount;
    if (relative) target += position;
    const int clamped = static_cast<int>(std::clamp<int64_t>(target, 0, maxPosition));
    if (clamped == position) return false;
    position = clamped;
    layout();
    return true;
}

// Unit steps answer only to the bar's own direction, so an owner with two bars can offer the same
// action to both. Page, start and end actions work for either direction.
bool TGLScrollBar::scrollAction(int action)
{
    if (pageSize >= total) return false;
    switch (action) {
    case saUnitBackVertical:
        return !horizontal && scroll(-1, true, false);
    case saUnitForwardVertical:
        return !horizontal && scroll(1, true, false);
    case saUnitBackHorizontal:
        return horizontal && scroll(-1, true, false);
    case saUnitForwardHorizontal:
        return horizontal && scroll(1, true, false);
    case saPageBack:
        return scroll(-1, true, true);
    case saPageForward:
        return scroll(1, true, true);
    case saStart:
        return scroll(0, false, false);
    case saEnd:
        return scroll(maxPosition, false, false);
    default:
        return false;
    }
}

int TGLScrollBar::hitTest(int px, int py) const
{
    if (!canScroll()) return sbpNone;
    if (px < bar.x || px >= bar.x + bar.width || py < bar.y || py >= bar.y + bar.height) return sbpNone;
    // Only the position along the bar tells track from thumb. The border pixels beside the thumb
    // belong to no part, as the last test checks across the bar.
    const int along = horizontal ? px : py;
    if (along < thumbStart()) return sbpTrackBefore;
    if (along >= thumbStart() + thumbLength()) return sbpTrackAfter;
    const int across = horizontal ? py : px;
    const int acrossStart = horizontal ? thumb.y : thumb.x;
    const int acrossLength = horizontal ? thumb.height : thumb.width;
    return across >= acrossStart && across < acrossStart + acrossLength ? sbpThumb : sbpNone;
}

bool TGLScrollBar::getPartRect(int part, TRect& out) const
{
    const int b = scrollBarBorder;
    switch (part) {
    case sbpThumb:
        out = thumb;
        return true;
    case sbpTrackBefore:
        out = horizontal ? TRect(bar.x + b, bar.y + b, thumb.x - bar.x - 2 * b, thumb.height)
                         : TRect(bar.x + b, bar.y + b, thumb.width, thumb.y - bar.y - 2 * b);
        return true;
    case sbpTrackAfter:
        out = horizontal ? TRect(thumb.x + thumb.width, bar.y + b,
                                 bar.x + bar.width - thumb.x - thumb.width - 2 * b, thumb.height)
                         : TRect(bar.x + b, thumb.y + thumb.height, thumb.width,
                                 bar.y + bar.height - thumb.y - thumb.height - 2 * b);
        return true;
    default:
        return false;
    }
}

bool TGLScrollBar::handleMouse(TInputState& event, bool& isDragging, int offsetX, int offsetY)
{
    if (!canScroll()) {
        // A range change during a drag leaves nothing to drag.
        dragging = false;
        isDragging = false;
        return false;
    }
    const int px = event.x + offsetX;
    const int py = event.y + offsetY;
    const int along = horizontal ? px : py;
    bool changed = false;
    // A drag goes on even when the pointer leaves the bar, because no hit test is made here; the
    // release ends it and is also marked handled.
    if (dragging) {
        if (event.leftDown) {
            changed = scroll(positionForOffset(along + dragOffset), false, false);
        } else {
            dragging = false;
        }
        event.handled = true;
    } else if (event.kind == ptrLeftDown) {
        const int part = hitTest(px, py);
        if (part == sbpThumb) {
            dragging = true;
            // Stored so that adding a later pointer position gives the thumb's offset from the
            // bar's start. With the bar at 10, the thumb at 48 and a press at 55 this is -17;
            // moving to 60 gives 43, which is 5 more than the old offset of 38.
            dragOffset = thumbStart() - along - barStart();
            event.handled = true;
        } else if (part == sbpTrackBefore || part == sbpTrackAfter) {
            // The thumb jumps under the pointer rather than paging.
            const double offset = along - thumbLength() / 2.0 - barStart();
            changed = scroll(positionForOffset(offset), false, false);
            event.handled = true;
        }
    } else if (event.kind == ptrWheel) {
        // A positive wheel value moves towards the start. The event is not marked handled, and the
        // pointer need not be over the bar.
        changed = scroll(-event.wheel, true, false);
    }
    isDragging = dragging;
    return changed;
}

void TGLScrollBar::layout()
{
    // maxPosition has to come first, as both the clamp and the thumb offset depend on it.
    maxPosition = std::max(total - pageSize, 0);
    position = std::clamp(position, 0, maxPosition);
    const int b = scrollBarBorder;
    // With nothing to scroll the thumb fills the bar inside its border; returning here also avoids
    // dividing by zero below.
    if (maxPosition == 0 || total <= 0) {
        thumb = TRect(bar.x + b, bar.y + b, bar.width - 2 * b, bar.height - 2 * b);
        return;
    }
    const int track = barLength() - 2 * b;
    const int proportional = static_cast<int>(int64_t(pageSize) * track / total);
    const int minimum = std::min((track + 2 * b) / scrollThumbMinDivisor, scrollThumbMinCap);
    // For a bar of 102 pixels, total 200 and page size 50, the track is 100, the proportional
    // length 25 and the minimum 20, so the thumb is 25 long. At position 75 of 150 its offset is
    // 75 * 75 / 150 + 1 = 38.
    const int length = std::max(proportional, minimum);
    const int64_t room = std::max(track - length, 0);
    const int offset =
        static_cast<int>(std::clamp<int64_t>(int64_t(track - length) * position / maxPosition, 0, room)) + b;
    thumb = horizontal ? TRect(bar.x + offset, bar.y + b, length, bar.height - 2 * b)
                       : TRect(bar.x + b, bar.y + offset, bar.width - 2 * b, length);
}

int TGLScrollBar::positionForOffset(double thumbOffset) const
{
    // The room counts the border pixels too: a 102-pixel bar with a 25-pixel thumb has 77, so an
    // offset of 38.5 gives position 75 of 150.
    const int room = barLength() - thumbLength();
    if (room <= 0) return position;
    const double target = std::round(thumbOffset / room * maxPosition);
    return static_cast<int>(std::clamp(target, 0.0, static_cast<double>(maxPosition)));
}
