#pragma once
// TLayoutNode: one node of a docking layout tree that splits the canvas into
// rectangles. A leaf holds one window; a split holds two children side by
// side ("ver") or stacked ("hor"), or four in a grid ("quad", edit area only).
// Rectangles here count y from the top of the canvas; windows count it from
// the bottom, so a leaf converts when it places its window.
#include <memory>
#include <vector>

#include "base/rect.h"
#include "base/wide_string.h"

class TGLWin;

enum TLayoutKind : int { lkWin = 0, lkHor = 1, lkVer = 2, lkQuad = 3 };

class TLayoutNode {
public:
    // Every window keeps a frame of this many pixels around its own minimum.
    static constexpr int frameReserve = 4;
    // Dividers are this wide, centred on the boundary between two children.
    static constexpr int dividerThickness = 5;
    static constexpr int dividerOffset = 2;

    explicit TLayoutNode(TLayoutNode* parent = nullptr);
    TLayoutNode(const TLayoutNode&) = delete;
    TLayoutNode& operator=(const TLayoutNode&) = delete;

    // Back to an empty leaf: children, window, maximised window and
    // dividers go; rect and sizes are kept.
    void clear();
    // Takes the other node's children, window, kind, flags and sizes; with
    // reparent the children move here and the other node loses them.
    void takeOver(TLayoutNode& other, bool reparent);
    // The leaf of the subtree that holds the window, or null.
    TLayoutNode* findLeaf(const TGLWin* win);
    // Appends the windows of the subtree's leaves except the given one.
    void collectWins(std::vector<TGLWin*>& out, const TGLWin* except) const;
    void requestRedraw();

    // The number of children a split of this kind needs.
    int requiredChildren() const;
    bool isLeaf() const { return kind == lkWin; }
    // A split with fewer children than its kind needs is left alone.
    bool isComplete() const;
    int getMinWidth() const;
    int getMinHeight() const;

    // Places the subtree into r (top-origin). Without force nothing happens
    // when r is the current rect; with rescale the fixed sizes grow or
    // shrink with the rect. canvasHeight converts leaf rects for windows.
    void layout(const TRect& r, int canvasHeight, bool force, bool rescale);
    // The divider (0 or 1) of the node moved to x, y (top-origin): the fixed
    // size follows it; the caller lays the node out again.
    void moveDivider(int index, int x, int y);

    TLayoutNode* parent;
    std::vector<TRect> dividers;  // top-origin
    TRect rect;                   // top-origin
    int sizeA = 0;                // width of the fixed column ("ver", "quad")
    int sizeB = 0;                // height of the fixed row ("hor", "quad")
    bool firstFixedA = true;      // sizeA belongs to the first column
    bool firstFixedB = true;      // sizeB belongs to the first row
    int kind = lkWin;
    std::vector<std::unique_ptr<TLayoutNode>> children;
    TGLWin* window = nullptr;     // not owned, except when it is ownedWindow
    // A window only the layout knows (a placeholder keeping an unknown name).
    std::unique_ptr<TGLWin> ownedWindow;
    TGLWin* maximised = nullptr;  // the edit window maximised in this node
    // The word and number a leaf was read from, until its window is made.
    TWideString leafName;
    int leafIndex = -1;

private:
    void layoutVer(int canvasHeight, bool force, bool rescale);
    void layoutHor(int canvasHeight, bool force, bool rescale);
    void layoutQuad(int canvasHeight, bool force, bool rescale);
    void placeWindow(int canvasHeight);
};

// The fixed size of a split: its own minimum, at most what the other side
// leaves; the own minimum alone when both minimums do not fit.
int clampSplitSize(int size, int extent, int ownMin, int otherMin);
