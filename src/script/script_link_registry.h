#pragma once
// TScriptLinkRegistry: the link objects alive in every script, by kind, so
// that the notifications which take a target away (a file closed, a sub-file
// deleted, a line removed by an undo step, a session closed, a group
// dissolved, a render mesh rebuilt or dropped) unlink every object pointing
// at it before a script can reach it again.
#include <vector>

class TEvent;
class TScriptLink;

enum TScriptLinkKind : int {
    slkSubfile = 0, slkLine = 1, slkSession = 2, slkGroup = 3, slkRenderData = 4, slkRenderGroup = 5, slkKindCount = 6
};

class TScriptLinkRegistry {
public:
    TScriptLinkRegistry();

    // The object enters (constructed, cloned) or leaves (destroyed) its list.
    void enter(TScriptLinkKind kind, TScriptLink* link);
    void leave(TScriptLinkKind kind, TScriptLink* link);
    // Hands the notification to every object that may be concerned.
    void dispatch(const TEvent& event);
    int count(TScriptLinkKind kind) const { return static_cast<int>(lists[kind].size()); }

private:
    std::vector<TScriptLink*> lists[slkKindCount];
};

// The registry of the script manager; null while there is none (objects are
// then made unregistered, as in a state without a manager).
TScriptLinkRegistry* scriptLinks();
