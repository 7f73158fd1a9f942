/*
 * Splits one text into patterns that are tried in order until one accepts the name, and joins
 * their texts back together.
 */
#include "base/name_pattern_list.h"

#include "base/wide_string_list.h"

void TNamePatternList::setText(const TWideString& text, const TWideString& separator, bool trim, int caseMode)
{
    clear();
    TWideStringList parts;
    parts.split(text, separator, trim, caseMode, false, false);
    for (int i = 0; i < parts.count(); ++i) {
        auto pattern = std::make_unique<TNamePattern>();
        // Both fields must be set before setPattern, which derives core and mode from them; a
        // later change of the list's defaultMode does not reach existing patterns.
        pattern->text = parts[i];
        pattern->defaultMode = defaultMode;
        pattern->setPattern();
        patterns.add(std::move(pattern));
    }
}

void TNamePatternList::getText(TWideString& out, const TWideString& separator) const
{
    for (const TNamePattern* pattern : patterns) {
        if (pattern->text.isEmpty()) {
            continue;
        }
        // Text already in out gets a separator too: "a" and the pattern "b*" with "," give "a,b*".
        if (!out.isEmpty() && !separator.isEmpty()) {
            out += separator;
        }
        out += pattern->text;
    }
}

bool TNamePatternList::matches(const TWideString& name) const
{
    for (const TNamePattern* pattern : patterns) {
        if (pattern->matches(name)) {
            return true;
        }
    }
    return false;
}
