#include "edit/session_event.h"

#include "edit/edit_manager.h"

namespace {

// Whether the edit manager still lists the session.
bool isListed(const TEditManagerSession* session)
{
    if (!editMan) return false;
    for (const TEditManagerSession* listed : editMan->sessions) {
        if (listed == session) return true;
    }
    return false;
}

}  // namespace

int TSessionEvent::getGroup() const { return sessionEventGroup; }

bool TSessionEvent::isValid() const
{
    if (second && !isListed(second)) second = nullptr;
    if (!session) return true;
    if (isListed(session)) return true;
    session = nullptr;
    return false;
}
