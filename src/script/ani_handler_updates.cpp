#include "script/ani_handler_updates.h"

#include <algorithm>

#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/file_change_marks.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

// A preparation request goes through the job results before a worker takes
// it; a few rounds of waiting see every part through, and a part that never
// gets prepared (its file went) does not hold the frame for ever.
constexpr int maxPrepWaits = 4;

void eraseHandler(std::vector<TContentHandler*>& list, TContentHandler* handler)
{
    list.erase(std::remove(list.begin(), list.end(), handler), list.end());
}

}  // namespace

TAniHandlerUpdates::TAniHandlerUpdates() { aniUpdateQueue = this; }

TAniHandlerUpdates::~TAniHandlerUpdates()
{
    for (TContentHandler* handler : queued) handler->aniQueued = false;
    if (aniUpdateQueue == this) aniUpdateQueue = nullptr;
}

void TAniHandlerUpdates::queueHandlerUpdate(TContentHandler* handler) { queued.push_back(handler); }

void TAniHandlerUpdates::forgetHandler(TContentHandler* handler)
{
    eraseHandler(queued, handler);
    eraseHandler(preparing, handler);
}

bool TAniHandlerUpdates::anyPreparing() const
{
    return std::any_of(preparing.begin(), preparing.end(), [](const TContentHandler* handler) {
        return handler->subFile && handler->subFile->state <= sfPrepping;
    });
}

void TAniHandlerUpdates::process()
{
    if (queued.empty()) return;
    preparing.swap(queued);
    queued.clear();
    for (TContentHandler* handler : preparing) {
        // What playback shows is not the user's change to save.
        const TFileChangeMarks kept(handler->subFile ? handler->subFile->file : nullptr);
        handler->processAniUpdate();
    }
    TLDThreadManager* threads = libMan ? libMan->threadManager.get() : nullptr;
    for (int round = 0; threads && round < maxPrepWaits && anyPreparing(); round++) threads->waitForRenderPrep(true);
    preparing.clear();
}
