#include "snap/snap_info_list.h"

#include <memory>

#include "base/logger.h"
#include "base/matrix.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/snap_info_copy.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/snap_name_registry.h"
#include "snap/snap_info.h"
#include "snap/vnk_snap_meta_line.h"

namespace {

std::unique_ptr<TSubFileSnapInfo> newSnapInfoList(TLDSubFile* owner, TLogContext* log)
{
    return std::make_unique<TSnapInfoList>(owner, log);
}

}  // namespace

TSnapInfoList::TSnapInfoList(TLDSubFile* owner, TLogContext* log) : owner(owner), logContext(log) {}

TSnapInfoList::~TSnapInfoList() { clear(true); }

void TSnapInfoList::install() { TSubFileSnapInfo::installFactory(newSnapInfoList); }

const TSnapInfoList* TSnapInfoList::of(const TLDSubFile* subFile)
{
    // While it is prepared again the sub-file's list belongs to its worker.
    if (!subFile || subFile->state != sfReady) return nullptr;
    // Every list a sub-file keeps was made by the factory installed above.
    return static_cast<const TSnapInfoList*>(subFile->snapInfo.get());
}

void TSnapInfoList::drawGL() const
{
    for (const TSnapInfo* item : items) item->drawGL();
}

void TSnapInfoList::clear(bool deleteItems)
{
    if (deleteItems) {
        for (TSnapInfo* item : items) delete item;
    }
    items.clear();
}

bool TSnapInfoList::addMetaLine(TLDLine* line, const TMatrix& matrix)
{
    const int metaId = line ? line->getMetaId() : -1;
    if (metaId < miSnapClear || metaId > miSnapIncl || line->state != lsActive) return false;
    auto* meta = dynamic_cast<TVNKSnapMetaLine*>(line);
    if (!meta) return false;
    meta->addToSnapInfo(*this, matrix);
    return true;
}

void TSnapInfoList::takeItems(TSnapInfoList& other)
{
    for (TSnapInfo* item : other.items) items.add(item);
    other.items.clear();
}

namespace {

// The walk of addSubFile over a sub-file and what it references, keeping the
// sub-files on its current path so that a reference cycle ends the walk
// instead of leading it round.
class TSnapTreeWalk {
public:
    explicit TSnapTreeWalk(TSnapInfoList& list) : list(&list) {}

    void walk(TLDSubFile* subFile, const TMatrix& matrix)
    {
        const TContentHandler* handler = subFile->contentHandler.get();
        const TLDLine* generated = handler && handler->getLevel() != slNone ? handler->getGeneratedLine() : nullptr;
        onPath.add(subFile);
        for (int i = generated ? generated->index : 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->state != lsActive) continue;
            if (line->lineType == ltMeta) {
                list->addMetaLine(line, matrix);
                continue;
            }
            if (line->lineType != ltRef) continue;
            TLDSubFile* used = line->getRefSubFile();
            const TMatrix* placement = line->getPosOri();
            if (!used || !placement || onPath.indexOf(used) >= 0 || onPath.count >= maxRefDepth) continue;
            TMatrix child;
            child.setMul(*placement, matrix);
            // A SNAP_CLEAR down there reaches only what its own walk gathered.
            TSnapInfoList level(list->owner, list->logContext);
            TSnapInfoList* parent = list;
            list = &level;
            walk(used, child);
            list = parent;
            list->takeItems(level);
        }
        onPath.count--;
    }

private:
    TSnapInfoList* list;
    TGrowArray<const TLDSubFile*> onPath;
};

}  // namespace

void TSnapInfoList::addSubFile(TLDSubFile* subFile, const TMatrix& matrix)
{
    if (subFile && subFile->state != sfMissing) TSnapTreeWalk(*this).walk(subFile, matrix);
}

