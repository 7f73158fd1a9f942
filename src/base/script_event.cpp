/*
 * Answers the group query of a script event with the fixed group 21, whatever its channel.
 */
#include "base/script_event.h"

int TScriptEvent::getGroup() const { return hubGroupScript; }
