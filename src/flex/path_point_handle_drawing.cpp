// The drawn handles of a PATH_POINT: two display lists in the point's frame,
// the handle lines (unlit) and the handle spheres (lit), rebuilt when the
// highlight, the hot handle or the geometry changed.
#include <GL/glew.h>

#include <numbers>

#include "app/theme/gui_theme.h"
#include "flex/path_point_handles.h"
#include "flex/vnk_path_point_meta_line.h"
#include "render/render_manager.h"

namespace {

// In pixels, as glLineWidth takes it, so the lines keep their width at any zoom.
constexpr float handleLineWidth = 2.5f;
// An arrow head runs from 12 units out on its axis to the axis end, its barbs starting 3 units to
// either side.
constexpr float crossArrowBase = 12.0f;
constexpr float crossArrowWing = 3.0f;
// The arrows on the circle that show the direction of travel.
constexpr double circleArrowAngles[] = {45, 135, 225, 315};
// Length and half width of an arrow as a share of the radius: at radius 40 the barbs start 4 units
// back from the tip, at 36 and 44 units from the centre.
constexpr double circleArrowShare = 0.1;

void setHandleColour(const TVec4f& c) { glColor3f(c.x, c.y, c.z); }

void handleVertex(const TVec3d& v) { glVertex3d(v.x, v.y, v.z); }

void handleVertex(float x, float y, float z) { glVertex3f(x, y, z); }

// Turns a copy of v about an axis through the origin; the angle comes in degrees and is converted
// because pathRotation gets radians.
TVec3d turnedAbout(const TVec3d& v, const TVec3d& axis, double degrees)
{
    TVec3d out = v;
    out.rotate(pathRotation(axis, degrees * std::numbers::pi / 180));
    return out;
}

// Only emits two vertices, so it must be called between glBegin(GL_LINES) and glEnd.
void drawSegment(const TVec3d& from, const TVec3d& to)
{
    handleVertex(from);
    handleVertex(to);
}

// The circle, its radius handle stems and the arrows of its winding.
void drawCircle(const TPathPointProps& props)
{
    const double r = props.cirR;
    // A ZY circle lies in the plane x = 0, the others in the plane z = 0.
    const bool zy = props.cirDir == pcdZyCW || props.cirDir == pcdZyCCW;
    const int count = pathCircleVertexCount(r);
    // The loop mode joins the last vertex to the first, so i stops short of count and no vertex is
    // doubled. At radius 20 there are 24 vertices, 15 degrees apart.
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < count; i++) {
        const double a = 2 * std::numbers::pi * i / count;
        handleVertex(zy ? TVec3d(0, r * std::cos(a), r * std::sin(a)) : TVec3d(r * std::sin(a), r * std::cos(a), 0));
    }
    glEnd();
    glBegin(GL_LINES);
    for (int id = pphRadiusFirst; id <= pphRadiusLast; id++) {
        const TVec3d axis = pathRadiusHandleAxis(id, props.cirDir);
        // The stem starts on the circle line and ends at the handle, handleOffset further out.
        drawSegment(axis * r, axis * (r + TPathPointGeometry::handleOffset));
    }
    const TPathCircleTerms terms = pathCircleTerms(props.cirDir);
    const TVec3d tip = terms.ref * r;
    // One arrow is built with its tip at the reference point and then turned about the normal to
    // each angle. Its barbs are set off towards +Y for every direction, so where the arrows point
    // depends on the reference and normal that pathCircleTerms returns for cirDir.
    const TVec3d back(0, r * circleArrowShare, 0);
    const TVec3d outer = terms.ref * (r * (1 + circleArrowShare)) + back;
    const TVec3d inner = terms.ref * (r * (1 - circleArrowShare)) + back;
    for (double angle : circleArrowAngles) {
        const TVec3d at = turnedAbout(tip, terms.normal, angle);
        drawSegment(turnedAbout(outer, terms.normal, angle), at);
        drawSegment(turnedAbout(inner, terms.normal, angle), at);
    }
    glEnd();
}

// The axis cross with arrow heads at +X, +Z and, on a circle point, +Y.
void drawCross(const TPathPointProps& props, const TVec4f* highlight)
{
    const TGuiColors& colours = currentGuiColors();
    const float h = pathPointCrossHalf;
    const float b = crossArrowBase;
    const float w = crossArrowWing;
    glBegin(GL_LINES);
    // A highlight replaces the colours of the three shafts only; the arrow heads below keep their
    // axis colours, so the axes can still be told apart on a hot or selected point.
    setHandleColour(highlight ? *highlight : colours.xAxis);
    handleVertex(-h, 0, 0);
    handleVertex(h, 0, 0);
    setHandleColour(highlight ? *highlight : colours.zAxis);
    handleVertex(0, 0, -h);
    handleVertex(0, 0, h);
    setHandleColour(highlight ? *highlight : colours.yAxis);
    handleVertex(0, -h, 0);
    handleVertex(0, h, 0);
    setHandleColour(colours.xAxis);
    for (float s : {w, -w}) {
        handleVertex(b, s, 0);
        handleVertex(h, 0, 0);
    }
    setHandleColour(colours.zAxis);
    for (float s : {w, -w}) {
        handleVertex(0, s, b);
        handleVertex(0, 0, h);
    }
    if (props.type == pptCircle) {
        const bool zy = props.cirDir == pcdZyCW || props.cirDir == pcdZyCCW;
        setHandleColour(colours.yAxis);
        for (float s : {w, -w}) {
            // The barbs of the Y arrow spread within the circle's plane, along Z for a ZY circle
            // and along X otherwise.
            if (zy) {
                handleVertex(0, b, s);
            } else {
                handleVertex(s, b, 0);
            }
            handleVertex(0, h, 0);
        }
    }
    glEnd();
}