namespace {

void visitPlacedItems(const TLDSubFile* subFile, const TMatrix& matrix, const TSnapInfoList::TItemVisit& visit,
                      int depth)
{
    if (!subFile || subFile->state == sfMissing || depth > maxRefDepth) return;
    if (const TSnapInfoList* list = TSnapInfoList::of(subFile)) {
        for (const TSnapInfo* item : list->items) visit(*item, matrix);
        return;
    }
    // Generated content without its handler has nothing to walk.
    const int level = subFile->getLevel();
    if ((level == slPath || level == slSpring) && !subFile->contentHandler) return;
    const int end = subFile->contentHandler ? subFile->getUserContentEnd() : subFile->lineCount;
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (!line || line->state != lsActive || !line->isRef() || !line->hasColour()) continue;
        const TMatrix* own = line->getPosOri();
        if (!own) continue;
        TMatrix placement;
        placement.setMul(*own, matrix);
        visitPlacedItems(line->getRefSubFile(), placement, visit, depth + 1);
    }
}

}  // namespace

void TSnapInfoList::visitItems(const TLDSubFile* subFile, const TMatrix& matrix, const TItemVisit& visit)
{
    visitPlacedItems(subFile, matrix, visit, 0);
}

void TSnapInfoList::addPlacedCopies(const TSnapInfoList& other, const TMatrix& matrix)
{
    for (const TSnapInfo* item : other.items) {
        TMatrix placement;
        placement.setMul(item->placement, matrix);
        placement.orthonormalize();
        items.add(item->clone(placement).release());
    }
}

void TSnapInfoList::removeByIdOrGroup(int idIndex, int groupIndex)
{
    if (idIndex < 0 && groupIndex < 0) {
        clear(true);
        return;
    }
    int kept = 0;
    for (TSnapInfo* item : items) {
        const bool drop =
            (idIndex >= 0 && snapIdRegistry.sameName(item->idIndex, idIndex)) ||
            (groupIndex >= 0 && snapGroupRegistry.sameName(item->groupIndex, groupIndex));
        if (drop) {
            delete item;
        } else {
            items[kept++] = item;
        }
    }
    items.count = kept;
}

void TSnapInfoList::logSummary(TLogContext* log) const
{
    if (!logAdmits(logLevelInfo)) return;
    if (items.count > 0) {
        logMsg(log, logLevelInfo, "Subfile has %i snap info points.", items.count);
    } else {
        logText(log, logLevelInfo, "Subfile has no snap info.");
    }
}

std::unique_ptr<TSubFileSnapInfo> TSnapInfoList::newLevel() const
{
    return std::make_unique<TSnapInfoList>(owner, logContext);
}

void TSnapInfoList::copyItem(int index, TSnapInfoCopy& out) const
{
    // Sizes are kept in hundredths.
    constexpr double perUnit = 100.0;
    const TSnapInfo& item = *items[index];
    out = TSnapInfoCopy();
    out.id = item.getIdText();
    out.group = item.getGroupText();
    out.kind = item.kind;
    out.placement = item.placement;
    // SPH never makes an item; anything else keeps the empty copy's gender and sizes.
    if (item.kind != sikCyl && item.kind != sikClp && item.kind != sikFgr && item.kind != sikGen) return;
    out.gender = item.isMale() ? scgMale : scgFemale;
    out.sizes[scsLength] = item.getLength() / perUnit;
    // A generic item is measured from its origin.
    out.sizes[scsYOffset] = item.kind == sikGen ? 0.0 : item.getStartOffset() / perUnit;
    out.sizes[scsMinRadius] = item.getMinRadius() / perUnit;
    out.sizes[scsMaxRadius] = item.getMaxRadius() / perUnit;
    out.sizes[scsRadius] = out.sizes[scsMaxRadius];
}

void TSnapInfoList::takeLevel(TSubFileSnapInfo& level)
{
    // Levels are made by newLevel, so they are lists of this class.
    auto& list = static_cast<TSnapInfoList&>(level);
    takeItems(list);
    list.clear(true);
}
