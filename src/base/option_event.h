#pragma once
// The common-option notification: a setting that several windows follow (hot
// tracking of the colour bin, part bin, edit views, source windows, menus, or
// the global switch) has changed. Posted immediately on its own channel; the
// listeners read which option it was and refresh what depends on it.
#include <cstdint>

#include "base/event.h"

class TOptionEvent : public TEvent {
public:
    static constexpr int group = 24;

    explicit TOptionEvent(int32_t option);

    int getGroup() const override;

    int32_t option;  // the number of the option that changed
};
