/*
 * Reports one hub group for colour bin events, whatever their channel.
 */
#include "bins/color_bin_event.h"

int TColorBinEvent::getGroup() const { return colorBinEventGroup; }
