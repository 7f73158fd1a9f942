/*
 * Converts positions and matrices between grid and world coordinates and rounds moves and angles
 * to the session's steps. The origin and ori are the source values; the inverse, the grid matrix
 * and the identity flag are derived from them, and their getters recompute them when set has
 * marked them stale. Changing the grid announces nothing by itself: the caller follows up with
 * postChanged.
 */
#include "edit/edit_grid.h"

#include <cmath>

#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/rotate_stepping_set.h"
#include "edit/session_event.h"

namespace {

constexpr double fullTurn = 360.0;
constexpr double halfTurn = 180.0;
constexpr double quarterTurn = 90.0;

// The orientation of m, followed by the orientation o, placed at pos.
TMatrix oriThenAt(const TMatrix& m, const TMatrix& o, const TVec3d& pos)
{
    TMatrix mOri;
    m.getOri(mOri);
    TMatrix result;
    result.setMul(mOri, o);
    result.setPosOri(pos, result);
    return result;
}

TVec3d posOf(const TMatrix& m) { return TVec3d(m.m[12], m.m[13], m.m[14]); }

// Halves round away from zero: with step 10, 25 becomes 30 and -25 becomes -30. The step must not
// be zero.
double roundToStep(double value, double step) { return static_cast<double>(std::llround(value / step)) * step; }

}  // namespace

void TEditGrid::updateMatrices() const
{
    TMatrix pureOri;
    ori.getOri(pureOri);
    invOri = pureOri;
    invOri.invert();
    gridMatrix = pureOri;
    gridMatrix.mulTranslateAB(origin.x, origin.y, origin.z);
    atIdentity = gridMatrix.isIdentity(false);
    stale = false;
}

void TEditGrid::refresh() const
{
    // Only set raises the stale flag. Code that writes the public origin or ori directly must call
    // updateMatrices itself, or the getters keep returning the old derived values.
    if (stale) updateMatrices();
}

void TEditGrid::setFromMatrix(const TMatrix& m)
{
    m.getOri(ori);
    origin = posOf(m);
    updateMatrices();
}

void TEditGrid::reset() { set(TVec3d(), TMatrix()); }

void TEditGrid::set(const TVec3d& newOrigin, const TMatrix& newOri)
{
    origin = newOrigin;
    newOri.getOri(ori);
    stale = true;
}

void TEditGrid::postChanged()
{
    if (!eventHub) return;
    TSessionEvent event(hubChannelEditGrid, session);
    eventHub->post(&event);
}

TVec3d TEditGrid::local2WorldPos(const TVec3d& pos) const
{
    TVec3d world = pos;
    world.rotate(ori);
    return world + origin;
}

TVec3d TEditGrid::world2LocalPos(const TVec3d& pos) const
{
    // The reverse order of local2WorldPos: the origin was added last there, so it has to come off
    // before the turn.
    TVec3d local = pos - origin;
    local.rotate(getInvOri());
    return local;
}

TMatrix TEditGrid::local2WorldMatrix(const TMatrix& m) const
{
    return oriThenAt(m, ori, local2WorldPos(posOf(m)));
}

TMatrix TEditGrid::world2LocalMatrix(const TMatrix& m) const
{
    return oriThenAt(m, getInvOri(), world2LocalPos(posOf(m)));
}

TMatrix TEditGrid::applyOri(const TMatrix& m) const
{
    // A plain product with the orientation; unlike in local2WorldMatrix, the origin takes no part.
    TMatrix result;
    result.setMul(m, ori);
    return result;
}

TMatrix TEditGrid::applyInvOri(const TMatrix& m) const
{
    TMatrix result;
    result.setMul(m, getInvOri());
    return result;
}

double TEditGrid::moveStep(int axis) const { return session ? session->getMoveStep(axis) : 1.0; }

double TEditGrid::rotateStep() const { return session ? session->getRotateStep() : TRotateSteppingSet::fallbackAngle; }

TVec3d TEditGrid::snapPosToStep(const TVec3d& pos, int plane) const
{
    // Each plane leaves out the axis perpendicular to it, and spAll matches none of the tests. The
    // position is taken as grid coordinates; nothing is converted here.
    const bool snapX = plane != spYZ;
    const bool snapY = plane != spXZ;
    const bool snapZ = plane != spXY;
    TVec3d out = pos;
    if (snapX) out.x = roundToStep(pos.x, moveStep(0));
    if (snapY) out.y = roundToStep(pos.y, moveStep(1));
    if (snapZ) out.z = roundToStep(pos.z, moveStep(2));
    return out;
}

double TEditGrid::snapAngleToStep(double angle) const
{
    // Folding follows rounding: with step 15, 200 rounds to 195 and folds to -165, while -180
    // becomes 180. If the step does not divide 360, the folded angle need not be a multiple of it:
    // with step 50, 200 becomes -160.
    double out = roundToStep(angle, rotateStep());
    while (out <= -halfTurn) out += fullTurn;
    while (out > halfTurn) out -= fullTurn;
    return out;
}

TVec3d TEditGrid::planeStepVector(int plane, int horizontal, int vertical, int depth, bool toWorld) const
{
    // The counts are put in x, y, z order before scaling, because each axis has its own step. For
    // spYZ, horizontal 2, vertical 1 and depth 0 give (0, 1, 2), which steps of 10, 8 and 10 turn
    // into (0, 8, 20).
    int counts[3] = {horizontal, vertical, depth};   // XY
    if (plane == spYZ) {
        counts[0] = depth;
        counts[1] = vertical;
        counts[2] = horizontal;
    } else if (plane == spXZ) {
        counts[0] = horizontal;
        counts[1] = depth;
        counts[2] = vertical;
    }
    TVec3d out(counts[0] * moveStep(0), counts[1] * moveStep(1), counts[2] * moveStep(2));
    // The result is a displacement, so it is turned but the origin is not added.
    if (toWorld) out.rotate(ori);
    return out;
}

TVec3d TEditGrid::axisStepVector(int axis, int count, bool toWorld) const
{
    TVec3d out;
    const double length = count * moveStep(axis);
    if (axis == 0) out.x = length;
    if (axis == 1) out.y = length;
    if (axis == 2) out.z = length;
    if (toWorld) out.rotate(ori);
    return out;
}

TMatrix TEditGrid::planeViewMatrix(int plane, bool flip) const
{
    TMatrix view;
    // XZ needs no turn unless flipped; the last branch takes XY and any other value, spAll
    // included.
    if (plane == spXZ) {
        if (flip) view.setRotate(true, halfTurn, 0, 0, 1);
    } else if (plane == spYZ) {
        view.setRotate(true, quarterTurn, 1, 0, 0);
        view.mulRotateAB(true, flip ? quarterTurn : -quarterTurn, 0, 1, 0);
    } else {
        view.setRotate(true, flip ? -quarterTurn : quarterTurn, 1, 0, 0);
    }
    return applyOri(view);
}

const TMatrix& TEditGrid::getInvOri() const
{
    refresh();
    return invOri;
}

const TMatrix& TEditGrid::getGridMatrix() const
{
    refresh();
    return gridMatrix;
}

bool TEditGrid::isAtIdentity() const
{
    refresh();
    return atIdentity;
}
