#include "menu/menu_manager.h"

TMenuManager* menuMan = nullptr;

void TMenuManager::openMenuWin(TMenu*, int, int, bool) {}
