#pragma once

#include "base/vec3d.h"

class TQuat;
class TWideString;

// 4x4 transform of doubles, stored row after row (m[4r + c] is row r, column c).
// Points are row vectors multiplied from the left, so rows 0-2 are the images of
// the X, Y and Z axes and m[12..14] is the position. The same 16 doubles are
// OpenGL's column-major layout, so the array is handed to OpenGL unchanged.
class TMatrix {
public:
    double m[16];

    // The identity.
    TMatrix() { setIdentity(); }

    double& operator[](int i) { return m[i]; }
    double operator[](int i) const { return m[i]; }

    // --- setting ---
    void setIdentity();
    // The twelve numbers of an LDraw type-1 line: position x y z, then a..i
    // (a b c is the first row of the LDraw matrix, which is column 0 here).
    void set(double x, double y, double z, double a, double b, double c, double d, double e,
             double f, double g, double h, double i);
    void setOriABC(double a, double b, double c, double d, double e, double f, double g, double h,
                   double i);
    void setOri(const TMatrix& other);
    void stripOri();
    void setOriRows(const TVec3d& a, const TVec3d& b, const TVec3d& c);
    void setOriCols(const TVec3d& a, const TVec3d& b, const TVec3d& c);
    void setOriAxes(const TVec3d& a, const TVec3d& b, const TVec3d& c);
    void setOriFromYAxis(const TVec3d& yAxis);
    void setPosOri(const TVec3d& pos, const TMatrix& ori);
    // The identity moved by v.
    static TMatrix translation(const TVec3d& v);
    void setScale(double sx, double sy, double sz);
    // Right-handed rotation about the (unit) axis through the origin.
    void setRotate(bool degrees, double angle, double x, double y, double z);
    void setQuat(const TQuat& q);
    void setTranspose();
    // Full inverse; a singular matrix (|det| < 1e-100) becomes the identity.
    void invert();
    void invertOri();

    // --- combining (a and b may be this matrix) ---
    // this = a * b: apply a first, then b.
    void setMul(const TMatrix& a, const TMatrix& b);
    void setMulOri(const TMatrix& a, const TMatrix& b);
    void mulTranslateAB(double x, double y, double z);
    void mulTranslateBA(double x, double y, double z);
    void mulScaleAB(double sx, double sy, double sz);
    void mulScaleBA(double sx, double sy, double sz);
    void scaleOri(double sx, double sy, double sz);
    void mulRotateAB(bool degrees, double angle, double x, double y, double z);
    void mulRotateBA(bool degrees, double angle, double x, double y, double z);
    void mulRotateOri(bool degrees, double angle, double x, double y, double z);

    // --- reading and testing ---
    double determinant() const;
    double oriDeterminant() const;
    void getOri(TMatrix& out) const;
    void getRowLengths(TVec3d& out) const;
    void getColLengths(TVec3d& out) const;
    bool isIdentity(bool oriOnly) const;
    bool isNearIdentity(bool oriOnly, double tolerance) const;
    bool isZero(bool oriOnly) const;
    // other == nullptr compares against the identity.
    bool isNear(const TMatrix* other, bool checkPos, bool checkOri, double tolerance) const;
    void getDiffFromIdentity(bool& posChanged, bool& oriChanged, bool useTolerance,
                             double tolerance) const;
    bool hasUnitDet(bool negativeAllowed, double tolerance) const;
    // 0 proper, 1 mirrored, 2 non orthogonal, 3 mirrored and non orthogonal.
    int getOriKind() const;
    // Puts the kind's message into text; true when the orientation is proper.
    bool checkOri(TWideString& text) const;
    // decimals < 1: byte-exact; otherwise round(v * 10^decimals) per element.
    bool sameAs(const TMatrix& other, int decimals) const;

    // --- repairing the orientation ---
    void rebuildOriRow(int row);
    void rebuildOriCol(int col);
    void orthonormalize();
    void makeProperOri();
    void snapOriToAxes();

    // Texts of getOriKind, indexed by kind.
    static const char* const oriKindTexts[4];
    // The elements of the orientation (rotation, scale and shear), row by row.
    static constexpr int oriIndices[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
};
