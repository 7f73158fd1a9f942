/*
 * Draws an edit view's boxes and finds the one under the pointer, laying a box out only when it is
 * about to be drawn. Drawing and hit testing share one condition for the selection boxes, so these
 * take the pointer only while they can be shown. The selection boxes are kept by index without
 * gaps: getSelBox() appends one at a time, and trimSelBoxes() removes from the end.
 */
#include "view/view_info_boxes.h"

#include "edit/edit_manager_session.h"
#include "edit/hot_int_obj.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

TViewInfoBoxes::TViewInfoBoxes(TEditView* view)
    : view(view), textBox(std::make_unique<TViewTextBox>(this)), partInfo(std::make_unique<TPartInfoPanel>(this))
{
}

TViewInfoBoxes::~TViewInfoBoxes() = default;

int TViewInfoBoxes::viewWidth() const { return view ? view->viewTransform.viewportWidth : 0; }

int TViewInfoBoxes::viewHeight() const { return view ? view->viewTransform.viewportHeight : 0; }

bool TViewInfoBoxes::selBoxesLive() const
{
    return view && (view->selInfoFlags & sifShown) != 0 && view->session && view->session->pickMode == 0;
}

int TViewInfoBoxes::sessionHotId() const
{
    const THotIntObj* hot = view && view->session ? view->session->hotIntObj : nullptr;
    return hot ? hot->getHotId() : 0;
}

void TViewInfoBoxes::render()
{
    const int hotId = sessionHotId();
    auto drawBox = [hotId](TViewInfoBox& box) {
        if (!box.visible) return;
        if (box.needsLayout) box.layout();
        // Id 0 means that nothing is hot, and it is also a box's default id; without the first
        // test such boxes would be marked whenever the session has no hot object.
        box.draw(hotId != 0 && hotId == box.getHotId());
    };
    drawBox(*textBox);
    drawBox(*partInfo);
    if (!selBoxesLive()) return;
    for (int i = 0; i < selBoxes.count; i++) drawBox(*selBoxes[i]);
}

TViewInfoBox* TViewInfoBoxes::hitTest(int x, int y)
{
    if (partInfo->visible && partInfo->contains(x, y)) return partInfo.get();
    if (!selBoxesLive()) return nullptr;
    for (int i = 0; i < selBoxes.count; i++) {
        if (selBoxes[i]->visible && selBoxes[i]->contains(x, y)) return selBoxes[i];
    }
    return nullptr;
}

TSelInfoBox* TViewInfoBoxes::getSelBox(int n)
{
    if (n >= 0 && n < selBoxes.count) return selBoxes[n];
    // Only the next free index makes a box: with 2 boxes, n = 2 appends one and n = 3 gives null.
    if (n != selBoxes.count) return nullptr;
    return selBoxes[selBoxes.add(std::make_unique<TSelInfoBox>(this, n))];
}

void TViewInfoBoxes::trimSelBoxes(int n)
{
    // Counting down keeps the indices still to be removed valid; i >= 0 ends the loop for a
    // negative n.
    for (int i = selBoxes.count - 1; i >= n && i >= 0; i--) removeSelBox(i);
}

void TViewInfoBoxes::removeSelBox(int n)
{
    if (n < 0 || n >= selBoxes.count) return;
    TEditManagerSession* session = view ? view->session : nullptr;
    const THotIntObj* hot = session ? session->hotIntObj : nullptr;
    if (hot && hot->getKind() == hkInfoBox && hot->getHotId() == selBoxes[n]->getHotId()) {
        // Done before removeAt(), so the session lets go of the box while it still exists.
        session->changeHotIntObj(nullptr);
    }
    selBoxes.removeAt(n);
}

void TViewInfoBoxes::invalidate()
{
    if (view) view->requestRedraw();
}
