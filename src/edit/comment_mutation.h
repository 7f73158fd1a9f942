#pragma once
// TCommentMutation: the text and style ("0 //" or the old style without
// slashes) of a comment line before and after an edit.
#include "base/wide_string.h"
#include "edit/mutation.h"

class TLDCommentLine;

class TCommentMutation : public TMutation {
public:
    // The line's present text and style become the old ones.
    TCommentMutation(TLDCommentLine* line, const TWideString& newText, bool newSlashStyle);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TWideString oldText;
    TWideString newText;
    bool oldSlashStyle;
    bool newSlashStyle;
};
