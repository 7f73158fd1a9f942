/*
 * Copies a finished wire tube into a render mesh: first it reserves the six counts, then it adds
 * the vertices, then the primitives that refer to them by index, and finalize decides the result.
 */
#include "flex/spring_section_mesh.h"

#include "flex/spring_geometry.h"
#include "ldraw/documents/render_data.h"
#include "library/ldraw_color_ref.h"

bool fillSpringSectionMesh(TRenderData& mesh, const TSpringTube& tube, const std::array<int, 6>& counts,
                           const TLDrawColorRef& colour, TLogContext* log)
{
    // A refused reservation and a mesh that is not in its building state both end here, before
    // anything is added.
    if (!mesh.beginRawDataCounts(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], false, log) ||
        !mesh.isBuilding()) {
        return false;
    }
    for (size_t v = 0; v < tube.positions.size(); v++) mesh.addVertex(tube.positions[v], tube.normals[v]);
    for (const TVec3f& point : tube.linePoints) mesh.addLineVertex(point, true);
    for (const auto& t : tube.triangles) mesh.addTriangleByIndex(t[0], t[1], t[2], colour);
    for (const auto& q : tube.quads) mesh.addQuadByIndex(q[0], q[1], q[2], q[3], colour);
    for (const auto& e : tube.edges) mesh.addEdgeByIndex(e[0], e[1], colour, true);
    for (const auto& c : tube.condLines) mesh.addConditionalByIndex(c[0], c[1], c[2], c[3], colour, true);
    return mesh.finalize();
}
