/*
 * Works out the compass in numbers, without drawing: its side, the caption rects, the pick faces,
 * the camera, the item under a pixel and the length of a look-at drag. updateLayout has to run
 * first, because projecting and unprojecting read the viewport it sets; setupPickFaces and
 * setupCamera then supply the faces and matrices that hitItem puts together. pointOnPlane runs the
 * same camera backwards, and dragShift takes the difference of two such points. Orthographic views
 * use the rects from layoutMoveButtons and the pixel arithmetic of orthoShift instead. Pixels
 * count from the compass's top left with y downward, whereas the viewport is placed from the lower
 * left.
 */
#include "view/edit_compass.h"

#include <algorithm>
#include <cmath>

#include "app/theme/gui_colors.h"
#include "render/gl_texture.h"
#include "view/edit_plane_axes.h"

namespace {

// The compass stands this far in from the view's lower left corner and its
// captions this far from its edges.
constexpr int edgeGap = 10;
constexpr int captionGap = 5;
constexpr int stepDecimals = 2;
// Sizes: the largest, the part of the view width and the least, normal and zoomed.
constexpr int normalMax = 175;
constexpr double normalWidthPart = 3.5;
constexpr int normalMin = 100;
constexpr int zoomedMax = 300;
constexpr double zoomedWidthPart = 2.5;
constexpr int zoomedMin = 200;

// The compass camera: a symmetric frustum and the distance of the model.
constexpr double frustumHalf = 6.12;
constexpr double frustumNear = 17.0;
constexpr double frustumFar = 34.0;
// The handles lie between grid lines 2 and 4; the plane faces reach 2 from the centre.
constexpr float handleInner = 2.0f;
constexpr float handleOuter = 4.0f;
constexpr float diamondReach = 2.0f;
// A ray this close to running along the plane meets it nowhere useful.
constexpr double alongPlaneLimit = 1e-12;
// The move buttons stand in from the compass's sides by these parts of its side.
constexpr double moveButtonInsetX = 0.1;
constexpr double moveButtonInsetY = 0.2;

// Whether the point lies inside the convex polygon (either winding).
bool insideConvex(const double (*corners)[2], int count, double x, double y)
{
    // The point is inside when it lies on the same side of each edge. The first edge with a
    // non-zero cross product fixes that side, which is why either winding works; a point exactly
    // on an edge's line gives 0 and does not count against it.
    int sign = 0;
    for (int i = 0; i < count; i++) {
        const double* a = corners[i];
        const double* b = corners[(i + 1) % count];
        const double cross = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
        const int side = cross > 0.0 ? 1 : cross < 0.0 ? -1 : 0;
        if (side == 0) continue;
        if (sign == 0) sign = side;
        if (side != sign) return false;
    }
    return true;
}

const char* const kbModeCaptions[] = {"ROT", "MOV", "CEN"};
const char* const rotCtrlCaptions[] = {"TBL", "SPN"};

TWideString stepText(double value) { return TWideString(value, stepDecimals, true, true); }

}  // namespace

// The smallest of four limits wins, then the least side overrules it, even where the view is too
// small to hold it. A 500 by 400 view gives 480, 380, 175 and 137, so 137 at rest; zoomed, the
// last two are 300 and 192, and 192 is raised to 200.
int TEditCompass::sideFor(const TRect& viewViewport, bool zoomed)
{
    const int w = viewViewport.width - 2 * edgeGap;
    const int h = viewViewport.height - 2 * edgeGap;
    const int most = zoomed ? zoomedMax : normalMax;
    const double part = zoomed ? zoomedWidthPart : normalWidthPart;
    const int least = zoomed ? zoomedMin : normalMin;
    const int side = std::min({w, h, most, static_cast<int>(std::lround(w / part))});
    return std::max(side, least);
}

void TEditCompass::setCaption(int index, const TWideString& text, const TVec4f& colour, const TCompassState& state)
{
    TCompassCaption& caption = captions[index];
    caption.text = text;
    // Only the address of the colour is kept, so the theme colours passed to updateLayout must
    // outlive the captions. The rect gets its size here and its corner later from place.
    caption.colour = &colour;
    caption.rect.width = state.textWidth ? state.textWidth(text) : 0;
    caption.rect.height = state.lineHeight;
    caption.visible = true;
}

