/*
 * Runs the snap matcher for an edit view and supplies what it asks for. snap() starts a search,
 * and the matcher reaches back through the host methods for the camera, the pointer ray, the
 * candidates and the moving parts. These read the view and its session at the time of the call, so
 * nothing is kept here between searches but the matcher itself. A stamp of -1 means that its
 * source does not exist.
 */
#include "view/view_snap_search.h"

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_flattening.h"
#include "edit/item_group.h"
#include "edit/ld_sub_file_render_helper.h"
#include "library/ld_library_manager.h"
#include "view/edit_view.h"

TViewSnapSearch::TViewSnapSearch(TEditView& view) : view(view) {}

bool TViewSnapSearch::snap(int pickMode, const TMatrix& objectPlacement, const TMatrix& placement, TMatrix& out)
{
    // The matcher carries the moving set along the pointer ray itself: it
    // takes the orientation alone.
    TMatrix orientation;
    orientation.setOri(placement);
    // The matrix goes in as the inverse of the frame's placement before the move and comes back as
    // the snapped placement. out is written only on success, so the caller's value survives a
    // failed search.
    TMatrix result = objectPlacement;
    result.invert();
    const bool selectionMoves = pickMode != pmPlacePartDrag && pickMode != pmPlacePartClick;
    if (!matcher.findSnap(orientation, result, selectionMoves)) return false;
    out = result;
    return true;
}

void TViewSnapSearch::refreshCamera()
{
    // modelToEye() and the rays read viewTransform, so this has to run before them for a changed
    // camera to count.
    if (view.dirty) view.setupProjection();
}

const TMatrix& TViewSnapSearch::modelToEye() const { return view.viewTransform.modelView; }

void TViewSnapSearch::pointerRay(TVec3d& nearPoint, TVec3d& farPoint) const
{
    view.viewTransform.pickRay(view.pointerX, view.pointerY, nearPoint, farPoint, false);
    if (view.snapGrabShift.length() == 0.0) return;
    TMatrix rotation = view.viewTransform.modelView;
    // Without its translation the matrix only turns the shift, which is a direction and not a
    // point. Both ends of the ray then move by the same amount, so the ray keeps its direction.
    rotation[12] = rotation[13] = rotation[14] = 0.0;
    TVec3d shift = view.snapGrabShift;
    shift.transform(rotation);
    nearPoint = nearPoint + shift;
    farPoint = farPoint + shift;
}

void TViewSnapSearch::pixelSpread(double& nearSpread, double& farSpread) const
{
    TVec3d nearPoint;
    TVec3d farPoint;
    TVec3d nextNear;
    TVec3d nextFar;
    // The spread is the distance between the rays of two neighbouring pixels, taken at either end.
    // The grab shift is left out because it would move both rays alike and cancel in the
    // difference.
    view.viewTransform.pickRay(view.pointerX, view.pointerY, nearPoint, farPoint, false);
    view.viewTransform.pickRay(view.pointerX + 1, view.pointerY, nextNear, nextFar, false);
    nearSpread = (nextNear - nearPoint).length();
    farSpread = (nextFar - farPoint).length();
}

TLDRenderWalk* TViewSnapSearch::candidateWalk() const { return view.renderHelper.get(); }

int TViewSnapSearch::candidateStamp() const
{
    if (!view.renderHelper) return -1;
    // A part prepared again replaces its snap items, which the cached moving
    // points refer to, before the helper collects again at the next frame.
    const int libraryChanges = libMan ? libMan->changeCount.load() : 0;
    // One number stands for both counters: 7 helper changes and 3 library changes give 10, and one
    // more of either gives 11.
    return view.renderHelper->changeCounter + libraryChanges;
}

int TViewSnapSearch::selectionStamp() const { return view.session ? view.session->selection.stamp : -1; }

void TViewSnapSearch::flattenSelection(TPlacedLineList& out) const
{
    if (!view.session) return;
    TLineFilter filter;
    filter.referencesOnly = true;
    filter.colouredOnly = true;
    flattenGroupToPlacedLines(view.session->selection, out, TMatrix(), nullptr, filter, false);
}

TLDSubFile* TViewSnapSearch::workPartSubFile() const
{
    return editMan && editMan->workPart.kind == TWorkPart::kindSubFile ? editMan->workPart.subFile : nullptr;
}

double TViewSnapSearch::slideStep() const
{
    if (!view.session || view.session->snapMode == smNone) return 0.0;
    return view.session->getSlideStep();
}
