#pragma once
// Which snap items of the model's parts another part of the model already
// takes: a stud standing in another part's receptacle (the receptacle wholly
// round it), that receptacle itself, a hole with an axle, pin or bar through
// its mouth. Such a place is not offered to the moving parts: a brick dragged
// over a plate that lies on a brick goes onto the plate's studs, not onto
// the lower brick's studs inside the plate.
//
// Only cylinder and clip items take each other (a finger set or a generic
// shape never does), and only items of different instances. The model
// stands still while the parts are dragged, so the flags are worked out
// once, when the search gathers its candidates, and every pointer move only
// reads them.
#include <memory>
#include <vector>

#include "snap/snap_candidate.h"

// Sets the occupied flags of the first used candidates, one per item of
// each candidate's list.
void markOccupiedItems(const std::vector<std::unique_ptr<TSnapCandidate>>& candidates, int used);
