#pragma once
// The families of windows whose hot tracking the user switches on and off one
// by one, under the render manager's global switch. Each family's own switch
// belongs to its manager above the rendering core, which the core cannot name:
// the manager fills its family's entry when it is made, with a function that
// reads the switch of the current manager of its kind.
enum THotTrackingFamily : int {
    htfPartBin = 0,
    htfColorBin = 1,
    htfEdit = 2,
    htfMenu = 3,
    htfSourceWin = 4,
    htfCount
};

// Whether the family's own switch is on; false while there is no manager.
using THotTrackingSwitch = bool (*)();

// The table the managers above fill (process-wide, as the managers are); an
// empty entry reads as off, as when no manager of the kind was ever made.
extern THotTrackingSwitch hotTrackingSwitches[htfCount];
