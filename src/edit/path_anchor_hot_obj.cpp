/*
 * Builds the hint for a path anchor from the end group that the anchor line stores.
 */
#include "edit/path_anchor_hot_obj.h"

#include <string>

#include "app/shell/input_state.h"
#include "flex/path_vocabulary.h"
#include "flex/vnk_point_meta_line.h"

void TPathAnchorHotObj::describe(TInputState& state)
{
    state.cursorKind = cursorKindHand;
    // Cleared first, so that a path without an anchor at its end does not keep an earlier hint.
    state.hint = TWideString();
    TLDLine* line = getPathLine();
    const auto* anchor = line ? static_cast<const TVNKPointMetaLine*>(line->asMeta(miPathAnchor)) : nullptr;
    if (!anchor) return;
    const std::string text = std::string(pathEndGroupNames.displayName(anchor->group)) + " path anchor";
    state.hint = TWideString(text.c_str(), true);
}
