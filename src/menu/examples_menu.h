#pragma once
// TExamplesMenu: "Example": the LDraw models of the user's examples folder,
// in natural order, built once (examples added later appear after a restart).
// A model with a script of the same name beside it is marked as scripted.
// While the folder holds none (the user removed the shipped ones), its row
// is greyed and says so.
#include "menu/sub_menu_item.h"

class TExamplesMenu : public TSubMenuItem {
public:
    explicit TExamplesMenu(TMenuItem* parent);
    void build() override;
    bool isEnabled() override;
    TWideString getHint() const override;

private:
    // Whether the menu lists a model (once built) or would list one.
    bool listsModels() const;
};
