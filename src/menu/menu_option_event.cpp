/*
 * Fixes the hub channel at construction; only the option varies.
 */
#include "menu/menu_option_event.h"

#include "menu/menu_manager.h"

TMenuOptionEvent::TMenuOptionEvent(int32_t option) : TEvent(hubChannelMenuOption), option(option) {}

int TMenuOptionEvent::getGroup() const { return group; }
