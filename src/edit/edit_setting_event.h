#pragma once
// TEditSettingEvent: an edit setting of the edit manager changed (group 15,
// channel 65); the payload is the code of the setting.
#include <cstdint>

#include "base/event.h"

// The event class of the edit setting notifications.
constexpr int editSettingEventGroup = 15;

// Setting codes that the sessions answer.
enum TEditSettingCode : int {
    escDefStepRotation = 10,   // the default step rotation
    escShowSnapInfo = 12,
    escSteppingSets = 17       // the move and rotation stepping lists
};

class TEditSettingEvent : public TEvent {
public:
    TEditSettingEvent(int channel, int settingCode) : TEvent(channel), settingCode(settingCode) {}

    int getGroup() const override;

    int32_t settingCode;
};
