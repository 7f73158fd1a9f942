/*
 * Passes one navigation command to the active part bin window; running it, naming it and its
 * enabled state all go by the same index, and without an active window execute returns false and
 * the action is disabled.
 */
#include "bins/part_bin_nav_action.h"

#include "bins/part_bin_manager.h"
#include "bins/part_bin_view.h"

namespace {

const char* const navNames[navCommandCount] = {
    "partBinWin_navUp",     "partBinWin_navDown",     "partBinWin_navLeft",  "partBinWin_navRight",
    "partBinWin_navPageUp", "partBinWin_navPageDown", "partBinWin_navFirst", "partBinWin_navLast"};

}  // namespace

bool TPartBinNavAction::execute(int)
{
    TPartBinView* view = activePartBinView();
    return view && view->navigate(index);
}

void TPartBinNavAction::getName(TWideString& out) const { out = TWideString(navNames[index]); }

bool TPartBinNavAction::isEnabled() const
{
    const TPartBinView* view = activePartBinView();
    return view && view->navigates(index);
}
