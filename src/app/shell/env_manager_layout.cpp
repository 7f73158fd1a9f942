// The docking layout of TEnvManager: building the trees from their texts,
// making their windows, laying them out into the canvas, dragging dividers
// and zooming the edit area.
#include <algorithm>
#include <cmath>

#include "app/gl/gl_dock_win.h"
#include "app/gl/gl_win.h"
#include "app/gl/placeholder_win.h"
#include "app/shell/env_manager.h"
#include "app/shell/layout_node.h"
#include "app/shell/layout_text.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/logger.h"

namespace {

// Bottom-origin form of a top-origin rect.
TRect flipped(const TRect& r, int canvasHeight)
{
    // Top and bottom origin swap with one formula, so applying it twice gives the first rect back.
    // With a canvas 600 high, y 20 and height 100 become y 480, and 480 becomes 20 again.
    return TRect(r.x, canvasHeight - r.y - r.height, r.width, r.height);
}

// The event lives on this stack frame and the hub gets its address. Without a hub the change goes
// unannounced.
void postLayoutEvent(int channel, int32_t value)
{
    if (!eventHub) return;
    TEnvManEvent event(channel, value);
    eventHub->post(&event);
}

}  // namespace

void TEnvManager::registerWinCreator(int kind, TWinCreator creator) { winCreators[kind] = std::move(creator); }

bool TEnvManager::openFloatingWin(int kind)
{
    // Passing no leaf means a kind without a creator gives null here instead of a placeholder.
    TGLWin* win = createWinOfKind(kind, false, -1, TWideString(), nullptr);
    if (!win) return false;
    // Its top left corner goes to the pointer, which is on the menu row that
    // asked for it, yet never above the layout area: the new window must not
    // hide the menu bar.
    win->moveToMouse(true, false);
    // The top edge of the layout area counted from the bottom. A canvas of 800 with a menu bar of
    // 30 gives 770, so a window at y 700 and 100 high reaches 800 and is moved down.
    const int areaTop = canvasHeight - layoutArea().y;
    if (win->rect.y + win->rect.height > areaTop) win->setPos(win->rect.x, areaTop, true, false);
    if (logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "New floating \"%s\" window opened at %d, %d, %d x %d.", layoutWinNames[kind],
               win->rect.x, win->rect.y, win->rect.width, win->rect.height);
    }
    return true;
}

// Looks up the creator of the kind and falls back to a placeholder when there is none or it
// returns null. A kind of lwkCount or above gives null even with a leaf, which then stays without
// a window.
TGLWin* TEnvManager::createWinOfKind(int kind, bool docked, int persistentIndex, const TWideString& name,
                                     TLayoutNode* leaf)
{
    if (kind >= lwkCount) return nullptr;
    TGLWin* win = nullptr;
    const auto found = winCreators.find(kind);
    if (found != winCreators.end() && found->second) win = found->second(docked);
    if (!win) {
        // Kept only by a layout leaf: it holds the place and the name.
        if (!leaf) return nullptr;
        // The leaf owns the placeholder, while the pointer returned is a plain one. The
        // placeholder must not be used once its leaf has let go of it.
        leaf->ownedWindow = std::make_unique<TPlaceholderWin>(name);
        win = leaf->ownedWindow.get();
    }
    win->persistentIndex = win->isPersistent() ? persistentIndex : -1;
    return win;
}

// Works in two passes: the main text builds the tree and yields the edit area node, then the edit
// text is parsed into that node. The second pass therefore cannot come first.
void TEnvManager::initLayout()
{
    mainLayoutRoot = std::make_unique<TLayoutNode>();
    editAreaNode = nullptr;
    parseLayout(*mainLayoutRoot, mainLayout, false, true, &editAreaNode, true);
    // Windows are made once the tree stands, in the order of the text.
    std::vector<TLayoutNode*> leaves;
    std::function<void(TLayoutNode*)> collect = [&](TLayoutNode* node) {
        // The edit area is left out because its leaves get their windows from editWinCreator and
        // not from the creators by kind.
        if (node == editAreaNode) return;
        if (node->isLeaf() && !node->leafName.isEmpty()) leaves.push_back(node);
        for (auto& child : node->children) collect(child.get());
    };
    collect(mainLayoutRoot.get());
    for (TLayoutNode* leaf : leaves) {
        leaf->window = createWinOfKind(layoutWinKindOf(leaf->leafName), true, leaf->leafIndex, leaf->leafName,
                                       leaf);
    }
    parseLayout(*editAreaNode, editLayout, true, false, nullptr, false);
    fillEditLeaves();
}

