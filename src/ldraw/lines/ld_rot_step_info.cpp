/*
 * Turns the parameter text of a ROTSTEP into a mode and three angles and back, and converts those
 * angles to and from an orientation matrix. applyTo advances an accumulated orientation by one
 * step, and setFromOrientation solves the same products for the rotation, so the multiplication
 * order in the two must change together. The running orientation and the default belong to the
 * caller; nothing is accumulated here.
 */
#include "ldraw/lines/ld_rot_step_info.h"

#include <algorithm>
#include <cmath>

#include "base/matrix.h"
#include "library/ld_library_manager.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

constexpr double pi = 3.141592653589793;
constexpr double maxAngle = 360.0;
// The library's decimal count for numbers put on the clipboard.
int clipboardDecimals()
{
    constexpr int defaultDecimals = 8;
    return libMan ? libMan->clipBoardDecCnt : defaultDecimals;
}

// Limits rather than wraps: 400 becomes 360, not 40.
double clampAngle(double angle) { return std::clamp(angle, -maxAngle, maxAngle); }

// The nearest multiple of snap, halves away from zero. Angles read back from a
// matrix carry rounding noise (-7.5 comes back as -7.4999999999999), which is
// dropped first so that a half still counts as a half.
double snapAngle(double angle, double snap)
{
    if (snap <= 0.0) return angle;
    // With -7.4999999999999 and snap 15 the quotient is first rounded to -0.5 and then to -1,
    // which gives -15; without the first rounding the result would be 0.
    const double steps = std::round(angle / snap * 1e6) / 1e6;
    return snap * std::round(steps) + 0.0;   // + 0.0: no negative zero
}

void appendAngle(TWideString& out, double angle, int decimals)
{
    out.addDouble(angle, decimals, true, true);
}

}  // namespace

void TLDRotStepInfo::parse(const TWideString& params)
{
    int pos = 0;
    const TWideString first = params.getWord(0, &pos);
    if (first.compare(rotStepKindNames[rsmEnd], true) == 0) {
        mode = rsmEnd;   // the angles keep their values
        return;
    }
    angleX = first.toDouble(0.0);
    angleY = params.getWord(pos, &pos).toDouble(0.0);
    angleZ = params.getWord(pos, &pos).toDouble(0.0);
    clampAngles();
    const TWideString modeWord = params.getWord(pos);
    // The empty first entry stands for the plain step: an empty word never matches it.
    const int found = modeWord.isEmpty() ? -1 : lookupName(modeWord, rotStepKindNames, -1);
    // A missing mode word gives -1 and so REL: "400 45" is stored as 360, 45, 0 REL. An END found
    // behind three angles is kept as END, with the angles stored.
    mode = found >= rsmAbs ? found : rsmRel;
}

TWideString TLDRotStepInfo::paramText() const
{
    if (mode <= rsmStep) return TWideString();
    if (mode == rsmEnd) return TWideString(rotStepKindNames[rsmEnd]);
    TWideString out = getAnglesText(false);
    out += L' ';
    out.append(rotStepKindNames[mode < rsmEnd ? mode : rsmRel]);
    return out;
}

void TLDRotStepInfo::clampAngles()
{
    angleX = clampAngle(angleX);
    angleY = clampAngle(angleY);
    angleZ = clampAngle(angleZ);
}

void TLDRotStepInfo::getMatrix(TMatrix& out) const
{
    const double x = angleX * pi / 180.0, y = angleY * pi / 180.0, z = angleZ * pi / 180.0;
    const double sx = std::sin(x), cx = std::cos(x);
    const double sy = std::sin(y), cy = std::cos(y);
    const double sz = std::sin(z), cz = std::cos(z);
    out.set(0.0, 0.0, 0.0,
            cy * cz, -cy * sz, sy,
            cx * sz + sx * sy * cz, cx * cz - sx * sy * sz, -sx * cy,
            sx * sz - cx * sy * cz, sx * cz + cx * sy * sz, cx * cy);
}

