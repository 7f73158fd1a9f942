// Property changes as the property and placement dialogs commit them: the
// difference between the edited values and the main selected line (or group)
// becomes one undoable step of inner steps, colour, referenced file and
// placement, each posting its own channel.
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/logger.h"
#include "edit/cap_props_mutation.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_centre_mutation.h"
#include "edit/group_props_mutation.h"
#include "edit/line_color_mutation.h"
#include "edit/marker_props_mutation.h"
#include "edit/nested_mutation.h"
#include "edit/path_point_props_mutation.h"
#include "edit/path_point_step.h"
#include "edit/path_skin_props_mutation.h"
#include "edit/placement_mutation.h"
#include "edit/point_group_mutation.h"
#include "edit/ref_file_name_mutation.h"
#include "edit/sel_centre_mutation.h"
#include "edit/snap_meta_props_mutation.h"
#include "edit/spring_section_props_mutation.h"
#include "edit/work_part.h"
#include "edit/work_part_event.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_cap_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "snap/snap_meta_props.h"
#include "snap/vnk_snap_meta_line.h"

// The apply methods check that editing is allowed and that the selection still matches, then build
// mutations and register them as one step. Where several changes combine, an outer list on
// hubChannelNone holds inner lists wrapped as nested mutations, each with its own channel. Given a
// container, the shared helpers add to it; given null, they register their step directly. For
// lines with colour and reference the colour goes first, because the colour returned by
// addColourStep is passed on in the part event. Work colour, work part and work placement are
// updated while the list is still being built.
void TEditManagerSession::addOrRegister(std::unique_ptr<TMutationList> step, TMutationList* container)
{
    if (container) {
        container->add(std::make_unique<TNestedMutation>(std::move(step)));
    } else {
        registerStep(std::move(step));
    }
}

TLDrawColor* TEditManagerSession::addColourStep(TLDLine* line, int colourCode, TMutationList* container)
{
    TLDrawColor* current = line->getColour();
    // A line without a colour of its own is compared by the inherited colour, so committing the
    // inherited code on such a line adds no step and leaves it inheriting.
    if (!current && libMan) current = libMan->getInheritedColor();
    // Without a library manager no colour can be looked up, so the current one is returned,
    // possibly null. Callers hand the result on without testing it.
    if ((current && static_cast<int>(current->code) == colourCode) || !libMan) return current;
    TLDrawColor* colour = libMan->getColor(colourCode, true);
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeColour);
    step->add(std::make_unique<TLineColorMutation>(line, colour));
    addOrRegister(std::move(step), container);
    if (eventHub) {
        TWorkPartEvent used(hubChannelColorUsed, nullptr, colour, false);
        eventHub->post(&used);
    }
    // The chosen colour also becomes the work colour, but only on a real change: the early return
    // above leaves the work colour alone.
    if (editMan) editMan->adoptWorkColor(colour);
    return colour;
}

void TEditManagerSession::addRefFileNameStep(TLDLine* line, const TWideString& name, TMutationList* container,
                                             TLDrawColor* colour)
{
    TWideString wanted = name;
    // Separators are brought into one style before the comparison, so that a name typed with the
    // other kind of slash does not count as a new reference.
    wanted.flipPathSeps(true);
    if (wanted == line->getRefName() || !libMan) return;
    TLDSubFile* used = libMan->getRefSubFile(wanted, line->subFile, nullptr);
    // A name that resolves to no sub-file drops just this step, without a message; colour, values
    // and placement already in or still due for the container go ahead.
    if (!used) return;
    TWorkPart part;
    part.setSubfile(used);
    // While a nested sub-file is edited, the rules of the sub-file that receives the edit apply;
    // otherwise those of the session's own sub-file do.
    TLDSubFile* target = interactionMode == imEditNest && getEditTargetSubFile() ? getEditTargetSubFile() : subFile;
    TWideString refusal;
    // The second test runs only if the first passes, so refusal holds the reason of the test that
    // failed. As with an unknown name, only the reference change is given up.
    if (!target->canUseSubFile(used, false, &refusal) || !line->checkAllowedIn(target, &refusal)) {
        if (envMan && !refusal.isEmpty()) envMan->runMessage(refusal);
        return;
    }
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeRefName);
    step->add(std::make_unique<TRefFileNameMutation>(line, used));
    addOrRegister(std::move(step), container);
    if (eventHub) {
        // The event carries the colour that addColourStep settled on, so listeners get part and
        // colour as the line will have them.
        TWorkPartEvent event(hubChannelPartUsed, &part, colour, false);
        eventHub->post(&event);
    }
    if (editMan) editMan->setWorkPart(part, false);
}

