// The edit view's measurement of its selection: the positions of the first
// selected items measured with the view's camera and edit plane.
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "view/edit_view.h"

void TEditView::renderSelInfo()
{
    if (selInfo.flags != selInfoFlags) {
        selInfo.flags = selInfoFlags;
        selInfo.setDirty();
    }
    if (!selInfo.dirty) return;
    selInfo.points.clear();
    if (session && (selInfoFlags & sifShown)) {
        TVec3d selPos;
        const bool hasPos = session->getSelPos(selPos);
        selInfo.gatherPoints(session->selection, hasPos ? &selPos : nullptr);
    }
    TSelInfoView measure;
    measure.modelView = viewTransform.modelView;
    measure.perspective = perspective;
    measure.editPlane = editPlane;
    measure.decimals = TEditManager::shownDecimals();
    if (session) measure.toGridLocal = [this](const TVec3d& p) { return session->grid.world2LocalPos(p); };
    measure.toWindow = [this](const TVec3d& eye, float& x, float& y) {
        TVec3d point = eye;
        viewTransform.eyeToWindow(point, true);
        x = static_cast<float>(point.x);
        y = static_cast<float>(point.y);
        return true;
    };
    selInfo.rebuild(measure);
}
