#include "edit/snap_hot_object.h"

#include "app/shell/input_state.h"
#include "edit/edit_manager_session.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_line.h"

TSnapHotObject::TSnapHotObject(TEditManagerSession* session, TEditView* view, TLinePath* path)
    : THotLineObj(session, view, path, 0)
{
}

void TSnapHotObject::describe(TInputState& state)
{
    state.cursorKind = cursorKindHand;
    state.hint = TWideString();
    TLDLine* meta = getPathLine();
    if (!meta) return;
    meta->getDescription(state.hint);
    if (session && session->currentGroupOf(meta)) {
        state.hint += TWideString(" ");
        getGroupHint(state.hint, true);
    }
}

int TSnapHotObject::getKind() const { return hkSnapMeta; }
