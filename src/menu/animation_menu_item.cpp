/*
 * Ties a menu row to one animation: its texts are read from the animation's name at each call,
 * while marking and choosing go through the animation manager and answer false without one.
 */
#include "menu/animation_menu_item.h"

#include "base/text_helpers.h"
#include "script/ani_manager.h"
#include "script/animation.h"

TWideString TAnimationMenuItem::getCaption() const { return animation->name; }

TWideString TAnimationMenuItem::getHint() const
{
    return TWideString(
        strFormat("Make \"%s\" the active animation of the current session.", animation->name.toUTF8().c_str()), true);
}

bool TAnimationMenuItem::isCurrent() { return aniMan && aniMan->getCurrent() == animation; }

bool TAnimationMenuItem::apply() { return aniMan && aniMan->setCurrent(animation, false); }
