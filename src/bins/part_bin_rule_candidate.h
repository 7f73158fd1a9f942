#pragma once
// What a filter rule is asked about. A rule list tests one kind of candidate,
// that of its context: an inventory entry (part context), a category name
// (category context) or a part used in the editing sessions (usage context).
// A candidate only points at what it is made from, for the length of one
// evaluation.
struct TPartBinEntry;
class TLDSubFile;
class TWideString;

// One use of a sub-file in the editing sessions, with the colour it is used in.
struct TPartBinUsageCandidate {
    const TLDSubFile* subFile = nullptr;
    int colorCode = 0;
};

struct TPartBinRuleCandidate {
    explicit TPartBinRuleCandidate(const TPartBinEntry& entry) : entry(&entry) {}
    explicit TPartBinRuleCandidate(const TWideString& category) : category(&category) {}
    explicit TPartBinRuleCandidate(const TPartBinUsageCandidate& usage) : usage(&usage) {}

    // Exactly one of these is set.
    const TPartBinEntry* entry = nullptr;
    const TWideString* category = nullptr;
    const TPartBinUsageCandidate* usage = nullptr;
};
