/*
 * Decides which items and library entries a part bin level shows, from a typed text and a record
 * of options. Each change of text or record passes through refresh, which rebuilds the caption and
 * the parsed words and then tells the level. The parse depends on the record's mode, so text and
 * record must both be in place before it runs. A test checks the colour and the inclusion switches
 * first, then each enabled field in turn. Without negated words one matching field is enough; with
 * them the answer waits until the fields have been counted.
 */
#include "bins/part_bin_view_filter.h"

#include <cwctype>

#include "app/dialogs/bins/part_bin_display_filter_overrides.h"
#include "app/shell/app_environment.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_filter_level.h"
#include "bins/part_bin_item.h"
#include "bins/part_bin_item_flags.h"
#include "bins/part_bin_part_item.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

// Items that are not parts are tested with this colour code, so "@16" lets them past the colour
// test and "@4" does not.
constexpr unsigned noItemColor = 16;
constexpr wchar_t negationMark = L'!';
constexpr wchar_t colorMark = L'@';
constexpr wchar_t dimensionMark = L'x';
constexpr wchar_t firstNonAscii = 128;   // the caption shows "_" from here on

bool isFilterBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }
bool isFilterDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// A-Z to lower case, every run of blanks as one blank.
void foldFilterText(const std::wstring& source, bool lower, std::wstring& out)
{
    // The output is emptied before the source is read, so the two must be different strings. A
    // blank at either end shrinks to one but stays: "Brick  2 X 4 " becomes "brick 2 x 4 ".
    out.clear();
    out.reserve(source.size());
    bool inBlanks = false;
    for (const wchar_t c : source) {
        const bool blank = isFilterBlank(c);
        if (blank && inBlanks) continue;
        inBlanks = blank;
        out += blank ? L' ' : (lower && c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
    }
}

void dropBlanks(const std::wstring& source, std::wstring& out)
{
    out.clear();
    for (const wchar_t c : source) {
        if (!isFilterBlank(c)) out += c;
    }
}

bool holdsWord(const std::wstring& text, const std::wstring& word) { return text.find(word) != std::wstring::npos; }

void trimWordBlanks(std::wstring& word)
{
    size_t first = 0;
    while (first < word.size() && isFilterBlank(word[first])) first++;
    size_t last = word.size();
    while (last > first && isFilterBlank(word[last - 1])) last--;
    word = word.substr(first, last - first);
}

// Only the characters next to the "x" count, so "2x4" can itself start a longer measure.
bool isDimensionStart(const std::wstring& word) { return !word.empty() && isFilterDigit(word.back()); }
bool isDimensionEnd(const std::wstring& word) { return !word.empty() && isFilterDigit(word.front()); }

bool passesInclusion(const TPartBinItemFlags& flags, const TPartBinDisplayFilter& record)
{
    // The template switch applies to every item; the switches after the next line concern parts
    // only.
    if (flags.isTemplate && !record.inclTempl) return false;
    if (!flags.isPart) return true;
    if (!(flags.isOfficial ? record.inclOff : record.inclUnOff)) return false;
    if (flags.isAlias && !record.inclAlias) return false;
    if (flags.isShortcut && !record.inclShortCuts) return false;
    if (flags.isColor && !record.inclCol) return false;
    return flags.isHidden ? record.inclHid : true;
}

bool entryPassesInclusion(const TPartBinEntry& entry, const TPartBinDisplayFilter& record)
{
    const int kind = entry.kind;
    if (!record.inclOff && (kind == lkOffLibPrims || kind == lkOffLibParts)) return false;
    if (!record.inclUnOff && (kind == lkUnOffLibPrims || kind == lkUnOffLibParts)) return false;
    // Entries with a dirCache are exempt from the template switch.
    if (!record.inclTempl && !entry.dirCache && (kind == lkDefTemplate || kind == lkUsrTemplate)) return false;
    if (!record.inclAlias && entry.isAlias) return false;
    if (!record.inclShortCuts && entry.isShortcut) return false;
    // Hidden entries show whatever inclHid says: only the items' flags carry it.
    return record.inclCol || !entry.isPhysicalColour;
}

}  // namespace

