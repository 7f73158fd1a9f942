// Geometry queries of a sub-file as a whole: its box, the ray pick and the
// region test (bounds first, then its lines or its mesh), the drawing of its
// box and the snap information walks.
#include "base/bounding_box.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "base/render_box_painter.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/step_counter.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

bool TLDSubFile::calcBoundingBox(TBoundingBox& box, const TMatrix& posOri)
{
    return calcBoundingBox(box, &posOri);
}

namespace {

const TBoundingBox noBox;

const TBoundingBox& currentBounds(const TLDSubFile* subFile) { return subFile->bounds ? *subFile->bounds : noBox; }

// The reference line that descends into the sub-file being picked; null at
// the top of the walk.
TLDLine* pickParent(const TLDRenderWalk* helper)
{
    return helper && helper->lineStack.count > 0 ? helper->lineStack[helper->lineStack.count - 1] : nullptr;
}

// Whether the user can reach the line with the pointer: pickable, selectable,
// placeable, not hidden and shown (at the current step in the session's own
// sub-file, in the complete model elsewhere).
bool isPickTarget(const TLDLine* line, const TLDRenderWalk* helper)
{
    if (!line->pickable || !line->isSelectable() || !line->isPlaceable()) return false;
    const int hiddenMark = helper ? helper->hiddenMark : -2;
    if (line->hiddenMark() == hiddenMark) return false;
    const bool sessionLine = helper && line->subFile == helper->editedSubFile;
    return (line->showFlags & (sessionLine ? 2 : 1)) != 0;
}

bool isMeshMode(int renderMode) { return renderMode == rmSubPartMesh || renderMode == rmPartMesh; }

// A snap figure's segments are hit within a unit of the meta's own frame,
// which the scales the metas allow can make a little more in the part's.
constexpr double snapFigurePickMargin = 2.0;

}  // namespace

bool TLDSubFile::showsBeyondBox(const TLDRenderWalk* helper) const
{
    // Nested editing shows the handles of the flexible parts inside the
    // models it walks, and snap information the figures of their parts,
    // which can stand out of every box around them.
    if (renderMode == rmRefs && helper && (helper->nestedTracking || helper->showSnapInfo)) return true;
    return contentHandler && contentHandler->hasGeneratedGeometry() && contentHandler->showsBeyondBox(helper);
}

bool TLDSubFile::pick(TPickRay& ray, TLDRenderWalk* helper)
{
    if (state < sfPrepFailed) return false;
    // The refresh checks a tree nobody checked yet.
    refreshBounds();
    if (!dependenciesOk) return false;
    const TBoundingBox& box = currentBounds(this);
    TLDLine* parent = pickParent(helper);
    // Failed and missing sub-files are hit as their placeholder box.
    if (state <= sfMissing) return box.pick(ray, parent ? parent->getHotKind() : 0, parent, 0);
    const bool generated = contentHandler && contentHandler->hasGeneratedGeometry();
    const bool inBox = showsBeyondBox(helper) || box.rayTest(ray);
    // The snap figures of a part inside a model can stand out of its mesh.
    const bool figures = parent && !generated && isMeshMode(renderMode) && helper && helper->showSnapInfo &&
                         renderData && snapFigureBox().rayTest(ray);
    if (!inBox && !figures) return false;
    if (generated) return contentHandler->pick(ray, helper);
    if (renderMode == rmRefs) return pickLines(ray, helper, parent);
    if (!isMeshMode(renderMode)) return false;
    if (parent) {
        // Both are tried: the nearer of a face and a figure wins.
        const bool face = inBox && renderData && renderData->pickFaces(ray, parent->getHotKind(), parent);
        const bool figure = figures && pickSnapInfo(ray, helper);
        return face || figure;
    }
    return helper && (helper->pickInsideParts || helper->showSnapInfo) && pickRefs(ray, helper);
}

bool TLDSubFile::pickLines(TPickRay& ray, TLDRenderWalk* helper, const TLDLine* parent)
{
    if (!helper) return false;
    // The step shown limits the top level only; nested models show all.
    TStepCounter steps(parent ? 0 : helper->stepLimit);
    bool hit = false;
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        if (!steps.pass(line)) break;
        if (!isPickTarget(line, helper)) continue;
        helper->enterLine(line, false);
        if (line->pick(ray, helper)) hit = true;
        helper->leaveLine(line, &ray);
    }
    return hit;
}

