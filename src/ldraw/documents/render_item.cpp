/*
 * Resets items by assigning a default-constructed one and finds their boxes, the mesh taking
 * precedence over the marker and the marker over the custom line.
 */
#include "ldraw/documents/render_item.h"

#include "base/bounding_box.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/ld_line.h"
#include "library/alt_ren_obj.h"

void TRenderItem::reset() { *this = TRenderItem(); }

const TBoundingBox* TRenderItem::getBox() const
{
    if (renderData) return &renderData->boundingBox;
    if (marker) return &marker->box;
    if (!customObject) return nullptr;
    TBoundingBox* box = nullptr;
    customObject->getBoundingBox(box);
    return box;
}
