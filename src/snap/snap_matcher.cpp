#include "snap/snap_matcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/bounding_box.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_item.h"
#include "ldraw/lines/ld_line.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"
#include "snap/snap_match_context.h"
#include "snap/snap_occupancy.h"
#include "snap/snap_search_host.h"

namespace {

// Scores closer than this count as equal.
constexpr double equalScoreTolerance = 0.001;
// How many of the placements nearest the pointer are weighed by the items
// they seat, and how near two placements count as one (LDraw units, and per
// element of the orientation).
constexpr size_t maxPlacementsWeighed = 128;
// Placements nearer each other than this, as the pointer sees them on their
// faces (LDraw units), are aimed at alike.
constexpr double sameAim = 0.25;
constexpr double samePlacement = 0.01;
// Seatings that weigh within this share of the heaviest count as alike
// (23 of a plate's places against 24): of those, the nearest the pointer.
constexpr int alikeShareOf = 20;

// The snap info list of the sub-file an instance's mesh was made from.
const TSnapInfoList* snapListOf(const TRenderItem& item)
{
    return item.renderData ? TSnapInfoList::of(item.renderData->owner) : nullptr;
}

// How much a placement's seating weighs: the items it seats, twice over
// where it holds the moving parts from both sides, some of their studs or
// pins in places and some of their places on studs or pins, as the gap a
// part was taken from holds it. Such a place wins over one that seats more
// items on one side only (a longer row of free studs further along the
// pointer's ray), unless that one seats more than twice as many. A
// placement whose pair only reaches into its place without seating in it
// (a bar's end in the mouth of an open hollow stud), and that seats nothing
// else, weighs nothing: it wins only where no placement under the pointer
// seats an item.
int seatingWeight(const TSnapSeating& seating)
{
    const bool bothSides = seating.seatedMale > 0 && seating.seatedMale < seating.seated;
    return seating.seated * (bothSides ? 2 : 1);
}

bool sameMatrix(const TMatrix& a, const TMatrix& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; }

// Whether the line is one the selection tags with its stamp.
bool carriesStamp(const TLDLine* line, int stamp) { return line && line->groupStamp() == stamp; }

}  // namespace

TSnapMatcher::TSnapMatcher(TSnapSearchHost* host) : host(host)
{
    if (!eventHub) return;
    // The cached candidates and moving points are rebuilt when the current
    // session changes and after undo steps that change a referenced file name.
    eventHub->subscribe(this, hubChannelCurSessionChanged);
    eventHub->subscribe(this, hubChannelChangeRefName);
}

TSnapMatcher::~TSnapMatcher()
{
    clear(true, true);
    resizeSlots(0, true);
}

void TSnapMatcher::onEvent(TEvent* /*event*/)
{
    candidateStamp = -1;
    selectionStamp = -1;
    // The pair kept for sliding may be gone with what changed.
    clearLastResult();
}

void TSnapMatcher::clear(bool deletePoints, bool deleteRegions)
{
    if (deletePoints) movingPoints.clear();
    if (deleteRegions) sweepRegions.clear();
    clearLastResult();
}

void TSnapMatcher::resizeSlots(int count, bool deleteDropped)
{
    if (count > int(slots.size())) slots.resize(size_t(count));
    if (deleteDropped && count < int(slots.size())) slots.resize(size_t(count));
    usedSlots = count;
}

void TSnapMatcher::clearLastResult()
{
    lastCandidateItem = nullptr;
    lastRenderItem = nullptr;
    lastMovingPoint = nullptr;
}

bool TSnapMatcher::findSnap(const TMatrix& S, TMatrix& R, bool selectionMode)
{
    host->refreshCamera();
    if (!refreshCandidates(selectionMode, R)) {
        clearLastResult();
        return false;
    }
    movingPlacement = S;
    viewMatrix = host->modelToEye();
    buildSweepRegions();
    TSnapMatchContext work;
    work.matcher = this;
    // No pair is measured against another while they are gathered: every
    // placement under the pointer is a proposal, and chooseProposal weighs
    // them.
    TSnapMatchContext none;
    const double step = host->slideStep();
    work.slideStep = step > 0.0 ? int(std::lround(step * 100.0)) : 0;
    proposals.clear();
    continueSearch = true;
    for (int i = 0; i < usedSlots && continueSearch; i++) {
        const TSnapCandidate& candidate = *slots[size_t(i)];
        if (candidateInReach(*candidate.renderItem)) matchCandidate(candidate, work, none);
    }
    if (proposals.empty()) {
        clearLastResult();
        return false;
    }
    // A kept sliding pair ends the search as the last proposal.
    TSnapMatchContext& best = continueSearch ? chooseProposal(R) : proposals.back();
    best.movingPoint->item->calcSnapMatrix(best, R);
    lastCandidateItem = best.candidateItem;
    lastRenderItem = best.candidateRenderItem;
    lastMovingPoint = best.movingPoint;
    return true;
}

