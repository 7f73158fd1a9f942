#pragma once
// TAniActionList: the playback actions, owned and registered, with their hot
// keys in the group "animationHotKeys" of the hot key file.
#include "app/shell/action_list.h"

class TAniActionList : public TActionList {
public:
    TAniActionList() : TActionList(true, true) {}
    int getHotKeyGroup() const override;
};
