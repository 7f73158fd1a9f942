#include "bins/part_bin_rule_description.h"

#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_vocabulary.h"

namespace {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

// Copies the text into out with every run of blanks as one blank.
void collapseBlanks(const std::wstring& text, std::wstring& out)
{
    out.clear();
    bool inBlanks = false;
    for (const wchar_t c : text) {
        const bool blank = isBlank(c);
        if (!blank || !inBlanks) out += blank ? L' ' : c;
        inBlanks = blank;
    }
}

// Where the core (blanks collapsed) matches the text from position at when a
// blank of the core stands for a whole run of blanks in the text: the
// position behind the match, or -1. Linear in the core's length.
int matchEnd(const std::wstring& text, size_t at, const std::wstring& core)
{
    size_t pos = at;
    for (const wchar_t c : core) {
        if (pos >= text.size()) return -1;
        if (c == L' ') {
            if (!isBlank(text[pos])) return -1;
            while (pos < text.size() && isBlank(text[pos])) pos++;
        } else {
            if (text[pos] != c) return -1;
            pos++;
        }
    }
    return static_cast<int>(pos);
}

// The pattern's match over the text read with collapsed blanks, without
// copying it (the rules test every entry of the inventory).
bool matchesCollapsed(const TNamePattern& pattern, const std::wstring& text)
{
    const std::wstring& core = pattern.core.text;
    const int length = static_cast<int>(text.size());
    switch (pattern.mode) {
    case TNamePattern::equal:
        return matchEnd(text, 0, core) == length;
    case TNamePattern::startsWith:
        return matchEnd(text, 0, core) >= 0;
    case TNamePattern::endsWith:
    case TNamePattern::contains:
        if (core.empty()) return true;
        for (size_t at = 0; at < text.size(); at++) {
            if (text[at] != core[0] && !(core[0] == L' ' && isBlank(text[at]))) continue;
            const int end = matchEnd(text, at, core);
            if (end >= 0 && (pattern.mode == TNamePattern::contains || end == length)) return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace

TPartBinDescriptionRule::TPartBinDescriptionRule() : TPartBinPatternRule(frkDescription) {}

void TPartBinDescriptionRule::io(bool load, TWideString& text, TLogContext* log)
{
    TPartBinPatternRule::io(load, text, log);
    if (!load) return;
    for (TNamePattern* pattern : patterns.patterns) {
        std::wstring collapsed;
        collapseBlanks(pattern->text.text, collapsed);
        pattern->text = TWideString(std::move(collapsed));
        pattern->setPattern();
    }
}

bool TPartBinDescriptionRule::test(const TPartBinRuleCandidate& candidate) const
{
    if (!candidate.entry) return false;
    for (const TNamePattern* pattern : patterns.patterns) {
        if (matchesCollapsed(*pattern, candidate.entry->descriptionLower.text)) return true;
    }
    return false;
}
