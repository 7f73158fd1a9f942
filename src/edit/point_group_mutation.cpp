#include "edit/point_group_mutation.h"

#include "flex/vnk_point_meta_line.h"

TPointGroupMutation::TPointGroupMutation(TVNKPointMetaLine* line, int newGroup)
    : TMutation(line), oldGroup(line->group), newGroup(newGroup)
{
}

void TPointGroupMutation::apply() { static_cast<TVNKPointMetaLine*>(line)->setGroup(newGroup); }

bool TPointGroupMutation::undo()
{
    static_cast<TVNKPointMetaLine*>(line)->setGroup(oldGroup);
    return true;
}
