#include "library/ld_event.h"

int TLDEvent::getGroup() const { return 5; }