// Moves the whole selection so that its main item lands on placement. The main item gets the
// matrix itself, the others a delta that keeps their position relative to it. With a null
// container the move becomes an undo step of its own.
void TEditManagerSession::addSelPlacementStep(const TMatrix& placement, TMutationList* container,
                                              const TVec3d* centre, bool withCentre)
{
    auto step = std::make_unique<TMutationList>(this, hubChannelChangePlacement);
    TOwningArray<TGroupItem> items;
    selection.flattenItems(items);
    const std::unique_ptr<TLinePath> mainPath = selection.getMainLinePath();
    // The delta that takes the main item from where it is to the new placement.
    TMatrix delta;
    TMatrix current;
    // A single item needs no delta, since it takes the placement directly.
    if (items.count > 1 && selection.getMainMatrix(current)) {
        TMatrix inverseOri;
        current.getOri(inverseOri);
        // For a pure turn the transpose is the inverse, so this undoes the main item's present
        // orientation.
        inverseOri.setTranspose();
        TMatrix newOri;
        placement.getOri(newOri);
        // The order matters: shift the main item to the origin, undo its old turn, apply the new
        // one, shift to the target. With the main item going from x 10 to x 25 without a turn, an
        // item at x 40 goes to 30 and then to 55.
        delta.mulTranslateAB(-current[12], -current[13], -current[14]);
        delta.setMul(delta, inverseOri);
        delta.setMul(delta, newOri);
        delta.mulTranslateAB(placement[12], placement[13], placement[14]);
    }
    for (const TGroupItem* item : items) {
        // Lines without a placement cannot be moved and are passed over, so the step may end up
        // empty.
        if (item->path.count == 0 || !item->path[item->path.count - 1]->getPosOri()) continue;
        const bool isMain = mainPath && item->path.equals(*mainPath);
        // The flag after the matrix tells the two uses apart: false for the main item's absolute
        // placement, true for a delta.
        step->add(std::make_unique<TPlacementMutation>(item->path, isMain ? placement : delta, !isMain, false));
    }
    // The centre is recorded in the same step as the move, so undo takes both back together.
    // Without an explicit centre it goes to the position of the new placement, and only if the
    // selection has a custom centre.
    if (withCentre && (selection.hasCustomCenter || centre)) {
        step->add(std::make_unique<TSelCentreMutation>(
            this, centre ? *centre : TVec3d(placement[12], placement[13], placement[14])));
    }
    if (!step->isEmpty()) addOrRegister(std::move(step), container);
    // The work placement follows even if no item could be moved and the step was dropped.
    setWorkPlacementFromMatrix(placement, false);
}

// Sets the matrix on the main line itself and leaves other selected items where they are, unlike
// addSelPlacementStep.
void TEditManagerSession::addMainLinePlacementStep(const TMatrix& matrix, TMutationList* container)
{
    TLDLine* line = selection.getMainLine();
    if (!line || !line->getPosOri()) return;
    auto step = std::make_unique<TMutationList>(this, hubChannelChangePlacement);
    step->add(std::make_unique<TPlacementMutation>(line, matrix));
    addOrRegister(std::move(step), container);
    // In part editing only the orientation is taken over, which also marks the work placement as
    // held; otherwise position and orientation both follow.
    setWorkPlacementFromMatrix(matrix, line->isInPartEditing());
}

