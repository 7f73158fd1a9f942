#pragma once
// TLDPolygonLine: the base of the filled faces, triangle and quad. The winding
// is assigned by the BFC processing of the owning sub-file.
#include "ldraw/lines/ld_geo_line.h"

class TLDPolygonLine : public TLDGeoLine {
public:
    // Only an active face is a polygon.
    bool isPolygon() const override;
    bool isTexMapNextTarget() const override;

    // ---- polygon branch ----
    // The number of triangles the face is drawn with.
    virtual int getTriangleCount() const = 0;

    // 0 not set, 1 counter-clockwise, 2 clockwise.
    uint8_t winding = 0;

protected:
    using TLDGeoLine::TLDGeoLine;

    // Whether getPoints must hand the points out in reverse order.
    bool isReversedFor(int wantedWinding) const;
    // The polygon part of parsing: winding reset, common reading, colour 24;
    // false for a malformed number.
    bool readPolygon(const TWideString& text, TLogContext* log);
};
