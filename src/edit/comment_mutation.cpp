/*
 * Text and slash style travel as a pair: the constructor reads the old pair, so it must run before
 * the edit, and apply and undo each write one.
 */
#include "edit/comment_mutation.h"

#include "ldraw/lines/ld_comment_line.h"

TCommentMutation::TCommentMutation(TLDCommentLine* line, const TWideString& newText, bool newSlashStyle)
    : TMutation(line), oldText(line->metaText), newText(newText), oldSlashStyle(line->slashStyle),
      newSlashStyle(newSlashStyle)
{
}

void TCommentMutation::apply() { static_cast<TLDCommentLine*>(line)->setComment(newText, newSlashStyle); }

bool TCommentMutation::undo()
{
    static_cast<TLDCommentLine*>(line)->setComment(oldText, oldSlashStyle);
    return true;
}
