// The docking layout of TEnvManager: building the trees from their texts,
// making their windows, laying them out into the canvas, dragging dividers
// and zooming the edit area.
#include <algorithm>

#include "app/env_manager.h"
#include "app/layout_node.h"
#include "app/layout_text.h"
#include "app/placeholder_win.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "render/gl_win.h"

namespace {

// Bottom-origin form of a top-origin rect.
TRect flipped(const TRect& r, int canvasHeight)
{
    return TRect(r.x, canvasHeight - r.y - r.height, r.width, r.height);
}

void postLayoutEvent(int channel, int32_t value)
{
    if (!eventHub) return;
    TEnvManEvent event(channel, value);
    eventHub->post(&event);
}

}  // namespace

void TEnvManager::registerWinCreator(int kind, TWinCreator creator) { winCreators[kind] = std::move(creator); }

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
        leaf->ownedWindow = std::make_unique<TPlaceholderWin>(name);
        win = leaf->ownedWindow.get();
    }
    win->persistentIndex = win->isPersistent() ? persistentIndex : -1;
    return win;
}

void TEnvManager::initLayout()
{
    mainLayoutRoot = std::make_unique<TLayoutNode>();
    editAreaNode = nullptr;
    parseLayout(*mainLayoutRoot, mainLayout, false, true, &editAreaNode, true);
    // Windows are made once the tree stands, in the order of the text.
    std::vector<TLayoutNode*> leaves;
    std::function<void(TLayoutNode*)> collect = [&](TLayoutNode* node) {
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
    const int top = menuBarShown ? menuBarHeight : 0;
    return TRect(0, top, canvasWidth, canvasHeight - top);
}

void TEnvManager::layoutWindows(int width, int height, bool rescale)
{
    canvasWidth = width;
    canvasHeight = height;
    if (mainLayoutRoot) {
        if (hasCanvas() && usesFrameBuffer()) invalidateLayer(-1);
        TLayoutNode* top = zoomEditArea && editAreaNode ? editAreaNode : mainLayoutRoot.get();
        layoutNode(top, layoutArea(), true, true, rescale);
    }
    // Floating panels fit themselves into the new canvas; other windows are
    // placed by the layout or by their owners.
    std::vector<TGLWin*> wins;
    for (const auto& win : winList) wins.push_back(win.get());
    for (TGLWin* win : wins) win->canvasResized();
}

void TEnvManager::layoutNode(TLayoutNode* node, const TRect& r, bool force, bool notify, bool rescale)
{
    if (!node) return;
    node->layout(r, canvasHeight, force, rescale);
    if (notify) onEditAreaLaidOut();
}

void TEnvManager::onEditAreaLaidOut()
{
    if (editAreaNode) editAreaRect = flipped(editAreaNode->rect, canvasHeight);
    postLayoutEvent(hubChannelLayoutChanged, envLayoutChangedValue);
}

void TEnvManager::refitWindows()
{
    for (const auto& win : winList) win->setRect(win->rect, false);
}

bool TEnvManager::hitDivider(TLayoutNode* node, int x, int y, bool pressed)
{
    if (!node || node->maximised) return false;
    for (size_t i = 0; i < node->dividers.size(); ++i) {
        const TRect& d = node->dividers[i];
        if (x >= d.x && x < d.x + d.width && y >= d.y && y < d.y + d.height) {
            dividerHit = {node, static_cast<int>(i), pressed};
            return true;
        }
    }
    for (auto& child : node->children) {
        if (hitDivider(child.get(), x, y, pressed)) return true;
    }
    dividerHit = TDividerHit();
    return false;
}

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
    if (zoomEditArea == on) return;
    zoomEditArea = on;
    layoutWindows(canvasWidth, canvasHeight, true);
    if (notify) postLayoutEvent(hubChannelZoomChanged, envZoomChangedValue);
}

void TEnvManager::forgetLayoutWin(const TGLWin* win)
{
    if (!mainLayoutRoot) return;
    if (TLayoutNode* leaf = mainLayoutRoot->findLeaf(win)) leaf->window = nullptr;
    if (editAreaNode && editAreaNode->maximised == win) editAreaNode->maximised = nullptr;
}