// Gives a window to those leaves that have none yet, so it can run again after a split without
// touching the windows already there.
void TEnvManager::fillEditLeaves()
{
    if (!editAreaNode || !editWinCreator) return;
    std::function<void(TLayoutNode*)> fill = [&](TLayoutNode* node) {
        if (node->isLeaf() && !node->window) node->window = editWinCreator();
        for (auto& child : node->children) fill(child.get());
    };
    fill(editAreaNode);
}

TRect TEnvManager::layoutArea() const
{
    // In top-origin coordinates the menu bar takes its height off the top: a canvas of 800 with a
    // bar of 30 leaves y 30 and height 770.
    const int top = menuBarShown ? menuBarHeight : 0;
    return TRect(0, top, canvasWidth, canvasHeight - top);
}

void TEnvManager::layoutWindows(int width, int height, bool rescale)
{
    // The size is stored first because layoutArea and the flips to bottom origin read these
    // fields.
    canvasWidth = width;
    canvasHeight = height;
    // Before the canvas has its size (the menu bar is shown during start-up)
    // the area has no room: laying out into it would clamp every saved split
    // size to its column's minimum, and those sizes would be kept and saved.
    const TRect area = layoutArea();
    if (mainLayoutRoot && area.width > 0 && area.height > 0) {
        if (hasCanvas() && usesFrameBuffer()) invalidateLayer(-1);
        // When zoomed, the edit area alone is laid out over the whole area. The nodes outside it
        // are not visited and keep their old rects until the zoom ends.
        TLayoutNode* top = zoomEditArea && editAreaNode ? editAreaNode : mainLayoutRoot.get();
        layoutNode(top, area, true, true, rescale);
    }
    // Floating panels fit themselves into the new canvas; other windows are
    // placed by the layout or by their owners.
    std::vector<TGLWin*> wins;
    // The pointers are copied first, so a window that changes winList while it resizes does not
    // upset the loop.
    for (const auto& win : winList) wins.push_back(win.get());
    for (TGLWin* win : wins) win->canvasResized();
}

// Lays out the given subtree within r, a top-origin rect. The notification concerns the edit area
// even if the subtree does not contain it.
void TEnvManager::layoutNode(TLayoutNode* node, const TRect& r, bool force, bool notify, bool rescale)
{
    if (!node) return;
    node->layout(r, canvasHeight, force, rescale);
    if (notify) onEditAreaLaidOut();
}

void TEnvManager::onEditAreaLaidOut()
{
    // The rect is refreshed before the panel is placed and the event posted, so whoever reads
    // editAreaRect from there on finds the new one.
    if (editAreaNode) editAreaRect = flipped(editAreaNode->rect, canvasHeight);
    placeSesPanel();
    postLayoutEvent(hubChannelLayoutChanged, envLayoutChangedValue);
}

void TEnvManager::refitWindows()
{
    for (const auto& win : winList) win->setRect(win->rect, false);
}

// Tests a node's own dividers before those of its children and stops at the first hit, which it
// records in dividerHit. A node with a maximised window is skipped with its whole subtree.
bool TEnvManager::hitDivider(TLayoutNode* node, int x, int y, bool pressed)
{
    if (!node || node->maximised) return false;
    for (size_t i = 0; i < node->dividers.size(); ++i) {
        const TRect& d = node->dividers[i];
        // The far edges are outside: a divider at x 100 that is 4 wide is hit from 100 to 103.
        if (x >= d.x && x < d.x + d.width && y >= d.y && y < d.y + d.height) {
            dividerHit = {node, static_cast<int>(i), pressed};
            return true;
        }
    }
    for (auto& child : node->children) {
        if (hitDivider(child.get(), x, y, pressed)) return true;
    }
    // A miss in one child also clears the record, but a later hit in a sibling writes it anew and
    // returns at once.
    dividerHit = TDividerHit();
    return false;
}

// Acts on the divider that hitDivider recorded, and only if it was recorded as pressed, so mere
// hovering moves nothing.
void TEnvManager::moveDivider(int x, int y)
{
    TLayoutNode* node = dividerHit.node;
    if (!node || !dividerHit.pressed) return;
    node->moveDivider(dividerHit.index, x, y);
    // Laying out again clamps the sizes to the children's minimums.
    layoutNode(node, node->rect, true, true, false);
}

