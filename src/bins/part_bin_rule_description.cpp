#include "bins/part_bin_rule_description.h"

#include "bins/part_bin_rule_vocabulary.h"
#include "library/ld_inventory_entry.h"

namespace {

// Copies the text into out with every run of blanks as one blank; out keeps
// its storage between calls.
void collapseBlanks(const std::wstring& text, std::wstring& out)
{
    out.clear();
    bool inBlanks = false;
    for (const wchar_t c : text) {
        const bool blank = c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
        if (!blank || !inBlanks) out += blank ? L' ' : c;
        inBlanks = blank;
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
    // One buffer per thread: the rules of a group are tested on a worker.
    thread_local TWideString description;
    collapseBlanks(candidate.entry->descriptionLower.text, description.text);
    return patterns.matches(description);
}
