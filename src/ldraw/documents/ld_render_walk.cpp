// The render walk: the line stack of collections and picks, the walk over
// the reference tree by load state, step limit and filters, and the queueing
// of instances into pooled items.
#include "ldraw/documents/ld_render_walk.h"

#include "base/pick_ray.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/step_counter.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_job_result.h"
#include "library/ld_library_manager.h"

namespace {

// Visibility bits of a line: the hot-item pass, the edited sub-file.
constexpr uint8_t showBitPlain = 1;
constexpr uint8_t showBitEdited = 2;

bool drawsAsMesh(int renderMode) { return renderMode == rmSubPartMesh || renderMode == rmPartMesh; }

}  // namespace

TLDRenderWalk::TLDRenderWalk(TLDSubFile* subFile, bool sessionView, bool hiddenLineAware)
    : subFile(subFile), sessionView(sessionView), hiddenLineAware(hiddenLineAware)
{
}

TLDRenderWalk::~TLDRenderWalk() = default;

void TLDRenderWalk::pushPathIndex(int index)
{
    if (index >= 0) {
        snapIncludePath.add(index);
    } else if (snapIncludePath.count > 0) {
        snapIncludePath.count--;
    }
}

void TLDRenderWalk::emptyWalk()
{
    itemsInUse = 0;
    markers.clear();
    customItems.clear();
    hotLines.clear();
    hotMatrices.clear();
    lineStack.clear();
    snapClearedIds.clear();
    selectionUnit = nullptr;
    currentLine = nullptr;
}

// ---- the line stack ----

void TLDRenderWalk::enterLine(TLDLine* line, bool track)
{
    // A pick keeps every line it passes: the path of a hit runs from the top
    // down to the reference that hit.
    if (pickRay) {
        lineStack.add(line);
        return;
    }
    currentLine = line;
    if (selectionUnit) return;
    if (!nestedTracking) {
        lineStack.add(line);
        selectionUnit = line;
        if (track) enterHotList(line, TMatrix());
        return;
    }
    // Nested lines are units of their own unless a line above them is one.
    if (isSelectionUnit(line)) selectionUnit = line;
    if (track) enterHotList(line, walkMatrix ? *walkMatrix : TMatrix());
    lineStack.add(line);
}

bool TLDRenderWalk::isSelectionUnit(const TLDLine* line) const
{
    if (line->becomesMainSelection()) return true;
    if (groupSelection && line->group() && line->groupingStamp() == groupingStamp) return true;
    return selectionFollowed && isSelected(line);
}

void TLDRenderWalk::enterHotList(TLDLine* line, const TMatrix& matrix)
{
    if (!selectionTracking || selectionByEdges || !line->hotListsOnSelect()) return;
    hotLines.add(line);
    hotMatrices.push_back(matrix);
}

void TLDRenderWalk::leaveLine(TLDLine* line, TPickRay* ray)
{
    // A nearer hit raises the ray's hit flag; each line left around it stores
    // the stack, until a line of the shown or edited sub-file lowers the flag:
    // the path ends at the line the user can select.
    if (ray && ray->hit) {
        // The first line left after a new nearest hit is the innermost one
        // entered around it.
        if (ray->hitItem != innerHitItem || ray->bestDepth != innerHitDepth) {
            innerHitPath = lineStack;
            innerHitItem = ray->hitItem;
            innerHitDepth = ray->bestDepth;
        }
        pickPath = lineStack;
        if (pickTarget) *pickTarget = lineStack;
        const TLDSubFile* owner = line ? line->subFile : nullptr;
        if (owner && (owner == subFile || owner == editedSubFile)) ray->hit = false;
    }
    if (line == selectionUnit) selectionUnit = nullptr;
    // Lines below the selection unit were never pushed.
    if (lineStack.count > 0 && lineStack[lineStack.count - 1] == line) lineStack.count--;
}

bool TLDRenderWalk::pickSubFile(TPickRay& ray, int mark)
{
    pickPath.clear();
    innerHitPath.clear();
    innerHitItem = nullptr;
    lineStack.clear();
    snapClearedIds.clear();
    pickRay = &ray;
    hiddenMark = mark;
    const bool hit = subFile && subFile->pick(ray, this);
    pickRay = nullptr;
    // A nearer hit that no line was left around (a picker of its own handles)
    // has no inner path.
    if (ray.hitItem != innerHitItem || ray.bestDepth != innerHitDepth) innerHitPath.clear();
    return hit;
}

