#include "edit/edit_manager_session.h"

#include "edit/hot_int_obj.h"
#include "ldraw/documents/ld_sub_file.h"

TEditManagerSession::TEditManagerSession(TLDSubFile* subFile) : subFile(subFile)
{
    selection.session = this;
    selection.kind = gkSelection;
}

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

// Used by the edit view: the smallest forms until the session's grid,
// stepping and transformation code lands.
namespace {
constexpr double viewMoveStep = 10.0;
constexpr double viewRotateStep = 15.0;
}  // namespace

bool TEditManagerSession::getSelPos(TVec3d& pos) const
{
    TMatrix m;
    if (!selection.getMatrix(m)) return false;
    pos = TVec3d(m[12], m[13], m[14]);
    return true;
}

bool TEditManagerSession::hasSelection() const { return selection.itemCount() > 0; }

double TEditManagerSession::getMoveStep(int) const { return viewMoveStep; }

double TEditManagerSession::getRotateStep() const { return viewRotateStep; }

int TEditManagerSession::getRotateFreq() const { return 1; }

bool TEditManagerSession::transformSelection(const TMatrix&, bool) { return false; }
