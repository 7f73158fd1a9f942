#pragma once
// TVNKSnapShapeMetaLine: a snap meta that stands at a placement in its file,
// given by the "pos" and "ori" keys: the base of the shape metas (SNAP_CYL,
// SNAP_CLP, SNAP_FGR, SNAP_GEN) and of SNAP_INCL.
#include "base/bounding_box.h"
#include "base/matrix.h"
#include "snap/render_vertex_array.h"
#include "snap/vnk_snap_meta_line.h"

class TSnapMeshWriter;

class TVNKSnapShapeMetaLine : public TVNKSnapMetaLine {
public:
    // metaId is the meta kind of the line's keyword (35 to 40).
    TVNKSnapShapeMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    bool isPlaceable() const override;
    bool hasColour() const override;
    bool hotListsOnSelect() const override;
    TMatrix* getPosOri() override;
    // Moves the meta: its mesh and bounds are built again and the sub-file
    // prepares its snap information again.
    void setPosOri(const TMatrix& posOri) override;
    // The meta's frame under the parent (snap_placement.h), moved first in
    // its own frame by the grid offset when one is given. A mirrored parent
    // is turned back into a proper frame by the mirror kind, a scaled one
    // scales the shape by the scale kind; false when the kind refuses the
    // parent (no snap point).
    bool calcPlacement(const TMatrix& parent, const TVec3d* gridOffset, TSnapPlacement& out) const;

    // "pos", then "ori", both left out at the origin and the identity.
    virtual void placementIO(TIniKeyList& list, bool load, bool forFile);

    // ---- the figure, its bounds and picking (snap_shape_display.cpp) ----
    // Queues the figure while snap information is shown and the meta passes.
    bool render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour) override;
    // highlight: below 0 hot, above 0 selected.
    void drawGL(int highlight, bool selected, THotIntObj* hotObj, bool applyPosOri) override;
    // The figure's box under the placement, built again when stale.
    bool getBoundingBox(TBoundingBox*& box) override;
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper, const TMatrix* posOri) override;
    void freeRenderData() override;
    // The figure's segments (snap_meta_mesh_*.cpp); none by default.
    virtual void fillMesh(TSnapMeshWriter& writer) const;
    // The segments fillMesh writes, per run.
    void countMeshVertices(int& runA, int& runB) const;
    // The figure's box in the meta's own frame; false when there is none.
    virtual bool buildLocalBounds(TBoundingBox& box) const;
    // The box under the placement; false when there is none.
    bool buildBounds();
    void rebuildMesh();

    TRenderVertexArray mesh;  // the figure, built when drawn or picked
    TBoundingBox bounds;      // the figure's box in the file
    TMatrix placement;        // the meta's frame in its file
    bool meshDirty = true;    // the display mesh must be built again
    bool boundsDirty = true;  // the bounds must be built again
};
