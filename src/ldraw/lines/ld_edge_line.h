/*
 * Declares an edge that owns the storage for its two endpoints and lends it to TLDGeoLine, whose
 * shared reading and writing code works on it.
 */
#pragma once
// TLDEdgeLine: the LDraw type-2 line, an edge between two points.
#include "ldraw/lines/ld_geo_line.h"

class TLDEdgeLine : public TLDGeoLine {
public:
    // Colour 16, both points at the origin.
    TLDEdgeLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;

    void setFromPrimitive(const TGeomPrimitive& primitive) override;
    void getPoints(TVec3f* out, int wantedWinding, bool secondTriangle) const override;
    int getWindingPointCount() const override;
    void getTypeName(TWideString& out) const override;

private:
    // Initialised only after the base constructor has run, so that constructor may keep the
    // address but must not rely on values behind it.
    TVec3f pointData[2] = {};
};
