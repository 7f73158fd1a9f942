#include "menu/grouping_layer_menu_item.h"

#include "base/text_helpers.h"
#include "edit/edit_manager.h"

bool TGroupingLayerMenuItem::isEnabled() { return false; }

TWideString TGroupingLayerMenuItem::getCaption() const
{
    if (!editMan || !editMan->curSession) return TWideString();
    if (layer == 0) return TWideString("0: none/disabled");
    return TWideString(strFormat("%i: Layer %i", layer, layer), true);
}

TWideString TGroupingLayerMenuItem::getHint() const
{
    if (layer == 0) return TWideString("(temporary) disable all grouping.");
    return TWideString(strFormat("Make layer %i the active grouping layer", layer), true);
}

bool TGroupingLayerMenuItem::isCurrent() { return false; }
bool TGroupingLayerMenuItem::apply() { return false; }
