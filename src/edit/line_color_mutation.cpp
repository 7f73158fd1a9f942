#include "edit/line_color_mutation.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

TLineColorMutation::TLineColorMutation(TLDLine* line, TLDrawColor* newColour)
    : TMutation(line), oldColour(line->getColour()), newColour(newColour)
{
}

void TLineColorMutation::write(TLDrawColor* colour)
{
    line->setColour(colour, false);
    // What shows the sub-file drew the line in its old colour: its meshes and
    // the collections of the windows that show it are stale, as after a move.
    if (line->subFile) line->subFile->contentChanged(true, true);
}

void TLineColorMutation::apply() { write(newColour); }

bool TLineColorMutation::undo()
{
    write(oldColour);
    return true;
}
