// TEditManagerSession: the property dialogs of the main item. The session
// fills the dialog's record from the line or group and the selection's main
// placement, and the record's apply hands the accepted values to the apply
// operations, which make them one undo step.
#include <memory>

#include "app/dialogs/items/item_props_record.h"
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_item.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "edit/sub_file_touched_step.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "library/ld_library_manager.h"

namespace {

const char* const notUniqueText = "The group name must be unique within the subfile.";
// Groups write their numbers as models do; this is used without a library.
constexpr int modelDecimalsWithoutLibrary = 6;

// The absolute placement of the item, the identity when it has none.
TMatrix placementOf(const TGroupItem& item)
{
    TMatrix placement;
    if (!item.getMatrix(placement)) placement.setIdentity();
    return placement;
}

// The selection's centre, and whether it is a custom one.
void loadCentre(TEditManagerSession& session, TItemPropsRecord& record)
{
    record.centre = TVec3d(record.placement.m[12], record.placement.m[13], record.placement.m[14]);
    session.getSelPos(record.centre);
    record.customCentre = session.selection.hasCustomCenter;
    record.grid = session.grid.getGridMatrix();
}

}  // namespace

bool TEditManager::editItemProps(TLDLine* line, TEditManagerSession* session)
{
    return session && session->editLineItemProps(line);
}

bool TEditManagerSession::editLineItemProps(TLDLine* line)
{
    if (!line || !envMan) return false;
    // Caps place a part as references do, in their own dialog.
    if (line->asMeta(miPathCap) || line->asMeta(miSpringCap)) return editFlexMetaProps(line);
    TItemPropsRecord record;
    loadItemPlacement(line, record);
    if (auto* ref = dynamic_cast<TLDRefLine*>(line)) {
        record.kind = ipkReference;
        record.name = ref->getRefName();
        record.colour = static_cast<unsigned>(ref->colourCode);
        const bool partEditing = ref->isInPartEditing();
        record.allowCustomCentre = !partEditing;
        record.apply = [this, partEditing](const TItemPropsRecord& accepted) {
            // In a part being edited only the main line takes the placement.
            applyLDRefPropsMutation(accepted.name, accepted.placement, static_cast<int>(accepted.colour),
                                    accepted.customCentreToApply(),
                                    partEditing);
            return TWideString();
        };
    } else if (auto* marker = static_cast<TVNKMarkerMetaLine*>(line->asMeta(miMarker))) {
        record.kind = ipkMarker;
        record.name = marker->name;
        record.temporary = marker->isTemp;
        record.apply = [this](const TItemPropsRecord& accepted) {
            applyMarkerPropsMutation(accepted.name, !accepted.temporary, accepted.placement,
                                     accepted.customCentreToApply());
            return TWideString();
        };
    } else {
        return false;
    }
    return envMan->runItemPropsDlg(record);
}

void TEditManagerSession::loadItemPlacement(TLDLine* line, TItemPropsRecord& record)
{
    const std::unique_ptr<TLinePath> path = selection.getMainLinePath();
    // The selection leads to the line; a line reached otherwise is placed alone.
    const TGroupItem item = path && path->count > 0 && (*path)[path->count - 1] == line ? TGroupItem(*path)
                                                                                      : TGroupItem(TLinePath(), line);
    record.placement = placementOf(item);
    // Placed metas without a colour (points, anchors) hold their own placement.
    TMatrix parent;
    if (TMatrix* own = line->getPosOri(); own && !line->hasColour() && item.path.getParentPosOri(parent)) {
        record.placement.setMul(*own, parent);
    }
    record.decimals = line->getDecimalCount(true);
    loadCentre(*this, record);
}

bool TEditManagerSession::editGroupItemProps(const TGroupItem& item)
{
    TItemGroup* group = item.nested;
    if (!group || !envMan) return false;
    TItemPropsRecord record;
    record.kind = ipkGroup;
    record.name = group->name;
    record.layerBits = group->layerBits;
    record.fixedGroup = group->kind == gkFlexEnd;
    record.placement = placementOf(item);
    record.decimals = libMan ? libMan->modelFileDecCnt : modelDecimalsWithoutLibrary;
    loadCentre(*this, record);
    record.apply = [this, group](const TItemPropsRecord& accepted) {
        if (groupMan && !groupMan->isNameUnique(accepted.name, this, group)) return TWideString(notUniqueText);
        applyGroupPropsMutation(group, accepted.name, accepted.layerBits, group->allLayers, accepted.placement,
                                accepted.customCentreToApply());
        return TWideString();
    };
    return envMan->runItemPropsDlg(record);
}

void TEditManagerSession::postSubfileTouched()
{
    TSubFileTouchedStep touched(this);
    touched.notify(true);
}
