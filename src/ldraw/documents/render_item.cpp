#include "ldraw/documents/render_item.h"

#include "base/bounding_box.h"
#include "ldraw/lines/ld_line.h"
#include "render/alt_ren_obj.h"
#include "render/render_data.h"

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
