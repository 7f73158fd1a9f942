/*
 * Reads, holds and writes a conditional edge, stored as two line points followed by two control
 * points. Once the four points are read, parseLine sorts them three ways: coinciding line points
 * or coinciding control points keep the line from becoming active, a control point on a line point
 * sets degraded, and the rest stay full type-5 lines. That flag later picks the form in
 * writeLineText, so it has to be reset or copied whenever the points are replaced.
 */
#include "ldraw/lines/ld_con_line.h"

#include "base/logger.h"
#include "ldraw/lines/geom_primitive.h"
#include "ldraw/lines/line_correction.h"

TLDConLine::TLDConLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDGeoLine(file, text, ltCondLine, subFile, 4, 5, pointData)
{
}

void TLDConLine::parseLine(TWideString& text, TLogContext* log)
{
    degraded = false;
    if (!readColourAndPoints(text, log)) return;
    const char* error = nullptr;
    if (samePoint(points[0], points[1])) {
        error = "Duplicate line point detected, line will not be used.";
    } else if (samePoint(points[2], points[3])) {
        error = "Duplicate control point detected, line will not be used.";
    }
    if (error) {
        if (log && logAdmits(logLevelError)) logMsg(log, logLevelError, "%s", error);
        return;
    }
    state = lsActive;
    // With line points (0,0,0) and (1,0,0) and control points (0,0,0) and (0,1,0), points[2]
    // equals points[0]: the line is active but is written as a type-2 edge from (0,0,0) to
    // (1,0,0).
    if (samePoint(points[2], points[0]) || samePoint(points[2], points[1]) ||
        samePoint(points[3], points[0]) || samePoint(points[3], points[1])) {
        degraded = true;
        markCorrected(false, lcGeometry);
        if (log && logAdmits(logLevelWarning)) {
            const TVec3f* line[2] = {&points[0], &points[1]};
            logMsg(log, logLevelWarning,
                   "Shared control/line point detected, degraded to static line \"%s\".",
                   pointsText(line, 2).toUTF8().c_str());
        }
    }
}

void TLDConLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    const TVec3f* pts[4] = {&points[0], &points[1], &points[2], &points[3]};
    out.text.clear();
    if (degraded) {
        writeTypeAndPoints(out, 2, pts, 2, forFile);
    } else {
        writeTypeAndPoints(out, 5, pts, 4, forFile);
    }
}

TLDLine* TLDConLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TLDConLine(newFile, TWideString(), newSubFile);
}

int TLDConLine::getItemKind() const { return ikConLine; }

void TLDConLine::getDescription(TWideString& out) const { out = TWideString("Conditional edge line."); }

void TLDConLine::setFromPrimitive(const TGeomPrimitive& primitive)
{
    for (int i = 0; i < 4; i++) points[i] = primitive.points[i];
    colourCode = primitive.getColorCode(true);
    // A flag left over from earlier points would make the new ones come out as a type-2 edge.
    clearRepairState();
    state = lsActive;
}

// Fills four points although getWindingPointCount gives 2, so out needs room for four.
void TLDConLine::getPoints(TVec3f* out, int, bool) const
{
    for (int i = 0; i < 4; i++) out[i] = points[i];
}

int TLDConLine::getWindingPointCount() const { return 2; }

void TLDConLine::getTypeName(TWideString& out) const { out = TWideString("Conditional line"); }

TWideString TLDConLine::getPointLabel(int index) const
{
    if (index < 2) return TLDGeoLine::getPointLabel(index);
    TWideString label("Control point ");
    // Index 2 becomes "Control point 1" and index 3 "Control point 2".
    label.addInt(index - 1);
    return label;
}

void TLDConLine::clearRepairState() { degraded = false; }

void TLDConLine::copyRepairStateFrom(const TLDGeoLine& source)
{
    // The cast is unchecked, so source must be a TLDConLine.
    degraded = static_cast<const TLDConLine&>(source).degraded;
}
