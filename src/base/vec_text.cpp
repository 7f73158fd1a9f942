// The vector text constructors of TWideString: "x y z", optionally in brackets,
// each number written by the double formatter. Settings keys and the LDraw
// line writers build their vector text with them.
#include "base/vec3d.h"
#include "base/vec3f.h"
#include "base/wide_string.h"

namespace {

TWideString vectorText(double x, double y, double z, int decimals, bool point, bool trim, bool brackets)
{
    TWideString out;
    if (brackets) {
        out += L'[';
    }
    out.addDouble(x, decimals, point, trim);
    out += L' ';
    out.addDouble(y, decimals, point, trim);
    out += L' ';
    out.addDouble(z, decimals, point, trim);
    if (brackets) {
        out += L']';
    }
    return out;
}

}  // namespace

TWideString::TWideString(const TVec3d& v, int decimals, bool point, bool trim, bool brackets)
    : TWideString(vectorText(v.x, v.y, v.z, decimals, point, trim, brackets))
{
}

TWideString::TWideString(const TVec3f& v, int decimals, bool point, bool trim, bool brackets)
    : TWideString(vectorText(v.x, v.y, v.z, decimals, point, trim, brackets))
{
}
