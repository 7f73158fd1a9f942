/*
 * Swaps a path point's values between two stored sets. The old set is read once, at construction,
 * so a record must be created before the line changes; reapply never touches it.
 */
#include "edit/path_point_props_mutation.h"

#include "edit/mutation_list.h"
#include "flex/vnk_path_point_meta_line.h"

TPathPointPropsMutation::TPathPointPropsMutation(TVNKPathPointMetaLine* line, const TPathPointProps& newProps)
    : TMutation(line), newProps(newProps)
{
    line->getProps(oldProps);
}

void TPathPointPropsMutation::apply() { static_cast<TVNKPathPointMetaLine*>(line)->setProps(newProps); }

bool TPathPointPropsMutation::undo()
{
    static_cast<TVNKPathPointMetaLine*>(line)->setProps(oldProps);
    return true;
}

void TPathPointPropsMutation::reapply()
{
    apply();
    if (owner) owner->notify(true);
}
