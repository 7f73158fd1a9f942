#include "snap/snap_sweep_region.h"

#include "base/bounding_box.h"
#include "snap/moving_snap_point.h"
#include "snap/snap_info.h"

namespace {

// The corners of the box with the smallest and largest X and Y (left,
// right, bottom, top); of equal corners the first counts.
void extremeCorners(const TBoundingBox& box, TVec3d out[TSnapSweepRegion::sideCount])
{
    for (int side = 0; side < TSnapSweepRegion::sideCount; side++) out[side] = box.corner(0);
    for (int i = 1; i < 8; i++) {
        const TVec3d c = box.corner(i);
        if (c.x < out[TSnapSweepRegion::sdLeft].x) out[TSnapSweepRegion::sdLeft] = c;
        if (c.x > out[TSnapSweepRegion::sdRight].x) out[TSnapSweepRegion::sdRight] = c;
        if (c.y < out[TSnapSweepRegion::sdBottom].y) out[TSnapSweepRegion::sdBottom] = c;
        if (c.y > out[TSnapSweepRegion::sdTop].y) out[TSnapSweepRegion::sdTop] = c;
    }
}

// The frame moved so that its origin lies at the point, then into view space.
TMatrix frameAt(const TMatrix& frame, const TVec3d& at, const TMatrix& V)
{
    TMatrix out = frame;
    out.mulTranslateAB(at.x, at.y, at.z);
    out.setMul(out, V);
    return out;
}

}  // namespace

void TSnapSweepRegion::fromMovingPoint(const TMovingSnapPoint& point, const TMatrix& S, const TMatrix& V,
                                       const TVec3d& nearModel, const TVec3d& farModel, const TVec3d& nearEye,
                                       const TVec3d& direction, TBoundingBox& nearAll, TBoundingBox& farAll)
{
    rayOrigin = nearEye;
    rayDirection = direction;
    TMatrix frame;
    frame.setMul(point.item->placement, point.parent);
    frame.setMul(frame, S);
    const TMatrix nearFrame = frameAt(frame, nearModel, V);
    const TMatrix farFrame = frameAt(frame, farModel, V);
    movingPosition.setPosOf(nearFrame);
    movingAxis = TVec3d(frame[4], frame[5], frame[6]).normalized();
    TBoundingBox own;
    point.item->getBoundingShape(own);
    TBoundingBox nearBox;
    TBoundingBox farBox;
    nearBox.setFromTransformedBox(own, nearFrame);
    farBox.setFromTransformedBox(own, farFrame);
    nearAll.addBox(nearBox);
    farAll.addBox(farBox);
    build(nearBox, farBox);
}

void TSnapSweepRegion::build(const TBoundingBox& nearBox, const TBoundingBox& farBox)
{
    TVec3d p[sideCount];
    TVec3d q[sideCount];
    extremeCorners(nearBox, p);
    extremeCorners(farBox, q);
    // Each plane runs through the near and the far extreme and along the
    // screen axis it does not bound; the normals point outwards.
    const TVec3d along[sideCount] = {{0.0, -10.0, 0.0}, {0.0, 10.0, 0.0}, {10.0, 0.0, 0.0}, {-10.0, 0.0, 0.0}};
    for (int side = 0; side < sideCount; side++) {
        planePoints[side] = p[side];
        planeNormals[side].setTriNormal(p[side], q[side], p[side] + along[side]);
    }
}

bool TSnapSweepRegion::contains(const TVec3d& p, double tolerance) const
{
    for (int side = 0; side < sideCount; side++) {
        if ((p - planePoints[side]).dot(planeNormals[side]) > tolerance) return false;
    }
    return true;
}

bool TSnapSweepRegion::excludesBox(const TBoundingBox& box) const
{
    for (int side = 0; side < sideCount; side++) {
        bool allOutside = true;
        for (int i = 0; i < 8 && allOutside; i++) {
            allOutside = (box.corner(i) - planePoints[side]).dot(planeNormals[side]) >= 0.0;
        }
        if (allOutside) return true;
    }
    return false;
}
