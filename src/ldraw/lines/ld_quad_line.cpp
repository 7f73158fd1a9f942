/*
 * Reads a four-cornered face, decides whether it can be drawn as it stands, and keeps the outcome
 * in fixKind for the rest of the class. Parsing resets that outcome, reads the numbers through the
 * polygon base and then runs the check, which may reorder the stored points or note one to leave
 * out. Writing, point access and the triangle count all branch on fixKind, so it has to agree with
 * droppedIndex and the point order whenever any of them changes.
 */
#include "ldraw/lines/ld_quad_line.h"

#include <string>

#include "base/logger.h"
#include "ldraw/lines/geom_primitive.h"
#include "ldraw/lines/line_correction.h"

namespace {

// The orders in which the plane test looks at the corners; the first that
// passes becomes the stored order.
constexpr int quadOrders[6][4] = {
    {0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 2, 1}, {0, 1, 3, 2}, {0, 2, 3, 1}, {0, 3, 1, 2},
};

// The single-precision value of 0.9985: the normals of a flat quad agree at least this much.
constexpr double flatThreshold = 0.9984999999869615;

// prFails means the two normals point in opposing directions, as they do when the corners are
// visited crosswise; prNotFlat means they roughly agree but the quad is bent along the diagonal.
enum TPlaneResult { prFails, prFlat, prNotFlat };

// Compares the normals of the triangles (a, b, d) and (b, c, d) on either side
// of the diagonal b-d, in single precision.
TPlaneResult planeTest(const TVec3f& a, const TVec3f& b, const TVec3f& c, const TVec3f& d)
{
    // For the square (0,0,0), (1,0,0), (1,1,0), (0,1,0) both normals are (0,0,1) and the dot
    // product is 1, so it is flat. With the last two corners swapped the normals are (0,0,1) and
    // (0,0,-1), the product is -1 and the order fails.
    TVec3f u = (b - a).cross(d - a);
    TVec3f v = (c - b).cross(d - b);
    u.normalize();
    v.normalize();
    const double g = static_cast<double>(u.dot(v));
    if (g >= flatThreshold) return prFlat;
    if (g < 0.0) return prFails;
    return prNotFlat;  // also for a result that is not a number
}

}  // namespace

TLDQuadLine::TLDQuadLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDPolygonLine(file, text, ltQuad, subFile, 4, 4, pointData)
{
}

void TLDQuadLine::parseLine(TWideString& text, TLogContext* log)
{
    // Reset before reading, so that a line whose numbers are malformed does not keep the outcome
    // of an earlier parse.
    fixKind = qfNone;
    droppedIndex = -1;
    if (readPolygon(text, log)) checkQuad(log);
}

void TLDQuadLine::checkQuad(TLogContext* log)
{
    int pairs = 0;
    for (int i = 0; i < 3; i++) {
        for (int j = i + 1; j < 4; j++) {
            if (!samePoint(points[i], points[j])) continue;
            // Since i is below j, the lower index of the pair is dropped: if points 1 and 3
            // coincide, 1 goes and the triangle is 0, 2, 3.
            if (pairs++ == 0) droppedIndex = i;
        }
    }
    // Three equal points give three pairs and two separate duplicates give two; either way fewer
    // than three distinct corners remain. The return below comes before the state is made active.
    if (pairs > 1) {
        droppedIndex = -1;
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Multiple duplicate points detected, quad will not be used.");
        }
        return;
    }
    state = lsActive;
    if (pairs == 1) {
        fixKind = qfTriangle;
        markCorrected(false, lcGeometry);
        if (log && logAdmits(logLevelWarning)) {
            const TVec3f* tri[3];
            firstTriangle(tri);
            logMsg(log, logLevelWarning, "Duplicate point detected, degraded to triangle \"%s\".",
                   pointsText(tri, 3).toUTF8().c_str());
        }
        return;
    }

    int passed = -1;
    TPlaneResult result = prFails;
    // The search ends at the first order that does not fail, flat or not, so a bent quad in its
    // read order is not tried in other orders.
    for (int k = 0; k < 6 && passed < 0; k++) {
        const int* o = quadOrders[k];
        result = planeTest(points[o[0]], points[o[1]], points[o[2]], points[o[3]]);
        if (result != prFails) passed = k;
    }
    if (passed == 0 && result == prFlat) {
        fixKind = qfFlat;
        return;
    }
    if (passed > 0) {
        // The points are copied first because reordering in place would overwrite corners still to
        // be read. For the swapped square above, order 3 passes and the stored points become 0, 1,
        // 3, 2.
        const TVec3f read[4] = {points[0], points[1], points[2], points[3]};
        for (int i = 0; i < 4; i++) points[i] = read[quadOrders[passed][i]];
    }
    // Reached by twisted and split quads alike. If all six orders failed, passed is still -1 and
    // the points keep the order they were read in.
    markCorrected(false, lcGeometry);
    if (passed > 0 && result == prFlat) {
        fixKind = qfTwisted;
        if (log && logAdmits(logLevelWarning)) {
            const TVec3f* quad[4] = {&points[0], &points[1], &points[2], &points[3]};
            logMsg(log, logLevelWarning, "Twisted quad detected, corrected to \"%s\".",
                   pointsText(quad, 4).toUTF8().c_str());
        }
        return;
    }
    // Not flat in any order: drawn and written as the triangles on either side
    // of the diagonal p0-p2.
    fixKind = qfSplit;
    if (log && logAdmits(logLevelWarning)) {
        const TVec3f* first[3] = {&points[0], &points[1], &points[2]};
        const TVec3f* second[3] = {&points[0], &points[2], &points[3]};
        logMsg(log, logLevelWarning, "Non flat quad detected, corrected to triangles \"%s\" and \"%s\".",
               pointsText(first, 3).toUTF8().c_str(), pointsText(second, 3).toUTF8().c_str());
    }
}

