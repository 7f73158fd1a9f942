// The edit view's measurement of its selection: the positions of the first
// selected items measured with the view's camera and edit plane, shown in
// the selection boxes.
#include "app/theme/gui_fonts.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "view/edit_plane_axes.h"
#include "view/edit_view.h"
#include "view/ses_panel_gl.h"
#include "view/view_info_boxes.h"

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
    fillSelBoxes();
}

namespace {

// Three points closer to one line than this span no plane.
constexpr double collinearLimit = 1e-9;

TVec3d oriRow(const TMatrix& m, int row) { return TVec3d(m[4 * row], m[4 * row + 1], m[4 * row + 2]); }

// The orientation whose plane's first axis runs from a to b and whose normal
// stands on the plane through a, b and c, on the side of the old normal.
bool planeOriThrough(const TVec3d& a, const TVec3d& b, const TVec3d& c, int plane, const TMatrix& old,
                     TMatrix& out)
{
    const TVec3d along = b - a;
    TVec3d normal = along.cross(c - a);
    if (along.length() <= collinearLimit || normal.length() <= collinearLimit * along.length()) return false;
    const int first = firstAxisOf(plane);
    const int second = secondAxisOf(plane);
    const int dead = normalAxisOf(plane);
    normal = normal.normalized();
    if (normal.dot(oriRow(old, dead)) < 0.0) normal = -normal;
    TVec3d rows[3];
    rows[first] = along.normalized();
    rows[dead] = normal;
    // Each row of a rotation is the cross product of the two after it.
    rows[second] = rows[(second + 1) % 3].cross(rows[(second + 2) % 3]);
    out.setOriRows(rows[0], rows[1], rows[2]);
    return true;
}

}  // namespace

bool TEditView::selInfoSetOri()
{
    if (!session) return false;
    TVec3d selPos;
    const bool hasPos = session->getSelPos(selPos);
    const std::vector<TVec3d> points = TSelInfo::selectionPoints(session->selection, hasPos ? &selPos : nullptr);
    constexpr size_t planePoints = 3;
    TMatrix ori;
    if (points.size() < planePoints ||
        !planeOriThrough(points[0], points[1], points[2], editPlane, session->grid.getOri(), ori)) {
        return false;
    }
    session->setGrid(points[0], ori);
    requestRedraw();
    return true;
}

void TEditView::fillSelBoxes()
{
    TFontFace* face = sesPanelFont(&TGuiFonts::selInfoPanel_text);
    const int count = static_cast<int>(selInfo.labels.size());
    bool triangleSeen = false;
    for (int n = 0; n < count; n++) {
        const TSelInfoLabel& label = selInfo.labels[size_t(n)];
        // The triangle's two labels take its two colours, in joint order.
        infoBoxes->getSelBox(n)->setContent(label, label.isTriangle && triangleSeen, face);
        triangleSeen = triangleSeen || label.isTriangle;
    }
    infoBoxes->trimSelBoxes(count);
}
