#pragma once
// The notifications of the GUI facade (envMan): the window layout changed, the
// application was activated, a busy text appeared, one of its flags changed.
// Each carries one number whose meaning belongs to the channel it is posted on.
#include <cstdint>

#include "base/event.h"

// A busy message appeared or went (value envBusyTextValue).
constexpr int hubChannelBusyText = 10;
constexpr int32_t envBusyTextValue = 5;
// The docking layout was laid out again (value envLayoutChangedValue).
constexpr int hubChannelLayoutChanged = 9;
constexpr int32_t envLayoutChangedValue = 5;
// The edit area was zoomed over the canvas or unzoomed (value envZoomChangedValue).
constexpr int hubChannelZoomChanged = 12;
constexpr int32_t envZoomChangedValue = 2;
// The application became active again (value 5).
constexpr int hubChannelAppActivated = 11;
// One of envMan's settings changed; the value names it.
constexpr int hubChannelEnvManSetting = 12;
constexpr int32_t envSettingAbsFileNameInTitle = 0;
constexpr int32_t envSettingSmallHintFont = 4;

class TEnvManEvent : public TEvent {
public:
    static constexpr int group = 26;

    TEnvManEvent(int channel, int32_t value);

    int getGroup() const override;

    int32_t value;
};
