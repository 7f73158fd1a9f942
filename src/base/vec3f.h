#pragma once

class TMatrix;

// Single-precision 3D vector: mesh vertices, normals and picking.
class TVec3f {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr TVec3f() = default;
    constexpr TVec3f(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    void set(float ax, float ay, float az) { x = ax; y = ay; z = az; }

    TVec3f operator+(const TVec3f& o) const { return {x + o.x, y + o.y, z + o.z}; }
    TVec3f operator-(const TVec3f& o) const { return {x - o.x, y - o.y, z - o.z}; }
    TVec3f operator-() const { return {-x, -y, -z}; }
    TVec3f operator*(float f) const { return {x * f, y * f, z * f}; }
    TVec3f& operator+=(const TVec3f& o) { x += o.x; y += o.y; z += o.z; return *this; }
    TVec3f& operator-=(const TVec3f& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    TVec3f& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }

    float dot(const TVec3f& o) const { return x * o.x + y * o.y + z * o.z; }
    TVec3f cross(const TVec3f& o) const;
    // Computed in double precision.
    double length() const;
    // Divides by the length (taken in double) unless it is zero.
    void normalize();
    TVec3f normalized() const;

    void setPosOf(const TMatrix& m);
    void setCross(const TVec3f& a, const TVec3f& b);
    void setTriNormal(const TVec3f& a, const TVec3f& b, const TVec3f& c);
    void setTriNormalOf(const TVec3f* points);

    bool sameAs(const TVec3f& other, double tolerance) const;
    double angleTo(const TVec3f& other) const;

    // Transforms with perspective divide, computed in double.
    void setTransformed(const TVec3f& source, const TMatrix& m);
    void transform(const TMatrix& m);
    void transformedXY(const TMatrix& m, float& outX, float& outY) const;
    float transformedY(const TMatrix& m) const;
    float transformedZ(const TMatrix& m) const;
    // Orientation part only: no translation, no divide.
    void rotate(const TMatrix& m);
};

double signedAngleAround3f(const TVec3f& axis, const TVec3f& a, const TVec3f& b, bool inPlane);
