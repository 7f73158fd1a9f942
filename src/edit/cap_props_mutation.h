#pragma once
// TPathCapPropsMutation, TSpringCapPropsMutation: the undoable change of a
// cap's group, inline flag and (for a path) extra length.
#include "edit/mutation.h"
#include "flex/cap_props.h"

class TVNKPathCapMetaLine;
class TVNKSpringCapMetaLine;

class TPathCapPropsMutation : public TMutation {
public:
    // The line's present values become the old ones.
    TPathCapPropsMutation(TVNKPathCapMetaLine* line, const TPathCapProps& newProps);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TPathCapProps oldProps;
    TPathCapProps newProps;
};

class TSpringCapPropsMutation : public TMutation {
public:
    TSpringCapPropsMutation(TVNKSpringCapMetaLine* line, const TSpringCapProps& newProps);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TSpringCapProps oldProps;
    TSpringCapProps newProps;
};
