/*
 * Builds, draws, picks and drags the pin that edits the selection in a perspective view.
 * prepGeometry works out the points from the view size, the pin's length and the rotation
 * stepping, and both render and registerPicks use them in pin space, placed by the view's
 * getPinPlacement. In that space the foot is the origin and the head lies at negative Y, so
 * rotation angles are measured about -Y. A pick on the disc leaves grabPoint, from which
 * beginRotate takes its start direction; dragRotate then turns each pointer position into an angle
 * relative to it. Changing the length only sets dirty, and the points follow at the next draw or
 * pick.
 */
#include "view/editing_pin.h"

#include <algorithm>
#include <cmath>

#include <GL/glew.h>

#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/matrix.h"
#include "base/pick_ray.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"
#include "view/edit_view.h"
#include "view/view_angles.h"

namespace {

// A view size of 600 gives scale 1; scaleForViewSize holds the result between minScale and
// maxScale.
constexpr double viewSizePerUnit = 20.0 * 30.0;
constexpr double minScale = 1.0;
constexpr double maxScale = 5.0;
// Coarser rings are subdivided by ringSegments until they have at least this many points, so the
// disc looks round.
constexpr int minRingPoints = 60;
// The auto see-through mode's cone around the view axis.
constexpr double seeThroughConeDegrees = 45.0;
// Bar half width, the levels of the bar measured down from the tip, and the
// level of the disc and the cross.
constexpr double barHalf = 3.0;
// Four levels bound three segments of 6 units each, one per mode button; the first 4 units below
// the tip are the cap.
constexpr int barLevels[4] = {4, 10, 16, 22};
constexpr int headLevel = 26;
// headPoints holds the four corners of each level in 0 to 15, then the tip, then the disc's
// centre, which is the apex of the bar's underside.
constexpr int tipIndex = 16;
constexpr int apexIndex = 17;
constexpr int corners = 4;
constexpr int barSegments = 3;
// The foot cross: rectangles 6 long and 2 wide through the origin.
constexpr float footHalfLength = 3.0f;
constexpr float footHalfWidth = 1.0f;
constexpr int footPlanes = 6;
// Units of the arrow outline: (x, z) of points 1 to 7; the other three
// quarters turn these by 90 degrees each.
constexpr int crossQuarter[7][2] = {{0, 30}, {10, 23}, {4, 23}, {4, 8}, {8, 4}, {23, 4}, {23, 10}};
// Groups of crossTriangles: the Z arrows, the X arrows and the centre octagon. Starts and counts
// have to follow that table's order, since pickCross adds the group number to the hot id.
constexpr int groupFirstTriangle[3] = {0, 10, 20};
constexpr int groupTriangleCounts[3] = {10, 10, 8};

// Tip, next corner, corner: the same winding as the cap that render draws.
const uint8_t topCap[4][3] = {{tipIndex, 1, 0}, {tipIndex, 2, 1}, {tipIndex, 3, 2}, {tipIndex, 0, 3}};

// The signed angle from a to b about the axis, in degrees.
double signedAngle(const TVec3f& a, const TVec3f& b, const TVec3f& axis)
{
    // Both arguments of atan2 grow with the lengths of a and b, so only the axis has to be a unit
    // vector. The result lies within -180 to 180: from +Z to -X about -Y the cross product is (0,
    // -1, 0), its dot product with the axis is 1, and the angle is +90.
    return (std::atan2(double(axis.dot(a.cross(b))), double(a.dot(b)))) / radiansPerDegree;
}

}  // namespace

// Indices into crossPoints: 0 is the centre, then seven points per quarter, with 1 to 7 at +Z, 8
// to 14 at +X, 15 to 21 at -Z and 22 to 28 at -X. The order of the three groups is what
// groupFirstTriangle relies on.
const uint8_t TEditingPin::crossTriangles[crossTriangleCount][3] = {
    // the arrows along Z
    {1, 2, 3}, {1, 3, 27}, {1, 27, 28}, {3, 4, 26}, {3, 26, 27},
    {18, 13, 17}, {18, 12, 13}, {13, 14, 15}, {16, 17, 15}, {17, 13, 15},
    // the arrows along X
    {22, 23, 24}, {22, 24, 20}, {22, 20, 21}, {24, 25, 19}, {24, 19, 20},
    {5, 6, 10}, {5, 10, 11}, {6, 7, 8}, {6, 8, 10}, {10, 8, 9},
    // the centre octagon
    {0, 5, 11}, {0, 11, 12}, {0, 12, 18}, {0, 18, 19}, {0, 19, 25}, {0, 25, 26}, {0, 26, 4}, {0, 4, 5}};

