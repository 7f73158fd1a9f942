#pragma once
// TScriptEvent: the hub event of the script channels (group 21, channels 120
// to 127). On channel 120 it tells that the source of a model's SCRIPT meta
// changed; neither object is owned. It lies with the hub because the line
// model posts it and the shell's script console, below scripting, reads it.
#include "base/event.h"

class TLDLine;
class TScriptEnv;

constexpr int hubGroupScript = 21;

class TScriptEvent : public TEvent {
public:
    TScriptEvent(int channel, TLDLine* metaLine, TScriptEnv* env, bool flag)
        : TEvent(channel), metaLine(metaLine), env(env), flag(flag) {}

    int getGroup() const override;

    TLDLine* metaLine;   // the SCRIPT meta (channel 120)
    TScriptEnv* env;     // the script environment; null when the line model posts
    bool flag;           // channel 120: the meta had no source before
};
