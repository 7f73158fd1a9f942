// Mirroring: the mirror image of a line's placement and, where the part has a
// mirrored counterpart, the counterpart as its new part; the steps of one
// mirror run are registered as one undoable step.
#include "app/shell/env_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/nested_mutation.h"
#include "edit/path_point_props_mutation.h"
#include "edit/path_point_step.h"
#include "edit/placement_mutation.h"
#include "edit/ref_file_name_mutation.h"
#include "flex/vnk_path_point_meta_line.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/mirror_info.h"

namespace {

TMutationList& stepOf(std::unique_ptr<TMutationList>& step, TEditManagerSession* session, int channel)
{
    if (!step) step = std::make_unique<TMutationList>(session, channel);
    return *step;
}

// A circle path point's mirror image winds the other way round: a step that
// swaps its direction joins the mirror run's extra step (made on first use).
void addPathPointMirrorFixup(TEditManagerSession* session, TLDLine* line, std::unique_ptr<TMutationList>& extra)
{
    auto* point = dynamic_cast<TVNKPathPointMetaLine*>(line);
    if (!point) return;
    TPathPointProps mirrored;
    point->getProps(mirrored);
    if (mirrored.type != pptCircle) return;
    mirrored.cirDir = TPathPointProps::mirroredDir(mirrored.cirDir);
    auto step = std::make_unique<TPathPointStep>(session);
    step->add(std::make_unique<TPathPointPropsMutation>(point, mirrored));
    if (!extra) extra = std::make_unique<TMutationList>(session, hubChannelNone);
    extra->add(std::make_unique<TNestedMutation>(std::move(step)));
}

}  // namespace

void TEditManagerSession::mirrorItem(const TMirrorRequest& options, TLDLine* line, const TLinePath* path,
                                     const TMatrix* matrix, TMirrorSteps& steps, const TVec3d* centre)
{
    const bool absolute = path != nullptr;
    if (absolute) {
        if (path->count == 0 || !matrix) return;
        line = (*path)[path->count - 1];
    }
    if (!line) return;
    TMatrix mirrored;
    if (matrix) {
        mirrored = *matrix;
    } else if (const TMatrix* own = line->getPosOri()) {
        mirrored = *own;
    } else {
        return;
    }
    // The grid's planes are the mirror planes of the absolute form.
    if (absolute) mirrored = grid.world2LocalMatrix(mirrored);
    TLDSubFile* counterPart = nullptr;
    if (!TMirrorInfo::mirrorLinePlacement(line, options, mirrored, counterPart, centre)) return;
    if (counterPart && counterPart != line->getRefSubFile()) {
        stepOf(steps.names, this, hubChannelChangeRefName)
            .add(std::make_unique<TRefFileNameMutation>(line, counterPart));
    }
    TMutationList& placement = stepOf(steps.placement, this, hubChannelChangePlacement);
    if (absolute) {
        placement.add(std::make_unique<TPlacementMutation>(*path, grid.local2WorldMatrix(mirrored), false, false));
    } else {
        placement.add(std::make_unique<TPlacementMutation>(line, mirrored));
    }
    addPathPointMirrorFixup(this, line, steps.extra);
}

bool TEditManagerSession::registerMirrorSteps(TMirrorSteps& steps)
{
    if (!steps.placement && !steps.names && !steps.extra) {
        tellUser("Could not mirror anything.");
        return false;
    }
    if (!steps.extra && !(steps.placement && steps.names)) {
        registerStep(steps.placement ? std::move(steps.placement) : std::move(steps.names));
        return true;
    }
    std::unique_ptr<TMutationList> container =
        steps.extra ? std::move(steps.extra) : std::make_unique<TMutationList>(this, hubChannelNone);
    // Names first: a counterpart part is in place before its placement is set.
    if (steps.names) container->add(std::make_unique<TNestedMutation>(std::move(steps.names)));
    if (steps.placement) container->add(std::make_unique<TNestedMutation>(std::move(steps.placement)));
    registerStep(std::move(container));
    return true;
}

bool TEditManagerSession::mirrorSubfile()
{
    if (!checkCanEdit(false, true)) return false;
    // Generated content may always be mirrored; otherwise the sub-file must be
    // one that nesting and animation may work on.
    if (!subFile->contentHandler && !fileAllowsNestOrAni()) {
        tellUser("Mirroring not available for this kind of subfile.");
        return false;
    }
    // Every run starts from the defaults.
    TMirrorRequest options{1, true, true, true, false};
    if (!envMan || !envMan->runMirrorOptionsDlg(options)) return false;
    const TVec3d origin;
    TMirrorSteps steps;
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state == lsActive && line->getPosOri()) mirrorItem(options, line, nullptr, nullptr, steps, &origin);
    }
    registerMirrorSteps(steps);
    return true;
}
