/*
 * Builds, combines, inverts and tests 4x4 double matrices stored row by row in m[16], with the
 * axes in rows 0 to 2 and the position in m[12..14]. The layout suits row vectors: in a product a
 * * b, a takes effect first and b second. Methods ending in AB multiply the new transform on the
 * right of this matrix, those ending in BA on the left. "Ori" stands for the upper left 3x3 part,
 * and many methods touch or test only that part, so position and column 3 keep their values. The
 * orientation tests judge by determinant alone, while the repair methods rebuild axes with cross
 * products and so yield right-handed sets.
 */
#include "base/matrix.h"

#include <cmath>
#include <cstring>

#include "base/quat.h"
#include "base/wide_string.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;

bool isIdentityIndex(int i) { return i == 0 || i == 5 || i == 10 || i == 15; }

// True for the nine elements of the 3x3 part: i < 12 drops row 3 and (i & 3) == 3 marks column 3,
// so 6 passes but 7 and 12 do not.
bool inOri(int i) { return i < 12 && (i & 3) != 3; }

TVec3d rowOf(const TMatrix& a, int r) { return {a.m[4 * r], a.m[4 * r + 1], a.m[4 * r + 2]}; }

void putRow(TMatrix& a, int r, const TVec3d& v)
{
    a.m[4 * r] = v.x;
    a.m[4 * r + 1] = v.y;
    a.m[4 * r + 2] = v.z;
}

TVec3d colOf(const TMatrix& a, int c) { return {a.m[c], a.m[4 + c], a.m[8 + c]}; }

void putCol(TMatrix& a, int c, const TVec3d& v)
{
    a.m[c] = v.x;
    a.m[4 + c] = v.y;
    a.m[8 + c] = v.z;
}

double det3(double a, double b, double c, double d, double e, double f, double g, double h,
            double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// Determinant of the 3x3 minor of m that leaves out row r and column c.
double minor3(const double* m, int r, int c)
{
    double v[9];
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == r) continue;
        for (int j = 0; j < 4; ++j) {
            if (j == c) continue;
            v[k++] = m[4 * i + j];
        }
    }
    return det3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

// Zero counts as positive, so snapOriToAxes gets a full +1 or -1 even from a zero element.
double signOf(double v) { return v < 0.0 ? -1.0 : 1.0; }

} // namespace

// Indexed by the result of getOriKind, so the order here must match its return values.
const char* const TMatrix::oriKindTexts[4] = {"", "Determinant is negative",
                                              "Matrix is non orthogonal",
                                              "Negative and non orthogonal"};

void TMatrix::setIdentity()
{
    for (int i = 0; i < 16; ++i) m[i] = isIdentityIndex(i) ? 1.0 : 0.0;
}

void TMatrix::set(double x, double y, double z, double a, double b, double c, double d, double e,
                  double f, double g, double h, double i)
{
    setOriABC(a, b, c, d, e, f, g, h, i);
    m[3] = m[7] = m[11] = 0.0;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    m[15] = 1.0;
}

// The nine values arrive column by column: a, b, c fill column 0 (m[0], m[4], m[8]), not row 0.
void TMatrix::setOriABC(double a, double b, double c, double d, double e, double f, double g,
                        double h, double i)
{
    m[0] = a;
    m[4] = b;
    m[8] = c;
    m[1] = d;
    m[5] = e;
    m[9] = f;
    m[2] = g;
    m[6] = h;
    m[10] = i;
}

void TMatrix::setOri(const TMatrix& other)
{
    for (int i : TMatrix::oriIndices) m[i] = other.m[i];
}

// Resets the 3x3 part and column 3 to identity and leaves only the position as it was.
void TMatrix::stripOri()
{
    for (int i = 0; i < 12; ++i) m[i] = isIdentityIndex(i) ? 1.0 : 0.0;
    m[15] = 1.0;
}

void TMatrix::setOriRows(const TVec3d& a, const TVec3d& b, const TVec3d& c)
{
    putRow(*this, 0, a);
    putRow(*this, 1, b);
    putRow(*this, 2, c);
}