void TEditManagerSession::applyLDRefPropsMutation(const TWideString& refName, const TMatrix& placement,
                                                  int colourCode, const TVec3d* centre, bool relative)
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return;
    const std::unique_ptr<TLinePath> mainPath = selection.getMainLinePath();
    TLDLine* line = mainPath && mainPath->count > 0 ? (*mainPath)[mainPath->count - 1] : nullptr;
    // The dialog's values belong to a reference line. If the main selected line is of another
    // type, selection and dialog no longer match, and nothing is changed.
    if (!line || line->lineType != ltRef) {
        logOutOfSync("TEditManagerSession::applyLDRefPropsMutation");
        return;
    }
    auto container = std::make_unique<TMutationList>(this, hubChannelNone);
    TLDrawColor* colour = addColourStep(line, colourCode, container.get());
    addRefFileNameStep(line, refName, container.get(), colour);
    // relative means the matrix goes to the main line alone; centre is then not used. Otherwise
    // the whole selection moves along and the centre may follow.
    if (relative) {
        addMainLinePlacementStep(placement, container.get());
    } else {
        addSelPlacementStep(placement, container.get(), centre, true);
    }
    registerStep(std::move(container));
}

void TEditManagerSession::applyGroupPropsMutation(TItemGroup* group, const TWideString& name, uint32_t layerBits,
                                                  bool allLayers, const TMatrix& placement, const TVec3d* centre)
{
    if (!group || !checkCanEdit(false, true) || selection.itemCount() == 0) return;
    auto container = std::make_unique<TMutationList>(this, hubChannelNone);
    // Name and layers are compared first, so that merely moving a group posts no group property
    // change.
    if (group->layerBits != layerBits || group->allLayers != allLayers || !(group->name == name)) {
        auto step = std::make_unique<TMutationList>(this, hubChannelChangeGroupProps);
        step->add(std::make_unique<TGroupPropsMutation>(group, name, layerBits, allLayers));
        container->add(std::make_unique<TNestedMutation>(std::move(step)));
    }
    // The move works on the selection and not on the group argument, so callers must pass the
    // group that is selected.
    addSelPlacementStep(placement, container.get(), centre, true);
    registerStep(std::move(container));
}

// Logs under the caller's name when the main line is not of the wanted kind, so callers just
// return on null. They cast the result statically, which holds only if metaId matches the type
// they cast to.
TLDLine* TEditManagerSession::mainMetaOrLog(int metaId, const char* where)
{
    const std::unique_ptr<TLinePath> mainPath = selection.getMainLinePath();
    TLDLine* line = mainPath && mainPath->count > 0 ? (*mainPath)[mainPath->count - 1] : nullptr;
    TLDLine* meta = line ? line->asMeta(metaId) : nullptr;
    if (!meta) logOutOfSync(where);
    return meta;
}

// Shared end of both cap methods, which have already checked editing and selection. It takes
// ownership of valuesStep; null means that the cap's own values did not change.
void TEditManagerSession::applyCapProps(TLDLine* cap, const TWideString& refName, const TMatrix& placement,
                                        int colourCode, const TVec3d* centre,
                                        std::unique_ptr<TMutationList> valuesStep)
{
    auto container = std::make_unique<TMutationList>(this, hubChannelNone);
    TLDrawColor* colour = addColourStep(cap, colourCode, container.get());
    addRefFileNameStep(cap, refName, container.get(), colour);
    if (valuesStep) container->add(std::make_unique<TNestedMutation>(std::move(valuesStep)));
    addSelPlacementStep(placement, container.get(), centre, true);
    registerStep(std::move(container));
}

void TEditManagerSession::applyPathCapPropsMutation(const TWideString& refName, const TMatrix& placement,
                                                    int colourCode, const TVec3d* centre, const TPathCapProps& props)
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return;
    auto* cap = static_cast<TVNKPathCapMetaLine*>(
        mainMetaOrLog(miPathCap, "TEditManagerSession::applyPathCapPropsMutation"));
    if (!cap) return;
    TPathCapProps current;
    cap->getProps(current);
    // The pointer stays null when the values are equal, so a change of colour or placement alone
    // does not post on the cap's channel.
    std::unique_ptr<TMutationList> valuesStep;
    if (props.differs(current)) {
        valuesStep = std::make_unique<TMutationList>(this, hubChannelChangePathCap);
        valuesStep->add(std::make_unique<TPathCapPropsMutation>(cap, props));
    }
    applyCapProps(cap, refName, placement, colourCode, centre, std::move(valuesStep));
}

