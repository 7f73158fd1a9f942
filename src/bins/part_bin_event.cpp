/*
 * Gives each event class the fixed group number it reports.
 */
#include "bins/part_bin_event.h"

int TPartBinEvent::getGroup() const { return partBinEventGroup; }

int TPartBinWinEvent::getGroup() const { return partBinWinEventGroup; }

int TPartBinGroupEvent::getGroup() const { return partBinGroupEventGroup; }
