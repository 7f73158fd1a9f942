#include "edit/edit_manager.h"

#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/work_part_event.h"
#include "view/edit_win.h"

TEditManager* editMan = nullptr;

TEditManager::~TEditManager()
{
    for (TEditManagerSession* session : sessions) delete session;
}

TEditManagerSession* TEditManager::activateSessionFor(TLDSubFile* subFile, bool create)
{
    if (!subFile) return nullptr;
    for (TEditManagerSession* session : sessions) {
        if (session->subFile == subFile) {
            curSession = session;
            return session;
        }
    }
    if (!create) return nullptr;
    curSession = sessions[sessions.add(new TEditManagerSession(subFile))];
    return curSession;
}

void TEditManager::refreshEditWins()
{
    for (TEditWin* win : editWins) win->requestRedraw();
}

void TEditManager::setWorkPartLine(TLDLine* line, bool flag)
{
    TWorkPart next;
    next.setLine(line);
    if (next.equals(&workPart)) return;
    workPart = next;
    if (!eventHub) return;
    TWorkPartEvent event(hubChannelWorkPart, &workPart, nullptr, flag);
    eventHub->post(&event);
}