void TEnvManager::endDividerDrag() { dividerHit = TDividerHit(); }

void TEnvManager::setZoomEditArea(bool on, bool notify)
{
    // Without a change there is neither a new layout nor an event.
    if (zoomEditArea == on) return;
    zoomEditArea = on;
    layoutWindows(canvasWidth, canvasHeight, true);
    if (notify) postLayoutEvent(hubChannelEnvManSetting, envZoomChangedValue);
}

// Takes a window out of the tree by one of two ways: its split collapses into the sibling, or the
// leaf stays in place and is emptied.
void TEnvManager::forgetLayoutWin(const TGLWin* win)
{
    if (!mainLayoutRoot || !win) return;
    // Cleared before the leaf is looked for, so that the edit area does not keep a pointer to the
    // window even when no leaf holds it.
    if (editAreaNode && editAreaNode->maximised == win) editAreaNode->maximised = nullptr;
    TLayoutNode* leaf = mainLayoutRoot->findLeaf(win);
    if (!leaf) return;
    TLayoutNode* split = leaf->parent;
    // The edit area keeps its shape: its windows' splits are joined by the
    // edit window commands alone.
    if (split && (split->kind == lkHor || split->kind == lkVer) && !inEditArea(leaf)) {
        removeWin(split, win);
        if (hasCanvas()) layoutWindows(canvasWidth, canvasHeight, false);
    } else {
        leaf->window = nullptr;
    }
}

// Walks up through the parents and counts the edit area node itself as inside. A null node gives
// false.
bool TEnvManager::inEditArea(const TLayoutNode* node) const
{
    for (; node; node = node->parent) {
        if (node == editAreaNode) return true;
    }
    return false;
}

namespace {

// The nearest edge middle of the rect to the point: the side and its
// distance (truncated). Left wins a tie with right; top and bottom only win
// when strictly nearer.
void nearestSide(const TRect& r, int x, int y, int& side, int& distance)
{
    // For a rect of 100 x 40 at the origin and the point 10, 20 the distances are 10 to the left,
    // 90 to the right and 44 to both top and bottom, so side 0 wins.
    const double midX = r.x + r.width / 2.0;
    const double midY = r.y + r.height / 2.0;
    // The index in this table is returned as the side, and dockAt compares it with dsLeft, dsRight
    // and dsTop. The order must agree with those constants.
    const double points[4][2] = {{static_cast<double>(r.x), midY},
                                 {static_cast<double>(r.x + r.width), midY},
                                 {midX, static_cast<double>(r.y)},
                                 {midX, static_cast<double>(r.y + r.height)}};
    side = -1;
    for (int s = 0; s < 4; ++s) {
        const int d = static_cast<int>(std::hypot(x - points[s][0], y - points[s][1]));
        if (side < 0 || d < distance) {
            side = s;
            distance = d;
        }
    }
}

bool holds(const TRect& r, int x, int y) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; }

// Walks the tree children first and keeps the node under the pointer whose edge middle is nearest.
// Nested nodes can share an edge middle; the tie rule in visit then chooses between the inner and
// the outer one.
struct TDockSearch {
    int x;
    int y;
    const TLayoutNode* sourceSplit;
    const TLayoutNode* editArea;
    TLayoutNode* found = nullptr;
    int side = -1;
    int distance = 0;
    int halfWidth = 0;
    int halfHeight = 0;
    int ties = 1;

    void visit(TLayoutNode* node)
    {
        // The edit area counts as one target: a panel docks beside it as a whole, never between
        // its windows.
        if (node != editArea) {
            for (auto& child : node->children) visit(child.get());
        }
        // Leaves out the dragged panel's own leaf and a sibling that is a leaf; a sibling that is
        // itself split can still be found. The parent test keeps a lone root leaf eligible when
        // sourceSplit is null.
        if (node->isLeaf() && node->parent && node->parent == sourceSplit) return;
        if (!holds(node->rect, x, y)) return;
        int s = 0;
        int d = 0;
        nearestSide(node->rect, x, y, s, d);
        if (!found || d < distance) {
            take(node, s, d);
            return;
        }
        if (d == distance && s == side) {
            ++ties;
            const int half = s == 0 || s == 1 ? halfWidth : halfHeight;
            // Closer to the shared edge the outer node wins. With an inner node 200 wide, half is
            // 100 and the second tie needs a distance below 50: at 40 the outer node is taken, at
            // 60 the inner one stays. Each further tie divides by one more.
            if (d < half / ties) take(node, s, d, ties);
        }
    }

