/*
 * Builds a sphere as one indexed triangle list, which drawing, picking and the ray test then all
 * walk. setup must run first, since it fixes the segment count and sizes the arrays that generate
 * fills by index. Bounds come from the centre and size alone, not from the vertices, and dirty
 * marks them as out of date until update runs.
 */
#include "render/render_sphere.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/matrix.h"
#include "base/pick_ray.h"
#include "base/plucker_line.h"

void TRenderSphere::setup(const TVec3f& centrePoint, int segments, double radius)
{
    segmentCount = std::clamp(segments, minSegments, maxSegments);
    size = 2.0 * radius;
    centre.set(centrePoint.x, centrePoint.y, centrePoint.z);
    const int n = segmentCount;
    // For 4 segments this gives 3 rings of 4 plus 2 poles, 14 vertices, and the reserve below
    // holds 72 indices for 24 triangles.
    vertices.assign(size_t(n * (n - 1) + 2), TVec3f());
    normals.assign(vertices.size(), TVec3f());
    indexes.clear();
    indexes.reserve(size_t(6 * n * (n - 1)));
    generate();
}

void TRenderSphere::addTriangle(int a, int b, int c)
{
    indexes.push_back(uint8_t(a));
    indexes.push_back(uint8_t(b));
    indexes.push_back(uint8_t(c));
}

void TRenderSphere::generate()
{
    const int n = segmentCount;
    const float r = float(size / 2.0);
    const TVec3f c(float(centre.x), float(centre.y), float(centre.z));
    const int last = n * (n - 1) + 1;
    vertices[0] = c + TVec3f(0.0f, r, 0.0f);
    normals[0].set(0.0f, 1.0f, 0.0f);
    vertices[last] = c + TVec3f(0.0f, -r, 0.0f);
    normals[last].set(0.0f, -1.0f, 0.0f);
    for (int i = 1; i < n; i++) {
        // The angle down from the +y pole; i stays within 1..n-1 because the poles are stored
        // apart. With n = 4, i = 2 and j = 1, both angles are 90 degrees, so the point is (r, 0,
        // 0) at index 6.
        const double t = i * std::numbers::pi / n;
        for (int j = 0; j < n; j++) {
            const double a = j * 2.0 * std::numbers::pi / n;
            const TVec3f p(float(std::sin(a) * r * std::sin(t)), float(r * std::cos(t)),
                           float(std::cos(a) * r * std::sin(t)));
            const int index = 1 + (i - 1) * n + j;
            // The normal is taken while p is still relative to the centre; once the centre is
            // added it would no longer point straight outwards.
            normals[index] = p.normalized();
            vertices[index] = p + c;
        }
    }
    // Top cap: the pole and the first ring.
    for (int j = 0; j < n; j++) addTriangle(0, j == 0 ? n : j, j + 1);
    // Bands between neighbouring rings.
    for (int k = 0; k <= n - 3; k++) {
        // First vertex of the upper ring. Two segments make a single ring, so this loop does not
        // run and the caps alone close the mesh.
        const int g = k * n + 1;
        for (int m = 0; m < n; m++) {
            const int h = g + m;
            // The neighbour before h, wrapping to the ring's end at m = 0. With n = 4 and k = 0,
            // that first step has h = 1, o = 4 and t = 5, giving triangles (1, 4, 5) and (4, 8,
            // 5).
            const int o = m == 0 ? h + n - 1 : h - 1;
            const int t = h + n;
            addTriangle(h, o, t);
            addTriangle(o, m == 0 ? h + 2 * n - 1 : t - 1, t);
        }
    }
    // Bottom cap: the last ring and the other pole.
    const int v = n * (n - 1) + 2;
    // v is the vertex count, so v - 1 is the bottom pole and h the start of the last ring: for n =
    // 4, v = 14, h = 9 and the ring is 9..12.
    const int h = v - n - 1;
    for (int k = 0; k < n; k++) addTriangle(h + k, k == 0 ? v - 2 : h + k - 1, v - 1);
    dirty = true;
}

void TRenderSphere::update() const
{
    const double half = size / 2.0;
    min = centre - TVec3d(half, half, half);
    max = centre + TVec3d(half, half, half);
    dirty = false;
}

void TRenderSphere::transform(const TMatrix& m)
{
    for (TVec3f& p : vertices) p.transform(m);
    for (TVec3f& n : normals) n.rotate(m);
    dirty = true;
}

void TRenderSphere::translate(const TVec3f& v)
{
    centre += TVec3d(v.x, v.y, v.z);
    dirty = true;
}

void TRenderSphere::draw() const
{
    glBegin(GL_TRIANGLES);
    for (uint8_t i : indexes) {
        glNormal3f(normals[i].x, normals[i].y, normals[i].z);
        glVertex3f(vertices[i].x, vertices[i].y, vertices[i].z);
    }
    glEnd();
}

bool TRenderSphere::pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const
{
    // Before setup there are no triangles to offer the ray.
    if (indexes.empty()) return false;
    return ray.pickTriangles(vertices.data(), indexes.data(), 0, triangleCount(), hotKind, item, id);
}

bool TRenderSphere::rayTest(const TPickRay& ray) const
{
    const TPluckerLine* line = ray.topLine();
    if (!line) return false;
    // Stops at the first triangle crossed, so it tells whether the line hits, not where or how
    // near.
    for (size_t i = 0; i + 2 < indexes.size(); i += 3) {
        if (line->crossesTri(vertices[indexes[i]], vertices[indexes[i + 1]], vertices[indexes[i + 2]])) return true;
    }
    return false;
}

// Reports no hit and leaves hit and distance unwritten.
bool TRenderSphere::rayHit(const TVec3f&, const TVec3f&, TVec3f&, double&) const { return false; }
