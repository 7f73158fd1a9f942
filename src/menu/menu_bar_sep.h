#pragma once
// TMenuBarSep: a separator line between groups of action buttons; it takes
// no width of its own and is never hot.
#include "menu/menu_bar_element.h"

class TMenuBarSep : public TMenuBarElement {
public:
    using TMenuBarElement::TMenuBarElement;

    bool isClickable() const override;
    bool click(TInputState& event) override;
    int getGap() const override;
    void place(int& x) override;
    void draw(int offset) override;
    TWideString getHint() const override;
    bool isInert() const override;
};