struct TPartBinViewFilter::TMatchState {
    // Refers to a vector that matchItem keeps between calls, so testing an item need not allocate
    // a new one.
    std::vector<int>& counters;  // mode and: the fields each word hit
    bool anyNegated = false;
    int tested = 0;
    int hits = 0;
    bool decided = false;        // a hit answered true at once
};

TPartBinViewFilter::TPartBinViewFilter(TPartBinFilterLevel* level) : level(level)
{
    // The default record is taken first, then the level's overrides are laid over it. The level is
    // asked for them during this constructor, so it must already be able to answer.
    if (appEnv) record = appEnv->defaultDisplayFilter;
    // A new level filters afresh anyway: it is not told.
    update(true);
}

void TPartBinViewFilter::setText(const TWideString& newText)
{
    text = newText;
    // The typed text is kept for the caption, while the folded copy is what the matching uses.
    foldFilterText(text.text, true, foldedText);
    refresh(false);
}

void TPartBinViewFilter::clearText()
{
    text = TWideString();
    foldedText.clear();
    refresh(false);
}

void TPartBinViewFilter::setRecord(const TPartBinDisplayFilter& newRecord)
{
    record = newRecord;
    refresh(true);
}

const TPartBinDisplayFilterOverrides* TPartBinViewFilter::getOverrides() const
{
    return level ? level->filterOverrides() : nullptr;
}

void TPartBinViewFilter::applyToLevels(const TPartBinDisplayFilter& newRecord, bool allWindows)
{
    if (level) {
        // The level passes the record on to the levels concerned; a filter without a level can
        // only take it itself.
        level->applyToLevels(newRecord, allWindows);
    } else {
        setRecord(newRecord);
    }
}

void TPartBinViewFilter::refresh(bool applyOverrides)
{
    update(applyOverrides);
    if (level) level->filterChanged();
}

void TPartBinViewFilter::update(bool applyOverrides)
{
    if (applyOverrides) {
        // Overrides change the record, its mode possibly included, so they go in before parseWords
        // reads it.
        if (const TPartBinDisplayFilterOverrides* overrides = getOverrides()) overrides->applyTo(record);
    }
    if (text.isEmpty()) {
        caption = TWideString(partBinNoFilterCaption);
    } else {
        caption = text;
        for (wchar_t& c : caption.text) {
            if (c >= firstNonAscii) c = L'_';
        }
    }
    changeCount++;
    parseWords();
}

void TPartBinViewFilter::parseWords()
{
    words.clear();
    negated.clear();
    colorSign = 0;
    wordWithX = false;
    // These two modes compare the whole folded text, so "!" and "@" are plain characters there and
    // no colour test applies.
    if (record.kind == pbmkPartial || record.kind == pbmkExact) return;
    size_t start = 0;
    // A start equal to the size is still valid and yields an empty word; the step past the end
    // then stops the loop.
    while (start <= foldedText.size()) {
        size_t end = foldedText.find(L' ', start);
        if (end == std::wstring::npos) end = foldedText.size();
        std::wstring word = foldedText.substr(start, end - start);
        start = end + 1;
        trimWordBlanks(word);
        if (word.empty()) continue;
        bool isNegated = false;
        // A lone "!" stays an ordinary word. The negation is taken off before the colour test, so
        // "!@4" is read as any colour but 4.
        if (word.size() > 1 && word[0] == negationMark) {
            word[0] = L' ';
            trimWordBlanks(word);
            isNegated = true;
        }
        if (word.size() > 1 && word[0] == colorMark) {
            TWideString number(word.substr(1));
            unsigned code = 0;
            // The last readable colour word wins. One without a number is dropped and leaves the
            // colour test as it was.
            if (number.cutUInt(code)) {
                color = code;
                colorSign = isNegated ? -1 : 1;
            }
            continue;
        }
        if (word.empty()) continue;
        words.push_back(word);
        negated.push_back(isNegated);
    }
    joinDimensions();
    for (const std::wstring& word : words) wordWithX = wordWithX || word.find(dimensionMark) != std::wstring::npos;
}

