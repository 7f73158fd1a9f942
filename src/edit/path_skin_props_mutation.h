#pragma once
// TPathSkinPropsMutation: the undoable change of how a path skin lays its
// donor along the path.
#include "edit/mutation.h"
#include "flex/path_skin_props.h"

class TVNKPathSkinMetaLine;

class TPathSkinPropsMutation : public TMutation {
public:
    // The line's present values become the old ones.
    TPathSkinPropsMutation(TVNKPathSkinMetaLine* line, const TPathSkinProps& newProps);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TPathSkinProps oldProps;
    TPathSkinProps newProps;
};
