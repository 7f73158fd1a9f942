#pragma once
// TStepListMenu: the building steps of the current session after a fixed
// part of step commands. The go-to variant is the "Stepping" menu; the move
// variant ("Move to step") lies inside it. Step rows are appended or deleted
// at the end to match the step count; rows already there stay, so a pinned
// window keeps its place and only the new rows are new.
#include "menu/dynamic_menu.h"

class TStepListMenu : public TDynamicMenu {
public:
    TStepListMenu(bool goTo, TMenuItem* parent);

    void build() override;
    int getMaxRows() override;
    TWideString getCaption() const override;
    TWideString getHint() const override;

    bool goTo;
    int fixedCount = -1;   // rows before the step rows; -1 until the first build

private:
    void buildFixedPart();
};