void TEditCompass::updateLayout(const TCompassState& state, const TGuiColors& colours)
{
    const int s = sideFor(state.viewport, zoomed);
    viewport = TRect(state.viewport.x + edgeGap, state.viewport.y + edgeGap, s, s);
    const int h = state.lineHeight;
    const TVec4f& on = colours.editor_compassOptionPosCap;
    const TVec4f& off = colours.editor_compassOptionNegCap;

    // Texts come before places: the x positions below are worked out from the widths that
    // setCaption measures.
    setCaption(ccStepX, stepText(state.moveSteps[0]), colours.xAxis, state);
    setCaption(ccStepY, stepText(state.moveSteps[1]), colours.yAxis, state);
    setCaption(ccStepZ, stepText(state.moveSteps[2]), colours.zAxis, state);
    TWideString rotate = stepText(state.rotateStep);
    rotate += TWideString("DEG");
    setCaption(ccRotateStep, rotate, colours.editor_compassRotateStepInfoText, state);
    setCaption(ccAutoPlane, TWideString(state.autoEditPlane ? "AEP" : "MEP"), state.autoEditPlane ? on : off, state);
    setCaption(ccSnapping, TWideString(state.partSnapping ? "PS" : "GS"), state.partSnapping ? on : off, state);
    setCaption(ccStepRot, TWideString(state.useStepRot ? "ASR" : "NSR"), state.useStepRot ? on : off, state);
    setCaption(ccRotCtrl, TWideString(rotCtrlCaptions[std::clamp(state.rotCtrlKind, 0, 1)]),
               colours.editor_compassRotCtrlCap, state);
    setCaption(ccGrid, TWideString(state.gridRelative ? "REL" : "ABS"),
               state.gridRelative ? colours.editor_compassGridRel : colours.editor_compassGridAbs, state);
    setCaption(ccKbMode, TWideString(kbModeCaptions[std::clamp(state.kbEditMode, 0, 2)]),
               colours.editor_compassKbModeCap, state);
    setCaption(ccProjection, TWideString(state.perspective ? "3D" : "2D"), colours.editor_compassPrjModeCap, state);
    // The rotation control shows only where the camera rotates freely.
    captions[ccRotCtrl].visible = state.perspective;

    const auto place = [this](int index, int x, int y) {
        captions[index].rect.x = x;
        captions[index].rect.y = y;
    };
    const auto width = [this](int index) { return captions[index].rect.width; };
    // An X step caption 30 wide at x 10 puts the Y step caption at 45. The neighbour must already
    // be placed, so such a row is filled from left to right.
    const auto rightOf = [&](int index) { return captions[index].rect.x + width(index) + captionGap; };
    place(ccStepX, edgeGap, edgeGap);
    place(ccStepY, rightOf(ccStepX), edgeGap);
    place(ccStepZ, rightOf(ccStepY), edgeGap);
    place(ccRotateStep, s - width(ccRotateStep) - edgeGap, edgeGap);
    place(ccAutoPlane, edgeGap, s - h - edgeGap);
    place(ccSnapping, rightOf(ccAutoPlane), s - h - edgeGap);
    // The second row starts 5 pixels below the first: with a line height of 12 the first row
    // covers 10 to 22 and this one begins at 12 + 15 = 27. ccRotCtrl keeps the same gap above the
    // bottom row.
    place(ccStepRot, s - width(ccStepRot) - edgeGap, h + 3 * captionGap);
    place(ccRotCtrl, s - width(ccRotCtrl) - edgeGap, s - 2 * h - 3 * captionGap);
    place(ccGrid, edgeGap, h + 3 * captionGap);
    place(ccProjection, s - width(ccProjection) - edgeGap, s - h - edgeGap);
    place(ccKbMode, s - width(ccProjection) - width(ccKbMode) - 3 * captionGap, s - h - edgeGap);
}

