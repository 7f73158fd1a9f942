#pragma once
// TViewSnapSearch: the edit view's snap step. While part snapping is on, the
// drag target finder asks it on every pointer move of a placement (the work
// part, the dragged selection, floating copies and pasted lines) whether the
// moving parts snap onto a part of the model; it runs the view's snap
// matcher with the view's camera, pointer, render helper and session.
#include "snap/snap_matcher.h"
#include "snap/snap_search_host.h"
#include "view/drag_target.h"

class TEditView;

class TViewSnapSearch : public TSnapSearchHost, public TPlacementSnap {
public:
    explicit TViewSnapSearch(TEditView& view);

    // The moving parts would stand at the placement (world, their reference
    // frame objectPlacement before the move); true with the snapped
    // placement of that frame.
    bool snap(int pickMode, const TMatrix& objectPlacement, const TMatrix& placement, TMatrix& out) override;

    // ---- the matcher's view of the view ----
    void refreshCamera() override;
    const TMatrix& modelToEye() const override;
    void pointerRay(TVec3d& nearPoint, TVec3d& farPoint) const override;
    void pixelSpread(double& nearSpread, double& farSpread) const override;
    TLDRenderWalk* candidateWalk() const override;
    int candidateStamp() const override;
    int selectionStamp() const override;
    void flattenSelection(TPlacedLineList& out) const override;
    TLDSubFile* workPartSubFile() const override;
    double slideStep() const override;

    TSnapMatcher matcher{this};

private:
    TEditView& view;
};
