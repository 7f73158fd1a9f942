#pragma once
// TAnimationMenuItem: one animation of the current session; choosing it
// makes it the session's current animation.
#include "menu/state_menu_item.h"

class TAnimation;

class TAnimationMenuItem : public TStateMenuItem {
public:
    TAnimationMenuItem(TAnimation* animation, TMenuItem* parent)
        : TStateMenuItem(mkValue, parent), animation(animation)
    {
    }

    bool closesMenu() const override { return true; }
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool isCurrent() override;
    bool apply() override;

    TAnimation* animation;   // not owned; the list rebuilds when one goes
};