// The closed outline of both Z arrows with the octagon between them, drawn as a line loop; the
// jumps from 5 to 11 and from 19 to 25 leave out the X arrows.
const uint8_t TEditingPin::outlineZ[18] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25, 26, 27, 28};
// The same loop for the X arrows, leaving out the outer points of the Z arrows.
const uint8_t TEditingPin::outlineX[18] = {22, 23, 24, 25, 26, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19, 20, 21};

TEditingPin::TEditingPin(TEditView* view) : view(view) {}

// A size of 1500 gives 2.5, while 6000 would give 10 and is held at 5.
double TEditingPin::scaleForViewSize(double viewSize)
{
    const double s = viewSize / viewSizePerUnit;
    // A size that is not a number gets the smallest pin.
    if (!(s >= minScale)) return minScale;
    return std::min(s, maxScale);
}

// Chooses a ring whose points fall on the sector borders. For a 15 degree step and a frequency of
// 1, 180 / 15 = 12 gives 24 points, doubled to 48 and 96 to reach the minimum, with 4 triangles
// per sector.
void TEditingPin::ringSegments(double angle, int freq, int& points, int& perSector)
{
    const double sector = angle * freq;
    // Without a usable step the disc still gets its minimum of points; a step
    // so fine that the disc would need more than two points per degree gets
    // that many.
    long half = minRingPoints / 2;
    // Rounding half a turn and doubling it makes the number of sectors even, so two alternating
    // colours meet properly where the ring closes. A 50 degree step gives 3.6, rounded to 4, hence
    // 8 sectors of 45 degrees.
    if (sector > 0.0) half = std::lround(std::clamp(halfTurnDegrees / sector, 1.0, fullTurnDegrees));
    points = int(2 * half);
    perSector = 1;
    while (points < minRingPoints) {
        points *= 2;
        perSector *= 2;
    }
}

// Cuts toward zero to a whole number: 23 at scale 1.25 is 28.75 and becomes 28.
int TEditingPin::unit(double k) const { return int(k * scale); }

// Without a view the pin behaves as in rotate mode.
int TEditingPin::editMode() const { return view ? view->kbEditMode : kemRotate; }

// The eye looks along Z, so in auto mode the head's direction is compared with that axis, in
// either sense. For (3, 0, 4) the length is 5 and 4 exceeds 3.54, so the head is see-through; for
// (4, 0, 3) it is not. A zero vector gives false.
bool TEditingPin::seeThrough(int visMode, const TVec3d& headInEye)
{
    if (visMode == pvmTrans) return true;
    if (visMode != pvmAuto) return false;
    const double length = headInEye.length();
    return length > 0.0 && std::fabs(headInEye.z) >= length * std::cos(seeThroughConeDegrees * radiansPerDegree);
}

// Shares its sense with beginRotate and rotateTo, so startAngle plus curAngle can be passed as it
// is. At 90 degrees the point is (-radius, height, 0), whereas the points of buildRing run toward
// +X.
TVec3f TEditingPin::discPointAt(double degrees) const
{
    // Turning ring point 0 (+Z) about -Y: positive angles go toward -X.
    const double a = degrees * radiansPerDegree;
    const double radius = discRadius * scale;
    return TVec3f(float(-radius * std::sin(a)), discCentre.y, float(radius * std::cos(a)));
}

// Without a view, size 0 and no step give the smallest pin with the minimum ring.
void TEditingPin::prepLists()
{
    double stepAngle = 0.0;
    int stepFreq = 1;
    bool stepSnap = false;
    if (view) view->getRotateStepping(stepAngle, stepFreq, stepSnap);
    prepGeometry(view ? view->size : 0.0, stepAngle, stepFreq, stepSnap);
}

// The pin draws directly from its point arrays, so there are no display lists to delete; the
// points are just rebuilt before the next use.
void TEditingPin::releaseLists() { dirty = true; }

