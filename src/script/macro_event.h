#pragma once
// TMacroEvent: the hub event of the macro channels (group 28): a macro was
// added, or is about to be removed and still exists while the event is
// delivered. The macro is not owned.
#include "base/event.h"

class TMacro;

// The event group of the macro events.
constexpr int macroEventGroup = 28;

class TMacroEvent : public TEvent {
public:
    TMacroEvent(int channel, TMacro* macro) : TEvent(channel), macro(macro) {}

    int getGroup() const override;

    TMacro* macro;
};
