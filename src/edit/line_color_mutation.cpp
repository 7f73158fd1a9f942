#include "edit/line_color_mutation.h"

#include "ldraw/lines/ld_line.h"

TLineColorMutation::TLineColorMutation(TLDLine* line, TLDrawColor* newColour)
    : TMutation(line), oldColour(line->getColour()), newColour(newColour)
{
}

void TLineColorMutation::apply() { line->setColour(newColour, false); }

bool TLineColorMutation::undo()
{
    line->setColour(oldColour, false);
    return true;
}