// Same course as for a path cap, but with its own property type, mutation and channel, so a new
// check in one usually belongs in the other too.
void TEditManagerSession::applySpringCapPropsMutation(const TWideString& refName, const TMatrix& placement,
                                                      int colourCode, const TVec3d* centre,
                                                      const TSpringCapProps& props)
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return;
    auto* cap = static_cast<TVNKSpringCapMetaLine*>(
        mainMetaOrLog(miSpringCap, "TEditManagerSession::applySpringCapPropsMutation"));
    if (!cap) return;
    TSpringCapProps current;
    cap->getProps(current);
    std::unique_ptr<TMutationList> valuesStep;
    if (props.differs(current)) {
        valuesStep = std::make_unique<TMutationList>(this, hubChannelChangeSpringCap);
        valuesStep->add(std::make_unique<TSpringCapPropsMutation>(cap, props));
    }
    applyCapProps(cap, refName, placement, colourCode, centre, std::move(valuesStep));
}

// A skin has no placement of its own to commit, so just colour, donor reference and values are
// handled. The values are not compared first: each commit adds a values step, even with equal
// properties.
void TEditManagerSession::applyPathSkinPropsMutation(const TWideString& donorName, int colourCode,
                                                     const TPathSkinProps& props)
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return;
    const TGroupItem* main = selection.getMainItem();
    TLDLine* line = main ? main->getLine() : nullptr;
    auto* skin = line ? static_cast<TVNKPathSkinMetaLine*>(line->asMeta(miPathSkin)) : nullptr;
    if (!skin) {
        logOutOfSync("TEditManagerSession::applyPathSkinPropsMutation");
        return;
    }
    auto container = std::make_unique<TMutationList>(this, hubChannelNone);
    TLDrawColor* colour = addColourStep(skin, colourCode, container.get());
    addRefFileNameStep(skin, donorName, container.get(), colour);
    auto step = std::make_unique<TMutationList>(this, hubChannelChangePathSkin);
    step->add(std::make_unique<TPathSkinPropsMutation>(skin, props));
    container->add(std::make_unique<TNestedMutation>(std::move(step)));
    registerStep(std::move(container));
}

// Common body for the point kinds that carry an end in group. channel and where differ per kind,
// so that listeners and the log can tell them apart.
void TEditManagerSession::applyPointGroupProps(int metaId, int channel, const char* where, const TMatrix& placement,
                                               const TVec3d* centre, int group)
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return;
    const std::unique_ptr<TLinePath> mainPath = selection.getMainLinePath();
    TLDLine* line = mainPath && mainPath->count > 0 ? (*mainPath)[mainPath->count - 1] : nullptr;
    auto* point = line ? static_cast<TVNKPointMetaLine*>(line->asMeta(metaId)) : nullptr;
    if (!point) {
        logOutOfSync(where);
        return;
    }
    auto container = std::make_unique<TMutationList>(this, hubChannelNone);
    // The end is changed only if it differs; otherwise the container holds just the placement, and
    // the partner is not touched.
    if (group != point->group) {
        auto step = std::make_unique<TMutationList>(this, channel);
        step->add(std::make_unique<TPointGroupMutation>(point, group));
        // Two of a kind mark the two ends: the other one takes the other end.
        TGrowArray<TLDLine*> listed;
        if (point->subFile && point->subFile->contentHandler) point->subFile->contentHandler->listMetas(metaId, listed);
        if (listed.count >= 2) {
            // The partner is whichever of the first two listed is not this point. If this point
            // becomes fegEnd, the partner gets fegStart, and the other way round. Both changes
            // share one step, so undo cannot leave two points on the same end.
            TLDLine* other = listed[0] != point ? listed[0] : listed[1];
            step->add(std::make_unique<TPointGroupMutation>(static_cast<TVNKPointMetaLine*>(other),
                                                            group == fegStart ? fegEnd : fegStart));
        }
        container->add(std::make_unique<TNestedMutation>(std::move(step)));
    }
    addSelPlacementStep(placement, container.get(), centre, true);
    registerStep(std::move(container));
}

