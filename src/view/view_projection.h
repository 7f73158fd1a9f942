#pragma once
// The numbers an edit view's camera is set up from: the eye distance of a
// perspective view, its clipping planes, the far plane of an orthographic
// view, the size change of a zoom step and the size that fits a box. Kept
// apart from the view so each rule can be checked on its own.

#include "base/vec3d.h"

// Clipping planes of a view.
struct TClipPlanes {
    double nearPlane = 1.0;
    double farPlane = 401.0;
};

// Where the eye of a perspective view stands: the distance at which size is
// the visible width at the look-at point, for a horizontal field of view in
// degrees.
double perspectiveEyeDistance(double size, double fovDegrees);
// The clipping planes of a perspective view with the eye at dist from the
// look-at point and the scene's eye depths within [zLow, zHigh] (the eye
// looks down -z): at least 200 either side of the look-at point, the near
// plane never below 1.
TClipPlanes perspectiveClipPlanes(double dist, double zLow, double zHigh);
// The clipping planes of an orthographic view whose scene is depth deep:
// near 1, far depth + 1, but no closer than 401.
TClipPlanes orthoClipPlanes(double depth);
// The size change of one wheel step: a quarter of the size, a tenth with Ctrl,
// a half with Ctrl and Shift; a step up (wheel +1) zooms in unless inverse.
double wheelZoomDelta(double size, int wheel, bool ctrl, bool shift, bool inverse);
// The orthographic size that fits a box of this width and height with a
// tenth to spare, for the viewport's aspect (width / height).
double orthoFitSize(double boxWidth, double boxHeight, double aspect);
// Where a camera must stand to frame points given in its own frame (x to the
// right, y up, looking down -z), with a tenth of the picture to spare on
// the limiting side. across and up: where the look-at point moves to in the
// plane z = 0; size: the visible width at that point. A perspective camera
// of the horizontal field of view (degrees) and the viewport's aspect
// (width / height) stands at the distance that size gives; an orthographic
// one shows size across.
struct TViewFit {
    double across = 0.0;
    double up = 0.0;
    double size = 0.0;
};
TViewFit perspectiveFit(const TVec3d* points, int count, double fovDegrees, double aspect);
TViewFit orthoFit(const TVec3d* points, int count, double aspect);
// A fitted size made usable: 400 for a box without extent, at least 20.
double usableFitSize(double size);
// Follows the scene's new eye depth range [newLow, newHigh] with the kept
// range [lowCache, highCache]: at once when the scene grew, only after it
// shrank by more than 500, then with 200 to spare, so that turning a model
// does not move the clipping planes at every frame.
void followDepthRange(double& lowCache, double& highCache, double newLow, double newHigh);
