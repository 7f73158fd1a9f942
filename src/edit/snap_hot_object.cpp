#include "edit/snap_hot_object.h"

#include "app/shell/input_state.h"
#include "edit/edit_manager_session.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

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

TLinePath TSnapHotObject::selectedPath() const
{
    TLinePath selected;
    const TLDSubFile* shown = session ? session->subFile : nullptr;
    if (!path || !shown || !path->lineInSubFile(shown)) return selected;
    selected.copyUntilSubFile(*path, shown, true);
    return selected;
}
