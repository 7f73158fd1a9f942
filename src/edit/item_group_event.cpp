#include "edit/item_group_event.h"

int TItemGroupEvent::getGroup() const { return 7; }
