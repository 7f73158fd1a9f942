#pragma once
// TLineInsDelMutation: a line that an edit inserted or removed. A removed
// line stays in its document in the removed state, so both directions only
// switch the state.
#include "edit/mutation.h"

class TLineInsDelMutation : public TMutation {
public:
    // removeOnApply: the step removes the line; otherwise it inserted it.
    TLineInsDelMutation(TLDLine* line, bool removeOnApply) : TMutation(line), removeOnApply(removeOnApply) {}

    void apply() override;
    bool undo() override;
    bool changesPartUsage() const override { return true; }
    TLDLine* getTouchedLine() const override { return line; }

    bool removeOnApply;

private:
    // The line becomes active; its sub-file is refreshed after the step.
    void bringBack();
};
