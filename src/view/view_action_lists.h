#pragma once
// The command lists of the editing views, as the edit manager keeps them: the
// view list (view, plane and keyboard edit mode commands), the placement
// list and one pin key list per keyboard edit mode, each with its hot key
// group. Made in this order and deleted with their owner.
#include <memory>
#include <vector>

class TActionList;

// The lists in the order of TViewActionListKind.
enum TViewActionListKind : int { valView = 0, valPlacement = 1, valPinRotate = 2, valPinMove = 3, valPinCentre = 4,
                                 valCount = 5 };

std::vector<std::unique_ptr<TActionList>> createViewActionLists();
