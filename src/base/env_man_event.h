#pragma once
// The notifications of the GUI facade (envMan): the window layout changed, the
// application was activated, a busy text appeared, one of its flags changed.
// Each carries one number whose meaning belongs to the channel it is posted on.
#include <cstdint>

#include "base/event.h"

constexpr int32_t envBusyTextValue = 5;
constexpr int32_t envLayoutChangedValue = 5;
constexpr int32_t envZoomChangedValue = 2;
constexpr int32_t envSettingAbsFileNameInTitle = 0;
constexpr int32_t envSettingSmallHintFont = 4;

class TEnvManEvent : public TEvent {
public:
    static constexpr int group = 26;

    TEnvManEvent(int channel, int32_t value);

    int getGroup() const override;

    int32_t value;
};
