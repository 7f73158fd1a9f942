/*
 * Holds the process-wide switch table, with every entry null until a manager fills it.
 */
#include "render/hot_tracking_switches.h"

THotTrackingSwitch hotTrackingSwitches[htfCount] = {};
