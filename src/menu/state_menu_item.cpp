/*
 * Colour and choice both ask the derived row's isCurrent at each call, so no stored mark can go
 * stale.
 */
#include "menu/state_menu_item.h"

#include "app/theme/gui_theme.h"

const TVec4f& TStateMenuItem::getTextColor()
{
    if (isCurrent()) return currentGuiColors().menu_itemTextCur;
    return TMenuItem::getTextColor();
}

bool TStateMenuItem::choose(TMenuWin*)
{
    if (isCurrent()) return false;
    return apply();
}
