// The render helper's collection: the walk over the reference tree by load
// state, step limit and filters; the queueing of instances into pooled items
// and per-mesh buckets; the update of world matrices and screen extents and
// the depth order of transparent instances.
#include <algorithm>

#include "base/bounding_box.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/ld_sub_file_render_helper.h"
#include "ldraw/documents/step_counter.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_job_result.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "library/alt_ren_obj.h"

namespace {

// The marker of each load state below ready, by state.
constexpr int markerOfState[] = {arLoading, arPrepping, arPrepping, arPrepFail, arLoadFail, arMissing};
// Visibility bits of a line: the hot-item pass, the edited sub-file.
constexpr uint8_t showBitPlain = 1;
constexpr uint8_t showBitEdited = 2;

// A null colour counts as opaque.
bool isTransparentInstanceColour(const TLDrawColor* colour) { return colour && colour->mainRGBA[3] < 1.0f; }

bool drawsAsMesh(int renderMode) { return renderMode == rmSubPartMesh || renderMode == rmPartMesh; }

}  // namespace

// ---- queueing ----

TRenderItem* TLDSubFileRenderHelper::newItem(const TMatrix* matrix)
{
    // Items are pooled across collections: only the first itemsInUse entries are live, and the
    // pool grows only when all are taken. A reused item still holds its former values, hence the
    // reset before any field is set.
    if (itemsInUse == itemPool.count) itemPool.add(std::make_unique<TRenderItem>());
    TRenderItem* item = itemPool[itemsInUse++];
    item->reset();
    item->helper = this;
    // The innermost line entered at this moment, or null when something is queued outside any
    // line. Selection tests on the item go through this line.
    item->ownerLine = lineStack.count > 0 ? lineStack[lineStack.count - 1] : nullptr;
    item->currentLine = currentLine;
    if (matrix) item->localMatrix = *matrix;
    // The item holds the address of the helper's stamp, not its value, so a later change of
    // selection is seen without a new collection.
    item->selectionStamp = &selectionStamp;
    item->stippled = stippleNew;
    return item;
}

// Groups instances by mesh without a search: the mesh itself remembers its bucket index for each
// list, and the stamp tells whether that index belongs to the current collection. With meshes A,
// B, A queued in turn, A gets bucket 0, B bucket 1, and the second A joins bucket 0. This relies
// on renderCollectionCount differing from one collection to the next; an old index would otherwise
// be taken as current.
void TLDSubFileRenderHelper::addToBucket(int list, TRenderItem* item)
{
    TRenderData* mesh = item->renderData;
    const int pass = libMan ? libMan->renderCollectionCount : 0;
    if (mesh->bucketStamp[list] != pass) {
        TOwningArray<TRenderBucket>& lists = buckets[list];
        // Buckets past bucketCount are left over from earlier collections and are reused before
        // new ones are made.
        if (bucketCount[list] == lists.count) lists.add(std::make_unique<TRenderBucket>());
        lists[bucketCount[list]]->reuse(mesh);
        mesh->bucketIndex[list] = bucketCount[list]++;
        mesh->bucketStamp[list] = pass;
    }
    buckets[list][mesh->bucketIndex[list]]->items.add(item);
}

