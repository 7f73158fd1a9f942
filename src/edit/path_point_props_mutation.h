#pragma once
// TPathPointPropsMutation: the undoable change of a PATH_POINT's values
// (everything but its placement). The handle drag keeps the record of a live
// step, writes new values into it and reapplies it while the pointer moves.
#include "edit/mutation.h"
#include "flex/path_point_props.h"

class TVNKPathPointMetaLine;

class TPathPointPropsMutation : public TMutation {
public:
    // The line's present values become the old ones.
    TPathPointPropsMutation(TVNKPathPointMetaLine* line, const TPathPointProps& newProps);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }
    // Applies the (changed) new values again and lets the step announce them.
    void reapply();

    TPathPointProps oldProps;
    TPathPointProps newProps;
};
