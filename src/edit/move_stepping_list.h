#pragma once
// TMoveSteppingList: the edit manager's move stepping sets, in the order the
// user arranged them; sessions select one by index.
#include "base/owning_array.h"
#include "edit/move_stepping_set.h"

class TMoveSteppingList : public TOwningArray<TMoveSteppingSet> {
public:
    // The list holds copies of the other list's sets.
    void assign(const TMoveSteppingList& other);
    // The list holds the sets of the environment's default texts.
    void loadDefaults();
    // The caption of the set; "?" beyond the list.
    TWideString getCaption(int index) const;
    // The hint of the set; beyond the list "Change position stepping to #n.".
    TWideString getHint(int index) const;
    // The first set with the caption (ignoring case); -1 when none.
    int findByCaption(const TWideString& text) const;
    // The set whose three steps are nearest to the values (sum of absolute
    // differences, the earlier set on a tie); -1 for an empty list.
    int findNearest(double x, double y, double z) const;
};
