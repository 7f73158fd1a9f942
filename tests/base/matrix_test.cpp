/*
 * Checks the 4x4 matrix and the quaternion against hand-made results, an independent point
 * transform and properties that must hold for random input. The matrix is a flat array of 16:
 * orientation rows start at 0, 4 and 8, the position lies at 12 to 14, and the last column at 3,
 * 7, 11 and 15. Points are row vectors, so in a product the left matrix acts first. Small helpers
 * start from a default matrix, which is the identity, and compare with a tolerance; exact
 * comparison serves for values that are copied or must come out whole.
 */
#include "base/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/quat.h"
#include "base/vec3d.h"

namespace {

// Row-vector transform written out independently of TMatrix.
TVec3d apply(const TMatrix& a, const TVec3d& p)
{
    // The fourth coordinate is neither computed nor divided by, so the result is right for affine
    // matrices alone.
    const double* m = a.m;
    return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12],
            p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
            p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

// The tests pass generators with fixed seeds, so a failure repeats. Affine input gets the last
// column 0, 0, 0, 1 that apply relies on; otherwise all 16 elements are random.
TMatrix randomMatrix(std::mt19937& rng, bool affine)
{
    std::uniform_real_distribution<double> dist(-3.0, 3.0);
    TMatrix r;
    for (double& v : r.m) v = dist(rng);
    if (affine) {
        r.m[3] = r.m[7] = r.m[11] = 0.0;
        r.m[15] = 1.0;
    }
    return r;
}

void expectNear(const TMatrix& a, const TMatrix& b, double tol = 1e-9)
{
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

void expectNear(const TVec3d& a, const TVec3d& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TMatrix rotation(double degrees, double x, double y, double z)
{
    // The flag says that the angle is in degrees; false means radians. The tests pass axes of unit
    // length, such as (0.6, 0, 0.8).
    TMatrix r;
    r.setRotate(true, degrees, x, y, z);
    return r;
}

TMatrix translation(double x, double y, double z)
{
    TMatrix t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

// Scaling x alone gives an orientation determinant of d * 1 * 1 = d; a negative d makes a mirrored
// matrix.
TMatrix withOriDet(double d)
{
    TMatrix r;
    r.setScale(d, 1.0, 1.0);
    return r;
}

} // namespace

TEST(Matrix, LdrawNumbersMapToColumns)
{
    TMatrix a;
    // Position comes first, then nine orientation numbers. Each consecutive three fill a column of
    // the array: 1, 2, 3 go to m[0], m[4] and m[8], because LDraw writes its matrix for column
    // vectors.
    a.set(10, 20, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    const double expected[16] = {1, 4, 7, 0, 2, 5, 8, 0, 3, 6, 9, 0, 10, 20, 30, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.m[i], expected[i]) << i;

    TMatrix id;
    id.set(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    EXPECT_TRUE(id.isIdentity(false));
}

TEST(Matrix, SettersTouchOnlyTheirElements)
{
    TMatrix a;
    // A distinct value in each element shows which ones a setter has touched.
    for (int i = 0; i < 16; ++i) a.m[i] = 100 + i;
    TMatrix b = a;
    // Takes its nine numbers in the same order as set, so the 2 lands in m[4] and the 4 in m[1].
    b.setOriABC(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(b.m[0], 1);
    EXPECT_EQ(b.m[4], 2);
    EXPECT_EQ(b.m[1], 4);
    EXPECT_EQ(b.m[10], 9);
    for (int i : {3, 7, 11, 12, 13, 14, 15}) EXPECT_EQ(b.m[i], a.m[i]);

    TMatrix c = a;
    // Rows go in as they lie in the array, so 4, 5, 6 start at m[4]; setOriCols below puts them at
    // m[1], m[5] and m[9].
    c.setOriRows({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    EXPECT_EQ(c.m[4], 4);
    EXPECT_EQ(c.m[6], 6);
    EXPECT_EQ(c.m[3], a.m[3]);
    TMatrix d = a;
    d.setOriCols({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    EXPECT_EQ(d.m[4], 2);
    EXPECT_EQ(d.m[1], 4);
    EXPECT_EQ(d.m[12], a.m[12]);

    TMatrix e = a;
    // Unlike setOriRows this resets the remaining elements as well: position to zero, last column
    // to 0, 0, 0, 1.
    e.setOriAxes({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    const double axes[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(e.m[i], axes[i]);

    TMatrix f = a;
    // Keeps the position, here 112 to 114, but resets the last column along with the orientation.
    f.stripOri();
    const double stripped[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 112, 113, 114, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f.m[i], stripped[i]);

    TMatrix g = a;
    g.setOri(e);
    EXPECT_EQ(g.m[9], 8);
    EXPECT_EQ(g.m[11], a.m[11]);

    TMatrix h;
    h.setPosOri({1, 2, 3}, a);
    EXPECT_EQ(h.m[0], a.m[0]);
    EXPECT_EQ(h.m[12], 1);
    h.setPosOri({4, 5, 6}, h); // the target itself
    EXPECT_EQ(h.m[13], 5);
    EXPECT_EQ(h.m[1], a.m[1]);
}

TEST(Matrix, SetMulAppliesFirstArgumentFirst)
{
    const TMatrix a = translation(1, 0, 0);
    const TMatrix b = rotation(90, 0, 0, 1);
    TMatrix ab;
    ab.setMul(a, b);
    // The origin moves to (1, 0, 0) and is then turned by 90 degrees to (0, 1, 0). In the other
    // order the turn leaves it in place and the move ends at (1, 0, 0).
    expectNear(apply(ab, {0, 0, 0}), {0, 1, 0});
    TMatrix ba;
    ba.setMul(b, a);
    expectNear(apply(ba, {0, 0, 0}), {1, 0, 0});

    // General matrices: the product transforms as a then b, also when the
    // target is one of the arguments.
    std::mt19937 rng(7);
    for (int n = 0; n < 20; ++n) {
        // Both must be affine, because apply drops the fourth coordinate between the two steps.
        const TMatrix p = randomMatrix(rng, true);
        const TMatrix q = randomMatrix(rng, true);
        const TVec3d pt(0.3 * n, -1.5, 2.0);
        TMatrix r;
        r.setMul(p, q);
        expectNear(apply(r, pt), apply(q, apply(p, pt)), 1e-9);
        TMatrix self = p;
        // Writing straight into the target would overwrite elements still needed as input, so both
        // argument positions are tried.
        self.setMul(self, q);
        expectNear(self, r);
        self = q;
        self.setMul(p, self);
        expectNear(self, r);
    }
}

TEST(Matrix, SetMulOriKeepsTheRest)
{
    std::mt19937 rng(3);
    const TMatrix a = randomMatrix(rng, false);
    const TMatrix b = randomMatrix(rng, false);
    TMatrix full;
    full.setMul(a, b);
    // The target starts as a copy of a, so the elements outside the orientation must still equal
    // those of a afterwards.
    TMatrix t = a;
    t.setMulOri(t, b);
    TMatrix aOri, bOri, expected;
    // getOri clears position and last column. Without that, the full product of these non-affine
    // matrices would mix a's last column with b's position into the 3x3 part.
    a.getOri(aOri);
    b.getOri(bOri);
    expected.setMul(aOri, bOri);
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_NEAR(t.m[i], expected.m[i], 1e-12);
    for (int i : {3, 7, 11, 12, 13, 14, 15}) EXPECT_EQ(t.m[i], a.m[i]);
}

TEST(Matrix, MultiplyByTranslateScaleRotateMatchesSetMul)
{
    std::mt19937 rng(11);
    for (int n = 0; n < 5; ++n) {
        // Not affine on purpose: the in-place operations have to treat the last column as the full
        // product does.
        const TMatrix a = randomMatrix(rng, false);
        TMatrix t = translation(1.5, -2, 3);
        TMatrix s;
        s.setScale(2, -3, 0.5);
        TMatrix r = rotation(37, 0.6, 0, 0.8);

        TMatrix ab, ba;
        // Names the operation in a failure message, since all of them share one comparison.
        const auto check = [&](const char* name, TMatrix got, const TMatrix& expected) {
            SCOPED_TRACE(name);
            expectNear(got, expected, 1e-9);
        };
        TMatrix x = a;
        // AB multiplies the matrix by the operation, which then acts after a; BA puts the
        // operation in front, so it acts first.
        x.mulTranslateAB(1.5, -2, 3);
        ab.setMul(a, t);
        check("translateAB", x, ab);
        x = a;
        x.mulTranslateBA(1.5, -2, 3);
        ba.setMul(t, a);
        check("translateBA", x, ba);
        x = a;
        x.mulScaleAB(2, -3, 0.5);
        ab.setMul(a, s);
        check("scaleAB", x, ab);
        x = a;
        x.mulScaleBA(2, -3, 0.5);
        ba.setMul(s, a);
        check("scaleBA", x, ba);
        x = a;
        x.mulRotateAB(true, 37, 0.6, 0, 0.8);
        ab.setMul(a, r);
        check("rotateAB", x, ab);
        x = a;
        x.mulRotateBA(true, 37, 0.6, 0, 0.8);
        ba.setMul(r, a);
        check("rotateBA", x, ba);
        x = a;
        // Turns the orientation without moving the position, so the reference is setMulOri and not
        // the full product.
        x.mulRotateOri(true, 37, 0.6, 0, 0.8);
        TMatrix oriOnly = a;
        oriOnly.setMulOri(a, r);
        check("rotateOri", x, oriOnly);
    }
}

TEST(Matrix, ScaleOriLeavesLastColumnAndPosition)
{
    TMatrix a;
    for (int i = 0; i < 16; ++i) a.m[i] = i + 1;
    // Each factor scales a whole row: 5, 6, 7 times 3 give 15, 18, 21, while the 8 beside them in
    // the last column stays.
    a.scaleOri(2, 3, 4);
    const double expected[16] = {2, 4, 6, 4, 15, 18, 21, 8, 36, 40, 44, 12, 13, 14, 15, 16};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.m[i], expected[i]) << i;
}

TEST(Matrix, RotateIsRightHanded)
{
    struct Case {
        TVec3d axis;
        TVec3d from;
        TVec3d to;
    };
    // A quarter turn about each axis takes the next axis in the cycle x, y, z to the one after it;
    // the opposite handedness would give negative results.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const TMatrix r = rotation(90, c.axis.x, c.axis.y, c.axis.z);
        expectNear(apply(r, c.from), c.to, 1e-15);
        EXPECT_NEAR(r.oriDeterminant(), 1.0, 1e-15);
    }
    TMatrix radians;
    radians.setRotate(false, M_PI / 2, 0, 0, 1);
    expectNear(radians, rotation(90, 0, 0, 1), 1e-15);
}

TEST(Matrix, DeterminantAndInverse)
{
    TMatrix a;
    a.set(5, 6, 7, 2, 0, 0, 0, 3, 0, 0, 0, 4);
    // 2 * 3 * 4 = 24. The position does not enter, so the full and the orientation determinant
    // agree.
    EXPECT_DOUBLE_EQ(a.determinant(), 24.0);
    EXPECT_DOUBLE_EQ(a.oriDeterminant(), 24.0);

    std::mt19937 rng(5);
    for (int n = 0; n < 20; ++n) {
        // Alternates between affine and general matrices, so the inverse may not assume a plain
        // last column.
        const TMatrix m = randomMatrix(rng, n % 2 == 0);
        TMatrix inv = m;
        inv.invert();
        TMatrix prod;
        prod.setMul(m, inv);
        // The tolerance is wider than the default, because inverting a random matrix with a small
        // determinant magnifies rounding errors.
        expectNear(prod, TMatrix(), 1e-8);
        EXPECT_NEAR(m.determinant() * inv.determinant(), 1.0, 1e-8);
    }
}

TEST(Matrix, InvertTreatsTinyDeterminantAsSingular)
{
    TMatrix tiny;
    tiny.setScale(1e-101, 1, 1);
    tiny.m[12] = 5;
    // A singular matrix becomes the complete identity: the position of 5 is gone too, not just the
    // orientation.
    tiny.invert();
    EXPECT_TRUE(tiny.isIdentity(false));

    TMatrix small;
    small.setScale(1e-99, 1, 1);
    // The limit lies between 1e-101 and 1e-99, so this determinant still counts as invertible and
    // 1e-99 becomes 1e99.
    small.invert();
    EXPECT_DOUBLE_EQ(small.m[0], 1e99);
    EXPECT_EQ(small.m[5], 1.0);

    TMatrix zero;
    zero.setScale(0, 0, 0);
    zero.invert();
    EXPECT_TRUE(zero.isIdentity(false));
}

TEST(Matrix, InvertOriAndTranspose)
{
    TMatrix a;
    for (int i = 0; i < 16; ++i) a.m[i] = i;
    TMatrix t = a;
    t.setTranspose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t.m[4 * r + c], a.m[4 * c + r]);
    TMatrix o = a;
    // Transposes the 3x3 part and nothing else; no determinant is involved. This input is no
    // rotation, so the result shows the plain swap.
    o.invertOri();
    const double expected[16] = {0, 4, 8, 3, 1, 5, 9, 7, 2, 6, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(o.m[i], expected[i]);

    TMatrix r = rotation(33, 0, 0.6, 0.8);
    TMatrix inv = r;
    // For a pure rotation the transpose is the inverse, which is why the product comes back to the
    // identity.
    inv.invertOri();
    TMatrix prod;
    prod.setMul(r, inv);
    EXPECT_TRUE(prod.isNearIdentity(false, 1e-12));
}

TEST(Matrix, ReadingHelpers)
{
    TMatrix a;
    a.setOriRows({3, 4, 0}, {0, 0, 2}, {1, 0, 0});
    a.m[3] = 9;
    a.m[12] = 7;
    TMatrix ori;
    a.getOri(ori);
    EXPECT_EQ(ori.m[3], 0);
    EXPECT_EQ(ori.m[12], 0);
    EXPECT_EQ(ori.m[15], 1);
    EXPECT_EQ(ori.m[1], 4);
    TVec3d len;
    a.getRowLengths(len);
    // Rows give sqrt(9 + 16) = 5, then 2 and 1; the columns below give sqrt(9 + 1), 4 and 2.
    expectNear(len, {5, 2, 1});
    a.getColLengths(len);
    expectNear(len, {std::sqrt(10.0), 4, 2});
}

TEST(Matrix, IdentityAndZeroTests)
{
    TMatrix a;
    EXPECT_TRUE(a.isIdentity(false));
    a.m[13] = 1;
    EXPECT_FALSE(a.isIdentity(false));
    // True leaves the position out of the comparison, so the 1 in m[13] does not matter.
    EXPECT_TRUE(a.isIdentity(true));
    EXPECT_TRUE(a.isNearIdentity(true, 0));
    EXPECT_FALSE(a.isNearIdentity(false, 0.5));
    // The limit is inclusive: a difference of exactly 1.0 passes, as does 0 at tolerance 0 above.
    // isNear is strict.
    EXPECT_TRUE(a.isNearIdentity(false, 1.0));
    a.m[5] = 1.001;
    EXPECT_FALSE(a.isIdentity(true));
    EXPECT_TRUE(a.isNearIdentity(true, 0.01));

    TMatrix z;
    z.setScale(0, 0, 0);
    // Scaling by zero leaves m[15] at 1, and true makes the test overlook that element.
    EXPECT_TRUE(z.isZero(true));
    EXPECT_FALSE(z.isZero(false)); // m15 is 1
    z.m[15] = 0;
    EXPECT_TRUE(z.isZero(false));
}

TEST(Matrix, IsNearFlags)
{
    TMatrix a;
    a.m[12] = 0.05;
    a.m[0] = 1.2;
    // A null matrix means comparing with the identity. The flags choose position and orientation,
    // and with both off nothing is compared, so even tolerance 0 passes.
    EXPECT_TRUE(a.isNear(nullptr, false, false, 0.0));
    EXPECT_TRUE(a.isNear(nullptr, true, false, 0.1));
    EXPECT_FALSE(a.isNear(nullptr, true, false, 0.05)); // strict
    EXPECT_FALSE(a.isNear(nullptr, false, true, 0.1));
    TMatrix b = a;
    b.m[0] = 1.25;
    // The positions are equal and m[0] differs by 0.05, which is below 0.1 but not below 0.01.
    EXPECT_TRUE(a.isNear(&b, true, true, 0.1));
    EXPECT_FALSE(a.isNear(&b, true, true, 0.01));
}

TEST(Matrix, DiffFromIdentity)
{
    struct Case {
        int index;
        double value;
        bool useTol;
        bool pos;
        bool ori;
    };
    // With the tolerance of 0.01 a deviation of 0.001 is overlooked; without it the smallest one
    // counts. NAN is unequal to everything and has to be reported as a difference.
    const Case cases[] = {
        {12, 0.001, true, false, false}, {12, 0.1, true, true, false},
        {12, 0.001, false, true, false}, {0, 1.001, true, false, false},
        {0, 1.1, true, false, true},     {6, -0.001, false, false, true},
        {3, 5.0, false, false, false}, // not part of position or orientation
        {14, NAN, false, true, false},
    };
    for (const Case& c : cases) {
        TMatrix a;
        a.m[c.index] = c.value;
        // Both start as true, so a false result proves that the call writes its outputs.
        bool pos = true, ori = true;
        a.getDiffFromIdentity(pos, ori, c.useTol, 0.01);
        EXPECT_EQ(pos, c.pos) << c.index << " " << c.value;
        EXPECT_EQ(ori, c.ori) << c.index << " " << c.value;
    }
}

TEST(Matrix, UnitDeterminantAndOriKinds)
{
    struct Case {
        double det;
        int kind;
    };
    // Kind 0 is near +1 and kind 1 near -1, with deviations below 0.1; 2 takes the other
    // determinants from zero up and 3 the other negative ones. Exactly 0.9 and 1.1 already fall
    // outside.
    const Case cases[] = {{1.0, 0},  {0.95, 0}, {1.09, 0}, {0.9, 2},   {1.1, 2},
                          {0.0, 2},  {5.0, 2},  {-1.0, 1}, {-0.95, 1}, {-0.9, 3},
                          {-1.1, 3}, {-0.5, 3}, {-7, 3}};
    for (const Case& c : cases) EXPECT_EQ(withOriDet(c.det).getOriKind(), c.kind) << c.det;

    EXPECT_TRUE(withOriDet(1.0005).hasUnitDet(false, 0.001));
    EXPECT_FALSE(withOriDet(1.002).hasUnitDet(false, 0.001));
    EXPECT_FALSE(withOriDet(-1.0).hasUnitDet(false, 0.001));
    // True accepts a mirrored matrix by looking at the size of the determinant without its sign.
    EXPECT_TRUE(withOriDet(-1.0).hasUnitDet(true, 0.001));
}

TEST(Matrix, SameAsRounding)
{
    TMatrix a, b;
    b.m[12] = -0.0;
    // The second argument is the number of decimals to round to, which makes -0.0 and 0.0 equal; 0
    // stands for comparing bytes and not for rounding to whole numbers.
    EXPECT_TRUE(a.sameAs(b, 3));
    EXPECT_FALSE(a.sameAs(b, 0)); // bytes tell -0.0 from 0.0
    EXPECT_TRUE(a.sameAs(a, 0));
    b.m[12] = 0.0;
    // At three decimals 1.0004 becomes 1000 thousandths, like 1.0, whereas 1.0006 below becomes
    // 1001.
    b.m[0] = 1.0004;
    EXPECT_TRUE(a.sameAs(b, 3));
    b.m[0] = 1.0006;
    EXPECT_FALSE(a.sameAs(b, 3));
    // Halfway rounds away from zero, on both sides of zero.
    TMatrix c, d;
    // 0.25 is exact in binary, so scaled by ten it is a true halfway case.
    c.m[2] = 0.25;
    d.m[2] = 0.34;
    EXPECT_TRUE(c.sameAs(d, 1)); // 2.5 -> 3, 3.4 -> 3
    c.m[2] = -0.25;
    d.m[2] = -0.34;
    EXPECT_TRUE(c.sameAs(d, 1));
    // -2.4 rounds to -2 while -2.5 rounds to -3, so the two differ.
    d.m[2] = -0.24;
    EXPECT_FALSE(c.sameAs(d, 1));
}

TEST(Matrix, RebuildRowAndColumn)
{
    TMatrix a;
    a.setOriRows({9, 9, 9}, {0, 2, 0}, {0, 0, 3});
    // The row is replaced by the normalized cross product of the other two, so its old content is
    // irrelevant: (0, 2, 0) x (0, 0, 3) = (6, 0, 0), which becomes (1, 0, 0). The order is cyclic,
    // which keeps the result right-handed.
    a.rebuildOriRow(0);
    expectNear({a.m[0], a.m[1], a.m[2]}, {1, 0, 0});
    a.setOriRows({1, 0, 0}, {5, 5, 5}, {0, 0, 1});
    a.rebuildOriRow(1);
    expectNear({a.m[4], a.m[5], a.m[6]}, {0, 1, 0});
    a.setOriRows({1, 0, 0}, {0, 1, 0}, {4, 4, 4});
    a.rebuildOriRow(2);
    expectNear({a.m[8], a.m[9], a.m[10]}, {0, 0, 1});

    a.setOriCols({0, 1, 0}, {0, 0, 1}, {7, 7, 7});
    a.rebuildOriCol(2);
    expectNear({a.m[2], a.m[6], a.m[10]}, {1, 0, 0});
    // Out-of-range indexes change nothing.
    const TMatrix before = a;
    a.rebuildOriRow(3);
    a.rebuildOriCol(-1);
    EXPECT_TRUE(a.sameAs(before, 0));
}

TEST(Matrix, OrthonormalizeKeepsRowTwoDirection)
{
    TMatrix a;
    a.setOriRows({1, 0.2, 0.1}, {0.1, 2, 0.3}, {0, 0.1, 5});
    a.m[12] = 3;
    a.m[3] = 0.5;
    // Taken before the call, since row 2 keeps its direction and is just scaled to length 1; the
    // other rows are adjusted to it.
    const TVec3d row2 = TVec3d(0, 0.1, 5).normalized();
    a.orthonormalize();
    expectNear({a.m[8], a.m[9], a.m[10]}, row2, 1e-15);
    const TVec3d r0(a.m[0], a.m[1], a.m[2]), r1(a.m[4], a.m[5], a.m[6]);
    EXPECT_NEAR(r0.length(), 1, 1e-15);
    EXPECT_NEAR(r1.length(), 1, 1e-15);
    EXPECT_NEAR(r0.dot(r1), 0, 1e-15);
    EXPECT_NEAR(r0.dot(row2), 0, 1e-15);
    // Perpendicular unit rows could still be mirrored, so the sign of the determinant is checked
    // separately.
    EXPECT_NEAR(a.oriDeterminant(), 1, 1e-14);
    EXPECT_EQ(a.m[12], 3);
    EXPECT_EQ(a.m[3], 0.5);
}

TEST(Matrix, MakeProperOriFlipsMirroredMatrix)
{
    TMatrix a;
    // The determinant is -1.1. Rows 1 and 2 keep their directions and row 0 is turned over, which
    // here yields the identity.
    a.setOriRows({-1, 0, 0}, {0, 1.1, 0}, {0, 0, 1});
    a.makeProperOri();
    EXPECT_TRUE(a.isNearIdentity(false, 1e-15));
    EXPECT_EQ(a.getOriKind(), 0);
}

TEST(Matrix, SnapOriToAxes)
{
    // 30 degrees is nearer to 0 than to 90, so the turn disappears; the 60 degrees below go up to
    // 90.
    TMatrix a = rotation(30, 0, 0, 1);
    a.m[12] = 4;
    a.snapOriToAxes();
    EXPECT_TRUE(a.isIdentity(true));
    EXPECT_EQ(a.m[12], 4);

    TMatrix b = rotation(60, 0, 0, 1);
    b.snapOriToAxes();
    expectNear(b, rotation(90, 0, 0, 1), 1e-15);

    TMatrix mirror;
    mirror.setScale(-1, 1, 1);
    // Snapping to the nearest axes would keep the reflection, so one axis has to be reversed to
    // reach +1.
    mirror.snapOriToAxes();
    EXPECT_EQ(mirror.oriDeterminant(), 1.0);

    // Every snapped orientation is a proper signed permutation.
    std::mt19937 rng(17);
    for (int n = 0; n < 50; ++n) {
        TMatrix r = randomMatrix(rng, false);
        r.snapOriToAxes();
        // Exact comparison is possible because snapped elements are 0, 1 or -1.
        EXPECT_EQ(r.oriDeterminant(), 1.0);
        for (int row = 0; row < 3; ++row) {
            const TVec3d v(r.m[4 * row], r.m[4 * row + 1], r.m[4 * row + 2]);
            EXPECT_EQ(std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z), 1.0);
        }
    }
}

TEST(Matrix, SnapTiesGoToTheLaterRow)
{
    // Column 2 equal in rows 0 and 1: row 1 gets it; column 0 then ties rows 0 and 2.
    TMatrix a;
    a.setOriRows({0.5, 0, 0.5}, {0, 0, 0.5}, {0.5, 1, 0});
    a.snapOriToAxes();
    EXPECT_EQ(a.m[6], 1.0);
    EXPECT_EQ(a.m[8], 1.0);
    // Row 0 is left with column 1, although the largest element of that column is in row 2, which
    // is already taken. That each column and row is used once matters more than the best match.
    EXPECT_EQ(a.m[0], 0.0);
    EXPECT_EQ(a.oriDeterminant(), 1.0);
}

TEST(Matrix, OriFromYAxis)
{
    const TVec3d axes[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, -2}, {0.3, -0.5, 0.8}, {-4, 1, 2}};
    for (const TVec3d& v : axes) {
        TMatrix a;
        a.m[12] = 5;
        a.setOriFromYAxis(v);
        // The y row takes the vector as given, without normalizing it, so the elements can be
        // compared exactly.
        EXPECT_EQ(a.m[4], v.x);
        EXPECT_EQ(a.m[5], v.y);
        EXPECT_EQ(a.m[6], v.z);
        const TVec3d r0(a.m[0], a.m[1], a.m[2]), r2(a.m[8], a.m[9], a.m[10]);
        EXPECT_NEAR(r0.length(), 1, 1e-12);
        EXPECT_NEAR(r2.length(), 1, 1e-12);
        EXPECT_NEAR(r0.dot(v), 0, 1e-12);
        EXPECT_NEAR(r2.dot(v), 0, 1e-12);
        EXPECT_NEAR(r0.dot(r2), 0, 1e-12);
        // The determinant equals the length of v, for example 2 for (0, 0, -2), so just its sign
        // is checked.
        EXPECT_GT(a.oriDeterminant(), 0);
        // The earlier position of 5 is cleared: the call sets the whole matrix.
        EXPECT_EQ(a.m[12], 0);
        EXPECT_EQ(a.m[15], 1);
    }
}

TEST(Quat, MatrixRoundTrips)
{
    // Includes half turns and near half turns, where w is zero or close to it and a conversion
    // that divides by w would break down.
    const TMatrix rots[] = {rotation(0, 0, 0, 1),     rotation(40, 0, 0, 1),
                            rotation(170, 1, 0, 0),   rotation(-120, 0, 1, 0),
                            rotation(180, 0, 0, 1),   rotation(75, 0.6, 0, 0.8),
                            rotation(179, 0, 0.8, 0.6)};
    for (const TMatrix& r : rots) {
        TQuat q;
        q.setFromMatrix(r);
        TMatrix back;
        back.setQuat(q);
        expectNear(back, r, 1e-6);

        TQuat n;
        n.setFromMatrixNorm(r);
        // The conjugate, up to the sign of the whole quaternion.
        const double len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        // q and -q describe the same rotation, so either sign is right. The dot product of n with
        // the conjugate of q tells which one was returned; dividing by len allows for a q that is
        // not of unit length.
        const double sign = (n.w * q.w - n.x * q.x - n.y * q.y - n.z * q.z) < 0 ? -1 : 1;
        EXPECT_NEAR(n.x, -sign * q.x / len, 1e-6);
        EXPECT_NEAR(n.y, -sign * q.y / len, 1e-6);
        EXPECT_NEAR(n.z, -sign * q.z / len, 1e-6);
        EXPECT_NEAR(n.w, sign * q.w / len, 1e-6);
    }
}

TEST(Quat, SetQuatTurnsPointsByTheConjugate)
{
    // q for +90 degrees about Z; the matrix turns points by -90 degrees.
    const double h = std::sqrt(0.5);
    TMatrix m;
    // Sine and cosine of the half angle, 45 degrees, are both h.
    m.setQuat(TQuat(0, 0, h, h));
    expectNear(apply(m, {1, 0, 0}), {0, -1, 0}, 1e-15);
}

TEST(Quat, MulIsHamiltonProductBA)
{
    const double h = std::sqrt(0.5);
    const TQuat a(h, 0, 0, h); // 90 about X
    const TQuat b(0, h, 0, h); // 90 about Y
    TQuat r;
    // Multiplies in the order b * a, so the result is x = y = w = 0.5 and z = -0.5; a * b would
    // differ in the sign of z alone.
    r.setMul(a, b);
    // Hamilton b*a written out.
    const TQuat e(b.w * a.x + b.x * a.w + b.y * a.z - b.z * a.y,
                  b.w * a.y - b.x * a.z + b.y * a.w + b.z * a.x,
                  b.w * a.z + b.x * a.y - b.y * a.x + b.z * a.w,
                  b.w * a.w - b.x * a.x - b.y * a.y - b.z * a.z);
    EXPECT_NEAR(r.x, e.x, 1e-15);
    EXPECT_NEAR(r.y, e.y, 1e-15);
    EXPECT_NEAR(r.z, e.z, 1e-15);
    EXPECT_NEAR(r.w, e.w, 1e-15);
    TQuat self = a;
    self.setMul(self, b);
    // z is the component that reveals the order, and it would also go wrong if the target were
    // overwritten while still being read.
    EXPECT_NEAR(self.z, e.z, 1e-15);
}

TEST(Quat, Slerp)
{
    const TQuat q0(0, 0, 0, 1);
    const double s = std::sin(M_PI / 4), c = std::cos(M_PI / 4);
    const TQuat q1(0, 0, s, c); // 90 degrees about Z
    TQuat r;
    r.setSlerp(q0, q1, 0.5);
    // Halfway to 90 degrees is 45, and a quaternion holds half the angle: pi / 8.
    EXPECT_NEAR(r.z, std::sin(M_PI / 8), 1e-12);
    EXPECT_NEAR(r.w, std::cos(M_PI / 8), 1e-12);

    // The same rotation with a negative dot product takes the short way.
    r.setSlerp(q0, TQuat(0, 0, -s, -c), 0.5);
    EXPECT_NEAR(r.z, std::sin(M_PI / 8), 1e-12);
    EXPECT_NEAR(r.w, std::cos(M_PI / 8), 1e-12);

    // Very close to either end the end quaternion itself is returned, so these comparisons can be
    // exact.
    r.setSlerp(q0, q1, 0.99995);
    EXPECT_EQ(r.z, q1.z);
    r.setSlerp(q0, q1, 0.00005);
    EXPECT_EQ(r.w, 1.0);
    // The angle between equal quaternions is zero, and the usual formula would divide by its sine.
    r.setSlerp(q0, q0, 0.5); // dot product 1
    EXPECT_EQ(r.w, 1.0);

    // Nearly equal quaternions blend halfway whatever t is.
    const TQuat near1(0, 0, 1e-4, 1 - 1e-8);
    // At t = 0.2 a true blend would give z near 0.2e-4; the expected 0.5e-4 is the midpoint.
    r.setSlerp(q0, near1, 0.2);
    EXPECT_NEAR(r.z, 0.5e-4, 1e-12);
}
