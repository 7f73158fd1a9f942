/*
 * Handles a hot spot that stands for a target line without selecting it: retarget swaps target,
 * hot id and view and raises a flag, which takeChange hands out once.
 */
#include "edit/hot_spot_obj.h"

#include <memory>

#include "app/shell/input_state.h"
#include "ldraw/lines/line_path.h"

THotSpotObj::THotSpotObj(TEditManagerSession* session, TEditView* view, int kind, TLDLine* target)
    : THotIntObj(session, view), kind(kind), target(target)
{
}

bool THotSpotObj::tracks(const TLDLine* line) const { return line == target; }

void THotSpotObj::retarget(TLinePath* path, int newHotId, TEditManagerSession* newSession, TEditView* newView)
{
    // Owning the path from the start frees it on the early return too; a null or empty path gives
    // a null target.
    const std::unique_ptr<TLinePath> offered(path);
    TLDLine* newTarget = offered && offered->count > 0 ? (*offered)[offered->count - 1] : nullptr;
    if (newTarget == target && newHotId == hotId && newView == view) return;
    target = newTarget;
    hotId = newHotId;
    bind(newSession, newView);
    changed = true;
}

bool THotSpotObj::takeChange()
{
    // The first call after construction reports true, since changed starts true.
    const bool result = changed || hotId != lastHotId;
    changed = false;
    lastHotId = hotId;
    return result;
}

void THotSpotObj::describe(TInputState& state)
{
    state.hint = kind == hkPathDeadSpace
                     ? TWideString("Path death space (tweaking of skin/length parameters might resolve this)")
                     : TWideString("Spring place holder");
}
