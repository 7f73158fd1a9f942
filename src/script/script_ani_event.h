#pragma once
// TScriptAniEvent: the vnk class "event", what a control or key handler of an
// interactive animation answers: a copy, taken when the object is made, of
// the event the animation manager reports (its kind, the control, the
// pointer's plane position, the key, the modifiers and buttons, and the
// states of the watched keys). It never changes afterwards.
#include <cstdint>
#include <vector>

#include "base/vec3d.h"
#include "script/script_object.h"

class TAniControl;
struct luaL_Reg;

// What an event object holds.
struct TAniEventSnapshot {
    TAniControl* control = nullptr;
    int kind = 0;          // TAniEventKind
    TVec3d position;       // where the pointer last met the redirect plane
    int keyNumber = -1;    // the key's position among the captured ones; -1 when not there
    char character = 0;
    char upperCharacter = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool left = false;
    bool right = false;
    bool middle = false;
    std::vector<uint8_t> keyStates;   // 1 while the watched key is down
};

class TScriptAniEvent : public TScriptObject, public TAniEventSnapshot {
public:
    explicit TScriptAniEvent(const TAniEventSnapshot& data) : TAniEventSnapshot(data) {}
    // A snapshot of the animation manager's event now.
    static TScriptAniEvent* snapshot();

    TScriptObject* clone() const override { return new TScriptAniEvent(static_cast<const TAniEventSnapshot&>(*this)); }
    const char* getMetaName() const override { return metaName; }

    static constexpr const char* metaName = "vnkEvent";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];
};
