/*
 * Reports the group number that marks an event as an animation event.
 */
#include "script/ani_event.h"

int TAniEvent::getGroup() const { return aniEventGroup; }
