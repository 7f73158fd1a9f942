#include "base/file_change_notice.h"

TFileChangeNotice::TFileChangeNotice(const TWideString& path, int changeValue)
    : TEvent(hubChannelFileChangeOffered), path(path), changeValue(changeValue)
{
}

TFileChangeNotice::TFileChangeNotice(TFileChangeHandler* scheduled)
    : TEvent(hubChannelFileChangeScheduled), changeValue(changeNone), scheduled(scheduled)
{
}

int TFileChangeNotice::getGroup() const { return fileChangeEventGroup; }

void TFileChangeNotice::addHandler(std::unique_ptr<TFileChangeHandler> handler, bool ask)
{
    handler->notice = this;
    handlers.add(std::move(handler));
    if (ask) askUser = true;
}