// Compares with the values of the last build. The snap flag changes no point, but render colours
// the sectors by the stored copy; a new pin length arrives through dirty.
bool TEditingPin::needsRebuild(double viewSize, double stepAngle, int stepFreq, bool stepSnap) const
{
    return dirty || viewSize != builtViewSize || stepAngle != builtStepAngle || stepFreq != builtStepFreq ||
           stepSnap != builtStepSnap;
}

void TEditingPin::prepGeometry(double viewSize, double stepAngle, int stepFreq, bool stepSnap)
{
    // The scale comes first because the build steps use it, and buildHead has to run before the
    // other two because it sets discCentre, which they read.
    scale = scaleForViewSize(viewSize);
    builtViewSize = viewSize;
    builtStepAngle = stepAngle;
    builtStepFreq = stepFreq;
    builtStepSnap = stepSnap;
    buildHead();
    buildCross();
    buildRing(stepAngle, stepFreq);
    dirty = false;
}

// Heights count down from the tip and up is negative Y. With a length of 60 at scale 1 the tip is
// at -60, the corner levels at -56, -50, -44 and -38, and the disc at -34. dragPlaneHeight is the
// lowest corner level, here -38.
void TEditingPin::buildHead()
{
    const float half = float(barHalf * scale);
    const float cornerX[corners] = {half, -half, -half, half};
    const float cornerZ[corners] = {half, half, -half, -half};
    for (int level = 0; level < corners; ++level) {
        const float y = float(-(length - barLevels[level]) * scale);
        for (int c = 0; c < corners; ++c) headPoints[level * corners + c] = TVec3f(cornerX[c], y, cornerZ[c]);
    }
    headPoints[tipIndex] = TVec3f(0.0f, float(-length * scale), 0.0f);
    discCentre = TVec3f(0.0f, float(-(length - headLevel) * scale), 0.0f);
    headPoints[apexIndex] = discCentre;
    dragPlaneHeight = -(length - barLevels[3]) * scale;
}

void TEditingPin::buildCross()
{
    crossPoints[0] = discCentre;
    // Each quarter is the first one turned by 90 degrees: (x, z) -> (z, -x).
    for (int quarter = 0; quarter < corners; ++quarter) {
        for (int i = 0; i < 7; ++i) {
            // Cut to whole units before turning, so the four quarters stay exact turns of each
            // other. Point (10, 23) becomes (23, -10), (-10, -23) and (-23, 10).
            int x = unit(crossQuarter[i][0]);
            int z = unit(crossQuarter[i][1]);
            for (int turn = 0; turn < quarter; ++turn) {
                const int oldX = x;
                x = z;
                z = -oldX;
            }
            crossPoints[1 + quarter * 7 + i] = TVec3f(float(x), discCentre.y, float(z));
        }
    }
}

void TEditingPin::buildRing(double stepAngle, int stepFreq)
{
    ringSegments(stepAngle, stepFreq, ringPointCount, trianglesPerSector);
    degreesPerSegment = fullTurnDegrees / ringPointCount;
    ringPoints.assign(size_t(ringPointCount), TVec3f());
    const double radius = discRadius * scale;
    for (int k = 0; k < ringPointCount; ++k) {
        const double a = fullTurnDegrees * radiansPerDegree * k / ringPointCount;
        ringPoints[size_t(k)] = TVec3f(float(radius * std::sin(a)), discCentre.y, float(radius * std::cos(a)));
    }
}

// The cross modes give the radius in whole units, cut by unit like the cross's own points; the
// disc keeps the exact value.
double TEditingPin::getRingRadius(int mode) const
{
    switch (mode) {
    case kemRotate:
        return discRadius * scale;
    case kemMove:
    case kemCenMove:
        return unit(discRadius);
    default:
        return 0.0;
    }
}

