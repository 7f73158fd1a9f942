#pragma once
// TRotateSteppingList: the edit manager's rotation stepping sets; sessions
// select one by index. The change counter tells holders of an index that the
// list was replaced.
#include "base/owning_array.h"
#include "edit/rotate_stepping_set.h"

class TRotateSteppingList : public TOwningArray<TRotateSteppingSet> {
public:
    // The list holds copies of the other list's sets.
    void assign(const TRotateSteppingList& other);
    // The list holds the sets of the environment's default texts.
    void loadDefaults();
    // The caption of the set; "?" beyond the list.
    TWideString getCaption(int index) const;
    // The hint of the set; beyond the list "Change rotation stepping to #n.".
    TWideString getHint(int index) const;
    // Deletes every set and advances the change counter.
    void clear();

    int changeCounter = 0;
};
