/*
 * Three file-wide slots let code below the editor call into it. Registering overwrites a slot,
 * null empties it, and requests through an empty slot answer false or null. Nothing locks them, so
 * register before other threads use them.
 */
#include "ldraw/lines/line_props_commit.h"

namespace {

TLinePropsCommitter registeredCommitter = nullptr;
TUserDefaultsLookup registeredDefaults = nullptr;
TStepViewAccess* registeredViewAccess = nullptr;

}  // namespace

void registerLinePropsCommitter(TLinePropsCommitter committer) { registeredCommitter = committer; }

bool commitLineProps(TEditManagerSession* session, TLDLine* line, const TLinePropsValue& value,
                     const TMatrix* newPlacement)
{
    return registeredCommitter && registeredCommitter(session, line, value, newPlacement);
}

void registerUserDefaults(TUserDefaultsLookup lookup) { registeredDefaults = lookup; }

// The lookup runs anew on each call, so its answer may change.
TUserDefaults* userDefaults() { return registeredDefaults ? registeredDefaults() : nullptr; }

void registerStepViewAccess(TStepViewAccess* access) { registeredViewAccess = access; }

TStepViewAccess* stepViewAccess() { return registeredViewAccess; }
