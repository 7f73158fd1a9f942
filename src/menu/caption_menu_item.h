#pragma once
// TCaptionMenuItem: a heading row. Its label is drawn centred in the
// separator text colour; it is never hot, cannot be chosen and, having an
// empty caption, adds nothing to the measured width of its menu.
#include "menu/menu_item.h"

class TCaptionMenuItem : public TMenuItem {
public:
    TCaptionMenuItem(const TWideString& text, TMenuItem* parent, int kind = mkHeading)
        : TMenuItem(kind, parent), text(text)
    {
    }

    void draw(const TRect& r) override;
    bool isEnabled() override;
    TWideString getCaption() const override;
    bool isSelectable() const override;
    virtual TFontFace* getLabelFont();

    TWideString text;
    TGLText label;

protected:
    // The label centred and bottom-aligned in the rect, in the label font.
    void drawLabel(const TRect& r);
};
