#pragma once
// What the usage rules of an overview group read of the editing sessions: the
// parts used there, as counted uses (sub-file and colour with a use count) or
// as plain sets of sub-files, chosen by area and scope, and a change count
// that moves whenever they may have changed. The edit manager owns the lists
// and rebuilds them when they are out of date; a rule asks for them at each
// test and keeps no pointer to them, so a rebuilt list is never read stale.
#include <functional>
#include <unordered_map>
#include <unordered_set>

class TLDSubFile;

// Uses of (sub-file, colour code) with their counts.
class TPartBinCountedUses {
public:
    // Adds count uses of the sub-file in the colour.
    void add(const TLDSubFile* subFile, int colorCode, int count = 1);
    // The use count of the pair; false when it is not used.
    bool find(const TLDSubFile* subFile, int colorCode, int& count) const;
    void clear() { uses.clear(); }

private:
    struct Key {
        const TLDSubFile* subFile;
        int colorCode;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const
        {
            return std::hash<const void*>()(key.subFile) ^ (std::hash<int>()(key.colorCode) * 31);
        }
    };
    std::unordered_map<Key, int, KeyHash> uses;
};

// The sub-files used, each once.
class TPartBinPlainUses {
public:
    void add(const TLDSubFile* subFile) { used.insert(subFile); }
    bool contains(const TLDSubFile* subFile) const { return used.contains(subFile); }
    void clear() { used.clear(); }

private:
    std::unordered_set<const TLDSubFile*> used;
};

class TPartBinUsageSource {
public:
    // Moves whenever any list may have changed.
    virtual int changeCount() const = 0;
    // The list of the area (TFilterRuleArea) and scope (TFilterRuleScope) of
    // the current session, brought up to date; null when there is none (no
    // session, or no counted list for the whole file).
    virtual const TPartBinCountedUses* countedUses(int area, int scope) = 0;
    virtual const TPartBinPlainUses* plainUses(int area, int scope) = 0;

protected:
    ~TPartBinUsageSource() = default;
};

// The group that owns usage rules (an overview group): whether it shows
// colours or counts, which makes its rules read counted uses, and where the
// uses come from.
class TPartBinUsageOwner {
public:
    virtual bool countsUses() const = 0;
    // Null while there is nothing to read (no edit manager).
    virtual TPartBinUsageSource* usageSource() const = 0;

protected:
    ~TPartBinUsageOwner() = default;
};
