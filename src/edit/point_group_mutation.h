#pragma once
// TPointGroupMutation: the undoable change of the end (start or end) that a
// path anchor, spring point or spring anchor belongs to.
#include "edit/mutation.h"

class TVNKPointMetaLine;

class TPointGroupMutation : public TMutation {
public:
    // The line's present group becomes the old one.
    TPointGroupMutation(TVNKPointMetaLine* line, int newGroup);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    int oldGroup;
    int newGroup;
};
