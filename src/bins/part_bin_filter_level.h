#pragma once
// TPartBinFilterLevel: what a display filter needs of the group level that
// owns it: the overrides of the level's group and the notice that the filter
// changed (the level then filters its items afresh from its first line).
class TPartBinDisplayFilter;
class TPartBinDisplayFilterOverrides;

class TPartBinFilterLevel {
public:
    virtual ~TPartBinFilterLevel() = default;
    // Null when the group forces nothing.
    virtual const TPartBinDisplayFilterOverrides* filterOverrides() const = 0;
    virtual void filterChanged() = 0;
    // Sets the record of every level of the level's window (allWindows: of
    // every part bin window), each level refreshed with its overrides.
    virtual void applyToLevels(const TPartBinDisplayFilter& record, bool allWindows) = 0;
};
