#pragma once
// TSeparatorMenuItem: a separator row: a label in the separator caption font,
// or, without a label, a horizontal line.
#include "menu/caption_menu_item.h"

class TSeparatorMenuItem : public TCaptionMenuItem {
public:
    TSeparatorMenuItem(const TWideString& text, bool line, TMenuItem* parent)
        : TCaptionMenuItem(text, parent, mkSeparator), line(line)
    {
    }

    void draw(const TRect& r) override;
    TFontFace* getLabelFont() override;

    bool line;
};
