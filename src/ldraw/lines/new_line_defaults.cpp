#include "ldraw/lines/new_line_defaults.h"

#include "base/installed_slot.h"

namespace {

// Filled at start-up, before any line is made.
TInstalledSlot<TNewLineDefaultsLookup> installedLookup;

}  // namespace

void registerNewLineDefaults(TNewLineDefaultsLookup lookup) { installedLookup.install(lookup); }

const TNewLineDefaults* newLineDefaults()
{
    const TNewLineDefaultsLookup lookup = installedLookup.get();
    return lookup ? lookup() : nullptr;
}
