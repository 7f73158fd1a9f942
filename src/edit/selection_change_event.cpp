#include "edit/selection_change_event.h"

namespace {
constexpr int selectionChangeEventGroup = 8;
}  // namespace

int TSelectionChangeEvent::getGroup() const { return selectionChangeEventGroup; }
