/*
 * Answers sit in a hash map under the name's text; keeping a name again leaves its first answer in
 * place.
 */
#include "library/ld_ref_answers.h"

const TLDRefAnswers::TAnswer* TLDRefAnswers::find(const TWideString& name) const
{
    const auto found = answers.find(name.text);
    return found == answers.end() ? nullptr : &found->second;
}

void TLDRefAnswers::keep(const TWideString& name, TLDSubFile* subFile, const TWideString& settledName)
{
    answers.emplace(name.text, TAnswer{subFile, settledName});
}