// ---- queueing ----

TRenderItem* TLDRenderWalk::newItem(const TMatrix* matrix)
{
    if (itemsInUse == itemPool.count) itemPool.add(std::make_unique<TRenderItem>());
    TRenderItem* item = itemPool[itemsInUse++];
    item->reset();
    item->helper = this;
    item->ownerLine = lineStack.count > 0 ? lineStack[lineStack.count - 1] : nullptr;
    item->currentLine = currentLine;
    if (matrix) item->localMatrix = *matrix;
    item->selectionStamp = &selectionStamp;
    item->stippled = stippleNew;
    return item;
}

TRenderItem* TLDRenderWalk::addRenderData(TRenderData* mesh, const TMatrix* matrix, TLDrawColor* colour)
{
    if (!mesh) return nullptr;
    TRenderItem* item = newItem(matrix);
    item->renderData = mesh;
    item->colour = colour;
    return item;
}

TRenderItem* TLDRenderWalk::addAltRenObj(TAltRenObj* marker, const TMatrix* matrix)
{
    if (!marker) return nullptr;
    TRenderItem* item = newItem(matrix);
    item->marker = marker;
    markers.add(item);
    return item;
}

TRenderItem* TLDRenderWalk::addCustomItem(TLDLine* object, const TMatrix* matrix)
{
    if (!object) return nullptr;
    TRenderItem* item = newItem(matrix);
    item->customObject = object;
    customItems.add(item);
    return item;
}

// ---- the walk ----

bool TLDRenderWalk::addSubFile(TLDSubFile* target, const TMatrix* matrix, TLDrawColor* colour)
{
    const int state = target->state;
    if (state != sfReady) {
        if (state < 0 || state >= sfReady) return false;
        addStateMarker(state, matrix);
        if (state == sfLoaded && libMan) libMan->postJobResult(target, jrPrepRequest, 0);
        return state >= sfPrepFailed;
    }
    if (!target->dependenciesOk) {
        // The check caches a positive answer on the sub-file.
        target->checkDependencies();
        if (!target->dependenciesOk) {
            addStateMarker(sfPrepping, matrix);
            return false;
        }
    }
    // A handler that does not draw its content itself (isActive false) would
    // answer "not drawn" for ever and keep the frame incomplete: its sub-file
    // is drawn as its plain content instead.
    TContentHandler* handler = target->contentHandler.get();
    if (handler && handler->getLevel() != slNone && handler->isActive()) return handler->drawItems(this, matrix, colour);
    if (drawsAsMesh(target->renderMode)) {
        addRenderData(target->renderData.get(), matrix, colour);
        if (showSnapInfo) target->renderSnapInfo(this, matrix ? *matrix : TMatrix(), colour);
        return true;
    }
    return walkModel(target, matrix, colour);
}

bool TLDRenderWalk::passesFilters(const TLDLine* line, bool topLevel) const
{
    if (line->renderPassMark == passMark) return false;
    if (animationFilter && !line->visible) return false;
    if (line->hiddenMark() == hiddenMark) return false;
    const bool editedBit = topLevel && (sessionView || hiddenLineAware);
    if (!(line->showFlags & (editedBit ? showBitEdited : showBitPlain))) return false;
    return line->isHotTrackable();
}

bool TLDRenderWalk::walkModel(TLDSubFile* model, const TMatrix* matrix, TLDrawColor* colour)
{
    const bool topLevel = model == subFile;
    TStepCounter steps(topLevel ? stepLimit : 0);
    const TMatrix identity;
    const TMatrix& placement = matrix ? *matrix : identity;
    // Lines entered below keep this placement for their selection boxes.
    const TMatrix* outerMatrix = walkMatrix;
    walkMatrix = &placement;
    bool complete = true;
    for (int i = 0; i < model->lineCount; i++) {
        TLDLine* line = model->getLine(i);
        if (line->state != lsActive) continue;
        if (!steps.pass(line)) break;
        if (!passesFilters(line, topLevel)) continue;
        enterLine(line, true);
        if (!line->render(this, placement, colour)) complete = false;
        leaveLine(line, nullptr);
    }
    walkMatrix = outerMatrix;
    return complete;
}

bool TLDRenderWalk::isSelected(const TLDLine* line) const
{
    return line && selectionStamp != -2 && line->groupStamp() == selectionStamp;
}