void TMatrix::setOriCols(const TVec3d& a, const TVec3d& b, const TVec3d& c)
{
    putCol(*this, 0, a);
    putCol(*this, 1, b);
    putCol(*this, 2, c);
}

// Unlike setOriRows, this also clears the position and column 3.
void TMatrix::setOriAxes(const TVec3d& a, const TVec3d& b, const TVec3d& c)
{
    setIdentity();
    setOriRows(a, b, c);
}

// Completes a right-handed set of axes around v as row 1. v is stored as given, so it must already
// have unit length; only the other two rows are normalized.
void TMatrix::setOriFromYAxis(const TVec3d& v)
{
    TVec3d row0;
    TVec3d row2;
    // The helper axis must not be parallel to v, or the cross products vanish. With |x| > |z|, v
    // cannot lie along Z, so Z is used; otherwise X is. For v = (1, 0, 0), row 2 becomes (0, 0, 1)
    // and row 0 becomes (0, -1, 0).
    if (std::fabs(v.x) > std::fabs(v.z)) {
        const TVec3d t = v.cross({0.0, 0.0, 1.0});
        row2 = t.cross(v);
        row0 = v.cross(row2);
    } else {
        const TVec3d t = TVec3d(1.0, 0.0, 0.0).cross(v);
        row0 = v.cross(t);
        row2 = row0.cross(v);
    }
    setOriAxes(row0.normalized(), v, row2.normalized());
}

// Sets only the position, so it relies on a default-constructed TMatrix being identity, as isNear
// does.
TMatrix TMatrix::translation(const TVec3d& v)
{
    TMatrix m;
    m[12] = v.x;
    m[13] = v.y;
    m[14] = v.z;
    return m;
}

// Takes over all of ori, column 3 included, and then replaces its position. ori may be this matrix
// itself.
void TMatrix::setPosOri(const TVec3d& pos, const TMatrix& ori)
{
    if (&ori != this) *this = ori;
    m[12] = pos.x;
    m[13] = pos.y;
    m[14] = pos.z;
}

void TMatrix::setScale(double sx, double sy, double sz)
{
    std::memset(m, 0, sizeof(m));
    m[0] = sx;
    m[5] = sy;
    m[10] = sz;
    m[15] = 1.0;
}

// The axis (x, y, z) must have unit length, since the formula does not normalize it. 90 degrees
// about (0, 0, 1) gives m[1] = 1 and m[4] = -1, so the row vector (1, 0, 0) turns into (0, 1, 0).
void TMatrix::setRotate(bool degrees, double angle, double x, double y, double z)
{
    if (degrees) angle *= kDegToRad;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    m[0] = x * x + (1.0 - x * x) * c;
    m[1] = x * y * t + z * s;
    m[2] = x * z * t - y * s;
    m[4] = x * y * t - z * s;
    m[5] = y * y + (1.0 - y * y) * c;
    m[6] = y * z * t + x * s;
    m[8] = x * z * t + y * s;
    m[9] = y * z * t - x * s;
    m[10] = z * z + (1.0 - z * z) * c;
    m[3] = m[7] = m[11] = m[12] = m[13] = m[14] = 0.0;
    m[15] = 1.0;
}

// Expects a unit quaternion. The w terms carry the opposite signs to the sine terms of setRotate:
// z = w = 0.7071 gives m[1] = -1 and m[4] = 1, the transpose of setRotate by 90 degrees about +z.
void TMatrix::setQuat(const TQuat& q)
{
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    m[0] = 1.0 - 2.0 * (y * y + z * z);
    m[1] = 2.0 * (x * y - z * w);
    m[2] = 2.0 * (x * z + y * w);
    m[4] = 2.0 * (x * y + z * w);
    m[5] = 1.0 - 2.0 * (x * x + z * z);
    m[6] = 2.0 * (y * z - x * w);
    m[8] = 2.0 * (x * z - y * w);
    m[9] = 2.0 * (y * z + x * w);
    m[10] = 1.0 - 2.0 * (x * x + y * y);
    m[3] = m[7] = m[11] = m[12] = m[13] = m[14] = 0.0;
    m[15] = 1.0;
}

