#pragma once
// TDynamicMenu: a menu whose rows follow the program's state (sessions,
// steps, recent files ...). Notifications on its rebuild channels make it
// dirty, so it is built again at its next use, and re-lay out its open
// windows, which builds it at once; notifications on its relayout channels
// only recolour the rows of the open windows, without measuring them again.
// Both happen only while OpenGL is running: before, the menu is simply built
// when it is first opened.
#include <vector>

#include "base/event_listener.h"
#include "menu/sub_menu_item.h"

// Row limit of menus that show all their rows.
constexpr int allMenuRows = -1;

class TDynamicMenu : public TSubMenuItem, public TEventListener {
public:
    TDynamicMenu(int menuId, TMenuItem* parent, std::vector<int> rebuildChannels, std::vector<int> relayoutChannels,
                 int maxRows);

    bool isStatic() const override;
    int getMaxRows() override;
    void onEvent(TEvent* event) override;

    std::vector<int> rebuildChannels;
    std::vector<int> relayoutChannels;
    int maxRows;   // allMenuRows: the child count
};

// Whether menus react to notifications now: OpenGL is running.
bool menusFollowEvents();
