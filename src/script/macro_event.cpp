/*
 * Gives macro events one group number, whatever their channel.
 */
#include "script/macro_event.h"

int TMacroEvent::getGroup() const { return macroEventGroup; }