bool TEditingPin::registerPicks(TPickRay& ray, const TInputState&)
{
    if (!view) return false;
    // Only dirty is tested, so picks use the points last built; a changed view size or stepping is
    // taken up by render.
    if (dirty) prepLists();
    TMatrix placement;
    if (!view->getPinPlacement(placement, flipped)) return false;
    // From here on the ray works in pin space, and the return below has to stay behind
    // popTransform. The |= lets later shapes be offered even after a hit.
    ray.pushTransform(placement, true);
    bool hit = ray.pickTriangles(headPoints, &topCap[0][0], 0, corners, pinHitKind, nullptr, phiTip);
    for (int segment = 0; segment < barSegments; ++segment) {
        for (int c = 0; c < corners; ++c) {
            const int top = segment * corners;
            const int next = (c + 1) % corners;
            // The hot id is phiModeRotate plus the segment, so the ids have to follow the buttons
            // downward from the tip.
            hit |= ray.pickQuad(headPoints[top + c], headPoints[top + next], headPoints[top + corners + next],
                                headPoints[top + corners + c], pinHitKind, nullptr, phiModeRotate + segment);
        }
    }
    switch (editMode()) {
    case kemMove:
        hit |= pickCross(ray, phiMoveZ);
        break;
    case kemCenMove:
        hit |= pickCross(ray, phiCenMoveZ);
        break;
    case kemRotate:
        if (!ringPoints.empty() &&
            ray.pickFan(discCentre, ringPoints.data(), ringPointCount, pinHitKind, nullptr, phiDisc, false)) {
            // Kept in pin space for beginRotate, and taken only when the disc itself was hit.
            grabPoint = ray.localHit;
            hit = true;
        }
        break;
    default:
        break;
    }
    hit |= pickFoot(ray);
    ray.popTransform();
    return hit;
}

// The groups lie in one plane, so the first one hit settles it. firstId stands for the Z arrows,
// the next id for the X arrows and the one after for the octagon.
bool TEditingPin::pickCross(TPickRay& ray, int firstId)
{
    for (int group = 0; group < 3; ++group) {
        // The ray reads the groups by their first index, three per triangle.
        if (ray.pickTriangles(crossPoints, &crossTriangles[0][0], 3 * groupFirstTriangle[group], groupTriangleCounts[group],
                              pinHitKind, nullptr, firstId + group))
            return true;
    }
    return false;
}

bool TEditingPin::pickFoot(TPickRay& ray)
{
    bool hit = false;
    // One rectangle for each ordered pair of axes: long along the first, wide
    // along the second.
    for (int i = 0; i < footPlanes; ++i) {
        const int longAxis = i / 2;
        // The pairs run 0 with 1, 0 with 2, 1 with 2, 1 with 0, 2 with 0 and 2 with 1, so each
        // axis is the long one twice.
        const int wideAxis = (longAxis + 1 + i % 2) % 3;
        TVec3f p[4];
        // The signs walk round the rectangle, so its edges do not cross.
        const float signL[4] = {-1, 1, 1, -1};
        const float signW[4] = {-1, -1, 1, 1};
        for (int c = 0; c < 4; ++c) {
            float v[3] = {0.0f, 0.0f, 0.0f};
            v[longAxis] = signL[c] * footHalfLength;
            v[wideAxis] = signW[c] * footHalfWidth;
            p[c] = TVec3f(v[0], v[1], v[2]);
        }
        hit |= ray.pickQuad(p[0], p[1], p[2], p[3], pinHitKind, nullptr, phiFoot);
    }
    return hit;
}

// Ids of the tip, the mode buttons and the disc leave both axes fixed.
void TEditingPin::getFreeAxes(int hotId, bool& firstFree, bool& secondFree) const
{
    firstFree = hotId == phiMovePlane || hotId == phiCenMovePlane || hotId == phiFoot || hotId == phiMoveX ||
                hotId == phiCenMoveX;
    secondFree = hotId == phiMovePlane || hotId == phiCenMovePlane || hotId == phiFoot || hotId == phiMoveZ ||
                 hotId == phiCenMoveZ;
}

bool TEditingPin::getHint(int hotId, TWideString& hint) const
{
    const char* text = nullptr;
    switch (hotId) {
    case phiTip: text = "Change pin length."; break;
    case phiModeRotate: text = "Rotate selection mode."; break;
    case phiModeMove: text = "Move selection mode."; break;
    case phiModeCenMove: text = "Change selection centre mode."; break;
    case phiMoveZ:
    case phiMoveX: text = "Move selection in one dimension."; break;
    case phiMovePlane: text = "Move selection on current editing plane."; break;
    case phiCenMoveZ:
    case phiCenMoveX: text = "Move selection centre in one dimension."; break;
    case phiCenMovePlane:
    case phiFoot: text = "Move selection centre on current editing plane."; break;
    default:
        // Pin ids without a case of their own, such as the disc, get the rotation hint; for other
        // ids hint is left untouched.
        if (!isPinId(hotId)) return false;
        text = "Rotate selection.";
        break;
    }
    hint = TWideString(text);
    return true;
}

