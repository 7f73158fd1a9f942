/*
 * Answers an event's group number and, through its item group, the session.
 */
#include "edit/item_group_event.h"

#include "edit/item_group.h"

int TItemGroupEvent::getGroup() const { return itemGroupEventGroup; }

TEditManagerSession* TItemGroupEvent::getSession() const { return group ? group->session : nullptr; }
