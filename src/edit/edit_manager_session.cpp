#include "edit/edit_manager_session.h"

#include "edit/hot_int_obj.h"
#include "ldraw/documents/ld_sub_file.h"

TEditManagerSession::TEditManagerSession(TLDSubFile* subFile) : subFile(subFile) {}

TEditManagerSession::~TEditManagerSession()
{
    THotIntObj* hot = hotIntObj;
    if (hot && hot != activeIntObj && releasedIntObjs.indexOf(hot) < 0) delete hot;
    releaseActiveIntObj();
    purgeReleased();
}

int TEditManagerSession::getStepCount() const
{
    if (!subFile || subFile->state <= sfLoading) return 0;
    return subFile->headerInfo.getSteps().count() + 1;
}

int TEditManagerSession::getCurStep()
{
    if (curStep <= 0) curStep = getStepCount();
    return curStep;
}

bool TEditManagerSession::checkCanEdit(bool) const { return pickMode == 0; }

bool TEditManagerSession::setPickMode(int mode)
{
    if (mode == pickMode) return false;
    pickMode = mode;
    return true;
}

void TEditManagerSession::setActiveIntObj(THotIntObj* object)
{
    if (object == activeIntObj) return;
    releaseActiveIntObj();
    activeIntObj = object;
}

void TEditManagerSession::releaseActiveIntObj()
{
    THotIntObj* active = activeIntObj;
    if (!active) return;
    if (releasedIntObjs.indexOf(active) < 0) releasedIntObjs.add(std::unique_ptr<THotIntObj>(active));
    if (active == hotIntObj) {
        active->updateHover(true, true);
        hotIntObj = nullptr;
    }
    activeIntObj = nullptr;
}

void TEditManagerSession::purgeReleased()
{
    // Deleting an object clears the slots that point at it, which may touch the
    // list; take the objects out first.
    TOwningArray<THotIntObj> released;
    released.swap(releasedIntObjs);
}

void TEditManagerSession::updateEditLevel()
{
    const int level = subFile ? subFile->getLevel() : slNone;
    editLevel = level == slData ? slNone : level;
}
