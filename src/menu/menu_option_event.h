#pragma once
// TMenuOptionEvent: a menu option changed (channel 36): the menu font size or
// whether the menu bar is shown.
#include <cstdint>

#include "base/event.h"

class TMenuOptionEvent : public TEvent {
public:
    static constexpr int group = 25;

    explicit TMenuOptionEvent(int32_t option);
    int getGroup() const override;

    int32_t option;   // a TMenuOption
};
