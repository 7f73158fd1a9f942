#pragma once
// TLDQuadLine: the LDraw type-4 line, a filled quad. Reading checks the quad:
// a twisted quad is reordered, a quad with one duplicate point becomes a
// triangle and a quad that is not flat is split into two triangles; the
// corrected forms are what the line writes back.
#include "ldraw/lines/ld_polygon_line.h"

// Outcomes of the quad check.
enum TLDQuadFixKind : int {
    qfFlat = 0,       // used as read
    qfTwisted = 1,    // points reordered
    qfTriangle = 2,   // one duplicate point: drawn and written as a triangle
    qfSplit = 3,      // not flat: drawn and written as two triangles
    qfNone = 4        // never read, or rejected
};

class TLDQuadLine : public TLDPolygonLine {
public:
    // Colour 16, all points at the origin, fix kind 4, no dropped point.
    TLDQuadLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;

    void setFromPrimitive(const TGeomPrimitive& primitive) override;
    void getPoints(TVec3f* out, int wantedWinding, bool secondTriangle) const override;
    int getWindingPointCount() const override;
    void getTypeName(TWideString& out) const override;
    int getTriangleCount() const override;

    int8_t fixKind = qfNone;    // TLDQuadFixKind
    int8_t droppedIndex = -1;   // fix kind 2: the point (0..2) the triangle leaves out

protected:
    void clearRepairState() override;
    void copyRepairStateFrom(const TLDGeoLine& source) override;

private:
    // The duplicate test and the plane tests of the quad check.
    void checkQuad(TLogContext* log);
    // The first triangle of a degraded or split quad, in stored order.
    void firstTriangle(const TVec3f* out[3]) const;

    TVec3f pointData[4] = {};
};
