#pragma once
// TScriptLink: a link object that the script manager keeps in its registry
// and tells about the notifications that may take its target away.
#include "script/script_object.h"

class TEvent;

class TScriptLink : public TScriptObject {
public:
    // A hub notification handed on by the script manager's registry.
    virtual void handleNotification(const TEvent& event) = 0;

    int registryIndex = -1;   // where the registry's list holds it; -1 outside

};