// This and the two methods below only choose meta id, channel and log name. The id must name a
// line type derived from the point line, because the shared body casts to that.
void TEditManagerSession::applyPathAnchorPropsMutation(const TMatrix& placement, const TVec3d* centre, int group)
{
    applyPointGroupProps(miPathAnchor, hubChannelChangePathAnchor, "TEditManagerSession::applyPathAnchorPropsMutation",
                         placement, centre, group);
}

void TEditManagerSession::applySpringPointPropsMutation(const TMatrix& placement, const TVec3d* centre, int group)
{
    applyPointGroupProps(miSpringPoint, hubChannelChangeSpringPoint,
                         "TEditManagerSession::applySpringPointPropsMutation", placement, centre, group);
}

void TEditManagerSession::applySpringAnchorPropsMutation(const TMatrix& placement, const TVec3d* centre, int group)
{
    applyPointGroupProps(miSpringAnchor, hubChannelChangeSpringAnchor,
                         "TEditManagerSession::applySpringAnchorPropsMutation", placement, centre, group);
}

void TEditManagerSession::applySpringSectionPropsMutation(const TSpringSectionProps& props)
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return;
    const TGroupItem* main = selection.getMainItem();
    TLDLine* line = main ? main->getLine() : nullptr;
    auto* section = line ? static_cast<TVNKSpringSectionMetaLine*>(line->asMeta(miSpringSection)) : nullptr;
    if (!section) {
        logOutOfSync("TEditManagerSession::applySpringSectionPropsMutation");
        return;
    }
    // There is just one change, so the step is registered directly on its own channel, without an
    // outer container. It is added even when the properties are equal.
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeSpringSection);
    step->add(std::make_unique<TSpringSectionPropsMutation>(section, props));
    registerStep(std::move(step));
}

void TEditManagerSession::applyPathPointPropsMutation(const TPathPointProps& props, const TMatrix& placement,
                                                      const TVec3d* centre)
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return;
    const std::unique_ptr<TLinePath> mainPath = selection.getMainLinePath();
    TLDLine* line = mainPath && mainPath->count > 0 ? (*mainPath)[mainPath->count - 1] : nullptr;
    auto* point = line ? static_cast<TVNKPathPointMetaLine*>(line->asMeta(miPathPoint)) : nullptr;
    if (!point) {
        logOutOfSync("TEditManagerSession::applyPathPointPropsMutation");
        return;
    }
    auto container = std::make_unique<TMutationList>(this, hubChannelNone);
    TPathPointProps current;
    point->getProps(current);
    if (!props.equals(current)) {
        // Path points use their own step type in place of a plain list with a channel, here and in
        // addPathPointPropsStep.
        auto step = std::make_unique<TPathPointStep>(this);
        step->add(std::make_unique<TPathPointPropsMutation>(point, props));
        container->add(std::make_unique<TNestedMutation>(std::move(step)));
    }
    addSelPlacementStep(placement, container.get(), centre, true);
    registerStep(std::move(container));
}

// Registers a step for one path point without looking at selection or edit state, which is left to
// the caller. live is set before the step is handed over.
TPathPointPropsMutation* TEditManagerSession::addPathPointPropsStep(TVNKPathPointMetaLine* line,
                                                                   const TPathPointProps& props, bool live)
{
    if (!line) return nullptr;
    auto step = std::make_unique<TPathPointStep>(this);
    step->live = live;
    auto record = std::make_unique<TPathPointPropsMutation>(line, props);
    // The address is taken before ownership moves into the step. The caller only borrows the
    // returned record and must not delete it or use it after the step is gone.
    TPathPointPropsMutation* made = record.get();
    step->add(std::move(record));
    registerStep(std::move(step));
    return made;
}