// Transposes all 16 elements, so a position moves into column 3; invertOri transposes the 3x3 part
// alone.
void TMatrix::setTranspose()
{
    for (int r = 0; r < 4; ++r)
        for (int c = r + 1; c < 4; ++c) std::swap(m[4 * r + c], m[4 * c + r]);
}

void TMatrix::invert()
{
    const double d = determinant();
    // A determinant this small counts as singular, and the result is identity with no sign of
    // failure to the caller. The limit is low enough for tiny scales: 1e-30 on three axes gives
    // 1e-90 and is still inverted, 1e-34 gives 1e-102 and is not.
    if (std::fabs(d) < 1e-100) {
        setIdentity();
        return;
    }
    // Adjugate: element (r, c) of the inverse is the cofactor of (c, r).
    double adj[16];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const double sign = ((r + c) & 1) ? -1.0 : 1.0;
            adj[4 * r + c] = sign * minor3(m, c, r);
        }
    const double f = 1.0 / d;
    for (int i = 0; i < 16; ++i) m[i] = adj[i] * f;
}

// Transposes the 3x3 part, which is its inverse only while the axes are orthonormal. The position
// stays, so the result is not the inverse of the whole matrix.
void TMatrix::invertOri()
{
    std::swap(m[1], m[4]);
    std::swap(m[2], m[8]);
    std::swap(m[6], m[9]);
}

