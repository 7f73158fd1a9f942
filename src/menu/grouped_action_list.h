#pragma once
// TGroupedActionList: an owning, registered action list whose hot keys are
// kept under a group of its own in the hot key file (or none at all).
#include "app/shell/action_list.h"

class TGroupedActionList : public TActionList {
public:
    // group: a THotKeyGroup.
    explicit TGroupedActionList(int group) : TActionList(true, true), group(group) {}
    int getHotKeyGroup() const override { return group; }

    int group;
};