void TEditingPin::getCursorKind(int hotId, int& kind) const
{
    if (isPinId(hotId)) kind = cursorKindHand;
}

// Needs the grabPoint of a disc pick made before. startAngle is measured from ring point 0 and
// serves to place the drawn arc, while the turn itself starts at 0 from the grabbed direction.
double TEditingPin::beginRotate()
{
    startDir = grabPoint - discCentre;
    startDir.normalize();
    TVec3f first = ringPoints.empty() ? TVec3f(0.0f, 0.0f, 1.0f) : ringPoints[0] - discCentre;
    first.normalize();
    startAngle = signedAngle(first, startDir, TVec3f(0.0f, -1.0f, 0.0f));
    curAngle = 0.0;
    return startAngle;
}

// Measures from the grabbed direction, not from the previous position, so rounding does not add up
// over a drag. The angle stays within half a turn: dragging on to 190 degrees reads as -170. False
// means the angle is unchanged.
bool TEditingPin::rotateTo(const TVec3f& point, double snapStep)
{
    TVec3f dir = point - discCentre;
    dir.normalize();
    double angle = signedAngle(startDir, dir, TVec3f(0.0f, -1.0f, 0.0f));
    if (snapStep > 0.0) angle = snapAngleToStep(angle, snapStep);
    if (angle == curAngle) return false;
    curAngle = angle;
    return true;
}

// Brings the pointer's ray into pin space and meets it with the whole plane of the disc, so the
// drag goes on when the pointer leaves the disc. A ray parallel to that plane changes nothing.
bool TEditingPin::dragRotate(const TInputState& input)
{
    if (!view) return false;
    TPickRay ray;
    TMatrix placement;
    if (!view->makePickRay(input.x, input.y, ray) || !view->getPinPlacement(placement, flipped)) return false;
    ray.pushTransform(placement, true);
    // The pushed transform adds the last entry of both arrays, so they have to be read before
    // popTransform.
    const TVec3f origin = ray.origins[ray.origins.count - 1];
    const TVec3f direction = ray.directions[ray.directions.count - 1];
    ray.popTransform();
    // The disc's plane is y = the centre's height.
    if (direction.y == 0.0f) return false;
    // With the disc at -34, an origin at height -134 and a direction of 0.5 in Y, t is 200.
    const float t = (discCentre.y - origin.y) / direction.y;
    const TVec3f hit(origin.x + t * direction.x, discCentre.y, origin.z + t * direction.z);
    double stepAngle = 0.0;
    int stepFreq = 1;
    bool stepSnap = false;
    view->getRotateStepping(stepAngle, stepFreq, stepSnap);
    // A step of 0 turns snapping off in rotateTo. The frequency only shapes the ring's sectors.
    return rotateTo(hit, stepSnap ? stepAngle : 0.0);
}

bool TEditingPin::dragLength(double distance)
{
    // Dividing by the scale gives pin units, which are then cut to whole ones: 170 at scale 2.5 is
    // 68, if the limits allow it.
    const double units = distance / scale;
    // Far and odd distances (not a number) give the longest and the shortest pin.
    const int newLength = units > minLength ? int(std::min(units, double(maxLength))) : minLength;
    if (newLength == length) return false;
    length = newLength;
    dirty = true;
    return true;
}

// ---- drawing ----

namespace {

void pinColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

void pinVertex(const TVec3f& p) { glVertex3f(p.x, p.y, p.z); }

// The order of the corners decides the normal and with it the lighting, so it has to run the same
// way round on each outer face.
void pinTriangle(const TVec3f& a, const TVec3f& b, const TVec3f& c)
{
    const TVec3f n = (b - a).cross(c - a).normalized();
    glNormal3f(n.x, n.y, n.z);
    pinVertex(a);
    pinVertex(b);
    pinVertex(c);
}

bool pinHotTrackingOn() { return !renMan || renMan->allowHotTracking; }

// The side of the mode buttons' images in pixels.
constexpr int modeButtonImageSide = 32;

// A direction through the orientation of a model-view matrix.
TVec3d turnToEye(const TVec3d& v, const TMatrix& m)
{
    // Uses only the rotation part of the matrix; its translation in elements 12 to 14 must not
    // shift a direction.
    return TVec3d(v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
                  v.x * m[2] + v.y * m[6] + v.z * m[10]);
}

}  // namespace

