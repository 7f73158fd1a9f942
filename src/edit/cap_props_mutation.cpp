/*
 * Two undoable changes of the same build: each constructor keeps the new properties and reads the
 * old ones from the line, so it must run before the line is edited, and apply and undo write back
 * one whole set.
 */
#include "edit/cap_props_mutation.h"

#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_spring_cap_meta_line.h"

TPathCapPropsMutation::TPathCapPropsMutation(TVNKPathCapMetaLine* line, const TPathCapProps& newProps)
    : TMutation(line), newProps(newProps)
{
    line->getProps(oldProps);
}

// The cast relies on the constructor, which accepts only a path cap line.
void TPathCapPropsMutation::apply() { static_cast<TVNKPathCapMetaLine*>(line)->setProps(newProps, true); }

bool TPathCapPropsMutation::undo()
{
    static_cast<TVNKPathCapMetaLine*>(line)->setProps(oldProps, true);
    return true;
}

TSpringCapPropsMutation::TSpringCapPropsMutation(TVNKSpringCapMetaLine* line, const TSpringCapProps& newProps)
    : TMutation(line), newProps(newProps)
{
    line->getProps(oldProps);
}

void TSpringCapPropsMutation::apply() { static_cast<TVNKSpringCapMetaLine*>(line)->setProps(newProps); }

bool TSpringCapPropsMutation::undo()
{
    static_cast<TVNKSpringCapMetaLine*>(line)->setProps(oldProps);
    return true;
}