// One item may land in several lists, but at most once in each. A mesh with opaque and inherited
// faces under a colour of alpha 0.5 goes to the opaque bucket for the former and to
// transparentItems for the latter.
TRenderItem* TLDSubFileRenderHelper::addRenderData(TRenderData* mesh, const TMatrix* matrix, TLDrawColor* colour)
{
    if (!mesh) return nullptr;
    TRenderItem* item = newItem(matrix);
    item->renderData = mesh;
    item->colour = colour;
    const bool* has = mesh->presence;
    // Stippled transparency needs no depth order, so in that case all faces go to the ordinary
    // face buckets and transparentItems is left alone.
    const bool stipple = !alphaTransparency || item->stippled;
    const bool opaqueColour = !isTransparentInstanceColour(colour);
    if (stipple) {
        if (has[rpUntexturedOpaque] || has[rpUntexturedTransparent] || has[rpUntexturedInherited]) {
            addToBucket(blOpaque, item);
        }
        if (has[rpTexturedOpaque] || has[rpTexturedTransparent] || has[rpTexturedInherited]) {
            addToBucket(blTextured, item);
        }
    } else {
        if (has[rpUntexturedOpaque] || (has[rpUntexturedInherited] && opaqueColour)) addToBucket(blOpaque, item);
        if (has[rpTexturedOpaque] || (has[rpTexturedInherited] && opaqueColour)) addToBucket(blTextured, item);
        // Inherited faces take the instance's colour, so that colour decides between bucket and
        // sorted list.
        const bool inheritedTransparent =
            (has[rpUntexturedInherited] || has[rpTexturedInherited]) && !opaqueColour;
        if (has[rpUntexturedTransparent] || has[rpTexturedTransparent] || inheritedTransparent) {
            transparentItems.add(item);
            if (has[rpTexturedTransparent] || (has[rpTexturedInherited] && !opaqueColour)) transHaveTextures = true;
        }
    }
    if (mesh->runLength(rrEdges) > 0) addToBucket(blEdges, item);
    if (mesh->runLength(rrCondLines) > 0) addToBucket(blCondLines, item);
    return item;
}

TRenderItem* TLDSubFileRenderHelper::addAltRenObj(TAltRenObj* marker, const TMatrix* matrix)
{
    // Null is expected here: addSubFile passes it when there is no library manager.
    if (!marker) return nullptr;
    TRenderItem* item = newItem(matrix);
    item->marker = marker;
    markers.add(item);
    return item;
}

TRenderItem* TLDSubFileRenderHelper::addCustomItem(TLDLine* object, const TMatrix* matrix)
{
    if (!object) return nullptr;
    TRenderItem* item = newItem(matrix);
    item->customObject = object;
    customItems.add(item);
    return item;
}

// ---- the walk ----

bool TLDSubFileRenderHelper::collect(TLDrawColor* colour)
{
    emptyLists();
    return subFile && addSubFile(subFile, nullptr, colour);
}

bool TLDSubFileRenderHelper::addSubFile(TLDSubFile* target, const TMatrix* matrix, TLDrawColor* colour)
{
    const int state = target->state;
    if (state != sfReady) {
        // Guards the table lookup below: markerOfState needs an entry for each state under
        // sfReady.
        if (state < 0 || state >= sfReady) return false;
        addAltRenObj(libMan ? libMan->getAltRenObj(markerOfState[state]) : nullptr, matrix);
        // Only a loaded but unprepared sub-file is requested from the workers.
        if (state == sfLoaded && libMan) libMan->postJobResult(target, jrPrepRequest, 0);
        // From sfPrepFailed upwards there is nothing left to wait for, so the marker counts as
        // complete content; lower states keep the frame incomplete.
        return state >= sfPrepFailed;
    }
    if (!target->dependenciesOk) {
        // The check caches a positive answer on the sub-file.
        target->checkDependencies();
        // The flag is read again because the check may just have set it. Until it is set, one
        // marker stands in for the whole sub-file and none of its lines are walked.
        if (!target->dependenciesOk) {
            addAltRenObj(libMan ? libMan->getAltRenObj(arPrepping) : nullptr, matrix);
            return false;
        }
    }
    // A handler that does not draw its content itself (isActive false) would
    // answer "not drawn" for ever and keep the frame incomplete: its sub-file
    // is drawn as its plain content instead.
    TContentHandler* handler = target->contentHandler.get();
    if (handler && handler->getLevel() != slNone && handler->isActive()) return handler->drawItems(this);
    if (drawsAsMesh(target->renderMode)) {
        addRenderData(target->renderData.get(), matrix, colour);
        if (snapInfoPickMode) target->renderSnapInfo(this, matrix ? *matrix : TMatrix(), colour);
        return true;
    }
    return walkModel(target, matrix, colour);
}