void TLDQuadLine::firstTriangle(const TVec3f* out[3]) const
{
    int n = 0;
    for (int i = 0; i < 4 && n < 3; i++) {
        // With droppedIndex at -1 nothing is skipped and the result is points 0, 1, 2, which is
        // the first half of a split quad.
        if (i != droppedIndex) out[n++] = &points[i];
    }
}

void TLDQuadLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    out.text.clear();
    if (fixKind != qfTriangle && fixKind != qfSplit) {
        const TVec3f* quad[4] = {&points[0], &points[1], &points[2], &points[3]};
        writeTypeAndPoints(out, 4, quad, 4, forFile);
        return;
    }
    const TVec3f* first[3];
    firstTriangle(first);
    writeTypeAndPoints(out, 3, first, 3, forFile);
    if (fixKind == qfSplit) {
        const TVec3f* second[3] = {&points[0], &points[2], &points[3]};
        // One split quad becomes two type-3 lines in the output, separated by a line break inside
        // the same text.
        out += L'\r';
        out += L'\n';
        writeTypeAndPoints(out, 3, second, 3, forFile);
    }
}

TLDLine* TLDQuadLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TLDQuadLine(newFile, TWideString(), newSubFile);
}

int TLDQuadLine::getItemKind() const { return ikQuad; }

void TLDQuadLine::getDescription(TWideString& out) const { out = TWideString("Quad line."); }

void TLDQuadLine::setFromPrimitive(const TGeomPrimitive& primitive)
{
    for (int i = 0; i < 4; i++) points[i] = primitive.points[i];
    colourCode = primitive.getColorCode(false);
    winding = 0;
    // A quad that was read and repaired is now the generated quad; a new quad
    // keeps its kind.
    if (fixKind != qfNone) clearRepairState();
    state = lsActive;
}

void TLDQuadLine::getPoints(TVec3f* out, int wantedWinding, bool secondTriangle) const
{
    const bool reversed = isReversedFor(wantedWinding);
    if (fixKind != qfTriangle && fixKind != qfSplit) {
        for (int i = 0; i < 4; i++) out[i] = points[reversed ? 3 - i : i];
        return;
    }
    const TVec3f* tri[3];
    // The second triangle has meaning for a split quad only; the four-point branch above ignores
    // the flag.
    if (secondTriangle) {
        tri[0] = &points[0];
        tri[1] = &points[2];
        tri[2] = &points[3];
    } else {
        firstTriangle(tri);
    }
    for (int i = 0; i < 3; i++) out[i] = *tri[reversed ? 2 - i : i];
}

int TLDQuadLine::getWindingPointCount() const { return 4; }

void TLDQuadLine::getTypeName(TWideString& out) const { out = TWideString("Quad"); }

int TLDQuadLine::getTriangleCount() const
{
    switch (fixKind) {
    case qfTriangle:
        return 1;
    case qfNone:
        return 0;
    default:
        return 2;
    }
}

void TLDQuadLine::clearRepairState()
{
    fixKind = qfFlat;
    droppedIndex = -1;
}

void TLDQuadLine::copyRepairStateFrom(const TLDGeoLine& source)
{
    // The cast is unchecked, so the caller must pass a quad line.
    const auto& quad = static_cast<const TLDQuadLine&>(source);
    fixKind = quad.fixKind;
    droppedIndex = quad.droppedIndex;
}
