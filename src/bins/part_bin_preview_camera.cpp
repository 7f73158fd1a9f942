/*
 * Centres and turns the box, fits the turned box, then shifts the view by the offset found. The
 * order matters: the fit needs the box in eye space, and the projection is read last, from the
 * frustum handed to the fit.
 */
#include "bins/part_bin_preview_camera.h"

#include <algorithm>
#include <cmath>

#include "base/bounding_box.h"
#include "base/frustum.h"

namespace {

// A 45 degree horizontal field of view, and a tenth of room around the part.
constexpr double fitHalfAngle = M_PI / 8.0;
constexpr double fitMargin = 1.1;

}  // namespace

void fitPartBinPreview(const TBoundingBox& box, const TMatrix& ori, const TRect& canvasRect, TMatrix& view,
                       TMatrix& projection, TFrustum& frustum)
{
    // A height of 0 counts as 1, so the division never meets zero.
    const double aspect = double(float(canvasRect.width) / float(std::max(1, canvasRect.height)));
    const TVec3d centre = (box.min + box.max) * 0.5;
    view = TMatrix();
    view.mulTranslateAB(-centre.x, -centre.y, -centre.z);
    view.setMul(view, ori);
    TBoundingBox eyeBox;
    eyeBox.transformFrom(box, view);
    TVec3f offset;
    // The vertical half angle follows from the horizontal one: at aspect 2, atan(tan(22.5) / 2) is
    // about 11.7 degrees.
    eyeBox.calcFitDistance(nullptr, &frustum, &offset, fitHalfAngle, std::atan(std::tan(fitHalfAngle) / aspect),
                           aspect, fitMargin);
    view.mulTranslateAB(-offset.x, -offset.y, -offset.z);
    frustum.getPerspective(projection);
}
