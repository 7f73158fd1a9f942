#pragma once
// TPickRay: the pick context of the ray under the pointer. The caller walks its
// scene as it draws it, pushing each placement and popping it afterwards; the
// ray is moved into each local space once per push, so primitives are tested
// where they are stored. The nearest accepted hit is kept with the caller's
// identification of it (item, hit kind, id).
#include <cstdint>

#include "base/frustum.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/plucker_line.h"
#include "base/vec3f.h"

class TGLViewTransform;
class TLDLine;

class TPickRay {
public:
    // An empty ray that hits nothing until set.
    TPickRay() = default;
    // The ray under a window position of the view; the depth window is the
    // frustum's (-far, -near) in eye space.
    TPickRay(int x, int y, const TGLViewTransform& view, const TFrustum& frustum, bool option);

    // Pushes the matrix (followed by the current top transform when combine is
    // set) and moves the ray into its space.
    void pushTransform(const TMatrix& posOri, bool combine);
    void popTransform();

    // Whether the infinite line of the top ray meets the sphere.
    bool raySphereTest(const TVec3f& centre, double radius) const;
    // Indexed triangles (count triples of byte indexes from first); each one
    // the ray crosses is offered to the nearest-hit rule. True when one was taken.
    bool pickTriangles(const TVec3f* vertices, const uint8_t* indexes, int first, int count,
                       int kind, TLDLine* item, int id);
    bool pickTriangles(const TVec3f* vertices, const uint32_t* indexes, int first, int count,
                       int kind, TLDLine* item, int id);
    // One quad, or count quadruples of indexes from first; as the triangles.
    bool pickQuad(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, const TVec3f& p3, int kind,
                  TLDLine* item, int id);
    bool pickQuads(const TVec3f* vertices, const uint32_t* indexes, int first, int count, int kind,
                   TLDLine* item, int id);

    TGrowArray<TPluckerLine> lines;    // the ray in each pushed space
    TGrowArray<TMatrix> transforms;    // accumulated local-to-world matrices
    TGrowArray<TVec3f> origins;        // near point per space
    TGrowArray<TVec3f> directions;     // far - near per space
    TVec3f farPoint;                   // world (model) space
    TVec3f nearPoint;
    TVec3f eyeHit;
    TVec3f localHit;
    TVec3f worldHit;
    TMatrix viewMatrix;
    TMatrix localToEye;
    double depthMin = -1e30;
    double depthMax = 1e30;
    double bestDepth = 0.0;
    double lastDepth = 0.0;
    TLDLine* hitItem = nullptr;        // the caller's item of the nearest hit
    int hitId = -1;
    int hitKind = 0;
    bool noHitYet = true;
    bool hit = false;
    bool option = false;

private:
    // Offers a hit point of the top space to the nearest-hit rule.
    bool offerHit(const TVec3f& local, int kind, TLDLine* item, int id);
    void pushRay(const TVec3f& nearLocal, const TVec3f& farLocal);
    template <class TIndex>
    bool pickIndexedTriangles(const TVec3f* vertices, const TIndex* indexes, int first, int count, int kind,
                              TLDLine* item, int id);
};