// Needs the current GL context. It ends by setting fixed states instead of restoring earlier ones:
// lighting and face culling on, two-sided lighting off, line width 1.
void TEditingPin::render()
{
    if (!view) return;
    double stepAngle = 0.0;
    int stepFreq = 1;
    bool stepSnap = false;
    view->getRotateStepping(stepAngle, stepFreq, stepSnap);
    if (needsRebuild(view->size, stepAngle, stepFreq, stepSnap)) prepGeometry(view->size, stepAngle, stepFreq, stepSnap);
    TMatrix placement;
    if (!view->getPinPlacement(placement, flipped)) return;
    // A hot id left from before counts only while the pointer is inside the view and hot tracking
    // is allowed.
    const int hot = view->pointerInside && pinHotTrackingOn() ? view->widgetHotId : 0;
    const TGuiColors& colours = currentGuiColors();
    glPushMatrix();
    glMultMatrixd(&placement[0]);
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    // The stick from the foot to the disc and the foot's cross.
    pinColour(hot == phiFoot ? colours.editor_pinCenHot : colours.editor_pinLine);
    glBegin(GL_LINES);
    pinVertex(TVec3f());
    pinVertex(discCentre);
    glVertex3f(-3.0f, 0.0f, 0.0f);
    glVertex3f(3.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, -3.0f);
    glVertex3f(0.0f, 0.0f, 3.0f);
    glEnd();
    glLineWidth(1.0f);
    glEnable(GL_LIGHTING);
    glBegin(GL_TRIANGLES);
    pinColour(hot == phiTip ? colours.editor_pinBtnHot : colours.editor_pinBtnBar);
    for (int c = 0; c < 4; ++c) pinTriangle(headPoints[16], headPoints[(c + 1) % 4], headPoints[c]);
    pinColour(colours.editor_pinBtnBar);
    for (int c = 0; c < 4; ++c) pinTriangle(headPoints[17], headPoints[12 + c], headPoints[12 + (c + 1) % 4]);
    glEnd();
    // The three mode buttons, the current mode marked, each showing its
    // mode's image on every side.
    for (int segment = 0; segment < kbEditModeCount; ++segment) {
        // The segment number is also the edit mode, so the modes, the hot ids and the image list
        // in modeButtonImage have to keep one order.
        if (editMode() == segment) {
            pinColour(colours.editor_pinBtnCur);
        } else {
            pinColour(hot == phiModeRotate + segment ? colours.editor_pinBtnHot : colours.editor_pinBtnBar);
        }
        TGLTexture* image = modeButtonImage(segment);
        const bool textured = image && image->bind(true);
        if (textured) {
            glEnable(GL_TEXTURE_2D);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        const float u = textured ? image->uScale : 0.0f;
        const float v = textured ? image->vScale : 0.0f;
        glBegin(GL_QUADS);
        for (int c = 0; c < 4; ++c) {
            const int top = segment * 4;
            const int next = (c + 1) % 4;
            const TVec3f n = (headPoints[top + c] + headPoints[top + next]).normalized();
            glNormal3f(n.x, 0.0f, n.z);
            glTexCoord2f(0.0f, 0.0f);
            pinVertex(headPoints[top + c]);
            glTexCoord2f(u, 0.0f);
            pinVertex(headPoints[top + next]);
            glTexCoord2f(u, v);
            pinVertex(headPoints[top + 4 + next]);
            glTexCoord2f(0.0f, v);
            pinVertex(headPoints[top + 4 + c]);
        }
        glEnd();
        if (textured) {
            glDisable(GL_TEXTURE_2D);
            glDisable(GL_BLEND);
        }
    }
    // Looking down the stick, the head would hide the selection: it is
    // drawn through the render manager's stipple pattern.
    const TVec3d head = turnToEye(TVec3d(-placement[4], -placement[5], -placement[6]), view->modelView);
    const bool stippled = seeThrough(editMan ? editMan->editPinVisMode : pvmAuto, head);
    if (stippled) glEnable(GL_POLYGON_STIPPLE);
    // The disc and the cross are single flat sheets seen from both sides, so neither side may be
    // culled and both need light.
    glDisable(GL_CULL_FACE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    if (editMode() == kemRotate) {
        glBegin(GL_TRIANGLES);
        glNormal3f(0.0f, 1.0f, 0.0f);
        bool segB = false;
        pinColour(colours.editor_pinRotateWheelSegA);
        for (int k = 0; k < ringPointCount; ++k) {
            // The colour changes at the first triangle of each sector: with 4 per sector at 0, 4,
            // 8 and so on. Without snapping the disc keeps one colour.
            if (builtStepSnap && k % trianglesPerSector == 0) {
                pinColour(segB ? colours.editor_pinRotateWheelSegB : colours.editor_pinRotateWheelSegA);
                segB = !segB;
            }
            pinVertex(discCentre);
            pinVertex(ringPoints[size_t(k)]);
            pinVertex(ringPoints[size_t((k + 1) % ringPointCount)]);
        }
        glEnd();
    } else {
        pinColour(editMode() == kemMove ? colours.editor_pinMoveArrows : colours.editor_pinCenMoveArrows);
        glBegin(GL_TRIANGLES);
        glNormal3f(0.0f, 1.0f, 0.0f);
        for (const auto& t : crossTriangles) {
            pinVertex(crossPoints[t[0]]);
            pinVertex(crossPoints[t[1]]);
            pinVertex(crossPoints[t[2]]);
        }
        glEnd();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The offset is the model's too: left pulled forward, the faces of every
    // later frame would cover the edges drawn on them.
    if (renMan) glPolygonOffset(renMan->polygonOffsetFactor, renMan->polygonOffsetUnits);
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    if (editMode() == kemRotate && view->showsWidgetRotation()) {
        // The swept arc of the running rotation.
        pinColour(colours.editor_pinRotateWheelLine);
        const auto arcPoint = [&](double degreesAt) { pinVertex(discPointAt(degreesAt)); };
        // Under one degree the sector would collapse to nearly a line, so a single radius is
        // drawn.
        if (std::fabs(curAngle) < 1.0) {
            glBegin(GL_LINES);
            pinVertex(discCentre);
            arcPoint(startAngle + curAngle);
        } else {
            // Takes about one step per ring segment, so the arc is as smooth as the disc: 30
            // degrees on 96 points gives 8 steps. The minimum of 1 covers turns smaller than half
            // a segment.
            const int steps = std::max(1, int(std::lround(std::fabs(curAngle) * ringPointCount / fullTurnDegrees)));
            glBegin(GL_LINE_LOOP);
            pinVertex(discCentre);
            for (int i = 0; i <= steps; ++i) arcPoint(startAngle + curAngle * i / steps);
        }
        glEnd();
    } else if (editMode() == kemRotate && hot == phiDisc) {
        pinColour(colours.editor_pinRotateWheelLineHot);
        glBegin(GL_LINE_LOOP);
        for (const TVec3f& p : ringPoints) pinVertex(p);
        glEnd();
    } else if (editMode() != kemRotate && hot >= phiMoveZ && hot <= phiCenMovePlane && hot % 10 <= 2) {
        pinColour(colours.editor_pinMoveLineHot);
        glBegin(GL_LINE_LOOP);
        // The last digit tells the part: 0 the Z arrows, 1 the X arrows, 2 the plane. The first id
        // of each cross mode therefore has to be a multiple of ten, as pickCross adds 0 to 2 to
        // it.
        if (hot % 10 == 0) {
            for (uint8_t i : outlineZ) pinVertex(crossPoints[i]);
        } else if (hot % 10 == 1) {
            for (uint8_t i : outlineX) pinVertex(crossPoints[i]);
        } else {
            // Starts at 1 because point 0 is the centre and not on the outline.
            for (int i = 1; i < crossPointCount; ++i) pinVertex(crossPoints[i]);
        }
        glEnd();
    }
    glLineWidth(1.0f);
    if (stippled) glDisable(GL_POLYGON_STIPPLE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glPopMatrix();
}

// The mode indexes the list unchecked, so it has to lie between 0 and kbEditModeCount - 1. On
// null, render draws the button in plain colour.
TGLTexture* TEditingPin::modeButtonImage(int mode) const
{
    if (!renMan || !guiTheme) return nullptr;
    const TWideString files[kbEditModeCount] = {guiTheme->getEditPinRotateFile(), guiTheme->getEditPinMoveFile(),
                                                guiTheme->getEditPinCenMoveFile()};
    // A theme without the image leaves the button plain.
    if (files[mode].isEmpty()) return nullptr;
    return renMan->getResourceTexture(files[mode], false, false, modeButtonImageSide);
}
