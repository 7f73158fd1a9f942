/*
 * Every TLDEvent reports the same group, whatever channel it carries.
 */
#include "library/ld_event.h"

int TLDEvent::getGroup() const { return ldEventGroup; }
