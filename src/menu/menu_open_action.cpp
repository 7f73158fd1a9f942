/*
 * The vocabulary and the menu manager are both reached through one key, the menu id in index.
 */
#include "menu/menu_open_action.h"

#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"

// Answers false while no menu manager exists.
bool TMenuOpenAction::execute(int) { return menuMan && menuMan->openMenuById(index); }
// Menu id 4 gives 33000 + 4 = 33004.
int TMenuOpenAction::getId() const { return menuOpenActionBase + index; }
void TMenuOpenAction::getName(TWideString& out) const { out = TWideString(menuIdText(index)); }
int TMenuOpenAction::getDefHotKey() const { return menuDefHotKey(index); }
void TMenuOpenAction::getCaption(TWideString& out) const { out = TWideString(menuCaption(index)); }
void TMenuOpenAction::getHint(TWideString& out) const { out = TWideString(menuHint(index)); }
void TMenuOpenAction::getCategory(TWideString& out) const { out = TWideString(menuCategory(index)); }
