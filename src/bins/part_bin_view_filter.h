#pragma once
// TPartBinViewFilter: the live display filter of one group level of a part
// bin window: its settings, the filter text and the words parsed from it, and
// the tests of one library entry or one item against them. Texts are matched
// folded to lower case (A-Z); a run of blanks counts as one blank in the
// descriptions and the typed text, so "2 x 4" finds "Brick  2 x  4".
#include <string>
#include <vector>

#include "app/dialogs/bins/part_bin_display_filter.h"
#include "app/dialogs/bins/part_bin_filter_target.h"
#include "base/wide_string.h"

class TPartBinFilterLevel;
class TPartBinItem;
class TWideStringList;
struct TPartBinEntry;
struct TPartBinItemFlags;

constexpr char partBinNoFilterCaption[] = "[no filter]";

class TPartBinViewFilter : public TPartBinFilterTarget {
public:
    // The record starts as a copy of the environment's default (the defaults
    // without one), forced by the level's overrides, which the level must
    // answer already. level may be null.
    explicit TPartBinViewFilter(TPartBinFilterLevel* level);

    void setText(const TWideString& newText) override;
    void clearText();
    // Parses the text again and tells the level; with applyOverrides the
    // level's group forces the record's switches first.
    void refresh(bool applyOverrides) override;
    void setRecord(const TPartBinDisplayFilter& newRecord);
    TPartBinDisplayFilter& getRecord() override { return record; }
    const TPartBinDisplayFilterOverrides* getOverrides() const override;
    // Without a level only this filter takes the record.
    void applyToLevels(const TPartBinDisplayFilter& newRecord, bool allWindows) override;

    // Whether the item shows while the filter text is not empty: a part item
    // by its texts, flags and colour, any other item by its name and description.
    bool passes(TPartBinItem& item) const;
    // colorCode: the shown item's colour, 16 for none.
    bool matchEntry(const TPartBinEntry& entry, unsigned colorCode) const;
    // keywords are folded already; keywords, updateTag and flags may be null.
    bool matchItem(const TWideString& name, bool nameFolded, const TWideString& description, bool descriptionFolded,
                   const TWideStringList* keywords, const TWideString* updateTag, const TPartBinItemFlags* flags,
                   unsigned colorCode) const;

    const TWideString& getText() const override { return text; }
    const TWideString& getCaption() const { return caption; }
    TPartBinFilterLevel* getLevel() const { return level; }
    int getChangeCount() const { return changeCount; }
    int getColorSign() const { return colorSign; }
    unsigned getColor() const { return color; }
    const std::vector<std::wstring>& getWords() const { return words; }

    TPartBinDisplayFilter record;

private:
    // What one test of the fields collects (mode and counts per word).
    struct TMatchState;

    // refresh without telling the level.
    void update(bool applyOverrides);
    void parseWords();
    void joinDimensions();
    bool passesColor(unsigned colorCode) const;
    bool matchText(const std::wstring& folded, std::vector<int>* counters) const;
    bool matchDescription(const std::wstring& folded, std::vector<int>* counters) const;
    // Counts one tested field; true when it decides the answer at once.
    bool countField(TMatchState& state, bool hit) const;
    bool finish(const TMatchState& state) const;
    bool hasNegatedWord() const;

    int changeCount = 0;
    TPartBinFilterLevel* level;   // not owned; the level owns the filter
    TWideString text;
    std::wstring foldedText;      // lower case, runs of blanks as one blank
    std::vector<std::wstring> words;
    std::vector<bool> negated;    // parallel to words
    bool wordWithX = false;       // some word holds "x": descriptions are matched without blanks
    TWideString caption;
    unsigned color = 16;
    int colorSign = 0;            // 1 only that colour, -1 not that colour, 0 no colour term
};
