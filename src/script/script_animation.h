#pragma once
// TScriptAnimation: the vnk class "animation", a link to one animation of
// the calling script: registering it, its events, rate and length, and,
// while one of its events runs, the playback position. An animation that went
// with its script's state leaves the object unlinked.
#include "script/script_object.h"

class TAnimation;
struct luaL_Reg;

class TScriptAnimation : public TScriptObject {
public:
    explicit TScriptAnimation(TAnimation* target) : target(target) {}

    TScriptObject* clone() const override { return new TScriptAnimation(target); }
    const char* getMetaName() const override { return metaName; }
    // Null once the animation manager no longer holds the animation.
    const void* getLinked() const override;
    const char* getLinkNeededMsg() const override { return "Active animation link needed."; }

    static constexpr const char* metaName = "vnkAni";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TAnimation* target;
};
