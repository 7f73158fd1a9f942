#pragma once
// TGuiTemplateMenuItem: one GUI template folder; choosing it selects the
// template for the next start.
#include "menu/state_menu_item.h"

class TGuiTemplateMenuItem : public TStateMenuItem {
public:
    TGuiTemplateMenuItem(const TWideString& name, TMenuItem* parent) : TStateMenuItem(mkValue, parent), name(name) {}

    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool isCurrent() override;
    bool apply() override;

    TWideString name;
};
