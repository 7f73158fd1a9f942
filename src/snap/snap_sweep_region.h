#pragma once
// TSnapSweepRegion: the space a moving snap item sweeps through while the
// pointer ray carries it from the near clip plane to the far one, in view
// space: the item's box at both ends and the four planes (left, right,
// bottom, top) that enclose the two. Candidate items outside it cannot be
// reached by the ray, so the search drops them before any pair test.
#include "base/matrix.h"
#include "base/vec3d.h"

class TBoundingBox;
struct TMovingSnapPoint;

class TSnapSweepRegion {
public:
    enum TSide : int { sdLeft = 0, sdRight = 1, sdBottom = 2, sdTop = 3, sideCount = 4 };

    // The region of one moving point. S is the moving set's orientation, V
    // the model-to-eye matrix; nearModel and farModel the ray's ends in model
    // space, nearEye and direction the ray in view space. The point's boxes
    // at both ends grow nearAll and farAll, the boxes of the whole set.
    void fromMovingPoint(const TMovingSnapPoint& point, const TMatrix& S, const TMatrix& V, const TVec3d& nearModel,
                         const TVec3d& farModel, const TVec3d& nearEye, const TVec3d& direction,
                         TBoundingBox& nearAll, TBoundingBox& farAll);
    // The enclosing planes of the box at the near end and at the far end.
    void build(const TBoundingBox& nearBox, const TBoundingBox& farBox);
    // Whether the point lies on the inner side of every plane, or at most
    // the tolerance beyond one.
    bool contains(const TVec3d& p, double tolerance) const;
    // Whether the box lies wholly outside one of the planes.
    bool excludesBox(const TBoundingBox& box) const;

    TVec3d rayOrigin;
    TVec3d rayDirection;
    // Where the moving item stands at the near end of the ray, and the
    // direction of its axis in model space.
    TVec3d movingPosition;
    TVec3d movingAxis;
    TVec3d planePoints[sideCount];
    TVec3d planeNormals[sideCount];
};
