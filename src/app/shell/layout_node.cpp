/*
 * Arranges windows in a tree of nodes that split their rectangle side by side, one above the other
 * or into four parts. Minimum sizes are gathered upward from the leaves, then layout hands
 * rectangles downward, clamping the splits to those minimums. sizeA is the width and sizeB the
 * height of a split's fixed side; the other side takes the rest. Node rectangles count y from the
 * top, while windows receive theirs counted from the bottom of the canvas.
 */
#include "app/shell/layout_node.h"

#include <algorithm>
#include <cmath>

#include "app/gl/gl_win.h"

namespace {

constexpr int twoChildren = 2;
constexpr int fourChildren = 4;

int scaled(int size, int newExtent, int oldExtent)
{
    // Without an old extent there is no ratio, so the size stays; otherwise 300 of 1200 becomes
    // 225 of 900.
    if (size <= 0 || oldExtent <= 0) return size;
    return static_cast<int>(std::lround(static_cast<double>(size) * newExtent / oldExtent));
}

// The first column's (row's) extent for a fixed size.
int firstExtent(int size, bool firstFixed, int extent) { return firstFixed ? size : extent - size; }

// The fixed size after clamping, for a split of the extent whose first and
// second parts need at least min0 and min1.
int fixSize(int size, bool firstFixed, int extent, int min0, int min1)
{
    // The stored size belongs to the fixed part, so the minimums swap places when that is the
    // second one.
    return firstFixed ? clampSplitSize(size, extent, min0, min1) : clampSplitSize(size, extent, min1, min0);
}

}  // namespace

int clampSplitSize(int size, int extent, int ownMin, int otherMin)
{
    // With too little room for both, the fixed part gets its minimum and the other goes short:
    // extent 500 with minimums 200 and 400 gives 200 and leaves 300.
    if (extent < ownMin + otherMin) return ownMin;
    return std::clamp(size, ownMin, std::max(ownMin, extent - otherMin));
}

TLayoutNode::TLayoutNode(TLayoutNode* parent) : parent(parent) {}

void TLayoutNode::clear()
{
    children.clear();
    window = nullptr;
    ownedWindow.reset();
    maximised = nullptr;
    dividers.clear();
    leafName = TWideString();
    leafIndex = -1;
}

// Without reparent only the description and the plain window pointer are copied, and this node's
// own children stay. With it, ownership of the window and the children moves here too. rect and
// dividers are not taken over; layout sets them.
void TLayoutNode::takeOver(TLayoutNode& other, bool reparent)
{
    kind = other.kind;
    sizeA = other.sizeA;
    sizeB = other.sizeB;
    firstFixedA = other.firstFixedA;
    firstFixedB = other.firstFixedB;
    window = other.window;
    leafName = other.leafName;
    leafIndex = other.leafIndex;
    if (!reparent) return;
    // Children are owned: only a reparenting take-over can move them.
    ownedWindow = std::move(other.ownedWindow);
    children = std::move(other.children);
    other.children.clear();
    // The moved children still point to their old parent until this corrects them.
    for (auto& child : children) child->parent = this;
}

TLayoutNode* TLayoutNode::findLeaf(const TGLWin* win)
{
    // A null win finds nothing, even though an empty leaf holds a null window too.
    if (isLeaf()) return window == win && win ? this : nullptr;
    for (auto& child : children) {
        if (TLayoutNode* found = child->findLeaf(win)) return found;
    }
    return nullptr;
}

void TLayoutNode::collectWins(std::vector<TGLWin*>& out, const TGLWin* except) const
{
    if (window && window != except) out.push_back(window);
    for (const auto& child : children) child->collectWins(out, except);
}

void TLayoutNode::requestRedraw()
{
    std::vector<TGLWin*> wins;
    collectWins(wins, nullptr);
    for (TGLWin* win : wins) win->requestRedraw();
}

int TLayoutNode::requiredChildren() const
{
    switch (kind) {
    case lkHor:
    case lkVer:
        return twoChildren;
    case lkQuad:
        return fourChildren;
    default:
        return 0;
    }
}

bool TLayoutNode::isComplete() const { return static_cast<int>(children.size()) >= requiredChildren(); }

int TLayoutNode::getMinWidth() const
{
    if (isLeaf()) return window ? window->getMinWidth() + frameReserve : 0;
    if (!isComplete()) return 0;
    auto w = [this](int i) { return children[static_cast<size_t>(i)]->getMinWidth(); };
    switch (kind) {
    case lkVer:
        return w(0) + w(1);
    case lkHor:
        return std::max(w(0), w(1));
    default:
        // Children 0 and 1 form the top row, 2 and 3 the bottom one. A column needs the width of
        // its wider child: widths 100, 200, 150 and 120 give 150 + 200 = 350.
        return std::max(w(0), w(2)) + std::max(w(1), w(3));
    }
}

int TLayoutNode::getMinHeight() const
{
    if (isLeaf()) return window ? window->getMinHeight() + frameReserve : 0;
    if (!isComplete()) return 0;
    auto h = [this](int i) { return children[static_cast<size_t>(i)]->getMinHeight(); };
    switch (kind) {
    case lkHor:
        return h(0) + h(1);
    case lkVer:
        return std::max(h(0), h(1));
    default:
        return std::max(h(0), h(1)) + std::max(h(2), h(3));
    }
}