// "2 x 4" typed as three words stands for the one measure 2x4 (which is then
// sought in the descriptions without their blanks), not for three words
// anywhere in the text.
void TPartBinViewFilter::joinDimensions()
{
    // The position stays put after a join, so a measure can grow: "2 x 4 x 3" becomes "2x4", then
    // "2x4x3". Erasing from both lists keeps each word beside its negation flag, and "!2 x 4"
    // becomes one negated measure.
    for (size_t at = 0; at + 2 < words.size();) {
        const bool joins = words[at + 1] == std::wstring(1, dimensionMark) && !negated[at + 1] && !negated[at + 2] &&
                           isDimensionStart(words[at]) && isDimensionEnd(words[at + 2]);
        if (!joins) {
            at++;
            continue;
        }
        words[at] += words[at + 1] + words[at + 2];
        words.erase(words.begin() + static_cast<long>(at) + 1, words.begin() + static_cast<long>(at) + 3);
        negated.erase(negated.begin() + static_cast<long>(at) + 1, negated.begin() + static_cast<long>(at) + 3);
    }
}

bool TPartBinViewFilter::hasNegatedWord() const
{
    for (const bool isNegated : negated) {
        if (isNegated) return true;
    }
    return false;
}

bool TPartBinViewFilter::matchText(const std::wstring& folded, std::vector<int>* counters) const
{
    switch (record.kind) {
    case pbmkOr:
        for (size_t i = 0; i < words.size(); i++) {
            // A negated word hits when it is absent from the text.
            if (holdsWord(folded, words[i]) != negated[i]) return true;
        }
        return false;
    case pbmkAnd: {
        bool all = true;
        for (size_t i = 0; i < words.size(); i++) {
            const bool hit = holdsWord(folded, words[i]) != negated[i];
            if (hit && counters) (*counters)[i]++;
            if (!hit) {
                // Without counters the first miss settles the answer. With them the loop goes on,
                // since finish needs the count of every word.
                if (!counters) return false;
                all = false;
            }
        }
        return all;
    }
    case pbmkPartial:
        return holdsWord(folded, foldedText);
    case pbmkExact:
        // Exact means that the text begins with the typed one: "brick 2" accepts "brick 2 x 4" but
        // not "red brick 2".
        return folded.compare(0, foldedText.size(), foldedText) == 0;
    default:
        return false;
    }
}

bool TPartBinViewFilter::matchDescription(const std::wstring& folded, std::vector<int>* counters) const
{
    // The words "brick" and "2x4" are both found in "brick2x4", the bare form of "brick 2 x 4".
    // Partial and exact never come past this line, as their typed text may hold blanks.
    if (!wordWithX) return matchText(folded, counters);
    // Kept between the calls: a keystroke tests every item of a group.
    thread_local std::wstring bare;
    dropBlanks(folded, bare);
    return matchText(bare, counters);
}

bool TPartBinViewFilter::countField(TMatchState& state, bool hit) const
{
    state.tested++;
    if (!hit) return false;
    // A negated word must be missing from every tested field, so one hit cannot decide while there
    // is one.
    if (!state.anyNegated) {
        state.decided = true;
        return true;
    }
    state.hits++;
    return false;
}

bool TPartBinViewFilter::finish(const TMatchState& state) const
{
    if (state.decided) return true;
    // When no enabled field had anything to test, the item is rejected.
    if (state.tested == 0) return false;
    if (record.kind == pbmkAnd) {
        for (size_t i = 0; i < words.size(); i++) {
            // Words may be spread over the fields. For "brick !red" with the name "3001" and the
            // description "brick 2 x 4", "brick" counts 1 and "red" 2 of 2 fields, so the item
            // passes; "red brick 2 x 4" would leave "red" at 1 and fail.
            const bool passed = negated[i] ? state.counters[i] == state.tested : state.counters[i] > 0;
            if (!passed) return false;
        }
        return true;
    }
    // In the other modes a hit without negated words has already decided, so only the negated case
    // can still pass, and only if every field hit.
    return state.anyNegated && state.hits == state.tested;
}

