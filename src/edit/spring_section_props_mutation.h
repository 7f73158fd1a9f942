#pragma once
// TSpringSectionPropsMutation: the undoable change of a spring section's
// winding count and share of the free length.
#include "edit/mutation.h"
#include "flex/spring_section_props.h"

class TVNKSpringSectionMetaLine;

class TSpringSectionPropsMutation : public TMutation {
public:
    // The line's present values become the old ones.
    TSpringSectionPropsMutation(TVNKSpringSectionMetaLine* line, const TSpringSectionProps& newProps);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TSpringSectionProps oldProps;
    TSpringSectionProps newProps;
};
