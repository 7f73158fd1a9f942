#pragma once
// TGroupingLayerMenuItem: one grouping layer 0 to 32 of the current session;
// choosing it makes it the session's grouping layer, 0 disabling grouping.
#include "menu/state_menu_item.h"

class TGroupingLayerMenuItem : public TStateMenuItem {
public:
    TGroupingLayerMenuItem(int layer, TMenuItem* parent) : TStateMenuItem(mkGroupingLayer, parent), layer(layer) {}

    bool isEnabled() override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool isCurrent() override;
    bool apply() override;

    int layer;
};
