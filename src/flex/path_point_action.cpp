/*
 * Turns four hot keys into steps on the path point handle the list currently targets. The list
 * builds one action per row of the text table, and each action reads the target through its list
 * when it is asked, so changing that one pointer redirects or disables all four.
 */
#include "flex/path_point_action.h"

#include "app/shell/hot_key.h"

namespace {

// Rows stand in the order of TPathPointActionIndex, because the row index becomes the command.
const TActionText pathPointTexts[pathPointActionCount] = {
    {"pathPoint_horInc", "?", "RIGHT", "Control points", "Horizontal control point size increase."},
    {"pathPoint_horDec", "?", "LEFT", "Control points", "Horizontal control point size decrease."},
    {"pathPoint_verInc", "?", "UP", "Control points", "Vertical control point size increase."},
    {"pathPoint_verDec", "?", "DOWN", "Control points", "Vertical control point size decrease."},
};

}  // namespace

TPathPointAction::TPathPointAction(TPathPointActionList& list, int command)
    : TTextTableAction(command, pathPointActionBase, pathPointTexts), list(list)
{
}

bool TPathPointAction::execute(int)
{
    return list.target && list.target->stepControlPoint(index);
}

bool TPathPointAction::isEnabled() const { return list.target != nullptr; }

TPathPointActionList::TPathPointActionList() : TActionList(true, true)
{
    for (int i = 0; i < pathPointActionCount; i++) add(new TPathPointAction(*this, i));
}

int TPathPointActionList::getHotKeyGroup() const { return hkgPathPoint; }