void TEditManagerSession::applyMarkerPropsMutation(const TWideString& name, bool isStatic, const TMatrix& placement,
                                                   const TVec3d* centre)
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return;
    const std::unique_ptr<TLinePath> mainPath = selection.getMainLinePath();
    TLDLine* line = mainPath && mainPath->count > 0 ? (*mainPath)[mainPath->count - 1] : nullptr;
    auto* marker = line ? static_cast<TVNKMarkerMetaLine*>(line->asMeta(miMarker)) : nullptr;
    if (!marker) {
        logOutOfSync("TEditManagerSession::applyMarkerPropsMutation");
        return;
    }
    auto container = std::make_unique<TMutationList>(this, hubChannelNone);
    // isTemp and isStatic are opposites, so equal flags mean a change: a temporary marker
    // committed as static has both true. A temporary one committed as not static differs and needs
    // no step.
    if (!(marker->name == name) || marker->isTemp == isStatic) {
        // The container's channel: the name posts nothing of its own.
        auto step = std::make_unique<TMutationList>(this, hubChannelNone);
        step->add(std::make_unique<TMarkerPropsMutation>(marker, name, isStatic));
        container->add(std::make_unique<TNestedMutation>(std::move(step)));
    }
    addSelPlacementStep(placement, container.get(), centre, true);
    registerStep(std::move(container));
}

void TEditManagerSession::applySnapMetaPropsMutation(const TMatrix& placement, const TVec3d* centre,
                                                     TVNKSnapMetaLine* line, std::unique_ptr<TSnapMetaProps> props)
{
    if (!line || !checkCanEdit(false, true) || selection.itemCount() == 0) return;
    const std::unique_ptr<TLinePath> mainPath = selection.getMainLinePath();
    // The line is passed in by the caller, so it must still be the end of the main path; otherwise
    // the placement below would move something else. This check leaves without a log entry.
    if (!mainPath || mainPath->count == 0 || (*mainPath)[mainPath->count - 1] != line) return;
    auto container = std::make_unique<TMutationList>(this, hubChannelNone);
    // Placement goes first here and only if the line has one, since not each snap line can be
    // placed.
    if (line->getPosOri()) addSelPlacementStep(placement, container.get(), centre, true);
    // Null props mean that only the placement is committed. Otherwise the mutation takes ownership
    // of them.
    if (props) {
        auto step = std::make_unique<TMutationList>(this, hubChannelChangeSnapMeta);
        step->add(std::make_unique<TSnapMetaPropsMutation>(line, std::move(props)));
        container->add(std::make_unique<TNestedMutation>(std::move(step)));
    }
    // With no placement and no props the container stays empty, and registering it would add an
    // undo step that does nothing.
    if (!container->isEmpty()) registerStep(std::move(container));
}

// The null container makes the move its own undo step. No edit check is made here, so callers must
// have done it. withCentre lets a custom centre move along.
void TEditManagerSession::placeSelection(const TMatrix& placement, bool withCentre)
{
    addSelPlacementStep(placement, nullptr, nullptr, withCentre);
}

// False means the command does not apply: a pick is running, editing is off, or the selection is
// not exactly one group. True means it was dealt with, even if nothing was changed.
bool TEditManagerSession::setGroupCentre(bool reset)
{
    if (pickMode != pmNone || !inEditingMode()) return false;
    if (selection.itemCount() != 1 || !selection.getItem(0)->isGroup()) return false;
    const TGroupItem* item = selection.getItem(0);
    const TLDLine* line = item->getLine();
    // A group whose line has no placement has nowhere to put a centre, so the command counts as
    // handled without a step.
    if (!line || !const_cast<TLDLine*>(line)->getPosOri()) return true;
    TVec3d point;
    // Reset puts the centre back on the main item's position; otherwise the selection's present
    // centre is stored, or the main position if there is none.
    if (reset) {
        selection.getMainPos(point);
    } else {
        selection.getCenterOrMainPos(point);
    }
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeGroupCentre);
    step->add(std::make_unique<TGroupCentreMutation>(item, point));
    registerStep(std::move(step));
    return true;
}
