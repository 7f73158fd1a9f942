/*
 * Puts script events in the hub's script group, whatever their channel.
 */
#include "script/script_event.h"

int TScriptEvent::getGroup() const { return hubGroupScript; }