void drawSphereAt(const TRenderSphere& sphere, const TVec3d& at)
{
    // The push and pop keep the offset of one sphere from adding to that of the next.
    glPushMatrix();
    glTranslated(at.x, at.y, at.z);
    sphere.draw();
    glPopMatrix();
}

}  // namespace

TVNKPathPointMetaLine::~TVNKPathPointMetaLine()
{
    // A name of 0 means the list was never generated, so a point that was never drawn makes no GL
    // call here.
    if (lineList) glDeleteLists(lineList, 1);
    if (sphereList) glDeleteLists(sphereList, 1);
}

void TVNKPathPointMetaLine::freeRenderData()
{
    if (lineList) glDeleteLists(lineList, 1);
    if (sphereList) glDeleteLists(sphereList, 1);
    // With the names back at 0 the next drawGL generates new lists instead of calling deleted
    // ones.
    lineList = 0;
    sphereList = 0;
    handlesDirty = true;
}

void TVNKPathPointMetaLine::drawGL(int highlight, bool, THotIntObj*, bool applyPosOri)
{
    // Must come before the test below: a recalculation sets handlesDirty, and testing first would
    // replay lists of the old geometry.
    getGeometry();
    // Colours are compiled into the lists, so a changed highlight or hot handle needs a rebuild
    // even when no position moved.
    if (!lineList || handlesDirty || highlight != listHighlight || hotHandle != shownHotHandle) buildLists(highlight);
    if (!lineList || !sphereList) return;
    // The lists hold coordinates in the point's own frame. Without applyPosOri they are drawn
    // under the current matrix, which the caller must then have set to include the point's
    // placement.
    if (applyPosOri) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glMultMatrixd(posOri.m);
    }
    if (renMan) {
        // The line list sets no normals, so lighting would shade the lines by whatever normal
        // happens to be current.
        renMan->setLighting(false);
        renMan->setTwoSided(true);
    }
    glCallList(lineList);
    if (renMan) {
        // Lighting and one-sided mode are set outright here, not restored from what was active
        // before the call.
        renMan->setLighting(true);
        renMan->setTwoSided(false);
    }
    glCallList(sphereList);
    if (applyPosOri) glPopMatrix();
}

void TVNKPathPointMetaLine::buildLists(int highlight)
{
    // Existing names are reused, as compiling into a list again replaces its contents.
    if (!lineList) lineList = glGenLists(1);
    if (!sphereList) sphereList = glGenLists(1);
    if (!lineList || !sphereList) return;   // no GL context or no list left
    const TGuiColors& colours = currentGuiColors();
    // Hot below 0, selected above.
    const TVec4f* highlightColour = highlight < 0   ? &colours.editor_partHot
                                    : highlight > 0 ? &colours.editor_partSel
                                                    : nullptr;
    const TPathPointGeometry& g = geometry;
    glNewList(lineList, GL_COMPILE);
    glLineWidth(handleLineWidth);
    setHandleColour(highlightColour ? *highlightColour : colours.pathPoint_ctrlLine);
    // The circle opens its own glBegin blocks, which may not be nested, so it is drawn before the
    // one for the control lines. It uses the colour set just above.
    if (props.type == pptCircle) drawCircle(props);
    glBegin(GL_LINES);
    if (inSide) drawSegment(g.inAnchor, g.inControl);
    if (outSide) drawSegment(g.outAnchor, g.outControl);
    glEnd();
    // The cross comes last because it changes the current colour several times.
    drawCross(props, highlightColour);
    // The width is part of the list and would otherwise stay at 2.5 for everything drawn after it.
    glLineWidth(1.0f);
    glEndList();

    glNewList(sphereList, GL_COMPILE);
    auto sphere = [&](int id, const TVec3d& at, const TVec4f& own) {
        // Only the hot handle changes its colour; a highlight of the whole point leaves the
        // spheres as they are.
        setHandleColour(hotHandle == id ? colours.pathPoint_ctrlPntHot : own);
        drawSphereAt(handleSphere, at);
    };
    if (inSide) sphere(pphPrevControl, g.inControl, colours.pathPoint_ctrlPntPrv);
    if (outSide) sphere(pphNextControl, g.outControl, colours.pathPoint_ctrlPntNxt);
    if (props.type == pptCircle) {
        for (int i = 0; i < pathPointRadiusHandleCount; i++) {
            const TVec3f& at = g.radiusHandles[i];
            sphere(pphRadiusFirst + i, TVec3d(at.x, at.y, at.z), colours.pathPoint_ctrlPntCir);
        }
    }
    glEndList();
    // Remembers what the lists were compiled for, which drawGL compares on its next call. The
    // early return above skips this, so a pending rebuild stays pending.
    listHighlight = highlight;
    shownHotHandle = hotHandle;
    handlesDirty = false;
}