bool TPartBinViewFilter::passesColor(unsigned colorCode) const
{
    if (colorSign == 1) return colorCode == color;
    if (colorSign == -1) return colorCode != color;
    return true;
}

bool TPartBinViewFilter::matchEntry(const TPartBinEntry& entry, unsigned colorCode) const
{
    if (entry.state == iesPending) return false;
    if (!passesColor(colorCode) || !entryPassesInclusion(entry, record)) return false;
    std::wstring description;
    // The description is in lower case already, so only its runs of blanks are folded. The
    // switches were checked on the entry itself, hence no flags are passed on.
    foldFilterText(entry.descriptionLower.text, false, description);
    return matchItem(entry.nameLower, true, TWideString(std::move(description)), true, &entry.keywordsLower,
                     &entry.fileTypeLower, nullptr, colorCode);
}

bool TPartBinViewFilter::matchItem(const TWideString& name, bool nameFolded, const TWideString& description,
                                   bool descriptionFolded, const TWideStringList* keywords,
                                   const TWideString* updateTag, const TPartBinItemFlags* flags,
                                   unsigned colorCode) const
{
    if (!passesColor(colorCode)) return false;
    if (flags && !passesInclusion(*flags, record)) return false;
    thread_local std::vector<int> wordCounts;
    TMatchState state{wordCounts};
    state.anyNegated = hasNegatedWord();
    // Sets the counts left by the previous item back to zero and fits them to the present number
    // of words.
    state.counters.assign(words.size(), 0);
    std::vector<int>* counters = record.kind == pbmkAnd ? &state.counters : nullptr;
    thread_local std::wstring folded;
    if (record.testName) {
        // A folded name still has its runs of blanks reduced; the flag only spares the change to
        // lower case.
        foldFilterText(name.text, !nameFolded, folded);
        if (countField(state, matchText(folded, counters))) return true;
    }
    if (record.testDescription) {
        if (descriptionFolded) {
            folded = description.text;
        } else {
            foldFilterText(description.text, true, folded);
        }
        if (countField(state, matchDescription(folded, counters))) return true;
    }
    if (record.testKeywords && keywords) {
        // Each keyword counts as a field of its own: with a name, a description and three
        // keywords, a negated word must be absent from all five.
        for (int i = 0; i < keywords->count(); i++) {
            if (countField(state, matchText((*keywords)[i].text, counters))) return true;
        }
    }
    if (record.testUpdateTag && updateTag) {
        if (countField(state, matchText(updateTag->text, counters))) return true;
    }
    return finish(state);
}

bool TPartBinViewFilter::passes(TPartBinItem& item) const
{
    auto* part = dynamic_cast<TPartBinPartItem*>(&item);
    if (!part) {
        // Items that are not parts have no flags to pass, so the inclusion switches do not touch
        // them.
        return matchItem(item.getNameText(), false, item.getDescription(), false, nullptr, nullptr, nullptr, noItemColor);
    }
    const TWideString description = part->getDescription();
    TWideString updateTag;
    if (record.testUpdateTag) {
        updateTag = part->getFileTypeText();
        // matchItem compares the tag without folding it, while the typed words are in lower case.
        updateTag.setCase(-1);
    }
    // Library entries show whatever inclHid says; only a loaded sub-file's
    // hidden flag counts.
    TPartBinItemFlags flags = part->getFlags();
    const TLDSubFile* subFile = part->cachedSubFile();
    // The flags are a local copy, so the item keeps its own hidden flag.
    if (!subFile || subFile->state != sfReady) flags.isHidden = false;
    return matchItem(part->getNameText(), false, description, false, &part->getKeywords(), &updateTag, &flags,
                     part->getColorCode());
}
