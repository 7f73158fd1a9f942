#pragma once
// TColorBinFilterRule: one line of a colour bin filter group's rules: include
// or exclude the colours that have a colour property, or one colour number;
// negated, the rule tests the opposite.
#include <optional>

#include "base/wide_string.h"

class TLDrawColor;

// The property index of a rule that names a colour number.
constexpr int colorRuleNumberProperty = 14;

class TColorBinFilterRule {
public:
    // The rule of a line: its direction (exactly "include", else exclude), a
    // blank, then "!" for a negated rule and a property name (any case) or a
    // colour number. Nothing for a line without a blank or a second part that
    // names neither.
    static std::optional<TColorBinFilterRule> parse(const TWideString& line);
    // "include chrome", "exclude !transparent", "include 4".
    TWideString toLine() const;
    // Whether the rule's test holds for the colour, negation applied.
    bool matches(const TLDrawColor& color) const;

    int property = 0;       // TLDrawColor::FilterKind, or colorRuleNumberProperty
    unsigned value = 0;     // the colour number of a number rule
    bool include = true;
    bool negated = false;
};