void TMatrix::setMul(const TMatrix& a, const TMatrix& b)
{
    // The product is collected aside because a or b may be this matrix, as in mulRotateAB and
    // mulRotateBA.
    double r[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r[4 * i + j] = a.m[4 * i] * b.m[j] + a.m[4 * i + 1] * b.m[4 + j] +
                           a.m[4 * i + 2] * b.m[8 + j] + a.m[4 * i + 3] * b.m[12 + j];
    std::memcpy(m, r, sizeof(m));
}

void TMatrix::setMulOri(const TMatrix& a, const TMatrix& b)
{
    double r[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[3 * i + j] = a.m[4 * i] * b.m[j] + a.m[4 * i + 1] * b.m[4 + j] +
                           a.m[4 * i + 2] * b.m[8 + j];
    // r is filled row by row, so oriIndices must list the elements in that order.
    for (int k = 0; k < 9; ++k) m[TMatrix::oriIndices[k]] = r[k];
}

// Same result as multiplying by a translation matrix on the right. With column 3 at 0, 0, 0, 1
// only row 3 changes, and the position moves by exactly (x, y, z).
void TMatrix::mulTranslateAB(double x, double y, double z)
{
    for (int r = 0; r < 4; ++r) {
        const double w = m[4 * r + 3];
        m[4 * r] += w * x;
        m[4 * r + 1] += w * y;
        m[4 * r + 2] += w * z;
    }
}

// Moves along the matrix's own axes: with row 0 at (0, 1, 0), x = 1 shifts the position by (0, 1,
// 0).
void TMatrix::mulTranslateBA(double x, double y, double z)
{
    for (int c = 0; c < 4; ++c) m[12 + c] += x * m[c] + y * m[4 + c] + z * m[8 + c];
}

// Scales columns, so the position in row 3 is scaled too; mulScaleBA scales rows 0 to 2 and leaves
// the position alone.
void TMatrix::mulScaleAB(double sx, double sy, double sz)
{
    for (int r = 0; r < 4; ++r) {
        m[4 * r] *= sx;
        m[4 * r + 1] *= sy;
        m[4 * r + 2] *= sz;
    }
}

void TMatrix::mulScaleBA(double sx, double sy, double sz)
{
    const double s[3] = {sx, sy, sz};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m[4 * r + c] *= s[r];
}

void TMatrix::scaleOri(double sx, double sy, double sz)
{
    const double s[3] = {sx, sy, sz};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[4 * r + c] *= s[r];
}

void TMatrix::mulRotateAB(bool degrees, double angle, double x, double y, double z)
{
    TMatrix rot;
    rot.setRotate(degrees, angle, x, y, z);
    setMul(*this, rot);
}

void TMatrix::mulRotateBA(bool degrees, double angle, double x, double y, double z)
{
    TMatrix rot;
    rot.setRotate(degrees, angle, x, y, z);
    setMul(rot, *this);
}

// Turns the axes as mulRotateAB does but keeps the position, which mulRotateAB would swing around
// the origin.
void TMatrix::mulRotateOri(bool degrees, double angle, double x, double y, double z)
{
    TMatrix rot;
    rot.setRotate(degrees, angle, x, y, z);
    setMulOri(*this, rot);
}

double TMatrix::determinant() const
{
    // Expansion along row 0.
    return m[0] * minor3(m, 0, 0) - m[1] * minor3(m, 0, 1) + m[2] * minor3(m, 0, 2) -
           m[3] * minor3(m, 0, 3);
}

double TMatrix::oriDeterminant() const
{
    return det3(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
}

void TMatrix::getOri(TMatrix& out) const
{
    out = *this;
    out.m[3] = out.m[7] = out.m[11] = 0.0;
    out.m[12] = out.m[13] = out.m[14] = 0.0;
    out.m[15] = 1.0;
}

void TMatrix::getRowLengths(TVec3d& out) const
{
    out.set(rowOf(*this, 0).length(), rowOf(*this, 1).length(), rowOf(*this, 2).length());
}

void TMatrix::getColLengths(TVec3d& out) const
{
    out.set(colOf(*this, 0).length(), colOf(*this, 1).length(), colOf(*this, 2).length());
}

bool TMatrix::isIdentity(bool oriOnly) const
{
    for (int i = 0; i < 16; ++i) {
        if (oriOnly && !inOri(i)) continue;
        if (m[i] != (isIdentityIndex(i) ? 1.0 : 0.0)) return false;
    }
    return true;
}

// The tolerance is inclusive, so 0 demands an exact match, whereas isNear compares strictly and
// fails equal matrices at tolerance 0.
bool TMatrix::isNearIdentity(bool oriOnly, double tolerance) const
{
    for (int i = 0; i < 16; ++i) {
        if (oriOnly && !inOri(i)) continue;
        // Written so that a NaN element fails.
        if (!(std::fabs(m[i] - (isIdentityIndex(i) ? 1.0 : 0.0)) <= tolerance)) return false;
    }
    return true;
}

bool TMatrix::isZero(bool oriOnly) const
{
    for (int i = 0; i < 16; ++i) {
        if (oriOnly && !inOri(i)) continue;
        if (m[i] != 0.0) return false;
    }
    return true;
}

// A null other means comparison with identity. Column 3 is not compared, and with both checks off
// the result is true.
bool TMatrix::isNear(const TMatrix* other, bool checkPos, bool checkOri, double tolerance) const
{
    static const TMatrix identity;
    const TMatrix& o = other ? *other : identity;
    if (checkPos)
        for (int i = 12; i < 15; ++i)
            if (!(std::fabs(m[i] - o.m[i]) < tolerance)) return false;
    if (checkOri)
        for (int i : TMatrix::oriIndices)
            if (!(std::fabs(m[i] - o.m[i]) < tolerance)) return false;
    return true;
}

void TMatrix::getDiffFromIdentity(bool& posChanged, bool& oriChanged, bool useTolerance,
                                  double tolerance) const
{
    posChanged = false;
    oriChanged = false;
    for (int i = 12; i < 15; ++i) {
        const bool changed = useTolerance ? std::fabs(m[i]) > tolerance : m[i] != 0.0;
        if (changed) posChanged = true;
    }
    for (int i : TMatrix::oriIndices) {
        const double diff = m[i] - (isIdentityIndex(i) ? 1.0 : 0.0);
        const bool changed = useTolerance ? std::fabs(diff) > tolerance : diff != 0.0;
        if (changed) oriChanged = true;
    }
}

// Tests volume only: scales of 2, 0.5 and 1 multiply to 1 and pass.
bool TMatrix::hasUnitDet(bool negativeAllowed, double tolerance) const
{
    const double d = oriDeterminant();
    if (std::fabs(d - 1.0) < tolerance) return true;
    return negativeAllowed && std::fabs(-d - 1.0) < tolerance;
}

// Sorts by determinant: near 1 gives 0, near -1 gives 1, 0.5 gives 2 and -0.5 gives 3. The band
// limits are exclusive, and sheared axes with a determinant near 1 still count as 0.
int TMatrix::getOriKind() const
{
    const double d = oriDeterminant();
    if (d > 0.9 && d < 1.1) return 0;
    if (d > -1.1 && d < -0.9) return 1;
    if (d >= 0.0) return 2;
    // Negative, or not a number: neither can be a proper orientation.
    return 3;
}

bool TMatrix::checkOri(TWideString& text) const
{
    const int kind = getOriKind();
    text = TWideString(oriKindTexts[kind]);
    return kind == 0;
}

// Below one decimal the bytes are compared, so 0.0 and -0.0 differ. Otherwise both values are
// rounded first: at one decimal 0.151 and 0.249 match, but 0.149 and 0.151 do not.
bool TMatrix::sameAs(const TMatrix& other, int decimals) const
{
    if (decimals < 1) return std::memcmp(m, other.m, sizeof(m)) == 0;
    const double k = std::pow(10.0, decimals);
    for (int i = 0; i < 16; ++i)
        if (std::round(m[i] * k) != std::round(other.m[i] * k)) return false;
    return true;
}

// Replaces one row by the normalized cross product of the next two in cyclic order, so row 1 comes
// from row 2 x row 0; this order keeps the set right-handed. Other row numbers do nothing.
void TMatrix::rebuildOriRow(int row)
{
    if (row < 0 || row > 2) return;
    const TVec3d a = rowOf(*this, (row + 1) % 3);
    const TVec3d b = rowOf(*this, (row + 2) % 3);
    putRow(*this, row, a.cross(b).normalized());
}

void TMatrix::rebuildOriCol(int col)
{
    if (col < 0 || col > 2) return;
    const TVec3d a = colOf(*this, (col + 1) % 3);
    const TVec3d b = colOf(*this, (col + 2) % 3);
    putCol(*this, col, a.cross(b).normalized());
}

// Row 2 keeps its direction, row 1 is bent to be perpendicular to it, and the old row 0 is not
// read. A mirrored set therefore comes out right-handed.
void TMatrix::orthonormalize()
{
    const TVec3d row2 = rowOf(*this, 2).normalized();
    const TVec3d row0 = rowOf(*this, 1).cross(row2).normalized();
    const TVec3d row1 = row2.cross(row0).normalized();
    setOriRows(row0, row1, row2);
}

void TMatrix::makeProperOri()
{
    if (determinant() < 0.0) scaleOri(-1.0, 1.0, 1.0);
    orthonormalize();
}

// Turns the 3x3 part into a right-handed set of signed unit axes. Column 2 (0.1, -0.9, 0.3)
// becomes (0, -1, 0); with m[0] = 0.2 and m[8] = -0.7, column 0 becomes (0, 0, -1) and column 1
// follows as (1, 0, 0).
void TMatrix::snapOriToAxes()
{
    // Column 2 first: the row holding its largest magnitude gets the +-1.
    const double a = std::fabs(m[2]), b = std::fabs(m[6]), c = std::fabs(m[10]);
    int h;
    // Row 2 wins only when strictly largest, and a tie between rows 0 and 1 goes to row 1.
    if (c > a && c > b)
        h = 2;
    else if (a > b)
        h = 0;
    else
        h = 1;
    double col2[3] = {0.0, 0.0, 0.0};
    col2[h] = signOf(m[4 * h + 2]);

    // Column 0 among the other two rows; ties go to the later row.
    const int r0 = h == 0 ? 1 : 0;
    const int r1 = h == 2 ? 1 : 2;
    // Leaving out row h keeps column 0 perpendicular to column 2, so their cross product is again
    // a unit axis.
    const int win = std::fabs(m[4 * r0]) > std::fabs(m[4 * r1]) ? r0 : r1;
    double col0[3] = {0.0, 0.0, 0.0};
    col0[win] = signOf(m[4 * win]);

    const TVec3d c0(col0[0], col0[1], col0[2]);
    const TVec3d c2(col2[0], col2[1], col2[2]);
    putCol(*this, 0, c0);
    putCol(*this, 1, c2.cross(c0));
    putCol(*this, 2, c2);
}
