/*
 * Swaps a text meta line between its old and new text through setText().
 */
#include "edit/line_text_mutation.h"

#include "ldraw/lines/ld_text_meta_line.h"

TLineTextMutation::TLineTextMutation(TLDTextMetaLine* line, const TWideString& newText)
    : TMutation(line), oldText(line->metaText), newText(newText)
{
}

// The base keeps a plain TLDLine pointer; the cast holds because the constructor accepts only a
// TLDTextMetaLine.
void TLineTextMutation::apply() { static_cast<TLDTextMetaLine*>(line)->setText(newText); }

bool TLineTextMutation::undo()
{
    static_cast<TLDTextMetaLine*>(line)->setText(oldText);
    return true;
}
