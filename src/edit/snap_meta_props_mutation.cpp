#include "edit/snap_meta_props_mutation.h"

#include "snap/snap_meta_props.h"
#include "snap/vnk_snap_meta_line.h"

TSnapMetaPropsMutation::TSnapMetaPropsMutation(TVNKSnapMetaLine* line, std::unique_ptr<TSnapMetaProps> newProps)
    : TMutation(line), newProps(std::move(newProps)), oldProps(line->createProps(true))
{
}

TSnapMetaPropsMutation::~TSnapMetaPropsMutation() = default;

void TSnapMetaPropsMutation::write(TSnapMetaProps& props)
{
    props.normalize();
    static_cast<TVNKSnapMetaLine*>(line)->applyProps(props);
}

void TSnapMetaPropsMutation::apply()
{
    if (newProps) write(*newProps);
}

bool TSnapMetaPropsMutation::undo()
{
    if (oldProps) write(*oldProps);
    return true;
}
