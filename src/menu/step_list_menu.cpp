/*
 * Builds the two step menus: a fixed part of commands, then one row per step of the current
 * session. The fixed part is made once, on the first build, and its size is kept in fixedCount.
 * Later builds only trim or extend the step rows behind it, so the row at index fixedCount is step
 * 1.
 */
#include "menu/step_list_menu.h"

#include <memory>

#include "base/hub_channel.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "menu/menu_vocabulary.h"
#include "menu/static_menu.h"
#include "menu/step_menu_item.h"

namespace {

// Session changes, step structure changes and undo steps rebuild; a new
// current step only recolours.
const std::vector<int> stepRebuildOn = {hubChannelSessionReady, hubChannelCurSessionChanged, hubChannelSessionClosed,
                                       hubChannelChangeLinesInserted, hubChannelChangeLinesRemoved};
const std::vector<int> stepRelayoutOn = {hubChannelSessionStep};
// The go-to list shows its fixed part and this many steps before it scrolls.
constexpr int goToExtraRows = 3;
// Also passed to the base class for the go-to list, which overrides it in getMaxRows.
constexpr int moveMaxRows = 10;

const std::vector<TMenuEntry> goToFixed = {
    {metAction, "editSes_stepFirst", 0},  {metAction, "editSes_stepLast", 0},
    {metAction, "editSes_stepPrev", 0},   {metAction, "editSes_stepNext", 0},
    {metAction, "editSes_stepGoto", 0},   {metAction, "editSes_selGoToMainStep", 0},
    {metDash, nullptr, 0},                {metAction, "editSes_stepAppend", 0},
    {metAction, "editSes_stepEdit", 0},   {metAction, "editSes_stepDel", 0},
    {metAction, "editSes_stepInsert", 0}, {metAction, "editSes_stepSelInsert", 0},
    {metMoveToStep, nullptr, 0},          {metDash, nullptr, 0},
};
const std::vector<TMenuEntry> moveFixed = {
    {metAction, "editSes_selMove2CurStep", 0},
    {metDash, nullptr, 0},
};

}  // namespace

TStepListMenu::TStepListMenu(bool goTo, TMenuItem* parent)
    : TDynamicMenu(goTo ? miStepping : miNone, parent, stepRebuildOn, stepRelayoutOn, moveMaxRows), goTo(goTo)
{
}

void TStepListMenu::buildFixedPart()
{
    for (const TMenuEntry& entry : goTo ? goToFixed : moveFixed) addMenuEntry(*this, entry);
    // Counted from the children because an entry may add no row. This needs the menu to be empty
    // beforehand.
    fixedCount = childCount();
}

void TStepListMenu::build()
{
    // fixedCount is -1 only before the first build, so the fixed rows are never added twice.
    if (fixedCount < 0) buildFixedPart();
    TEditManagerSession* session = currentEditSession();
    // A session whose file is still loading has no steps yet.
    const int steps = session ? session->getStepCount() : 0;
    const int wanted = fixedCount + steps;
    // Cuts surplus step rows off the end; wanted is at least fixedCount, so the fixed rows stay.
    clearChildren(wanted);
    // Numbering goes on after the rows kept. With 2 fixed rows and 5 step rows, growing to 7 steps
    // gives wanted 9 and starts at 7 - 2 + 1 = 6, adding steps 6 and 7; shrinking to 3 gives
    // wanted 5 and adds none.
    for (int step = childCount() - fixedCount + 1; childCount() < wanted; step++) {
        addChild(std::make_unique<TStepMenuItem>(step, goTo, this));
    }
}

int TStepListMenu::getMaxRows()
{
    if (!goTo) return moveMaxRows;
    // Must come first, as fixedCount is -1 until a build. If all 14 fixed entries gave a row, the
    // limit is 17.
    buildIfDirty();
    return fixedCount + goToExtraRows;
}

TWideString TStepListMenu::getCaption() const
{
    return goTo ? TSubMenuItem::getCaption() : TWideString("Move to step");
}

TWideString TStepListMenu::getHint() const
{
    return goTo ? TSubMenuItem::getHint() : TWideString("Move the current selection to another building step.");
}
