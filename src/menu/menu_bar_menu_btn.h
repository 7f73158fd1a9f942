#pragma once
// TMenuBarMenuBtn: a text button of the menu bar that opens one menu of the
// tree below the bar.
#include "menu/menu_bar_element.h"
#include "render/gl_text.h"

class TMenuItem;

class TMenuBarMenuBtn : public TMenuBarElement {
public:
    TMenuBarMenuBtn(TMenuBarStrip* strip, TMenuItem* menu, int menuId)
        : TMenuBarElement(strip), menu(menu), menuId(menuId)
    {
    }

    bool isClickable() const override;
    bool click(TInputState& event) override;
    int getGap() const override;
    void place(int& x) override;
    void draw(int offset) override;
    TWideString getHint() const override;
    bool isInert() const override;

    TMenuItem* menu;   // not owned; part of the menu manager's tree
    int menuId;
    TGLText caption;
};
