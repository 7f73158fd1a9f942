#pragma once
// The filling the two stepping lists share: copies of another list's sets,
// or one set parsed from each stepping text. Both append; the lists empty
// themselves first.
#include <memory>
#include <utility>

#include "base/owning_array.h"
#include "base/wide_string_list.h"

template <class TSet>
void appendSteppingCopies(TOwningArray<TSet>& to, const TOwningArray<TSet>& from)
{
    for (const TSet* set : from) to.add(std::make_unique<TSet>(*set));
}

template <class TSet>
void appendSteppingTexts(TOwningArray<TSet>& to, const TWideStringList& texts)
{
    for (int i = 0; i < texts.count(); i++) {
        auto set = std::make_unique<TSet>();
        set->fromText(texts[i]);
        to.add(std::move(set));
    }
}
