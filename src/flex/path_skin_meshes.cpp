/*
 * Fills one skin's mesh in three steps that must run in order: start drops the old result and asks
 * for room, addSegment adds one segment's share, finish finalizes. Each segment becomes a coloured
 * line, a bent copy or a placed copy, depending on the donor's readiness and the skin's placement.
 * Without a successful start the later steps do nothing.
 */
#include "flex/path_skin_meshes.h"

#include "base/vec3f.h"
#include "flex/path_donors.h"
#include "flex/path_segments.h"
#include "flex/path_skin_deform.h"
#include "flex/path_skin_props.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/geom_primitive.h"
#include "library/ldraw_color_ref.h"

namespace {

// LDraw's main and edge colours, which stand for whatever colour the referencing line has.
bool isInheritedColour(int code) { return code == 16 || code == 24; }

TVec3f toFloat(const TVec3d& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

}  // namespace

TPathSkinMesh::TPathSkinMesh() = default;
TPathSkinMesh::~TPathSkinMesh() = default;

void TPathSkinMesh::release()
{
    mesh.reset();
    placements.clear();
    // start comes through here too, so on a fresh object the first start moves it from -1 to 0.
    generation++;
}

bool TPathSkinMesh::start(TLDSubFile* owner, int count, const TPathSkinProps& props, const TPathSkinDonor& donor,
                          TLogContext* log)
{
    release();
    if (props.donPlace < spRefsStat || props.donPlace > spDeform) return false;
    const TRenderData* source = donor.ready() ? donor.mesh.get() : nullptr;
    mesh = std::make_unique<TRenderData>(owner, source && source->bfcUsable, true);
    placements.reserve(count);
    // The counts are the donor's times the segments: 3 segments of a donor with 200 triangles ask
    // for 600. Without a ready donor it is one edge line per segment.
    const bool begun = source ? mesh->beginRawData(count * source->triangleCount, count * source->quadCount,
                                                   count * source->edgeCount, count * source->condLineCount, false,
                                                   log)
                              : mesh->beginRawData(0, 0, count, 0, false, log);
    if (begun && mesh->isBuilding()) return true;
    mesh.reset();
    return false;
}

bool TPathSkinMesh::isStarted() const { return mesh && mesh->isBuilding(); }

void TPathSkinMesh::addSegment(const std::vector<TPathSegment>& segments, int index, const TPathSkinProps& props,
                               TPathSkinDonor& donor, int colourCode, TLogContext* log)
{
    if (!isStarted()) return;
    const TPathSegment& segment = segments[index];
    // start sized the mesh by this same test, so the donor's readiness must not change in between.
    if (!donor.ready()) {
        const TVec3f points[2] = {toFloat(segment.startPoint), toFloat(segment.endPoint)};
        // The index runs over the whole path, not this skin's segments: 0 gets colour 1, 1 gets
        // colour 15.
        TLDrawColorRef colour(index % 2 == 1 ? pathBareSegmentColourOdd : pathBareSegmentColourEven);
        colour.resolve();
        mesh->addLine(points, colour, false);
        return;
    }
    const TMatrix donorTransform = pathDonorTransform(props, donor.box(props.donOri), segment.length());
    TLDrawColorRef colour(colourCode);
    colour.resolve();
    const TLDrawColorRef* own = isInheritedColour(colourCode) ? nullptr : &colour;
    const bool mirrored = pathDonorMirrored(mesh->bfcUsable, donorTransform);
    if (props.donPlace == spDeform) {
        const TPathDeformJob job{donor.mesh.get(), donorTransform, &props, mirrored, own};
        pathDeformDonor(job, segments, index, [this](const TGeomPrimitive& bent) { mesh->addPrimitive(bent); }, log);
        return;
    }
    const TMatrix placement = pathReferencePlacement(props, donorTransform, segment);
    mesh->addDonor(donor.mesh.get(), placement, own, mirrored);
    // Only placed copies get here; a deforming skin leaves the list empty.
    placements.push_back(placement);
}

bool TPathSkinMesh::finish()
{
    if (!isStarted()) return false;
    if (mesh->finalize()) return true;
    mesh.reset();
    return false;
}
