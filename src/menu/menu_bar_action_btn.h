#pragma once
// TMenuBarActionBtn: an image button of the menu bar that runs an action.
#include "menu/menu_bar_element.h"

class TAction;
class TGLTexture;

class TMenuBarActionBtn : public TMenuBarElement {
public:
    TMenuBarActionBtn(TMenuBarStrip* strip, TAction* action) : TMenuBarElement(strip), action(action) {}

    bool isClickable() const override;
    bool click(TInputState& event) override;
    int getGap() const override;
    void place(int& x) override;
    void draw(int offset) override;
    TWideString getHint() const override;
    bool isInert() const override;

    TAction* action;                 // not owned
    TGLTexture* texture = nullptr;   // not owned; looked up once
    bool textureLooked = false;
};
