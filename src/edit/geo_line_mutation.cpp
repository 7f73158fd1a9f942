/*
 * Holds its own copies of a geometry line's colour code and points from before and after an edit,
 * so apply and undo each write one complete set and the caller's array may go after construction.
 */
#include "edit/geo_line_mutation.h"

#include "ldraw/lines/ld_geo_line.h"

TGeoLineMutation::TGeoLineMutation(TLDGeoLine* line, int newColourCode, const TVec3f* newPoints)
    : TMutation(line), oldColourCode(line->colourCode), newColourCode(newColourCode),
      oldPoints(line->points, line->points + line->pointCount), newPoints(newPoints, newPoints + line->pointCount)
{
}

void TGeoLineMutation::apply() { static_cast<TLDGeoLine*>(line)->setColourAndPoints(newColourCode, newPoints.data()); }

bool TGeoLineMutation::undo()
{
    static_cast<TLDGeoLine*>(line)->setColourAndPoints(oldColourCode, oldPoints.data());
    return true;
}
