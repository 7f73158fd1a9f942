#pragma once
// TLineColorMutation: the colour of a line before and after an edit.
#include "edit/mutation.h"

class TLDrawColor;

class TLineColorMutation : public TMutation {
public:
    // The line's present colour becomes the old one.
    TLineColorMutation(TLDLine* line, TLDrawColor* newColour);

    void apply() override;
    bool undo() override;
    bool changesPartUsage() const override { return true; }

    TLDrawColor* oldColour;
    TLDrawColor* newColour;

private:
    // Gives the line the colour and has whatever draws it draw it anew.
    void write(TLDrawColor* colour);
};
