/*
 * Switches one keywords line between two joined texts; the old text is read at construction, so
 * the mutation must be built before the line is changed.
 */
#include "edit/keywords_mutation.h"

#include "ldraw/lines/ld_keywords_meta_line.h"

TKeywordsMutation::TKeywordsMutation(TLDKeywordsMetaLine* line, const TWideString& newKeywords)
    : TMutation(line), oldKeywords(line->joinedKeywords()), newKeywords(newKeywords)
{
}

void TKeywordsMutation::apply() { static_cast<TLDKeywordsMetaLine*>(line)->setKeywords(newKeywords); }

bool TKeywordsMutation::undo()
{
    static_cast<TLDKeywordsMetaLine*>(line)->setKeywords(oldKeywords);
    return true;
}
