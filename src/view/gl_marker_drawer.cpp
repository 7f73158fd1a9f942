/*
 * Draws markers through OpenGL display lists, one per marker, whose name the marker itself holds.
 * Drawing first compiles the list when it is missing or dirty, then replays it with or without the
 * marker's placement. Colours are compiled in with the vertices, so a change of hot handle,
 * highlight or theme shows only after listDirty is set or the list is released.
 */
#include "view/gl_marker_drawer.h"

#include <GL/glew.h>

#include <cstdint>

#include "app/theme/gui_theme.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "render/render_manager.h"

namespace {

void setMarkerColour(const TVec4f& c) { glColor3f(c.x, c.y, c.z); }

void setGLNormal(const TVec3f& n) { glNormal3f(n.x, n.y, n.z); }

}  // namespace

void TGLMarkerDrawer::draw(TVNKMarkerMetaLine& marker, bool applyPosOri)
{
    if (marker.listDirty || !marker.displayList) buildDisplayList(marker);
    // When no list could be made the marker is skipped, and the next draw tries again.
    if (!marker.displayList) return;
    if (renMan) {
        renMan->setLighting(true);
        renMan->setTwoSided(true);
    }
    if (applyPosOri) {
        glPushMatrix();
        glMultMatrixd(marker.placement.m);
        glCallList(marker.displayList);
        glPopMatrix();
    } else {
        glCallList(marker.displayList);
    }
}

void TGLMarkerDrawer::release(TVNKMarkerMetaLine& marker)
{
    if (marker.displayList) glDeleteLists(marker.displayList, 1);
    // With the name at 0 the next draw builds a new list, and a second release does nothing.
    marker.displayList = 0;
}

void TGLMarkerDrawer::buildDisplayList(TVNKMarkerMetaLine& marker)
{
    // The shape must be current first, since the list keeps the vertex values it is compiled with.
    if (marker.geometryDirty) marker.rebuildGeometry(false);
    if (!marker.displayList) marker.displayList = glGenLists(1);
    if (!marker.displayList) return;   // no GL context or no list left
    glNewList(marker.displayList, GL_COMPILE);
    drawTriangles(marker);
    if (marker.highlight != 0) drawOutlines(marker);
    glEndList();
    marker.listDirty = false;
}

void TGLMarkerDrawer::drawTriangles(const TVNKMarkerMetaLine& marker)
{
    const TGuiColors& colours = currentGuiColors();
    const TVec4f white(1.0f, 1.0f, 1.0f, 1.0f);
    const TVec4f* axisColours[3] = {&colours.xAxis, &colours.yAxis, &colours.zAxis};
    const TVec4f* outerColours[3] = {&colours.marker_xScale, &colours.marker_yScale, &colours.marker_zScale};
    const TVec4f* innerColours[3] = {&colours.marker_xScaleAll, &colours.marker_yScaleAll,
                                     &colours.marker_zScaleAll};
    const TVec3f bodyNormals[3] = {{-1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}};
    glBegin(GL_TRIANGLES);
    for (int group = 0; group < TMarkerShape::groupCount; group++) {
        const int triangles = TMarkerShape::trianglesOf(group);
        const uint8_t* index = marker.shape.indexes + marker.shape.groupStart[group];
        if (group == TMarkerShape::bodyGroup) {
            setMarkerColour(marker.isTemp ? colours.marker_frameTemp : colours.marker_frameStat);
        } else if (group < TMarkerShape::headGroupCount) {
            setMarkerColour(marker.hotHandle == mhHeadFirst + group ? white : *axisColours[group / 2]);
        } else {
            const int j = group - TMarkerShape::headGroupCount;
            // Four successive segments share an axis and alternate between outer and inner colour:
            // j = 7 gives axis 1 and marker_yScaleAll.
            const TVec4f& own = j % 2 == 0 ? *outerColours[j / 4] : *innerColours[j / 4];
            setMarkerColour(marker.hotHandle == mhSegmentFirst + j ? white : own);
        }
        // Two successive segments share a direction: j = 7 gives dir 3, whose planes use normals 6
        // and 7. The body does not use dir.
        const int dir = group < TMarkerShape::headGroupCount ? group : (group - TMarkerShape::headGroupCount) / 2;
        // Heads and segments lie in two planes, the body in three; each plane
        // holds an equal share of the group's triangles.
        const int perPlane = triangles / (group == TMarkerShape::bodyGroup ? TMarkerShape::planeCount : 2);
        for (int t = 0; t < triangles; t++, index += 3) {
            // A normal stays current until replaced, so one call per plane is enough: 8 triangles
            // in two planes set it at t = 0 and t = 4. The indexes must therefore be ordered by
            // plane.
            if (t % perPlane == 0) {
                const int plane = t / perPlane;
                setGLNormal(group == TMarkerShape::bodyGroup ? bodyNormals[plane]
                                                             : marker.shape.planeNormals[2 * dir + plane]);
            }
            for (int k = 0; k < 3; k++) {
                const TVec3f& v = marker.shape.vertices[index[k]];
                glVertex3f(v.x, v.y, v.z);
            }
        }
    }
    glEnd();
}

void TGLMarkerDrawer::drawOutlines(const TVNKMarkerMetaLine& marker)
{
    const TGuiColors& colours = currentGuiColors();
    // These state changes are recorded in the list too, so each replay must end by restoring line
    // width 1 and lighting.
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    setMarkerColour(marker.highlight > 0 ? colours.editor_partSel : colours.editor_partHot);
    for (int plane = 0; plane < TMarkerShape::planeCount; plane++) {
        glBegin(GL_LINE_LOOP);
        for (int pos = 0; pos < TMarkerShape::outlineSize; pos++) {
            const TVec3f& v = marker.shape.outlineVertex(plane, pos);
            glVertex3f(v.x, v.y, v.z);
        }
        glEnd();
    }
    glLineWidth(1.0f);
    glEnable(GL_LIGHTING);
}

void registerGLMarkerDrawer()
{
    // Being static, the drawer outlives this call and the registered pointer stays valid; repeated
    // calls pass the same object.
    static TGLMarkerDrawer drawer;
    registerMarkerDrawer(&drawer);
}