TSnapMatchContext& TSnapMatcher::chooseProposal(const TMatrix& R)
{
    // Under the pointer first, nearest the pointer first: the stud whose
    // square the pointer is over, wherever the camera stands. How deep the
    // pair lies only tells placements as near apart (a stud in front of
    // another along the ray); of equal ones the shorter candidate, and of
    // equal ones the later pair.
    order.resize(proposals.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const TSnapMatchContext& x = proposals[size_t(a)];
        const TSnapMatchContext& y = proposals[size_t(b)];
        if (x.underPointer != y.underPointer) return x.underPointer;
        if (x.behind != y.behind) return !x.behind;
        if (std::fabs(x.distance - y.distance) >= sameAim) return x.distance < y.distance;
        if (std::fabs(x.depth - y.depth) >= equalScoreTolerance) return x.depth < y.depth;
        if (x.tieValue != y.tieValue) return x.tieValue < y.tieValue;
        return a > b;
    });
    // With none under the pointer, the nearest.
    if (!proposals[size_t(order.front())].underPointer) return proposals[size_t(order.front())];
    // Of the placements under the pointer, the one whose seating weighs
    // most, or nearly as much, nearest the pointer: a part goes back into
    // its gap, a brick squarely onto the studs, rather than onto a place
    // only one item reaches by chance.
    // One that puts an item where another part already stands (onto a stud
    // that part covers) puts the moving parts into that part, and loses to
    // every other. Many pairs give one placement (every anti-stud of a brick
    // on its own stud): each placement is weighed once.
    placements.clear();
    weighed.clear();
    for (const int index : order) {
        TSnapMatchContext& proposal = proposals[size_t(index)];
        if (!proposal.underPointer) break;
        TMatrix placement = R;
        proposal.movingPoint->item->calcSnapMatrix(proposal, placement);
        const auto same = [&](const TMatrix& seen) { return seen.isNear(&placement, true, true, samePlacement); };
        if (std::any_of(placements.begin(), placements.end(), same)) continue;
        if (placements.size() >= maxPlacementsWeighed) break;
        placements.push_back(placement);
        const TSnapSeating seating = seatIndex.seating(movingPoints, placement);
        weighed.push_back({index, seatingWeight(seating), seating.blocked > 0});
    }
    return proposals[size_t(heaviestNearest())];
}

int TSnapMatcher::heaviestNearest() const
{
    const bool anyFree = std::any_of(weighed.begin(), weighed.end(), [](const TWeighed& w) { return !w.blocked; });
    int most = 0;
    for (const TWeighed& w : weighed) {
        if (w.blocked != anyFree) most = std::max(most, w.weight);
    }
    // In the pointer's order: the first that weighs alike with the heaviest.
    for (const TWeighed& w : weighed) {
        if (w.blocked != anyFree && w.weight * alikeShareOf >= most * (alikeShareOf - 1)) return w.proposal;
    }
    return order.front();
}

double TSnapMatcher::pixelAt(double along) const
{
    if (rayLength <= 0.0) return pixelNear;
    return pixelNear + (pixelFar - pixelNear) * std::clamp(along / rayLength, 0.0, 1.0);
}

bool TSnapMatcher::candidateInReach(const TRenderItem& item) const
{
    const TBoundingBox* box = item.getBox();
    if (!box || !box->valid) return false;
    TMatrix toEye;
    toEye.setMul(item.localMatrix, viewMatrix);
    TVec3d centre = (box->min + box->max) * 0.5;
    centre.transform(toEye);
    TVec3d low = box->min;
    TVec3d high = box->max;
    low.transform(toEye);
    high.transform(toEye);
    return wholeRegion.contains(centre, (high - low).length() * 0.5);
}

void TSnapMatcher::matchCandidate(const TSnapCandidate& candidate, TSnapMatchContext& work, TSnapMatchContext& none)
{
    const TGrowArray<TSnapInfo*>& items = candidate.list->items;
    for (int i = 0; i < items.count; i++) {
        // A place another part takes is not offered.
        if (candidate.isOccupied(i)) continue;
        work.setCandidate(items[i], candidate.renderItem);
        for (int p = 0; p < movingPoints.count && continueSearch; p++) {
            const TMovingSnapPoint* point = movingPoints[p];
            work.setMovingPoint(point);
            if (!point->item->matchShape(*sweepRegions[p], work, none)) continue;
            proposals.push_back(work);
            proposals.back().hasResult = true;
        }
        if (!continueSearch) return;
    }
}

