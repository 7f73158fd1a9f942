#pragma once
// TPartBinDisplayFilterOverrides: what one part bin group forces of the
// display filter's inclusion switches while it is shown.
class TIniKeyList;
class TPartBinDisplayFilter;

enum TPartBinOverride : int { pboNone = 0, pboForceFalse = 1, pboForceTrue = 2, pboCount };

extern const char* const partBinOverrideNames[pboCount];
// The key group of a part bin group's file that holds them.
constexpr char displayFilterOverridesGroup[] = "displayFilterOverrides";

// The switch as the override leaves it.
bool forceByOverride(bool value, int override);
// Whether the override leaves the switch to the record.
bool isNotOverridden(int override);

class TPartBinDisplayFilterOverrides {
public:
    // The seven keys named like the record's switches; a missing key or an
    // unknown name leaves the value.
    void configIO(TIniKeyList& keys, bool load);
    // Forces the record's switches, in record order.
    void applyTo(TPartBinDisplayFilter& record) const;
    bool isEmpty() const;

    int values[7] = {};  // in record order, pboNone each
};
