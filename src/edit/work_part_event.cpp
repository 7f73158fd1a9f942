/*
 * Reports one fixed group for these events, whatever their channel.
 */
#include "edit/work_part_event.h"

int TWorkPartEvent::getGroup() const { return workPartEventGroup; }
