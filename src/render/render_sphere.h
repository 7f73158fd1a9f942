#pragma once
// TRenderSphere: a generated sphere mesh (the point handles of meta lines):
// a vertex at each pole and rings of vertices between them, joined by
// triangles whose indices are bytes.
#include <cstdint>
#include <vector>

#include "base/render_shape.h"

class TRenderSphere : public TRenderShape {
public:
    static constexpr int minSegments = 2;
    // Byte indices reach 256 vertices: 16 segments make 242.
    static constexpr int maxSegments = 16;

    // Segments are kept within minSegments..maxSegments.
    void setup(const TVec3f& centrePoint, int segments, double radius);

    // Bounds around the centre; the mesh is not touched.
    void update() const override;
    // Vertices transformed, normals turned by the 3 x 3 part (not renormalised).
    void transform(const TMatrix& m) override;
    // Moves the centre (and so the bounds); the mesh follows at the next setup.
    void translate(const TVec3f& v) override;
    void draw() const override;
    bool pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const override;
    bool rayTest(const TPickRay& ray) const override;
    bool rayHit(const TVec3f& p0, const TVec3f& p1, TVec3f& hit, double& distance) const override;

    int triangleCount() const { return int(indexes.size() / 3); }

    int32_t segmentCount = 0;
    std::vector<TVec3f> vertices;    // segments * (segments - 1) + 2
    std::vector<TVec3f> normals;
    std::vector<uint8_t> indexes;    // 6 * segments * (segments - 1)

private:
    void generate();
    void addTriangle(int a, int b, int c);
};
