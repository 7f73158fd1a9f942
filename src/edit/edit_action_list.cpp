/*
 * Fills one flat list whose entries are later found by position, not by search. The getters repeat
 * the order of the constructor's loops in their index arithmetic, so the two must change together.
 */
#include "edit/edit_action_list.h"

#include "app/shell/hot_key.h"
#include "edit/edit_mode_action.h"
#include "edit/edit_ses_action.h"
#include "edit/edit_ses_action_texts.h"
#include "edit/edit_step_action.h"

TEditActionList::TEditActionList() : TActionList(true, true)
{
    for (int i = 0; i < sesCommandCount; i++) add(new TEditSesAction(i));
    for (int mode = 0; mode < modeActionCount; mode++) add(new TEditModeAction(mode));
    for (int n = 0; n < fixedStepActionCount; n++) {
        add(new TEditStepAction(n, true));
        add(new TEditStepAction(n, false));
    }
}

TEditActionList::~TEditActionList()
{
    extraMoveActions.reset();
    extraRotateActions.reset();
}

int TEditActionList::getHotKeyGroup() const { return hkgEditSes; }

TEditModeAction* TEditActionList::getModeAction(int n) const
{
    if (n < 0 || n >= modeActionCount) return nullptr;
    return static_cast<TEditModeAction*>(actions[sesCommandCount + n]);
}

TEditStepAction* TEditActionList::getStepAction(int n, bool move)
{
    if (n < 0) return nullptr;
    if (n < fixedStepActionCount) {
        // Each set takes two entries, move before rotate: set 2 has its move command 4 entries
        // after the last mode command and its rotate command 5 after it.
        const int pairStart = sesCommandCount + modeActionCount + 2 * n;
        return static_cast<TEditStepAction*>(actions[pairStart + (move ? 0 : 1)]);
    }
    std::unique_ptr<TActionList>& extra = move ? extraMoveActions : extraRotateActions;
    if (!extra) extra = std::make_unique<TActionList>(true, false);
    // With nine fixed sets, n = 11 gives position 2. The loop first fills every lower position, so
    // an entry's set number is always its position plus fixedStepActionCount.
    const int position = n - fixedStepActionCount;
    while (extra->count() <= position) extra->add(new TEditStepAction(fixedStepActionCount + extra->count(), move));
    return static_cast<TEditStepAction*>((*extra)[position]);
}
