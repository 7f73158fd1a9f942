/*
 * Remembers a line's raw text and change state at construction and puts both back on undo,
 * narrowing the state to its stored width again.
 */
#include "edit/line_written_form_mutation.h"

#include "ldraw/lines/ld_line.h"

TLineWrittenFormMutation::TLineWrittenFormMutation(TLDLine* line)
    : TMutation(line), rawText(line->text.wide()), changeState(line->changeState)
{
}

bool TLineWrittenFormMutation::undo()
{
    line->text.assign(rawText);
    line->changeState = static_cast<uint8_t>(changeState);
    return true;
}
