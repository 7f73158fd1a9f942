#pragma once
// TRenderSettingEvent: a rendering setting changed (VBO use, frame render
// method or MSAA sample count); posted immediately on its own channel.
#include <cstdint>

#include "base/event.h"

// What changed.
constexpr int renderSettingVBO = 0;
constexpr int renderSettingFrameMethod = 1;
constexpr int renderSettingSampleCount = 2;

class TRenderSettingEvent : public TEvent {
public:
    static constexpr int group = 27;

    explicit TRenderSettingEvent(int32_t setting) : TEvent(hubChannelRenderSetting), setting(setting) {}

    int getGroup() const override;

    int32_t setting;
};
