/*
 * Reads, checks and writes a triangle and hands its corners out in the winding asked for. The
 * polygon base parses colour and points into the array owned by this class; only three distinct
 * corners make the line active.
 */
#include "ldraw/lines/ld_triangle_line.h"

#include "base/logger.h"
#include "ldraw/lines/geom_primitive.h"

TLDTriangleLine::TLDTriangleLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDPolygonLine(file, text, ltTriangle, subFile, 3, 3, pointData)
{
}

void TLDTriangleLine::parseLine(TWideString& text, TLogContext* log)
{
    if (!readPolygon(text, log)) return;
    // Two equal corners leave a triangle without area: with (0 0 0), (1 0 0), (0 0 0) the first
    // and third match. The points stay stored, but the line is not made active.
    if (samePoint(points[0], points[1]) || samePoint(points[0], points[2]) ||
        samePoint(points[1], points[2])) {
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Duplicate point detected, triangle will not be used.");
        }
        return;
    }
    state = lsActive;
}

void TLDTriangleLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    const TVec3f* pts[3] = {&points[0], &points[1], &points[2]};
    out.text.clear();
    writeTypeAndPoints(out, 3, pts, 3, forFile);
}

TLDLine* TLDTriangleLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TLDTriangleLine(newFile, TWideString(), newSubFile);
}

int TLDTriangleLine::getItemKind() const { return ikTriangle; }

void TLDTriangleLine::getDescription(TWideString& out) const { out = TWideString("Triangle line."); }

void TLDTriangleLine::setFromPrimitive(const TGeomPrimitive& primitive)
{
    // The primitive must hold at least three points; further ones are not read.
    for (int i = 0; i < 3; i++) points[i] = primitive.points[i];
    colourCode = primitive.getColorCode(false);
    winding = 0;
    state = lsActive;
}

void TLDTriangleLine::getPoints(TVec3f* out, int wantedWinding, bool) const
{
    const bool reversed = isReversedFor(wantedWinding);
    // Reversing gives the corners 2, 1, 0 instead of 0, 1, 2: the same triangle seen from the
    // other side.
    for (int i = 0; i < 3; i++) out[i] = points[reversed ? 2 - i : i];
}

int TLDTriangleLine::getWindingPointCount() const { return 3; }

void TLDTriangleLine::getTypeName(TWideString& out) const { out = TWideString("Triangle"); }

int TLDTriangleLine::getTriangleCount() const { return 1; }
