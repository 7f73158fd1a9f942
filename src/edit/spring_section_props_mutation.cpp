#include "edit/spring_section_props_mutation.h"

#include "flex/vnk_spring_section_meta_line.h"

TSpringSectionPropsMutation::TSpringSectionPropsMutation(TVNKSpringSectionMetaLine* line,
                                                         const TSpringSectionProps& newProps)
    : TMutation(line), newProps(newProps)
{
    line->getProps(oldProps);
}

void TSpringSectionPropsMutation::apply() { static_cast<TVNKSpringSectionMetaLine*>(line)->setProps(newProps); }

bool TSpringSectionPropsMutation::undo()
{
    static_cast<TVNKSpringSectionMetaLine*>(line)->setProps(oldProps);
    return true;
}
