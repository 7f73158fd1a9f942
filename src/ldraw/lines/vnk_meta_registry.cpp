#include "ldraw/lines/vnk_meta_registry.h"

#include <array>

#include "base/logger.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

// Filled at start-up, before any worker parses lines, and only read after.
std::array<TVornikMetaConstructor, kwNone>& constructors()
{
    static std::array<TVornikMetaConstructor, kwNone> table{};
    return table;
}

bool inRange(int keywordId) { return keywordId >= 0 && keywordId < kwNone; }

}  // namespace

bool registerVornikMeta(int keywordId, TVornikMetaConstructor constructor)
{
    if (!inRange(keywordId) || !constructor) {
        logText(nullptr, logLevelError, "An own meta constructor was registered for an unknown keyword.");
        return false;
    }
    constructors()[static_cast<size_t>(keywordId)] = constructor;
    return true;
}

TVornikMetaConstructor registeredVornikMeta(int keywordId)
{
    return inRange(keywordId) ? constructors()[static_cast<size_t>(keywordId)] : nullptr;
}
