#pragma once
// TSnapMatcher: while the user drags parts in an edit view, pairs the snap
// items of the moving parts with those of the visible parts of the model on
// every pointer move, keeps the best pair and computes the placement that
// puts the moving parts onto it. Each edit view owns one; everything runs on
// the GUI thread.
//
// The candidates (the instances the view's render helper queued, with the
// snap info lists of their meshes and which of their items another part
// already takes) and the moving snap points are cached and rebuilt only when
// the helper, the selection or the mode changed; the sweep regions are made
// anew on every search.
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "snap/moving_snap_point.h"
#include "snap/snap_candidate.h"
#include "snap/snap_match_context.h"
#include "snap/snap_seat_index.h"
#include "snap/snap_sweep_region.h"

class TEvent;
class TLDSubFile;
class TRenderItem;
class TSnapInfo;
class TSnapSearchHost;

class TSnapMatcher : public TEventListener {
public:
    // Subscribes to the channels above.
    explicit TSnapMatcher(TSnapSearchHost* host);
    TSnapMatcher(const TSnapMatcher&) = delete;
    TSnapMatcher& operator=(const TSnapMatcher&) = delete;
    ~TSnapMatcher() override;

    // Forgets the stamps and the last pair: the next search rebuilds its
    // candidates and points.
    void onEvent(TEvent* event) override;

    // S: the moving set's orientation (no translation) at this pointer
    // position. R: on entry the matrix that maps the moving parts' lines into
    // the moving set's reference frame; with true it holds the snapped
    // placement of that frame. selectionMode: the session's selection moves
    // (else the work part is being placed). False clears the last result
    // and leaves R alone.
    bool findSnap(const TMatrix& S, TMatrix& R, bool selectionMode);
    // Drops the moving points and the sweep regions, when asked.
    void clear(bool deletePoints, bool deleteRegions);
    // The number of used candidate slots; shrinking with deleteDropped frees
    // the dropped ones.
    void resizeSlots(int count, bool deleteDropped);

    // ---- what the search and the item kinds read ----
    TSnapSearchHost* host;
    TMatrix movingPlacement;   // S of the running search
    TMatrix viewMatrix;        // V of the running search
    // The size of the pointer's pixel at the distance along its ray from the
    // near clip plane (LDraw units), for the running search.
    double pixelAt(double along) const;
    // Cleared when the last pair is met again, which ends the search.
    bool continueSearch = true;
    // The pair of the last successful search.
    const TSnapInfo* lastCandidateItem = nullptr;
    const TRenderItem* lastRenderItem = nullptr;
    const TMovingSnapPoint* lastMovingPoint = nullptr;

    // ---- the caches, exposed for the tests ----
    std::vector<std::unique_ptr<TSnapCandidate>> slots;
    int usedSlots = 0;
    TOwningArray<TMovingSnapPoint> movingPoints;
    TOwningArray<TSnapSweepRegion> sweepRegions;
    TSnapSweepRegion wholeRegion;

    // Whether the pair is the last result.
    bool isLastPair(const TSnapInfo* candidate, const TRenderItem* renderItem, const TMovingSnapPoint* point) const
    {
        return candidate == lastCandidateItem && renderItem == lastRenderItem && point == lastMovingPoint;
    }

private:
    // Brings the candidate slots and moving points up to date; false when
    // either is empty.
    bool refreshCandidates(bool selectionMode, const TMatrix& R);
    void rebuildSlots(bool selectionMode, int selection);
    // One moving point per snap item of the selection's parts.
    void gatherMovingPoints(const TMatrix& R);
    // The snap items of the sub-file under M, or of what it references when
    // it has no list of its own.
    void addSubFilePoints(TLDSubFile* subFile, const TMatrix& M);
    void buildSweepRegions();
    // The candidate's centre lies where the moving set's sweep can reach it.
    bool candidateInReach(const TRenderItem& item) const;
    // Every pair of the candidate's items with the moving points that lies
    // under the pointer becomes a proposal; none is the empty best context
    // the item kinds compare against.
    void matchCandidate(const TSnapCandidate& candidate, TSnapMatchContext& work, TSnapMatchContext& none);
    // The proposal that wins: of the placements under the pointer, those
    // whose seating weighs most or within a twentieth of it (the moving
    // items it seats, twice over where it holds them from both sides), and
    // of those the nearest to the pointer. R: as findSnap's on entry.
    TSnapMatchContext& chooseProposal(const TMatrix& R);
    void clearLastResult();

    // The free places of the candidates, and the pairs of this search whose
    // placements lie under the pointer, with their order.
    TSnapSeatIndex seatIndex;
    // The pointer's pixel on the near and the far clip plane, and how far
    // apart the two planes lie along the pointer's ray.
    double pixelNear = 0.0;
    double pixelFar = 0.0;
    double rayLength = 0.0;
    std::vector<TSnapMatchContext> proposals;
    std::vector<int> order;
    std::vector<TMatrix> placements;   // weighed so far, by chooseProposal
    // The placements weighed, in the pointer's order: the proposal that
    // gives each, how much its seating weighs and whether it runs into
    // another part.
    struct TWeighed {
        int proposal;
        int weight;
        bool blocked;
    };
    std::vector<TWeighed> weighed;
    // Of the weighed placements that run into no other part (or of all,
    // where each does), the first whose seating weighs alike with the
    // heaviest.
    int heaviestNearest() const;
    int candidateStamp = -1;
    int selectionStamp = -1;
    bool lastMode = false;
    bool slotsMode = false;
    TLDSubFile* lastSource = nullptr;
};
