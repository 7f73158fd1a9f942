#include "edit/selection_change_event.h"

int TSelectionChangeEvent::getGroup() const { return selectionChangeEventGroup; }
