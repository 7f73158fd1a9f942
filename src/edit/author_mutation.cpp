/*
 * Swaps an author line between two whole sets of values: the constructor reads the old set from
 * the line, so it must run before the line is changed, and apply and undo each write one set.
 */
#include "edit/author_mutation.h"

#include "ldraw/lines/ld_author_meta_line.h"

TAuthorMutation::TAuthorMutation(TLDAuthorMetaLine* line, const TWideString& newRealName,
                                 const TWideString& newUserName, bool newUserIsLDraw)
    : TMutation(line), oldRealName(line->realName), newRealName(newRealName), oldUserName(line->userName),
      newUserName(newUserName), oldUserIsLDraw(line->userIsLDraw), newUserIsLDraw(newUserIsLDraw)
{
}

void TAuthorMutation::apply()
{
    static_cast<TLDAuthorMetaLine*>(line)->setAuthor(newRealName, newUserName, newUserIsLDraw, false);
}

bool TAuthorMutation::undo()
{
    static_cast<TLDAuthorMetaLine*>(line)->setAuthor(oldRealName, oldUserName, oldUserIsLDraw, false);
    return true;
}
