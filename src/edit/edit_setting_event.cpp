/*
 * Gives edit setting events their group, 15, whatever their channel or setting code.
 */
#include "edit/edit_setting_event.h"

int TEditSettingEvent::getGroup() const { return editSettingEventGroup; }
