/*
 * Makes one row for each grouping layer and keeps them: the rows depend on no session, since each
 * looks up the current one when asked.
 */
#include "menu/grouping_layer_menu.h"

#include <memory>

#include "base/hub_channel.h"
#include "menu/grouping_layer_menu_item.h"
#include "menu/menu_vocabulary.h"

namespace {

// Layers 0 to 32, where 0 stands for no grouping.
constexpr int groupingLayerCount = 33;
constexpr int groupingLayerRows = 8;

}  // namespace

TGroupingLayerMenu::TGroupingLayerMenu(TMenuItem* parent)
    : TDynamicMenu(miGrpLayers, parent, {}, {hubChannelGroupingLayer}, groupingLayerRows)
{
}

bool TGroupingLayerMenu::isStatic() const { return true; }

void TGroupingLayerMenu::build()
{
    clearChildren(0);
    for (int layer = 0; layer < groupingLayerCount; layer++) {
        addChild(std::make_unique<TGroupingLayerMenuItem>(layer, this));
    }
}
