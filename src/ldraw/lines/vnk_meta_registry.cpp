/*
 * Keeps two tables of constructor pointers, one indexed by keyword id and one by item kind. The
 * register functions check index and pointer before storing, and the lookups check the index
 * again, so an id out of range gives null instead of a read past the table. Nothing here locks, so
 * registration has to be finished before other threads look anything up.
 */
#include "ldraw/lines/vnk_meta_registry.h"

#include <array>

#include "base/logger.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

// Filled at start-up, before any worker parses lines, and only read after.
std::array<TVornikMetaConstructor, kwNone>& constructors()
{
    // The braces set every entry to null, and a static inside a function exists before its first
    // use, whatever the start-up order.
    static std::array<TVornikMetaConstructor, kwNone> table{};
    return table;
}

bool inRange(int keywordId) { return keywordId >= 0 && keywordId < kwNone; }

// Filled at start-up like the keyword table; read when the user creates lines.
std::array<TVornikMetaOfKindConstructor, itemKindCount>& kindConstructors()
{
    static std::array<TVornikMetaOfKindConstructor, itemKindCount> table{};
    return table;
}

bool isItemKind(int itemKind) { return itemKind >= 0 && itemKind < itemKindCount; }

}  // namespace

bool registerVornikMeta(int keywordId, TVornikMetaConstructor constructor)
{
    if (!inRange(keywordId) || !constructor) {
        logText(nullptr, logLevelError, "An own meta constructor was registered for an unknown keyword.");
        return false;
    }
    // A second registration for the same keyword replaces the first.
    constructors()[static_cast<size_t>(keywordId)] = constructor;
    return true;
}

TVornikMetaConstructor registeredVornikMeta(int keywordId)
{
    return inRange(keywordId) ? constructors()[static_cast<size_t>(keywordId)] : nullptr;
}

bool registerVornikMetaOfKind(int itemKind, TVornikMetaOfKindConstructor constructor)
{
    if (!isItemKind(itemKind) || !constructor) {
        logText(nullptr, logLevelError, "An own meta constructor was registered for an unknown item kind.");
        return false;
    }
    kindConstructors()[static_cast<size_t>(itemKind)] = constructor;
    return true;
}

TVornikMetaOfKindConstructor registeredVornikMetaOfKind(int itemKind)
{
    return isItemKind(itemKind) ? kindConstructors()[static_cast<size_t>(itemKind)] : nullptr;
}
