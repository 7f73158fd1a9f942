/*
 * Parses, writes and tests one rule of a colour filter. A rule holds either an index into
 * colourFilterMaterialNames or, marked by colorRuleNumberProperty, a colour number in value;
 * matches and toLine both branch on that mark.
 */
#include "bins/color_bin_filter_rule.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "library/ldraw_color.h"

namespace {

// Bounds the name lookup. It equals colorRuleNumberProperty, so the number mark can never be the
// index of a name.
constexpr int colorPropertyCount = 14;

// Only digits: a number rule names one colour exactly.
bool isDecimalNumber(const TWideString& text)
{
    if (text.isEmpty()) return false;
    for (int i = 0; i < text.length(); i++) {
        if (text[i] < L'0' || text[i] > L'9') return false;
    }
    return true;
}

}  // namespace

std::optional<TColorBinFilterRule> TColorBinFilterRule::parse(const TWideString& line)
{
    const int blank = line.findFirstOf(TWideString(blankChars));
    if (blank < 0) return std::nullopt;
    TWideString direction;
    TWideString subject;
    line.splitAtPos(blank, direction, subject, true);
    TColorBinFilterRule rule;
    rule.include = direction.compare("include") == 0;
    if (subject.startsWith("!")) {
        rule.negated = true;
        subject.del(0, 1);
    }
    // Names are tried before numbers. In "include 4" the subject "4" matches no name, so value
    // becomes 4 and property 14.
    rule.property = subject.indexIn(colourFilterMaterialNames, colorPropertyCount, -1, true);
    if (rule.property >= 0) return rule;
    // The digit test turns away signs and other characters before the parse, which can still fail.
    if (!isDecimalNumber(subject) || !subject.parseUInt(&rule.value)) return std::nullopt;
    rule.property = colorRuleNumberProperty;
    return rule;
}

TWideString TColorBinFilterRule::toLine() const
{
    TWideString line(include ? "include" : "exclude");
    line += TWideString(negated ? " !" : " ");
    if (property == colorRuleNumberProperty) {
        line += TWideString(value);
    } else if (property >= 0 && property < colorPropertyCount) {
        line += TWideString(colourFilterMaterialNames[property]);
    }
    return line;
}

bool TColorBinFilterRule::matches(const TLDrawColor& color) const
{
    const bool holds = property == colorRuleNumberProperty ? color.code == value : color.matchesFilter(property);
    // Inequality of the two flags flips the result for a negated rule: "!4" holds for colour 7 and
    // fails for colour 4.
    return holds != negated;
}
