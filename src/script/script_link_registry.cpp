#include "script/script_link_registry.h"

#include "script/script_link.h"
#include "script/script_manager.h"

namespace {

// Room for the links a script walking a model keeps at once.
constexpr std::size_t expectedSubfileLinks = 128;
constexpr std::size_t expectedLineLinks = 2048;
constexpr std::size_t expectedGroupLinks = 32;

}  // namespace

TScriptLinkRegistry::TScriptLinkRegistry()
{
    lists[slkSubfile].reserve(expectedSubfileLinks);
    lists[slkLine].reserve(expectedLineLinks);
    lists[slkGroup].reserve(expectedGroupLinks);
}

void TScriptLinkRegistry::enter(TScriptLinkKind kind, TScriptLink* link)
{
    link->registryIndex = static_cast<int>(lists[kind].size());
    lists[kind].push_back(link);
}

// The last entry takes the place of the one that leaves: a script walking a
// model makes and drops links by the thousand, and the order of the list
// means nothing to the notifications.
void TScriptLinkRegistry::leave(TScriptLinkKind kind, TScriptLink* link)
{
    std::vector<TScriptLink*>& list = lists[kind];
    const int at = link->registryIndex;
    if (at < 0 || at >= static_cast<int>(list.size()) || list[at] != link) return;
    list[at] = list.back();
    list[at]->registryIndex = at;
    list.pop_back();
    link->registryIndex = -1;
}

void TScriptLinkRegistry::dispatch(const TEvent& event)
{
    for (const std::vector<TScriptLink*>& list : lists) {
        for (TScriptLink* link : list) link->handleNotification(event);
    }
}

TScriptLinkRegistry* scriptLinks() { return scriptMan ? &scriptMan->links : nullptr; }
