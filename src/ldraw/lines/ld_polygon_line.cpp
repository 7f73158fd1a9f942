/*
 * Answers winding questions and does the reading shared by filled faces, before a derived class
 * checks its own geometry.
 */
#include "ldraw/lines/ld_polygon_line.h"

bool TLDPolygonLine::isPolygon() const { return state == lsActive; }

bool TLDPolygonLine::isTexMapNextTarget() const { return true; }

bool TLDPolygonLine::isReversedFor(int wantedWinding) const
{
    // With winding 1 a request for 2 reverses the points; a request for 0 or 1 keeps the stored
    // order.
    return winding != 0 && (wantedWinding == 1 || wantedWinding == 2) && wantedWinding != winding;
}

bool TLDPolygonLine::readPolygon(const TWideString& text, TLogContext* log)
{
    winding = 0;
    if (!readColourAndPoints(text, log)) return false;
    fixColour24(log);
    return true;
}
