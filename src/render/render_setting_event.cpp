/*
 * Each event of this class reports the same group, the class constant 27, whatever setting it
 * carries.
 */
#include "render/render_setting_event.h"

int TRenderSettingEvent::getGroup() const
{
    return group;
}
