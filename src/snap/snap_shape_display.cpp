// The snap shape metas in the display walks: the figure queued as a custom
// item, drawn, picked and tested against selection regions, and its box.
#include <GL/glew.h>

#include "base/pick_region.h"
#include "ldraw/documents/ld_render_walk.h"
#include "snap/snap_mesh_writer.h"
#include "snap/vnk_snap_shape_meta_line.h"

// Only queues the line; the drawing happens later in drawGL. A hidden or cleared shape also
// returns true.
bool TVNKSnapShapeMetaLine::render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor*)
{
    if (helper && helper->showSnapInfo && passesClearFilter(&helper->snapClearedIds, &posOri)) {
        helper->addCustomItem(this, &posOri);
    }
    return true;
}

void TVNKSnapShapeMetaLine::drawGL(int highlight, bool, THotIntObj*, bool applyPosOri)
{
    // The mesh is built on first need and kept until meshDirty is set again.
    if (meshDirty) rebuildMesh();
    // Leaving before the matrix push keeps push and pop paired.
    if (!mesh.vertices) return;
    if (applyPosOri) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glMultMatrixd(placement.m);
    }
    mesh.draw(highlight);
    if (applyPosOri) glPopMatrix();
}

// The box handed out belongs to the line and is recomputed only while boundsDirty is set. On
// failure the pointer still refers to an emptied box and the flag stays set, so the next call
// tries again.
bool TVNKSnapShapeMetaLine::getBoundingBox(TBoundingBox*& box)
{
    box = &bounds;
    if (!boundsDirty) return true;
    if (!buildBounds()) return false;
    boundsDirty = false;
    return true;
}

bool TVNKSnapShapeMetaLine::buildBounds()
{
    TBoundingBox local;
    if (!buildLocalBounds(local)) {
        bounds = TBoundingBox();
        return false;
    }
    bounds.setFromTransformedBox(local, placement);
    bounds.update();
    return true;
}

bool TVNKSnapShapeMetaLine::pick(TPickRay& ray, TLDRenderWalk* helper)
{
    if (!helper || !helper->showSnapInfo || !passesClearFilter(&helper->snapClearedIds, nullptr)) return false;
    if (meshDirty) rebuildMesh();
    return mesh.pick(ray, placement, getHotKind(), this);
}

// Tests from cheap to costly: visibility, then a sphere round the local box, then the mesh itself,
// which is built only for a shape that passes the first two.
bool TVNKSnapShapeMetaLine::hitTestRegion(TPickRegion& region, TLDRenderWalk* helper, const TMatrix* posOri)
{
    if (!helper || !helper->showSnapInfo || !passesClearFilter(&helper->snapClearedIds, posOri)) return false;
    TMatrix placed = placement;
    // The shape's own placement applies first, then that of the enclosing reference.
    if (posOri) placed.setMul(placement, *posOri);
    TBoundingBox local;
    if (!buildLocalBounds(local)) return false;
    local.update();
    // The quick test: the box's centre with half its diagonal as margin.
    TVec3d centre = local.centre;
    centre.transform(placed);
    if (!region.containsPointD(centre, local.size / 2.0)) return false;
    if (meshDirty) rebuildMesh();
    return mesh.hitTestRegion(region, placed);
}

void TVNKSnapShapeMetaLine::freeRenderData() { mesh.freeRenderData(); }

// Figures come from the derived shapes; without an override there are no vertices and, below, no
// bounds.
void TVNKSnapShapeMetaLine::fillMesh(TSnapMeshWriter&) const {}

bool TVNKSnapShapeMetaLine::buildLocalBounds(TBoundingBox&) const { return false; }

// A writer made without a mesh only counts. fillMesh therefore runs twice per rebuild and must
// emit the same number of vertices both times, or the sizes given to resize would not match what
// is written.
void TVNKSnapShapeMetaLine::countMeshVertices(int& runA, int& runB) const
{
    TSnapMeshWriter counter;
    fillMesh(counter);
    runA = counter.count[smrA];
    runB = counter.count[smrB];
}

void TVNKSnapShapeMetaLine::rebuildMesh()
{
    int runA = 0;
    int runB = 0;
    countMeshVertices(runA, runB);
    mesh.resize(runA, runB);
    TSnapMeshWriter writer(mesh);
    fillMesh(writer);
    meshDirty = false;
}