    // The halves are those of the node taken, so the next tie is measured against it. A strictly
    // nearer node starts the count at 1 again.
    void take(TLayoutNode* node, int s, int d, int tieCount = 1)
    {
        found = node;
        side = s;
        distance = d;
        halfWidth = node->rect.width / 2;
        halfHeight = node->rect.height / 2;
        ties = tieCount;
    }
};

}  // namespace

TLayoutNode* TEnvManager::findDockTarget(TLayoutNode* root, int x, int y, const TLayoutNode* sourceSplit, int& side)
{
    if (!root) return nullptr;
    TDockSearch search{x, y, sourceSplit, editAreaNode};
    search.visit(root);
    // Stays -1 when no node holds the point; with a null root the caller's value is left alone.
    side = search.side;
    return search.found;
}

// Turns the node into a split in place, so its parent's link to it stays valid. The old content
// moves to a new child and the window gets a new leaf beside it. The caller must lay out
// afterwards.
void TEnvManager::dockAt(TLayoutNode* node, int side, TGLWin* win)
{
    if (!node || !win) return;
    win->onDock();
    auto leaf = std::make_unique<TLayoutNode>(node);
    leaf->window = win;
    auto content = std::make_unique<TLayoutNode>(node);
    content->takeOver(*node, true);
    content->rect = node->rect;
    // The edit area moved with the content. Left on the node, the pointer would take in the docked
    // window too.
    if (node == editAreaNode) editAreaNode = content.get();
    const bool across = side == dsLeft || side == dsRight;
    const bool leafFirst = side == dsLeft || side == dsTop;
    const int extent = across ? node->rect.width : node->rect.height;
    node->clear();
    node->kind = across ? lkVer : lkHor;
    node->sizeA = node->sizeB = 0;
    node->firstFixedA = node->firstFixedB = true;
    (across ? node->sizeA : node->sizeB) = std::min(extent / 2, dockedPanelMaxSize);
    (across ? node->firstFixedA : node->firstFixedB) = leafFirst;
    node->children.push_back(leafFirst ? std::move(leaf) : std::move(content));
    node->children.push_back(leafFirst ? std::move(content) : std::move(leaf));
}

// Collapses a split of two: the child that holds the window goes, and the split node takes over
// what the other child was. It changes nothing if neither child is a leaf with this window.
void TEnvManager::removeWin(TLayoutNode* split, const TGLWin* win)
{
    if (!split || split->children.size() < 2) return;
    int keep = -1;
    if (split->children[0]->isLeaf() && split->children[0]->window == win) keep = 1;
    if (keep < 0 && split->children[1]->isLeaf() && split->children[1]->window == win) keep = 0;
    // The edit area node is never the child that goes.
    if (keep < 0 || split->children[static_cast<size_t>(1 - keep)].get() == editAreaNode) return;
    // Moved out before the children are cleared, which would otherwise destroy it while takeOver
    // still needs it.
    std::unique_ptr<TLayoutNode> remaining = std::move(split->children[static_cast<size_t>(keep)]);
    split->children.clear();
    split->dividers.clear();
    split->takeOver(*remaining, true);
    // The remaining node is deleted on return, so both pointers that may refer to it, the edit
    // area and the divider hit, are dealt with here.
    if (remaining.get() == editAreaNode) editAreaNode = split;
    if (dividerHit.node == remaining.get()) dividerHit = TDividerHit();
}

void TEnvManager::undockGLWin(TGLWin* win)
{
    if (mainLayoutRoot) {
        TLayoutNode* leaf = mainLayoutRoot->findLeaf(win);
        TLayoutNode* split = leaf ? leaf->parent : nullptr;
        if (split && (split->kind == lkHor || split->kind == lkVer)) {
            removeWin(split, win);
            layoutWindows(canvasWidth, canvasHeight, false);
        }
    }
    // Runs for a window that was in no leaf as well, and after the new layout when there was one.
    raiseGLWin(win);
}

