// The lines each kind of snap info item draws for the overlay: crosses and
// axis segments for the shapes along an axis, a wire box and three axes for
// a generic shape. Lengths are hundredths, drawn in the item's placement
// scaled down to LDraw units.
#include <GL/glew.h>

#include "base/bounding_box.h"
#include "snap/snap_info_clp.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_fgr.h"
#include "snap/snap_info_gen.h"

namespace {

constexpr double hundredthsToUnits = 0.01;

struct TSnapLineColour {
    float r, g, b;
};
constexpr TSnapLineColour startColour{1.0f, 1.0f, 1.0f};
constexpr TSnapLineColour maleCylColour{0.3f, 0.3f, 1.0f};
constexpr TSnapLineColour femaleCylColour{1.0f, 0.3f, 0.3f};
constexpr TSnapLineColour clipColour{1.0f, 0.3f, 0.3f};
constexpr TSnapLineColour maleFingerColour{0.2f, 0.8f, 1.0f};
constexpr TSnapLineColour femaleFingerColour{1.0f, 0.8f, 0.2f};
constexpr TSnapLineColour maleGenColour{0.0f, 0.0f, 1.0f};
constexpr TSnapLineColour femaleGenColour{1.0f, 0.0f, 0.0f};
constexpr TSnapLineColour xAxisColour{1.0f, 0.0f, 0.0f};
constexpr TSnapLineColour yAxisColour{0.0f, 1.0f, 0.0f};
constexpr TSnapLineColour zAxisColour{0.0f, 0.0f, 1.0f};

void setLineColour(const TSnapLineColour& c) { glColor3f(c.r, c.g, c.b); }

// The item's frame on the matrix stack for the lines drawn inside.
class TSnapItemFrame {
public:
    TSnapItemFrame(const TMatrix& placement, double scale)
    {
        glPushMatrix();
        glMultMatrixd(placement.m);
        glScaled(scale, scale, scale);
        glBegin(GL_LINES);
    }
    ~TSnapItemFrame()
    {
        glEnd();
        glPopMatrix();
    }
    TSnapItemFrame(const TSnapItemFrame&) = delete;
    TSnapItemFrame& operator=(const TSnapItemFrame&) = delete;
};

void drawSegment(double x1, double y1, double z1, double x2, double y2, double z2)
{
    glVertex3d(x1, y1, z1);
    glVertex3d(x2, y2, z2);
}

// A cross of the radius across the axis at the height.
void crossAt(int y, int radius)
{
    drawSegment(-radius, y, 0, radius, y, 0);
    drawSegment(0, y, -radius, 0, y, radius);
}

// One piece of a shape along the axis: its segment from the top down by the
// length and a cross of the radius where it ends; the next piece's top.
int axisPiece(int top, int length, int radius, const TSnapLineColour& colour)
{
    setLineColour(colour);
    drawSegment(0, top, 0, 0, top - length, 0);
    crossAt(top - length, radius);
    return top - length;
}

void snapWireBox(const TVec3d& lo, const TVec3d& hi)
{
    const double xs[2] = {lo.x, hi.x};
    const double ys[2] = {lo.y, hi.y};
    const double zs[2] = {lo.z, hi.z};
    for (int a = 0; a < 2; a++) {
        for (int b = 0; b < 2; b++) {
            drawSegment(lo.x, ys[a], zs[b], hi.x, ys[a], zs[b]);
            drawSegment(xs[a], lo.y, zs[b], xs[a], hi.y, zs[b]);
            drawSegment(xs[a], ys[b], lo.z, xs[a], ys[b], hi.z);
        }
    }
}

}  // namespace

void TSnapInfoCyl::drawGL() const
{
    const TSnapItemFrame frame(placement, hundredthsToUnits);
    int top = getStartOffset();
    setLineColour(startColour);
    crossAt(top, sectionCount > 0 ? sectionRadii[0] : 0);
    for (int s = 0; s < sectionCount; s++) {
        top = axisPiece(top, sectionLengths[s], sectionRadii[s], male ? maleCylColour : femaleCylColour);
    }
}

void TSnapInfoClp::drawGL() const
{
    const TSnapItemFrame frame(placement, hundredthsToUnits);
    setLineColour(startColour);
    crossAt(getStartOffset(), radius);
    axisPiece(getStartOffset(), length, radius, clipColour);
}

void TSnapInfoFgr::drawGL() const
{
    const TSnapItemFrame frame(placement, hundredthsToUnits);
    int top = getStartOffset();
    setLineColour(startColour);
    crossAt(top, radius);
    // The fingers take turns in gender from the first.
    bool maleFinger = male;
    for (int width : fingerWidths) {
        top = axisPiece(top, width, radius, maleFinger ? maleFingerColour : femaleFingerColour);
        maleFinger = !maleFinger;
    }
}

void TSnapInfoGen::drawGL() const
{
    TBoundingBox box;
    getBoundingShape(box);
    const TSnapItemFrame frame(placement, 1.0);
    setLineColour(male ? maleGenColour : femaleGenColour);
    snapWireBox(box.min, box.max);
    const double x = bounding.x * hundredthsToUnits;
    const double y = bounding.y * hundredthsToUnits;
    const double z = bounding.z * hundredthsToUnits;
    setLineColour(xAxisColour);
    drawSegment(0, 0, 0, x, 0, 0);
    setLineColour(yAxisColour);
    drawSegment(0, 0, 0, 0, y, 0);
    setLineColour(zAxisColour);
    drawSegment(0, 0, 0, 0, 0, z);
}
