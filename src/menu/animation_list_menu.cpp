/*
 * Lists the current session's animations under a "Local" heading and the others under "Global",
 * each group sorted by name. The base class calls for a new build after session changes and after
 * animations come or go, while a change of the current animation merely recolours the rows.
 */
#include "menu/animation_list_menu.h"

#include <algorithm>
#include <memory>

#include "base/hub_channel.h"
#include "edit/edit_manager.h"
#include "menu/animation_menu_item.h"
#include "menu/menu_vocabulary.h"
#include "menu/no_animation_menu_item.h"
#include "menu/separator_menu_item.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_env.h"

namespace {

// Rows keep plain pointers to their animations, so a removal has to lead to a rebuild.
const std::vector<int> animationRebuildOn = {hubChannelCurSessionChanged, hubChannelSessionClosed,
                                            hubChannelAniCreated, hubChannelAniRemoved};
const std::vector<int> animationRelayoutOn = {hubChannelCurAniChanged};

// An animation without a script counts as global, just like one whose script is global.
bool ownedByScript(const TAnimation* animation) { return animation->script && !animation->script->isGlobal(); }

}  // namespace

TAnimationListMenu::TAnimationListMenu(TMenuItem* parent)
    : TDynamicMenu(miAnimation, parent, animationRebuildOn, animationRelayoutOn, defaultMenuMaxRows)
{
}

void TAnimationListMenu::build()
{
    // Cleared before the session test, so that without a session the menu ends up empty instead of
    // keeping old rows.
    clearChildren(0);
    if (!editMan || !editMan->curSession) return;
    std::vector<TAnimation*> groups[2];   // the session's own, then the global ones
    if (aniMan) {
        for (TAnimation* animation : aniMan->sessionAnimations(editMan->curSession)) {
            groups[ownedByScript(animation) ? 0 : 1].push_back(animation);
        }
    }
    const char* const dashes[2] = {"Local", "Global"};
    for (int group = 0; group < 2; group++) {
        std::vector<TAnimation*>& animations = groups[group];
        if (animations.empty()) continue;
        // Natural order puts "Turn 2" before "Turn 10"; the stable sort leaves animations of equal
        // name in the manager's order.
        std::stable_sort(animations.begin(), animations.end(), [](const TAnimation* a, const TAnimation* b) {
            return a->name.compareNatural(b->name) < 0;
        });
        addChild(std::make_unique<TSeparatorMenuItem>(TWideString(dashes[group]), true, this));
        for (TAnimation* animation : animations) addChild(std::make_unique<TAnimationMenuItem>(animation, this));
    }
    if (groups[0].empty() && groups[1].empty()) addChild(std::make_unique<TNoAnimationMenuItem>(this));
}