bool TEnvManager::dockPanelAt(TGLDockWin* panel, int x, int y)
{
    if (!panel || dockingLocked || zoomEditArea || !mainLayoutRoot) return false;
    // The panel's own leaf is no target: docking next to itself moves nothing.
    TLayoutNode* ownLeaf = mainLayoutRoot->findLeaf(panel);
    int side = -1;
    // The target is sought while the panel is still in the tree, with the rects the user sees.
    TLayoutNode* target = findDockTarget(mainLayoutRoot.get(), x, y, ownLeaf ? ownLeaf->parent : nullptr, side);
    if (!target) return false;
    if (ownLeaf && ownLeaf->parent) {
        // Leaving its split, the panel hands the split to its sibling, whose
        // node is then deleted: a panel dropped on its own sibling docks
        // beside the split that took the sibling's place.
        TLayoutNode* split = ownLeaf->parent;
        // Worked out before removeWin, which may delete the target and its parent link with it.
        const bool ontoSibling = target->parent == split;
        removeWin(split, panel);
        // removeWin can decline; the panel is then still in the tree, the sibling still exists and
        // the target holds as it is.
        if (ontoSibling && !mainLayoutRoot->findLeaf(panel)) target = split;
    }
    dockAt(target, side, panel);
    dockPanel(panel);
    layoutWindows(canvasWidth, canvasHeight, false);
    return true;
}

// Makes the active window's leaf a split in place. The window moves to the first child and new
// windows fill the others.
bool TEnvManager::splitEditWin(int kind)
{
    if (!editAreaNode || editAreaNode->maximised || kind < lkHor || kind > lkQuad || !activeWin) return false;
    TLayoutNode* leaf = editAreaNode->findLeaf(activeWin);
    if (!leaf) return false;
    leaf->kind = kind;
    // A size that the kind does not use is 0. A leaf of 400 x 300 gives 0 and 150 for lkHor, 200
    // and 0 for lkVer, and 200 and 150 for lkQuad.
    leaf->sizeA = kind == lkHor ? 0 : leaf->rect.width / 2;
    leaf->sizeB = kind == lkVer ? 0 : leaf->rect.height / 2;
    leaf->firstFixedA = leaf->firstFixedB = true;
    for (int i = 0; i < leaf->requiredChildren(); ++i) leaf->children.push_back(std::make_unique<TLayoutNode>(leaf));
    // The window must be in its child before fillEditLeaves runs, or that child would get a new
    // one.
    leaf->children[0]->window = leaf->window;
    leaf->window = nullptr;
    fillEditLeaves();
    layoutNode(leaf, leaf->rect, true, true, false);
    return true;
}

bool TEnvManager::joinEditWins(bool all)
{
    if (!editAreaNode || editAreaNode->maximised || !activeWin) return false;
    TLayoutNode* leaf = editAreaNode->findLeaf(activeWin);
    // A leaf that is the edit area itself has nothing to be joined with.
    if (!leaf || leaf == editAreaNode) return false;
    // Joining with the parent closes every other window below it, including those of a sibling
    // that is split again.
    TLayoutNode* node = all ? editAreaNode : leaf->parent;
    TGLWin* keep = activeWin;
    std::vector<TGLWin*> others;
    // Collected before clear drops the children, as the tree is the only source of this list.
    node->collectWins(others, keep);
    node->clear();
    node->kind = lkWin;
    node->sizeA = node->sizeB = 0;
    node->firstFixedA = node->firstFixedB = true;
    node->window = keep;
    // The tree no longer refers to these windows by now. The kept one is held in a local, so it
    // does not depend on activeWin during the removals.
    for (TGLWin* win : others) removeGLWin(win);
    layoutNode(node, node->rect, true, true, false);
    return true;
}

bool TEnvManager::toggleMaximiseEditWin(bool useActive)
{
    if (!editAreaNode) return false;
    std::vector<TGLWin*> editWins;
    editAreaNode->collectWins(editWins, nullptr);
    if (editWins.size() < 2) return false;
    TGLWin* win = activeWin;
    // The window under the pointer goes before the active one unless useActive is set, but only if
    // it lies in the edit area.
    if (!useActive && hotWin && editAreaNode->findLeaf(hotWin)) win = hotWin;
    if (!win || !editAreaNode->findLeaf(win)) return false;
    setActiveWin(win);
    // The same window again restores the split view, while another window takes over the maximised
    // state directly.
    if (!editAreaNode->isLeaf()) editAreaNode->maximised = editAreaNode->maximised == win ? nullptr : win;
    layoutNode(editAreaNode, editAreaNode->rect, true, true, false);
    if (editAreaNode->maximised) {
        editAreaNode->maximised->requestRedraw();
    } else {
        editAreaNode->requestRedraw();
    }
    return true;
}
