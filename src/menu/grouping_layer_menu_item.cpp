/*
 * Shows and sets the grouping layer of whichever session is current. Nothing of the session is
 * kept in the row: the methods that need it ask currentEditSession() anew, so a row built once
 * follows session switches and copes with there being none.
 */
#include "menu/grouping_layer_menu_item.h"

#include <algorithm>

#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"

bool TGroupingLayerMenuItem::isEnabled() { return currentEditSession() != nullptr; }

TWideString TGroupingLayerMenuItem::getCaption() const
{
    if (!currentEditSession()) return TWideString();
    if (layer == 0) return TWideString("0: none/disabled");
    return TWideString(strFormat("%i: Layer %i", layer, layer), true);
}

TWideString TGroupingLayerMenuItem::getHint() const
{
    if (layer == 0) return TWideString("(temporary) disable all grouping.");
    return TWideString(strFormat("Make layer %i the active grouping layer", layer), true);
}

bool TGroupingLayerMenuItem::isCurrent()
{
    // A stored layer of -1 becomes 0 here and marks the "none/disabled" row; 5 marks only row 5.
    const TEditManagerSession* session = currentEditSession();
    // Every layer below 1 disables grouping, as layer 0 does.
    return session && std::max(session->groupingLayer, 0) == layer;
}

bool TGroupingLayerMenuItem::apply()
{
    TEditManagerSession* session = currentEditSession();
    if (!session) return false;
    session->setGroupingLayer(layer);
    return true;
}
