#include "menu/animation_list_menu.h"

#include <memory>

#include "edit/edit_manager.h"
#include "menu/menu_vocabulary.h"
#include "menu/no_animation_menu_item.h"

namespace {

const std::vector<int> animationRebuildOn = {68, 70, 128, 129};
const std::vector<int> animationRelayoutOn = {130};

}  // namespace

TAnimationListMenu::TAnimationListMenu(TMenuItem* parent)
    : TDynamicMenu(miAnimation, parent, animationRebuildOn, animationRelayoutOn, defaultMenuMaxRows)
{
}

void TAnimationListMenu::build()
{
    clearChildren(0);
    if (editMan && editMan->curSession) addChild(std::make_unique<TNoAnimationMenuItem>(this));
}
