#pragma once
// TNamePatternList: a list of name filters given as one separated text; a name
// passes when any of them matches.
#include "base/name_pattern.h"
#include "base/owning_array.h"

class TNamePatternList {
public:
    int defaultMode = TNamePattern::equal;  // set by the owner, used by patterns without stars
    TOwningArray<TNamePattern> patterns;

    explicit TNamePatternList(int defaultMode = TNamePattern::equal) : defaultMode(defaultMode) {}
    TNamePatternList(const TNamePatternList&) = delete;
    TNamePatternList& operator=(const TNamePatternList&) = delete;

    // Replaces the patterns by the non-empty parts of the text.
    void setText(const TWideString& text, const TWideString& separator, bool trim, int caseMode);
    // Appends the non-empty pattern texts to out, separated by the separator.
    void getText(TWideString& out, const TWideString& separator) const;
    // True when any pattern matches; false for an empty list.
    bool matches(const TWideString& name) const;
    // Deletes every pattern.
    void clear() { patterns.clear(); }
};
