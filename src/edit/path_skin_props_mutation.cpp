#include "edit/path_skin_props_mutation.h"

#include "flex/vnk_path_skin_meta_line.h"

TPathSkinPropsMutation::TPathSkinPropsMutation(TVNKPathSkinMetaLine* line, const TPathSkinProps& newProps)
    : TMutation(line), newProps(newProps)
{
    line->getProps(oldProps);
}

void TPathSkinPropsMutation::apply() { static_cast<TVNKPathSkinMetaLine*>(line)->setProps(newProps, false); }

bool TPathSkinPropsMutation::undo()
{
    static_cast<TVNKPathSkinMetaLine*>(line)->setProps(oldProps, false);
    return true;
}
