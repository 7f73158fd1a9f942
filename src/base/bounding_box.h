#pragma once
// TBoundingBox: an axis-aligned box that grows to hold points and other boxes;
// the bounds of meshes, sub-files, selections and snap items. Its extent is
// kept in doubles (models of hostile files reach far beyond a float), its
// corners in floats for drawing and ray tests. Every change brings the derived
// values up to date at once: boxes are filled on worker threads and read
// through const references afterwards.
#include "base/render_box.h"

class TBoundingBox : public TRenderBox {
public:
    // Empty: the zero derived values are already those of an empty box.
    TBoundingBox() { dirty = false; }

    void update() const override;
    // Bounds the transformed corners again (the box stays axis-aligned).
    void transform(const TMatrix& m) override;
    void translate(const TVec3f& v) override;
    void draw() const override;
    bool pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const override;
    bool rayTest(const TPickRay& ray) const override;

    // Bounds the other box's corners transformed.
    void transformFrom(const TRenderBox& other, const TMatrix& m) override;
    // Also stores the extremes and makes the box valid.
    void setFromMinMax(const TVec3d& minimum, const TVec3d& maximum) override;
    void setHalfSize(double h) override;
    void setHalfExtents(double x, double y, double z) override;
    // Empty and invalid.
    void clear() override;

    // Grows the box to hold the point (the first point makes it valid); the
    // corners are rebuilt only when the extent changed.
    void addPoint(const TVec3d& p);
    void addPointF(const TVec3f& p);
    // Grows the box to hold another valid box.
    void addBox(const TBoundingBox& box);
    // Grows the box to hold another valid box's corners transformed by the matrix.
    void addTransformedBox(const TBoundingBox& box, const TMatrix& posOri);
    // Clears, then holds the other valid box's corners transformed.
    void setFromTransformedBox(const TBoundingBox& box, const TMatrix& posOri);

    // Corner i (0..7) of the extent, in the corner table's order.
    TVec3d corner(int i) const;
    // max - min.
    TVec3d extent() const { return max - min; }

    bool valid = false;
};
