/*
 * An event about one changed file that collects handlers and owns them until it is destroyed.
 */
#include "app/file_change_notice.h"

TFileChangeNotice::TFileChangeNotice(const TWideString& path, int changeValue)
    : TEvent(hubChannelFileChangeOffered), path(path), changeValue(changeValue)
{
}

TFileChangeNotice::~TFileChangeNotice()
{
    for (TFileChangeHandler* handler : handlers) delete handler;
}

int TFileChangeNotice::getGroup() const { return 3; }

// Takes ownership of the handler; askUser stays set once any handler asks.
void TFileChangeNotice::addHandler(TFileChangeHandler* handler, bool ask)
{
    handler->notice = this;
    handlers.add(handler);
    if (ask) askUser = true;
}
