#pragma once
// TLinePropsMutation: the undoable change of a meta line's whole value record
// as its property dialog edits it. The traits name the line class, the value
// record, and how the record is read from and written into the line (the
// write marks the line changed); the old record is read from the line when
// the change is made, the new one is the dialog's.
#include "edit/mutation.h"

template <class Traits>
class TLinePropsMutation : public TMutation {
public:
    using Line = typename Traits::Line;
    using Value = typename Traits::Value;

    TLinePropsMutation(Line* target, const Value& newValue)
        : TMutation(target), target(target), oldValue(Traits::read(*target)), newValue(newValue)
    {
    }

    void apply() override { Traits::write(*target, newValue); }
    // Always a change, also when both records are alike.
    bool undo() override
    {
        Traits::write(*target, oldValue);
        return true;
    }
    TLDLine* getTouchedLine() const override { return target; }

    Line* target;
    Value oldValue;
    Value newValue;
};
