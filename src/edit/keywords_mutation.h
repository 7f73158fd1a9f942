#pragma once
// TKeywordsMutation: the keywords of a !KEYWORDS line before and after an
// edit, each as the comma-separated text the line is set from.
#include "base/wide_string.h"
#include "edit/mutation.h"

class TLDKeywordsMetaLine;

class TKeywordsMutation : public TMutation {
public:
    // The line's keywords joined by ", " become the old text.
    TKeywordsMutation(TLDKeywordsMetaLine* line, const TWideString& newKeywords);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TWideString oldKeywords;
    TWideString newKeywords;
};