void TEditCompass::setupPickFaces(int editPlane)
{
    const int a = firstAxisOf(editPlane);
    const int b = secondAxisOf(editPlane);
    // Top left, bottom right, top right, bottom left in the plane's axes.
    const float corners[compassHandleCount][2] = {{-1.0f, 1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}};
    for (int i = 0; i < compassHandleCount; i++) {
        // For the top left corner (-1, 1), u runs from -2 to -4 and v from 2 to 4; min and max
        // below put the bounds in rising order.
        const float u0 = corners[i][0] * handleInner;
        const float u1 = corners[i][0] * handleOuter;
        const float v0 = corners[i][1] * handleInner;
        const float v1 = corners[i][1] * handleOuter;
        pickFaces[i].setAxisRect(a, b, std::min(u0, u1), std::min(v0, v1), std::max(u0, u1), std::max(v0, v1));
    }
    // The plane faces follow the handles in the array. hitItem and drawFigure turn the array index
    // into an item code, so this order is fixed.
    for (int plane = 0; plane < 3; plane++) {
        pickFaces[compassHandleCount + plane].setAxisQuad(firstAxisOf(plane), secondAxisOf(plane), diamondReach, 0.0f,
                                                          0.0f, diamondReach, -diamondReach, 0.0f, 0.0f,
                                                          -diamondReach);
    }
}

void TEditCompass::setupCamera(const TMatrix& orientation)
{
    projection = TMatrix();
    projection[0] = frustumNear / frustumHalf;
    projection[5] = frustumNear / frustumHalf;
    // Elements 10 and 14 come to -3 and -68, which sends eye depth -17 to -1 and -34 to 1 after
    // the division by w = -z.
    projection[10] = -(frustumFar + frustumNear) / (frustumFar - frustumNear);
    projection[11] = -1.0;
    projection[14] = -2.0 * frustumFar * frustumNear / (frustumFar - frustumNear);
    projection[15] = 0.0;
    // Any translation in the orientation is overwritten below, so the grid origin stands straight
    // ahead of the eye.
    modelView = orientation;
    modelView[12] = 0.0;
    modelView[13] = 0.0;
    modelView[14] = -compassModelDistance;
}

bool TEditCompass::projectLocal(const TVec3d& grid, double& x, double& y) const
{
    TVec3d eye = grid;
    eye.transform(modelView);
    return projectEye(eye, x, y);
}

bool TEditCompass::projectEye(const TVec3d& eye, double& x, double& y) const
{
    if (eye.z >= 0.0) return false;
    TVec3d clip = eye;
    clip.transform(projection);
    x = (clip.x + 1.0) / 2.0 * viewport.width;
    y = (1.0 - clip.y) / 2.0 * viewport.height;
    return true;
}

bool TEditCompass::overOrthoFigure(double x, double y) const
{
    // The pixel's point in the figure's plane, which faces the eye.
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    if (!projectEye(TVec3d(-1.0, 1.0, -compassModelDistance), left, top) ||
        !projectEye(TVec3d(1.0, -1.0, -compassModelDistance), right, bottom) || right <= left || bottom <= top)
        return false;
    // The figure's plane is parallel to the screen, so interpolating between two projected corners
    // is enough: with left 50 and right 150, x = 75 gives fx = -0.5. fy is turned round because
    // pixel rows count downward.
    const double fx = -1.0 + 2.0 * (x - left) / (right - left);
    const double fy = 1.0 - 2.0 * (y - top) / (bottom - top);
    for (const TFigureRect& r : orthoFigurePicks) {
        if (fx >= std::min(r.x0, r.x1) && fx <= std::max(r.x0, r.x1) && fy >= std::min(r.y0, r.y1) &&
            fy <= std::max(r.y0, r.y1))
            return true;
    }
    return false;
}