void TLDRotStepInfo::applyTo(TMatrix& m, const TMatrix& def) const
{
    TMatrix rotation;
    switch (mode) {
    case rsmAbs:
        getMatrix(m);
        break;
    case rsmRel:
        getMatrix(rotation);
        // REL starts from def, so whatever earlier steps accumulated in m is dropped; ADD below
        // multiplies onto m instead.
        m.setMul(rotation, def);
        break;
    case rsmAdd:
        getMatrix(rotation);
        m.setMul(m, rotation);
        break;
    case rsmEnd:
        m = def;
        break;
    default:
        // A plain STEP leaves m alone, so an earlier rotation stays in force.
        break;
    }
}

void TLDRotStepInfo::setAnglesFromMatrix(const TMatrix& m, double snap)
{
    // The LDraw elements a..i of the orientation (see getMatrix).
    const double a = m[0], b = m[4], c = m[8];
    const double d = m[1], e = m[5], f = m[9];
    const double g = m[2], h = m[6], i = m[10];
    // With the elements getMatrix writes, f / i is -tan(X); x, y and z come out as the negated
    // angles and are negated again below. The square root is never negative, which keeps Y within
    // -90 to 90: the angles 0 120 0 come back as an equivalent triple with Y = 60 and half turns
    // about X and Z.
    const double x = std::atan2(f, i);
    const double y = std::atan2(-c, std::sqrt(a * a + b * b));
    const double sx = std::sin(x), cx = std::cos(x);
    // Taking the X turn out first leaves -sin(Z) and cos(Z), which stay usable at Y = 90, where a
    // and b vanish.
    const double z = std::atan2(sx * g - cx * d, cx * e - sx * h);
    angleX = snapAngle(-x * 180.0 / pi, snap);
    angleY = snapAngle(-y * 180.0 / pi, snap);
    angleZ = snapAngle(-z * 180.0 / pi, snap);
    clampAngles();
}

bool TLDRotStepInfo::setFromOrientation(const TMatrix& wanted, const TMatrix& previous, const TMatrix& def,
                                        bool allowMakeAbsolute, double snap)
{
    // Whole degrees at least: a free angle is of no use in a step.
    if (snap <= 0.0) snap = 1.0;
    TMatrix rotation;
    switch (mode) {
    case rsmAbs:
        rotation = wanted;
        break;
    case rsmRel: {
        TMatrix inverse = def;
        inverse.invert();
        // applyTo forms rotation * def for REL, so the inverse of def goes on the right; for ADD
        // it forms previous * rotation, so the inverse of previous goes on the left.
        rotation.setMul(wanted, inverse);
        break;
    }
    case rsmAdd: {
        TMatrix inverse = previous;
        inverse.invert();
        rotation.setMul(inverse, wanted);
        break;
    }
    case rsmStep:
    case rsmEnd:
        // Refused before the mode or an angle has changed.
        if (!allowMakeAbsolute) return false;
        mode = rsmAbs;
        rotation = wanted;
        break;
    default:
        return false;
    }
    setAnglesFromMatrix(rotation, snap);
    return true;
}

void TLDRotStepInfo::setAnglesFromText(const TWideString& text)
{
    int pos = 0;
    angleX = text.getWord(0, &pos).toDouble(0.0);
    angleY = text.getWord(pos, &pos).toDouble(0.0);
    angleZ = text.getWord(pos, &pos).toDouble(0.0);
}

TWideString TLDRotStepInfo::getAnglesText(bool useClipboardDecimals) const
{
    const int decimals = useClipboardDecimals ? clipboardDecimals() : -1;
    TWideString out;
    appendAngle(out, angleX, decimals);
    out += L' ';
    appendAngle(out, angleY, decimals);
    out += L' ';
    appendAngle(out, angleZ, decimals);
    return out;
}
