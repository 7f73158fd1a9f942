#include "ldraw/lines/new_line_defaults.h"

namespace {

// Filled at start-up, before any line is made, and only read after.
TNewLineDefaultsLookup& defaultsLookup()
{
    static TNewLineDefaultsLookup lookup = nullptr;
    return lookup;
}

}  // namespace

void registerNewLineDefaults(TNewLineDefaultsLookup lookup) { defaultsLookup() = lookup; }

const TNewLineDefaults* newLineDefaults()
{
    const TNewLineDefaultsLookup lookup = defaultsLookup();
    return lookup ? lookup() : nullptr;
}
