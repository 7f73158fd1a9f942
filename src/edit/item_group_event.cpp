#include "edit/item_group_event.h"

#include "edit/item_group.h"

namespace {
constexpr int itemGroupEventGroup = 7;
}  // namespace

int TItemGroupEvent::getGroup() const { return itemGroupEventGroup; }

TEditManagerSession* TItemGroupEvent::getSession() const { return group ? group->session : nullptr; }
