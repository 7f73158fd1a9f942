// The render helper's collection: the markers of sub-files that are not
// ready, the sorting of the queued meshes into per-mesh buckets and the
// transparent list, the update of world matrices and screen extents and the
// depth order of transparent instances.
#include <algorithm>

#include "base/bounding_box.h"
#include "edit/ld_sub_file_render_helper.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "library/alt_ren_obj.h"

namespace {

// The marker of each load state below ready, by state.
constexpr int markerOfState[] = {arLoading, arPrepping, arPrepping, arPrepFail, arLoadFail, arMissing};

// An instance without a colour counts as opaque, so its inherited faces go to the ordinary face
// lists.
bool isTransparentInstanceColour(const TLDrawColor* colour) { return colour && colour->mainRGBA[3] < 1.0f; }

}  // namespace

// ---- queueing ----

void TLDSubFileRenderHelper::addStateMarker(int state, const TMatrix* matrix)
{
    // The state indexes the table directly, so it must lie between 0 and 5. Without a library
    // manager the marker passed on is null.
    addAltRenObj(libMan ? libMan->getAltRenObj(markerOfState[state]) : nullptr, matrix);
}

void TLDSubFileRenderHelper::addToBucket(int list, TRenderItem* item)
{
    TRenderData* mesh = item->renderData;
    const int pass = libMan ? libMan->renderCollectionCount : 0;
    // The mesh remembers its own bucket, so no search is needed, but the index counts only while
    // the stamp equals the current collection number. Of three instances of one mesh, the first
    // opens bucket 0 and stamps the mesh; the other two find the stamp and join bucket 0.
    if (mesh->bucketStamp[list] != pass) {
        TOwningArray<TRenderBucket>& lists = buckets[list];
        // Bucket objects outlive a collection. bucketCount tells how many are in use, and a new
        // one is made only when all those allocated are taken.
        if (bucketCount[list] == lists.count) lists.add(std::make_unique<TRenderBucket>());
        lists[bucketCount[list]]->reuse(mesh);
        mesh->bucketIndex[list] = bucketCount[list]++;
        mesh->bucketStamp[list] = pass;
    }
    buckets[list][mesh->bucketIndex[list]]->items.add(item);
}

void TLDSubFileRenderHelper::addToBuckets(TRenderItem* item)
{
    const TRenderData* mesh = item->renderData;
    const TLDrawColor* colour = item->colour;
    const bool* has = mesh->presence;
    const bool stipple = !alphaTransparency || item->stippled;
    const bool opaqueColour = !isTransparentInstanceColour(colour);
    // Stippled faces need no depth order, so even transparent ones can go into the buckets.
    if (stipple) {
        if (has[rpUntexturedOpaque] || has[rpUntexturedTransparent] || has[rpUntexturedInherited]) {
            addToBucket(blOpaque, item);
        }
        if (has[rpTexturedOpaque] || has[rpTexturedTransparent] || has[rpTexturedInherited]) {
            addToBucket(blTextured, item);
        }
    } else {
        // The test is per mesh, not per group. A mesh with opaque and inherited faces, placed in a
        // colour of alpha 0.5, lands both here and in the transparent list; drawFaceGroups later
        // picks the groups that belong to each pass.
        if (has[rpUntexturedOpaque] || (has[rpUntexturedInherited] && opaqueColour)) addToBucket(blOpaque, item);
        if (has[rpTexturedOpaque] || (has[rpTexturedInherited] && opaqueColour)) addToBucket(blTextured, item);
        const bool inheritedTransparent =
            (has[rpUntexturedInherited] || has[rpTexturedInherited]) && !opaqueColour;
        if (has[rpUntexturedTransparent] || has[rpTexturedTransparent] || inheritedTransparent) {
            transparentItems.add(item);
            if (has[rpTexturedTransparent] || (has[rpTexturedInherited] && !opaqueColour)) transHaveTextures = true;
        }
    }
    if (mesh->runLength(rrEdges) > 0) addToBucket(blEdges, item);
    if (mesh->runLength(rrCondLines) > 0) addToBucket(blCondLines, item);
}

