/*
 * Implements the commands that choose a stepping set, with one class serving both moves and
 * rotations through the move flag. isEnabled looks up the current session and stores it, and
 * execute then acts on that stored pointer, so isEnabled has to run first. Captions and current
 * hints come from the edit manager's stepping sets, while ids, names and keys are computed from
 * the set number.
 */
#include "edit/edit_step_action.h"

#include "app/shell/hot_key.h"
#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"

namespace {

// The digit key of set number n is the key index of "1" plus n.
constexpr int firstDigitKey = keyIndexFirstDigit + 1;

const TEditManager* manager() { return editMan; }

}  // namespace

bool TEditStepAction::execute(int)
{
    // Null until isEnabled has found a session, and null again once it finds none.
    if (!session) return false;
    if (move) {
        session->selectMoveStepping(index);
    } else {
        session->selectRotateStepping(index);
    }
    return true;
}

int TEditStepAction::getId() const
{
    if (index >= fixedStepActionCount) return 0;
    // Set 8 gives 62018 for a move and 62008 for a rotation. The bases are 10 apart, so nine fixed
    // sets each cannot collide.
    return (move ? moveStepActionBase : rotateStepActionBase) + index;
}

void TEditStepAction::getName(TWideString& out) const
{
    if (index >= fixedStepActionCount) {
        out = TWideString();
        return;
    }
    // Names count from 1: set 0 of the moves is "editSes_gridMoveStep1".
    out = TWideString(strFormat(move ? "editSes_gridMoveStep%i" : "editSes_gridRotStep%i", index + 1), true);
}

int TEditStepAction::getDefHotKey() const
{
    if (index >= fixedStepActionCount) return noHotKey;
    // A hot key packs key index and modifier into one number. Set 2 is the "3" key, plain for a
    // move and with Ctrl for a rotation.
    return (firstDigitKey + index) * hotKeyModifierCount + (move ? hkmNone : hkmCtrl);
}

void TEditStepAction::getCaption(TWideString& out) const
{
    const TEditManager* m = manager();
    if (!m) {
        out = TWideString("?");
        return;
    }
    out = move ? m->moveSteppingSets.getCaption(index) : m->rotateSteppingSets.getCaption(index);
}

void TEditStepAction::getHint(TWideString& out) const { getHint(out, true); }

void TEditStepAction::getHint(TWideString& out, bool current) const
{
    const TEditManager* m = manager();
    if (current && m && index < fixedStepActionCount) {
        out = move ? m->moveSteppingSets.getHint(index) : m->rotateSteppingSets.getHint(index);
        return;
    }
    // Generic text for callers that pass current as false, for a missing manager and for sets from
    // 9 up; move set 9 reads "Set position stepping #10."
    out = TWideString(strFormat(move ? "Set position stepping #%i." : "Set rotation stepping #%i.", index + 1), true);
}

void TEditStepAction::getCategory(TWideString& out) const { out = TWideString(move ? "Movement" : "Rotation"); }

bool TEditStepAction::isEnabled() const
{
    session = editMan ? editMan->curSession : nullptr;
    return session != nullptr;
}

bool TEditStepAction::isCurrentValue() const
{
    // Looks the session up afresh and leaves the pointer kept for execute untouched.
    const TEditManagerSession* current = editMan ? editMan->curSession : nullptr;
    if (!current) return false;
    return (move ? current->stepMoveIndex : current->stepRotateIndex) == index;
}
