#include "edit/path_point_step.h"

#include "base/event_hub.h"
#include "library/ld_event.h"

void TPathPointStep::notify(bool applied)
{
    if (!live || !applied) {
        TMutationList::notify(applied);
        return;
    }
    TLDEvent redraw(hubChannelRedrawViews, nullptr, nullptr);
    if (eventHub) eventHub->post(&redraw);
}
