#pragma once
// TStaticMenu: a menu of the main menu tree whose rows are fixed: a table of
// action names, submenus and separators, built once on first use. Some
// static menus follow hub channels on which the states of their rows change,
// and refresh their open windows then.
#include <initializer_list>
#include <vector>

#include "base/event_listener.h"
#include "menu/sub_menu_item.h"

// One row of a static menu's table.
enum TMenuEntryType : int {
    metAction,        // text: the action's name
    metMenu,          // menuId: a submenu of the tree
    metDash,          // a separator line
    metLabel,         // text: a separator with a label
    metSessionList,   // the "Change current session" list
    metMoveToStep,    // the "Move to step" list
    metIntMode,       // menuId: the number of an interaction mode, whose
                      // command the row runs, marked while it is current
    metValueAction,   // text: the name of an action that sets one of several
                      // values, marked while its value is in use
};

struct TMenuEntry {
    int type;
    const char* text;
    int menuId;
};

// A static menu's table: its rows, whether its windows show all rows
// (otherwise the default limit) and the channels it refreshes on.
struct TStaticMenuDef {
    int menuId;
    bool allRows;
    std::vector<TMenuEntry> entries;
    std::vector<int> channels;
};

class TStaticMenu : public TSubMenuItem, public TEventListener {
public:
    TStaticMenu(const TStaticMenuDef& def, TMenuItem* parent);

    void build() override;
    int getMaxRows() override;
    // A listened channel: the open windows show the new row states.
    void onEvent(TEvent* event) override;

    const TStaticMenuDef& def;
};

// Builds one row of a table into the menu.
void addMenuEntry(TMenuItem& menu, const TMenuEntry& entry);
