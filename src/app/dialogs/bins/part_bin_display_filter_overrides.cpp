/*
 * Lets a part bin group force single inclusion switches on or off over whatever the filter record
 * says. The free functions decide for one switch, and the class applies them to all switches in
 * record order and loads or stores them under the record's own key names.
 */
#include "app/dialogs/bins/part_bin_display_filter_overrides.h"

#include "app/dialogs/bins/part_bin_display_filter.h"
#include "base/ini_key_list.h"

const char* const partBinOverrideNames[pboCount] = {"none", "forceFalse", "forceTrue"};

// The header writes the array's size as a plain number; this stops the build when the enum gains
// or loses a switch.
static_assert(sizeof(TPartBinDisplayFilterOverrides::values) / sizeof(int) == pbinCount);

// With pboForceFalse true becomes false; with pboNone, or a number that is no override, the value
// passes through.
bool forceByOverride(bool value, int override)
{
    if (override == pboForceFalse) return false;
    if (override == pboForceTrue) return true;
    return value;
}

bool isNotOverridden(int override) { return override != pboForceFalse && override != pboForceTrue; }

void TPartBinDisplayFilterOverrides::configIO(TIniKeyList& keys, bool load)
{
    for (int which = 0; which < pbinCount; which++) {
        keys.enumIO(load, TWideString(partBinInclusionKeys[which]), values[which], partBinOverrideNames, pboCount,
                    values[which]);
    }
}

void TPartBinDisplayFilterOverrides::applyTo(TPartBinDisplayFilter& record) const
{
    for (int which = 0; which < pbinCount; which++) {
        bool& value = record.inclusion(which);
        // Writes through the reference, so the record's former value is lost; callers that need it
        // keep a copy.
        value = forceByOverride(value, values[which]);
    }
}

bool TPartBinDisplayFilterOverrides::isEmpty() const
{
    for (const int value : values) {
        if (value != pboNone) return false;
    }
    return true;
}