bool TLDSubFileRenderHelper::passesFilters(const TLDLine* line, bool topLevel) const
{
    if (line->renderPassMark == passMark) return false;
    if (animationFilter && !line->visible) return false;
    if (line->hiddenMark() == hiddenMark) return false;
    // The edited bit applies only to lines directly in the shown sub-file. There, a line with
    // showFlags 1 is hidden in a session view, while the same flags show it at any deeper level.
    const bool editedBit = topLevel && (sessionView || hiddenLineAware);
    if (!(line->showFlags & (editedBit ? showBitEdited : showBitPlain))) return false;
    return line->isHotTrackable();
}

bool TLDSubFileRenderHelper::walkModel(TLDSubFile* model, const TMatrix* matrix, TLDrawColor* colour)
{
    const bool topLevel = model == subFile;
    TStepCounter steps(topLevel ? stepLimit : 0);
    const TMatrix identity;
    const TMatrix& placement = matrix ? *matrix : identity;
    // Lines entered below keep this placement for their selection boxes.
    const TMatrix* outerMatrix = walkMatrix;
    // This may point at the local identity matrix, so it must be put back before the method
    // returns.
    walkMatrix = &placement;
    bool complete = true;
    for (int i = 0; i < model->lineCount; i++) {
        TLDLine* line = model->getLine(i);
        if (line->state != lsActive) continue;
        // The step counter sees each active line before the filters do, so a line hidden by them
        // still reaches it. A refusal ends the walk, whereas a filtered line is merely skipped.
        if (!steps.pass(line)) break;
        if (!passesFilters(line, topLevel)) continue;
        enterLine(line, true);
        // An incomplete line does not stop the walk: the remaining lines are still queued in the
        // same pass.
        if (!line->render(this, placement, colour)) complete = false;
        leaveLine(line, nullptr);
    }
    walkMatrix = outerMatrix;
    return complete;
}

// ---- items and transparent order ----

bool TLDSubFileRenderHelper::isSelected(const TLDLine* line) const
{
    // Without the test for -2, the value for no selection, a line that carried that stamp would
    // count as selected.
    return line && selectionStamp != -2 && line->groupStamp() == selectionStamp;
}

void TLDSubFileRenderHelper::updateItem(TRenderItem* item)
{
    const TBoundingBox* box = item->getBox();
    const bool selected = isSelected(item->ownerLine);
    if (dragActive && selected) {
        TMatrix dragged;
        // The drag goes between local placement and view, so it moves the item in model space:
        // local x 10 and drag x 5 give 15 before the view applies.
        dragged.setMul(item->localMatrix, dragMatrix);
        item->worldMatrix.setMul(dragged, viewMatrix);
    } else {
        item->worldMatrix.setMul(item->localMatrix, viewMatrix);
    }
    // Without a valid box nothing can be measured: the item stays visible with its edges, at depth
    // 0, and adds nothing to the extents.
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
            // The first corner seeds all four values; starting from zeros would pull the rectangle
            // towards the screen centre.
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
    // Eye-space depth is negative ahead of the viewer. With nearDistance 10 and box size 4, a
    // centre at -9 reaches -11 and stays, while one at -5 reaches only -7 and is dropped in a
    // session view. An edge cut-off of -1000 keeps edges at -400 and drops them at -1500.
    const double depth = box->centre.transformedZ(item->worldMatrix);
    item->depth = static_cast<float>(depth);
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

// Uses the depths stored by updateItem, so both helpers' items must be up to date first. Nested
// items share one order with this helper's own, since transparent faces of the two can overlap.
void TLDSubFileRenderHelper::sortTransparentItems(TLDSubFileRenderHelper* nested)
{
    transOrder.clear();
    for (TRenderItem* item : transparentItems) transOrder.insert(item->depth, item);
    if (nested) {
        for (TRenderItem* item : nested->transparentItems) transOrder.insert(item->depth, item);
    }
    transOrderDirty = false;
}
