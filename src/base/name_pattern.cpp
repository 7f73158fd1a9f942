/*
 * Turns a filter text into a core and a match mode, the two values matches works from, so
 * setPattern must run again after text or defaultMode changes.
 */
#include "base/name_pattern.h"

// Declared with TWideString; the part bin quotes its pattern texts with it.
TWideString TWideString::quoted(const TWideString& text)
{
    TWideString out;
    out.quote(text);
    return out;
}

void TNamePattern::setPattern()
{
    core.text.clear();
    mode = defaultMode;
    TWideString rest = text;
    const bool leading = rest.startsWith("*");
    if (leading) {
        rest.del(0, 1);
    }
    // Tested after the leading star is gone, so a lone "*" is not counted twice; "*2x4*" leaves
    // "2x4".
    const bool trailing = rest.endsWith(TWideString("*"));
    if (trailing) {
        rest.delLast(1);
    }
    // "*" and "**" end here with an empty core and defaultMode.
    if (rest.isEmpty()) {
        return;
    }
    core = rest;
    if (leading && trailing) {
        mode = contains;
    } else if (leading) {
        mode = endsWith;
    } else if (trailing) {
        mode = startsWith;
    }
}

bool TNamePattern::matches(const TWideString& name) const
{
    switch (mode) {
    case equal:
        return name == core;
    case startsWith:
        return name.startsWith(core);
    case endsWith:
        return name.text.ends_with(core.text);
    case contains:
        return name.find(core, 0) >= 0;
    default:
        return false;
    }
}