// ---- the caches ----

bool TSnapMatcher::refreshCandidates(bool selectionMode, const TMatrix& R)
{
    TLDRenderWalk* walk = host->candidateWalk();
    if (!walk) return false;
    const int selection = host->selectionStamp();
    TLDSubFile* source = selectionMode ? nullptr : host->workPartSubFile();
    const bool selectionChanged = selection != selectionStamp;
    const bool modeChanged = selectionMode != lastMode;
    const int stamp = host->candidateStamp();
    const bool slotsStale = stamp != candidateStamp || selectionMode != slotsMode || (selectionChanged && slotsMode);
    bool pointsStale = modeChanged || source != lastSource || (selectionChanged && selectionMode);
    if (slotsStale) {
        // Only a new selection while the work part is placed leaves the
        // work part's points as they are.
        pointsStale = pointsStale || stamp != candidateStamp || selectionMode != slotsMode || selectionMode;
        rebuildSlots(selectionMode, selection);
        candidateStamp = stamp;
        slotsMode = selectionMode;
    }
    if (pointsStale) {
        movingPoints.clear();
        clearLastResult();
        if (selectionMode) {
            gatherMovingPoints(R);
        } else if (source) {
            addSubFilePoints(source, TMatrix());
        }
    }
    selectionStamp = selection;
    lastMode = selectionMode;
    lastSource = source;
    return usedSlots > 0 && movingPoints.count > 0;
}

void TSnapMatcher::rebuildSlots(bool selectionMode, int selection)
{
    TLDRenderWalk* walk = host->candidateWalk();
    resizeSlots(walk->itemsInUse, false);
    int used = 0;
    for (int i = 0; i < walk->itemsInUse; i++) {
        TRenderItem* item = walk->itemPool[i];
        if (!item->visible) continue;
        // The moving parts themselves are no candidates.
        if (selectionMode && (carriesStamp(item->ownerLine, selection) || carriesStamp(item->currentLine, selection))) {
            continue;
        }
        const TSnapInfoList* list = snapListOf(*item);
        if (!list || list->items.isEmpty()) continue;
        // The meshes of one path part follow each other and share its list.
        if (used > 0 && slots[size_t(used - 1)]->list == list &&
            sameMatrix(slots[size_t(used - 1)]->renderItem->localMatrix, item->localMatrix)) {
            continue;
        }
        std::unique_ptr<TSnapCandidate>& slot = slots[size_t(used++)];
        if (!slot) slot = std::make_unique<TSnapCandidate>();
        slot->renderItem = item;
        slot->list = list;
    }
    usedSlots = used;
    markOccupiedItems(slots, usedSlots);
    seatIndex.build(slots, usedSlots);
}

void TSnapMatcher::gatherMovingPoints(const TMatrix& R)
{
    TPlacedLineList lines;
    host->flattenSelection(lines);
    for (const TPlacedLine& placed : lines.rows) {
        TLDSubFile* target = placed.line->getRefSubFile();
        if (!target) continue;
        TMatrix M;
        M.setMul(placed.matrix, R);
        addSubFilePoints(target, M);
    }
}

void TSnapMatcher::addSubFilePoints(TLDSubFile* subFile, const TMatrix& M)
{
    TSnapInfoList::visitItems(subFile, M, [this](const TSnapInfo& item, const TMatrix& placement) {
        movingPoints.add(std::make_unique<TMovingSnapPoint>(&item, placement));
    });
}

void TSnapMatcher::buildSweepRegions()
{
    sweepRegions.clear();
    TVec3d nearEye;
    TVec3d farEye;
    host->pointerRay(nearEye, farEye);
    TMatrix toModel = viewMatrix;
    toModel.invert();
    TVec3d nearModel = nearEye;
    TVec3d farModel = farEye;
    nearModel.transform(toModel);
    farModel.transform(toModel);
    const TVec3d direction = (farEye - nearEye).normalized();
    rayLength = (farEye - nearEye).length();
    host->pixelSpread(pixelNear, pixelFar);
    TBoundingBox nearAll;
    TBoundingBox farAll;
    for (const TMovingSnapPoint* point : movingPoints) {
        auto region = std::make_unique<TSnapSweepRegion>();
        region->fromMovingPoint(*point, movingPlacement, viewMatrix, nearModel, farModel, nearEye, direction, nearAll,
                                farAll);
        sweepRegions.add(std::move(region));
    }
    wholeRegion.build(nearAll, farAll);
}