int TEditCompass::hitItem(int x, int y, int editPlane, bool perspective) const
{
    for (int i = 0; i < ccCount; i++) {
        const TRect& r = captions[i].rect;
        // A hidden caption still claims its rect and answers ciNone, so what lies beneath it does
        // not respond there.
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)
            return captions[i].visible ? ciCellFirst + i : ciNone;
    }
    if (!perspective) {
        for (int i = 0; i < compassHandleCount; i++) {
            const TRect& r = moveButtons[i];
            if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return ciMoveBoth + i;
        }
        return ciNone;
    }
    int found = ciNone;
    double nearest = 0.0;
    for (int face = 0; face < compassPickFaceCount; face++) {
        double corners[4][2];
        double depth = 0.0;
        bool shown = true;
        for (int i = 0; i < 4 && shown; i++) {
            const TVec3d corner(pickFaces[face].p[i].x, pickFaces[face].p[i].y, pickFaces[face].p[i].z);
            shown = projectLocal(corner, corners[i][0], corners[i][1]);
            TVec3d eye = corner;
            eye.transform(modelView);
            depth += eye.z / 4.0;
        }
        // The test uses the pixel's centre. A face with a corner level with the eye or behind it
        // is left out whole.
        if (!shown || !insideConvex(corners, 4, x + 0.5, y + 0.5)) continue;
        // Eye depths are negative, so the larger mean is nearer. On equal depth the earlier face
        // stays, which puts handles before plane faces.
        if (found != ciNone && depth <= nearest) continue;
        nearest = depth;
        found = face < compassHandleCount ? ciMoveBoth + face : ciPlaneFirst + face - compassHandleCount;
    }
    // The current plane's face takes part in the depth contest and is dropped only here, so it
    // still covers faces behind it. With editPlane 1 a found code 13 becomes ciNone.
    return found == ciPlaneFirst + editPlane ? ciNone : found;
}

bool TEditCompass::pointOnPlane(double x, double y, int editPlane, TVec3d& out) const
{
    if (viewport.width <= 0 || viewport.height <= 0) return false;
    TMatrix toClip;
    toClip.setMul(modelView, projection);
    TMatrix fromClip = toClip;
    fromClip.invert();
    const double ndcX = 2.0 * x / viewport.width - 1.0;
    const double ndcY = 1.0 - 2.0 * y / viewport.height;
    TVec3d nearPoint(ndcX, ndcY, -1.0);
    TVec3d farPoint(ndcX, ndcY, 1.0);
    nearPoint.transform(fromClip);
    farPoint.transform(fromClip);
    const TVec3d direction = farPoint - nearPoint;
    const int normal = normalAxisOf(editPlane);
    const double along = component(direction, normal);
    if (std::fabs(along) < alongPlaneLimit) return false;
    // Solves for where the normal component reaches 0: 3 at the near point and -6 along the ray
    // give t = 0.5.
    const double t = -component(nearPoint, normal) / along;
    out = nearPoint + direction * t;
    setComponent(out, normal, 0.0);
    return true;
}

bool TEditCompass::dragShift(const TVec3d& start, double x, double y, int editPlane, int drag, TVec3d& out) const
{
    TVec3d now;
    if (!pointOnPlane(x, y, editPlane, now)) return false;
    out = now - start;
    if (drag == cdMoveVertical) setComponent(out, firstAxisOf(editPlane), 0.0);
    if (drag == cdMoveHorizontal) setComponent(out, secondAxisOf(editPlane), 0.0);
    return true;
}

void TEditCompass::layoutMoveButtons(int side)
{
    // On a side of 200 the buttons stand 20 in from left and right and 40 in from top and bottom;
    // the right and bottom ones also subtract their own size.
    const int a = static_cast<int>(moveButtonInsetX * side);
    const int b = static_cast<int>(moveButtonInsetY * side);
    for (int i = 0; i < compassHandleCount; i++) {
        const TGLTexture* image = images[compassCubeImageCount + i];
        const int w = image && image->imageWidth > 0 ? image->imageWidth : compassMoveImageSide;
        const int h = image && image->imageHeight > 0 ? image->imageHeight : compassMoveImageSide;
        // Top left, bottom right, top right, bottom left, as the look-at handles.
        const bool right = i == 1 || i == 2;
        const bool bottom = i == 1 || i == 3;
        moveButtons[i] = TRect(right ? side - w - a : a, bottom ? side - h - b : b, w, h);
    }
}

TVec3d TEditCompass::orthoShift(double dx, double dy, int viewWidth, int compassWidth, int drag)
{
    // Whole model units per pixel, so that the look-at keeps to the grid of
    // the view's pixels.
    const int perPixel = compassWidth > 0 ? viewWidth / compassWidth : 0;
    // The look-at moves against the pointer, so the model appears to follow it: at 1000 / 200 = 5
    // units per pixel, 10 pixels to the right give x = -50. The integer division drops the
    // remainder, and a view narrower than the compass gives 0, no movement.
    TVec3d shift(-dx * perPixel, dy * perPixel, 0.0);
    if (drag == cdMoveVertical) shift.x = 0.0;
    if (drag == cdMoveHorizontal) shift.y = 0.0;
    return shift;
}
