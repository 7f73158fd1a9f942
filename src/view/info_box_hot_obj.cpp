/*
 * Turns a left press into a click on the box and takes hint and menu from the same box; without a
 * box it does nothing and leaves the input unhandled.
 */
#include "view/info_box_hot_obj.h"

#include "app/shell/input_state.h"
#include "ldraw/lines/line_path.h"
#include "view/view_info_box.h"

TInfoBoxHotObj::TInfoBoxHotObj(TEditManagerSession* session, TEditView* view, TViewInfoBox* box)
    : THotIntObj(session, view), box(box), hotId(box ? box->getHotId() : 0)
{
}

void TInfoBoxHotObj::retarget(TLinePath* path, int newHotId, TEditManagerSession* newSession, TEditView* newView)
{
    delete path;
    hotId = newHotId;
    bind(newSession, newView);
}

void TInfoBoxHotObj::handleInput(TInputState& state)
{
    if (state.kind != ptrLeftDown || !box) return;
    box->onClick();
    // The press counts as handled whatever onClick answers.
    state.handled = true;
}

void TInfoBoxHotObj::describe(TInputState& state)
{
    if (box) box->getHint(state.hint);
}

TMenuItem* TInfoBoxHotObj::getContextMenu() { return box ? box->getContextMenu() : nullptr; }
