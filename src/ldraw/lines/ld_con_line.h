#pragma once
// TLDConLine: the LDraw type-5 line, a conditional edge: two line points and
// two control points that decide whether the edge is drawn.
#include "ldraw/lines/ld_geo_line.h"

class TLDConLine : public TLDGeoLine {
public:
    // Colour 16, all points at the origin, not degraded.
    TLDConLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;

    void setFromPrimitive(const TGeomPrimitive& primitive) override;
    void getPoints(TVec3f* out, int wantedWinding, bool secondTriangle) const override;
    int getWindingPointCount() const override;
    void getTypeName(TWideString& out) const override;
    TWideString getPointLabel(int index) const override;

    // A control point coincides with a line point: the line is written as a
    // plain edge (type 2) of its line points.
    bool degraded = false;

protected:
    void clearRepairState() override;
    void copyRepairStateFrom(const TLDGeoLine& source) override;

private:
    TVec3f pointData[4] = {};
};
