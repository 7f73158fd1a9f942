/*
 * Reads, holds and writes a plain edge with two endpoints. A line becomes active in one of two
 * ways: parseLine accepts text whose endpoints differ, or setFromPrimitive takes over the first
 * two points and the colour of a primitive.
 */
#include "ldraw/lines/ld_edge_line.h"

#include "base/logger.h"
#include "ldraw/lines/geom_primitive.h"

TLDEdgeLine::TLDEdgeLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDGeoLine(file, text, ltEdge, subFile, 2, 2, pointData)
{
}

void TLDEdgeLine::parseLine(TWideString& text, TLogContext* log)
{
    // Both early returns come before state is set, so a line with unreadable or coinciding points
    // is not made active here.
    if (!readColourAndPoints(text, log)) return;
    if (samePoint(points[0], points[1])) {
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Duplicate point detected, line will not be used.");
        }
        return;
    }
    state = lsActive;
}

void TLDEdgeLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    const TVec3f* pts[2] = {&points[0], &points[1]};
    // The text is emptied first so that nothing already in out ends up in front of the line.
    out.text.clear();
    writeTypeAndPoints(out, 2, pts, 2, forFile);
}

TLDLine* TLDEdgeLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TLDEdgeLine(newFile, TWideString(), newSubFile);
}

int TLDEdgeLine::getItemKind() const { return ikEdge; }

void TLDEdgeLine::getDescription(TWideString& out) const { out = TWideString("Edge line."); }

void TLDEdgeLine::setFromPrimitive(const TGeomPrimitive& primitive)
{
    for (int i = 0; i < 2; i++) points[i] = primitive.points[i];
    colourCode = primitive.getColorCode(true);
    state = lsActive;
}

// An edge has no winding, so the two selecting arguments are ignored; out needs room for two
// points.
void TLDEdgeLine::getPoints(TVec3f* out, int, bool) const
{
    out[0] = points[0];
    out[1] = points[1];
}

int TLDEdgeLine::getWindingPointCount() const { return 2; }

void TLDEdgeLine::getTypeName(TWideString& out) const { out = TWideString("Line"); }
