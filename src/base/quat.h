#pragma once

class TMatrix;

// Quaternion (x, y, z, w) for orientation interpolation and exporters.
class TQuat {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;

    constexpr TQuat() = default;
    constexpr TQuat(double ax, double ay, double az, double aw) : x(ax), y(ay), z(az), w(aw) {}

    // Inverse of TMatrix::setQuat; not normalised.
    void setFromMatrix(const TMatrix& m);
    // The rotation the matrix applies to points (conjugate of setFromMatrix), normalised.
    void setFromMatrixNorm(const TMatrix& m);
    // Hamilton product b * a.
    void setMul(const TQuat& a, const TQuat& b);
    // Spherical interpolation along the shorter arc; not normalised.
    void setSlerp(const TQuat& q0, const TQuat& q1, double t);
};