void TLDSubFileRenderHelper::sortQueuedMeshes()
{
    for (int i = 0; i < itemsInUse; i++) {
        TRenderItem* item = itemPool[i];
        if (item->renderData) addToBuckets(item);
    }
}

// ---- collection ----

bool TLDSubFileRenderHelper::collect(TLDrawColor* colour)
{
    // The queued instances change: whoever keeps them (the snap search)
    // sees it by the counter.
    changeCounter++;
    emptyLists();
    // Without a sub-file the result is false, which makes prepareFrame collect again next frame.
    // The sorting below runs in either case, so an incomplete collection still draws what is
    // ready.
    const bool complete = subFile && addSubFile(subFile, nullptr, colour);
    sortQueuedMeshes();
    return complete;
}

// ---- items and transparent order ----

void TLDSubFileRenderHelper::updateItem(TRenderItem* item)
{
    const TBoundingBox* box = item->getBox();
    const bool selected = isSelected(item->ownerLine);
    if (dragActive && selected) {
        TMatrix dragged;
        // Factors stand in the order they are applied: placement, then drag, then view. The drag
        // therefore moves the instance in model space, whatever the viewing angle.
        dragged.setMul(item->localMatrix, dragMatrix);
        item->worldMatrix.setMul(dragged, viewMatrix);
    } else {
        item->worldMatrix.setMul(item->localMatrix, viewMatrix);
    }
    // With no usable box there is no depth to judge by, so the instance is always drawn and adds
    // nothing to the extents.
    if (!box || !box->valid) {
        item->depth = 0.0f;
        item->edgesVisible = item->visible = true;
        return;
    }
    box->updateIfDirty();
    if (trackExtents && selected) {
        TMatrix toScreen;
        toScreen.setMul(item->worldMatrix, projMatrix);
        for (int c = 0; c < TRenderBox::cornerCount; c++) {
            TVec3d corner = box->corner(c);
            corner.transform(toScreen);
            // The first corner seeds all four limits, so no stale value from an earlier update
            // takes part in the minimum and maximum.
            if (extentsEmpty) {
                extents[0] = extents[1] = static_cast<float>(corner.x);
                extents[2] = extents[3] = static_cast<float>(corner.y);
                extentsEmpty = false;
            }
            extents[0] = std::min(extents[0], static_cast<float>(corner.x));
            extents[1] = std::max(extents[1], static_cast<float>(corner.x));
            extents[2] = std::min(extents[2], static_cast<float>(corner.y));
            extents[3] = std::max(extents[3], static_cast<float>(corner.y));
        }
    }
    // Depth is negative in front of the viewer. With a near distance of 10 and a box size of 40, a
    // depth of -5 gives -25 and stays visible, while a depth of 15 gives -5 and is left out.
    const double depth = box->centre.transformedZ(item->worldMatrix);
    item->depth = static_cast<float>(depth);
    // A cut-off of 0 means no limit. With -1000, an instance at -800 shows its edges and one at
    // -1200 does not.
    item->edgesVisible = edgeCutOff == 0 || depth > edgeCutOff;
    // In session views an instance wholly in front of the near plane is left out.
    item->visible = !sessionView || depth - box->size * 0.5 < -nearDistance;
}

void TLDSubFileRenderHelper::updateItems()
{
    extentsEmpty = true;
    for (int i = 0; i < itemsInUse; i++) updateItem(itemPool[i]);
    itemsDirty = false;
}

void TLDSubFileRenderHelper::sortTransparentItems(TLDSubFileRenderHelper* nested)
{
    transOrder.clear();
    for (TRenderItem* item : transparentItems) transOrder.insert(item->depth, item);
    // The nested helper's depths must be up to date by now; drawPasses sees to that by rendering
    // it before the transparent pass.
    if (nested) {
        for (TRenderItem* item : nested->transparentItems) transOrder.insert(item->depth, item);
    }
    transOrderDirty = false;
}