void TLayoutNode::layout(const TRect& r, int canvasHeight, bool force, bool rescale)
{
    if (!force && r == rect) return;
    // Has to come before rect is replaced, since the ratio is taken from the old rect.
    if (rescale) {
        if (kind == lkVer || kind == lkQuad) sizeA = scaled(sizeA, r.width, rect.width);
        if (kind == lkHor || kind == lkQuad) sizeB = scaled(sizeB, r.height, rect.height);
    }
    rect = r;
    if (!isComplete()) return;
    // The maximised window covers the whole node, while the children and dividers keep their
    // earlier geometry. Once maximised is cleared, an unchanged rect needs force to place the
    // children again.
    if (maximised) {
        maximised->setRect(TRect(rect.x, canvasHeight - rect.y - rect.height, rect.width, rect.height), false);
        return;
    }
    switch (kind) {
    case lkVer:
        layoutVer(canvasHeight, force, rescale);
        break;
    case lkHor:
        layoutHor(canvasHeight, force, rescale);
        break;
    case lkQuad:
        layoutQuad(canvasHeight, force, rescale);
        break;
    default:
        placeWindow(canvasHeight);
        break;
    }
}

void TLayoutNode::layoutVer(int canvasHeight, bool force, bool rescale)
{
    const int w = rect.width;
    // The clamped value is stored, so a size reduced for a narrow rect does not grow back by
    // itself when the space returns.
    sizeA = fixSize(sizeA, firstFixedA, w, children[0]->getMinWidth(), children[1]->getMinWidth());
    const int v = firstExtent(sizeA, firstFixedA, w);
    dividers = {TRect(rect.x + v - dividerOffset, rect.y, dividerThickness, rect.height)};
    children[0]->layout(TRect(rect.x, rect.y, v, rect.height), canvasHeight, force, rescale);
    children[1]->layout(TRect(rect.x + v, rect.y, w - v, rect.height), canvasHeight, force, rescale);
}

void TLayoutNode::layoutHor(int canvasHeight, bool force, bool rescale)
{
    const int h = rect.height;
    sizeB = fixSize(sizeB, firstFixedB, h, children[0]->getMinHeight(), children[1]->getMinHeight());
    const int v = firstExtent(sizeB, firstFixedB, h);
    dividers = {TRect(rect.x, rect.y + v - dividerOffset, rect.width, dividerThickness)};
    children[0]->layout(TRect(rect.x, rect.y, rect.width, v), canvasHeight, force, rescale);
    children[1]->layout(TRect(rect.x, rect.y + v, rect.width, h - v), canvasHeight, force, rescale);
}

void TLayoutNode::layoutQuad(int canvasHeight, bool force, bool rescale)
{
    auto minW = [this](int i) { return children[static_cast<size_t>(i)]->getMinWidth(); };
    auto minH = [this](int i) { return children[static_cast<size_t>(i)]->getMinHeight(); };
    const int w = rect.width;
    const int h = rect.height;
    // One sizeA serves both rows and one sizeB both columns, so a side is clamped to the larger
    // minimum of the two children that share it.
    sizeA = fixSize(sizeA, firstFixedA, w, std::max(minW(0), minW(2)), std::max(minW(1), minW(3)));
    sizeB = fixSize(sizeB, firstFixedB, h, std::max(minH(0), minH(1)), std::max(minH(2), minH(3)));
    const int l = firstExtent(sizeA, firstFixedA, w);
    const int t = firstExtent(sizeB, firstFixedB, h);
    dividers = {TRect(rect.x + l - dividerOffset, rect.y, dividerThickness, h),
                TRect(rect.x, rect.y + t - dividerOffset, w, dividerThickness)};
    const TRect parts[fourChildren] = {TRect(rect.x, rect.y, l, t), TRect(rect.x + l, rect.y, w - l, t),
                                       TRect(rect.x, rect.y + t, l, h - t),
                                       TRect(rect.x + l, rect.y + t, w - l, h - t)};
    for (int i = 0; i < fourChildren; ++i) {
        children[static_cast<size_t>(i)]->layout(parts[i], canvasHeight, force, rescale);
    }
}

void TLayoutNode::placeWindow(int canvasHeight)
{
    if (!window) return;
    window->setRect(TRect(rect.x, canvasHeight - rect.y - rect.height, rect.width, rect.height), false);
}

// Only records the new size; the next layout clamps it and, with an unchanged rect, needs force to
// run. y counts from the top, as in rect. With rect.x 100 and width 800, x 700 gives 600 for a
// fixed first part and 200 for a fixed second one.
void TLayoutNode::moveDivider(int index, int x, int y)
{
    const bool across = kind == lkVer || (kind == lkQuad && index == 0);
    if (across) {
        sizeA = firstFixedA ? x - rect.x : rect.x + rect.width - x;
    } else {
        sizeB = firstFixedB ? y - rect.y : rect.y + rect.height - y;
    }
}
