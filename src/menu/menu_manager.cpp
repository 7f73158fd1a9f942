#include "menu/menu_manager.h"

TMenuManager* menuMan = nullptr;
