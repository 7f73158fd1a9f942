#pragma once
// TItemGroup: a set of lines (the selection or a runtime group); a line belongs
// to it while the line's group stamp equals the group's stamp.
#include "base/wide_string.h"

class TItemGroup {
public:
    TItemGroup() = default;
    TItemGroup(const TItemGroup&) = delete;
    TItemGroup& operator=(const TItemGroup&) = delete;
    virtual ~TItemGroup() = default;

    int id = 0;        // the group id written into GROUP_NXT metas
    int stamp = 0;
    int kind = 0;      // 5: holds an animation control
    TWideString name;
};
