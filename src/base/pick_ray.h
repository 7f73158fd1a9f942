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
class TRenderShape;

class TPickRay {
public:
    // An empty ray that hits nothing until set.
    TPickRay() = default;
    // The ray under a window position of the view; the depth window is the
    // frustum's (-far, -near) in eye space.
    TPickRay(int x, int y, const TGLViewTransform& view, const TFrustum& frustum, bool option);
    // The ray under a window position of a camera's view, within its frustum:
    // any camera that holds a viewTransform and a frustum, so that the
    // geometry needs no camera class of the rendering core.
    template <class TCameraView>
    TPickRay(int x, int y, const TCameraView& camera, bool option)
        : TPickRay(x, y, camera.viewTransform, camera.frustum, option)
    {
    }

    // Pushes the matrix (followed by the current top transform when combine is
    // set) and moves the ray into its space.
    void pushTransform(const TMatrix& posOri, bool combine);
    void popTransform();

    // The top transform followed by the view matrix (the view matrix alone
    // while no transform is pushed).
    const TMatrix& getLocalToEye();

    // The ray's line in the top space; null before the ray is set.
    const TPluckerLine* topLine() const { return lines.count > 0 ? &lines[lines.count - 1] : nullptr; }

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
    bool pickQuads(const TVec3f* vertices, const uint8_t* indexes, int first, int count, int kind,
                   TLDLine* item, int id);
    bool pickQuads(const TVec3f* vertices, const uint32_t* indexes, int first, int count, int kind,
                   TLDLine* item, int id);
    // The triangles (centre, point i, point i + 1), the last closing to point
    // 0; the first crossing decides: true when it was taken, false when the
    // nearest-hit rule refused it. With idPerPoint triangle i reports id + i.
    bool pickFan(const TVec3f& centre, const TVec3f* points, int count, int kind, TLDLine* item, int id,
                 bool idPerPoint);
    // Segments the ray passes within maxDistance; the hit is the nearest
    // point of the segment. One segment, count consecutive point pairs, count
    // pairs each starting stride bytes after the previous one, or count index
    // pairs from first.
    bool pickSegment(const TVec3f& p0, const TVec3f& p1, double maxDistance, int kind, TLDLine* item, int id);
    bool pickSegments(const TVec3f* points, int count, double maxDistance, int kind, TLDLine* item, int id);
    bool pickSegmentsStrided(const void* pairs, int stride, int count, double maxDistance, int kind,
                             TLDLine* item, int id);
    bool pickSegments(const TVec3f* vertices, const uint8_t* indexes, int first, int count, double maxDistance,
                      int kind, TLDLine* item, int id);
    bool pickSegments(const TVec3f* vertices, const uint32_t* indexes, int first, int count,
                      double maxDistance, int kind, TLDLine* item, int id);
    // The plane, where the ray meets it in front of its origin.
    bool pickPlane(const TVec3f& point, const TVec3f& normal, int kind, TLDLine* item, int id);
    // The shape placed at the position (pushed onto the current transform).
    bool pickShapeAt(const TRenderShape& shape, const TVec3f& position, int kind, TLDLine* item, int id);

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
    double depthMin = -1e30;
    double depthMax = 1e30;
    double bestDepth = 0.0;
    double lastDepth = 0.0;
    TLDLine* hitItem = nullptr;        // the caller's item of the nearest hit
    // Where pickers that test their own handles keep the hit's item and id
    // while they test.
    TLDLine* spareItem = nullptr;
    int hitId = -1;
    int spareId = -1;
    int hitKind = 0;
    bool noHitYet = true;
    bool hit = false;
    // Set by pickers of their own handles: the model's renderer then records
    // no reference path for the hit.
    bool keepPathOff = false;
    bool option = false;

private:
    TMatrix localToEye;
    bool localToEyeStale = false;

    // Offers a hit point of the top space to the nearest-hit rule.
    bool offerHit(const TVec3f& local, int kind, TLDLine* item, int id);
    void pushRay(const TVec3f& nearLocal, const TVec3f& farLocal);
    template <class TIndex>
    bool pickIndexedQuads(const TVec3f* vertices, const TIndex* indexes, int first, int count, int kind,
                          TLDLine* item, int id);
    template <class TIndex>
    bool pickIndexedSegments(const TVec3f* vertices, const TIndex* indexes, int first, int count,
                             double maxDistance, int kind, TLDLine* item, int id);
    template <class TIndex>
    bool pickIndexedTriangles(const TVec3f* vertices, const TIndex* indexes, int first, int count, int kind,
                              TLDLine* item, int id);
};
