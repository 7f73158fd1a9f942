/*
 * Declares the triangle as a polygon line with a fixed count of three points, which it stores
 * itself while the base works on them through a pointer.
 */
#pragma once
// TLDTriangleLine: the LDraw type-3 line, a filled triangle.
#include "ldraw/lines/ld_polygon_line.h"

class TLDTriangleLine : public TLDPolygonLine {
public:
    // Colour 16, all points at the origin.
    TLDTriangleLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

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

private:
    // Handed to the base constructor before it is initialised, so the base may keep the address
    // there, but values it stored would be zeroed afterwards.
    TVec3f pointData[3] = {};
};
