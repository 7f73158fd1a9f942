#pragma once
// TLineWrittenFormMutation: keeps how a line was written before an edit of its
// values. An edited line is written from its values; once the edit is undone
// and the values are back, the line is written again exactly as it was read
// (an explicit default, a number's own form), not in the program's form. It
// goes first into its step, so that its undo runs after the value records'.
#include "base/wide_string.h"
#include "edit/mutation.h"

class TLineWrittenFormMutation : public TMutation {
public:
    explicit TLineWrittenFormMutation(TLDLine* line);

    // The edit's records write the values; nothing to do here.
    void apply() override {}
    // The raw text and the change state of before the edit.
    bool undo() override;

    TWideString rawText;
    int changeState;
};
