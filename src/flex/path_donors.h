#pragma once
// TPathSkinDonor: the donor part of one path skin as its segments use it: the
// donor's own render mesh, built once in the donor's coordinates with the
// inherited colour, the snap information gathered with it, and the box of
// that mesh under the skin's donOri (whose height sizes the segments). A
// donor that cannot be found or built is remembered as such, so it is neither
// retried nor reported again until the skin's donor is released; its segments
// are then drawn as plain lines.
//
// It is prepared on the worker thread that prepares the path part, while the
// library keeps its files unchanged; no GL call is made.
#include <memory>

#include "base/matrix.h"
#include "flex/path_segments.h"

class TLDSubFile;
class TLogContext;
class TRenderData;
class TSnapInfoList;

enum TPathDonorState : int { pdsUnprepared = 0, pdsMissing = 1, pdsFailed = 2, pdsReady = 3 };

class TPathSkinDonor {
public:
    TPathSkinDonor();
    TPathSkinDonor(const TPathSkinDonor&) = delete;
    TPathSkinDonor& operator=(const TPathSkinDonor&) = delete;
    ~TPathSkinDonor();

    // Builds the donor mesh of the sub-file (null or missing: the donor is
    // missing) unless an earlier preparation settled it for the same
    // sub-file; true when ready. skinNumber names the skin in the messages.
    bool prepare(TLDSubFile* donor, int skinNumber, TLogContext* log);
    // Drops the mesh; the next preparation tries again.
    void release();
    // The donor part changed: the next preparation builds the donor again
    // (into the mesh it has), a missing one is looked for again.
    void invalidate();
    bool ready() const { return state == pdsReady; }
    // The box of the donor mesh under donOri; empty while the donor is not ready.
    const TPathDonorBox& box(const TMatrix& donOri);
    // The donor's height under donOri, 0 while it is not ready.
    double height(const TMatrix& donOri) { return box(donOri).height(); }

    int state = pdsUnprepared;
    std::unique_ptr<TRenderData> mesh;
    // The donor's snap information in its own frame, gathered with the mesh.
    std::unique_ptr<TSnapInfoList> snaps;

private:
    // The sub-file the state was settled for: a skin given another part
    // starts over.
    const TLDSubFile* source = nullptr;
    TPathDonorBox donorBox;
    TMatrix boxOri;
    bool boxStale = true;
};