bool TLDSubFile::pickRefs(TPickRay& ray, TLDRenderWalk* helper)
{
    if (!helper) return false;
    // From the last line up: a SNAP_CLEAR drops the metas written above it.
    const int clearedBefore = helper->snapClearedIds.count;
    bool hit = false;
    for (int i = lineCount - 1; i >= 0; i--) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !(line->lineType == ltRef || line->isSnapInfo())) continue;
        if (line->hiddenMark() == helper->hiddenMark) continue;
        if (line->pickItem(ray, helper)) hit = true;
    }
    helper->snapClearedIds.count = clearedBefore;
    return hit;
}

bool TLDSubFile::hitTestRegion(TPickRegion& region, TLDRenderWalk* helper)
{
    if (state <= sfLoading || !refreshBounds()) return false;
    const TBoundingBox& box = currentBounds(this);
    const bool snapShown = helper && helper->showSnapInfo;
    // A part inside a model is one unit: its mesh in the region, or with
    // the snap information shown one of its figures, which can stand out of
    // the mesh, takes it.
    const bool unit = renderData && (!snapShown || helper->subFile != this);
    const bool figuresNear = unit && snapShown && snapFigureBox().valid && !region.excludesBox(snapFigureBox(), false);
    if ((!box.valid || region.excludesBox(box, false)) && !showsBeyondBox(helper) && !figuresNear) return false;
    if (contentHandler) return contentHandler->hitTestRegion(region, helper);
    const auto linesInside = [&] {
        // From the last line up: a SNAP_CLEAR drops the metas written above it.
        const int clearedBefore = helper ? helper->snapClearedIds.count : 0;
        bool inside = false;
        for (int i = lineCount - 1; i >= 0 && !inside; i--) {
            TLDLine* line = getLine(i);
            if (line->state != lsActive) continue;
            const bool snapClear = snapShown && line->getMetaId() == miSnapClear;
            inside = (snapClear || isPickTarget(line, helper)) && line->hitTestRegion(region, helper, nullptr);
        }
        if (helper) helper->snapClearedIds.count = clearedBefore;
        return inside;
    };
    if (unit) return renderData->intersectsRegion(region) || (figuresNear && linesInside());
    return linesInside();
}

void TLDSubFile::drawBounds(int colourMode)
{
    refreshBounds();
    TRenderBoxPainter* painter = TRenderBoxPainter::installed();
    if (!painter) return;
    if (colourMode == 0) {
        painter->drawOnItsOwn(currentBounds(this), nullptr);
    } else {
        painter->drawOnItsOwnMarked(currentBounds(this), colourMode > 0);
    }
}

bool TLDSubFile::renderSnapInfo(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour)
{
    // From the last line up: a SNAP_CLEAR drops the metas written above it.
    const int clearedBefore = helper->snapClearedIds.count;
    for (int i = lineCount - 1; i >= 0; i--) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !(line->isSnapInfo() || line->lineType == ltRef)) continue;
        if (line->hiddenMark() == helper->hiddenMark) continue;
        // Entered, so that a meta of the shown part is its own selection unit.
        helper->enterLine(line, false);
        if (line->isSnapInfo()) {
            line->render(helper, posOri, colour);
        } else {
            line->renderSnapInfo(helper, posOri, colour);
        }
        helper->leaveLine(line, nullptr);
    }
    helper->snapClearedIds.count = clearedBefore;
    return true;
}

const TBoundingBox& TLDSubFile::snapFigureBox()
{
    if (!renderData->snapFigureBoxMade) {
        TBoundingBox figures;
        collectSnapInfo(figures, nullptr, TMatrix(), false);
        if (figures.valid) {
            const TVec3d margin(snapFigurePickMargin, snapFigurePickMargin, snapFigurePickMargin);
            figures.setFromMinMax(figures.min - margin, figures.max + margin);
            figures.update();
        }
        renderData->snapFigureBox = figures;
        renderData->snapFigureBoxMade = true;
    }
    return renderData->snapFigureBox;
}

bool TLDSubFile::pickSnapInfo(TPickRay& ray, TLDRenderWalk* helper)
{
    // From the last line up: a SNAP_CLEAR drops the metas written above it.
    const int clearedBefore = helper->snapClearedIds.count;
    bool hit = false;
    for (int i = lineCount - 1; i >= 0; i--) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !(line->isSnapInfo() || line->lineType == ltRef)) continue;
        if (line->hiddenMark() == helper->hiddenMark) continue;
        helper->enterLine(line, false);
        if (line->pickSnapInfo(ray, helper)) hit = true;
        helper->leaveLine(line, &ray);
    }
    helper->snapClearedIds.count = clearedBefore;
    return hit;
}

bool TLDSubFile::collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix& posOri, bool exact)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !(line->isSnapInfo() || line->lineType == ltRef)) continue;
        line->collectSnapInfo(box, path, &posOri, exact);
    }
    return box.valid;
}

