#include "script/script_link_registry.h"

#include <algorithm>

#include "script/script_link.h"
#include "script/script_manager.h"

namespace {

// Room for the links a script walking a model keeps at once.
constexpr std::size_t expectedSubfileLinks = 128;
constexpr std::size_t expectedLineLinks = 2048;

}  // namespace

TScriptLinkRegistry::TScriptLinkRegistry()
{
    lists[slkSubfile].reserve(expectedSubfileLinks);
    lists[slkLine].reserve(expectedLineLinks);
}

void TScriptLinkRegistry::enter(TScriptLinkKind kind, TScriptLink* link) { lists[kind].push_back(link); }

void TScriptLinkRegistry::leave(TScriptLinkKind kind, TScriptLink* link)
{
    std::erase(lists[kind], link);
}

void TScriptLinkRegistry::dispatch(const TEvent& event)
{
    for (const std::vector<TScriptLink*>& list : lists) {
        for (TScriptLink* link : list) link->handleNotification(event);
    }
}

TScriptLinkRegistry* scriptLinks() { return scriptMan ? &scriptMan->links : nullptr; }
