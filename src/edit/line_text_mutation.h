#pragma once
// TLineTextMutation: the text of a text meta line before and after an edit.
#include "base/wide_string.h"
#include "edit/mutation.h"

class TLDTextMetaLine;

class TLineTextMutation : public TMutation {
public:
    // The line's present text becomes the old one.
    TLineTextMutation(TLDTextMetaLine* line, const TWideString& newText);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TWideString oldText;
    TWideString newText;
};
