#pragma once

class TMatrix;
class TWideString;

// Double-precision 3D vector: positions, axes and the scripting vector.
class TVec3d {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr TVec3d() = default;
    constexpr TVec3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    void set(double ax, double ay, double az) { x = ax; y = ay; z = az; }

    TVec3d operator+(const TVec3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
    TVec3d operator-(const TVec3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
    TVec3d operator-() const { return {-x, -y, -z}; }
    TVec3d operator*(double f) const { return {x * f, y * f, z * f}; }
    TVec3d& operator+=(const TVec3d& o) { x += o.x; y += o.y; z += o.z; return *this; }
    TVec3d& operator-=(const TVec3d& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    TVec3d& operator*=(double f) { x *= f; y *= f; z *= f; return *this; }

    double dot(const TVec3d& o) const { return x * o.x + y * o.y + z * o.z; }
    TVec3d cross(const TVec3d& o) const;
    double length() const;
    // Divides by the length unless it is zero (a zero vector stays zero).
    void normalize();
    TVec3d normalized() const;

    void setPosOf(const TMatrix& m);
    void setCross(const TVec3d& a, const TVec3d& b);
    void setTriNormal(const TVec3d& a, const TVec3d& b, const TVec3d& c);

    bool sameAs(const TVec3d& other, double tolerance) const;
    bool sameAsRounded(const TVec3d& other, int decimals) const;
    bool isZero(double tolerance) const;
    // Against the other vector, or against zero when other is null.
    bool isNear(const TVec3d* other, double tolerance) const;

    double angleTo(const TVec3d& other) const;

    // Full transform with perspective divide (w' is not tested).
    void transform(const TMatrix& m);
    double transformedZ(const TMatrix& m) const;
    // Orientation part only: no translation, no divide.
    void rotate(const TMatrix& m);
};

// Signed angle in radians from a to b about the axis; without inPlane, a and b
// are first projected into the plane perpendicular to the axis.
double signedAngleAround3d(const TVec3d& axis, const TVec3d& a, const TVec3d& b, bool inPlane);

// "x; y; z" with up to three decimals, trailing zeros trimmed.
TWideString vec3dToStr(const TVec3d& v);
