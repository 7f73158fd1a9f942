// TEditManagerSession: the property dialogs of the flexible part metas. The
// session fills the dialog's record from the main line (a path point, skin,
// cap, anchor, spring point or spring section) and the selection's main
// placement; the record's apply hands the accepted values to the apply
// operations, which make them one undo step.
#include "app/dialogs/flex/path_props_dlg_records.h"
#include "app/dialogs/flex/spring_props_dlg_records.h"
#include "app/shell/env_manager.h"
#include "base/grow_array.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_cap_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

// The metas of the kind that the line's part holds, in the part's order.
void listPartMetas(const TLDLine* line, int metaId, TGrowArray<TLDLine*>& out)
{
    // Without a sub-file or a content handler nothing is added, so a caller that starts with an
    // empty array reads a count of 0.
    if (line->subFile && line->subFile->contentHandler) line->subFile->contentHandler->listMetas(metaId, out);
}

// Whether the point has a point before and after it in its path.
void findNeighbours(const TVNKPathPointMetaLine* point, bool& hasPrev, bool& hasNext)
{
    TGrowArray<TLDLine*> points;
    listPartMetas(point, miPathPoint, points);
    // Both start as false, so a point that is missing from the list counts as having no
    // neighbours.
    hasPrev = hasNext = false;
    for (int index = 0; index < points.count; index++) {
        if (points[index] != point) continue;
        // The point is found by identity, not by value. With three points, index 0 gives no
        // previous and a next, index 2 a previous and no next; a lone point gives neither.
        hasPrev = index > 0;
        hasNext = index + 1 < points.count;
    }
}

// A path point's values between the line's record and the dialog's, which
// name them alike.
template <class From, class To>
void copyPointValues(const From& from, To& to)
{
    // One template serves both directions: props to record when the dialog opens, record to props
    // on accept. The target is a fresh object each time, so a field left out here would be neither
    // shown nor handed on.
    to.type = from.type;
    to.prevCPDist = from.prevCPDist;
    to.nextCPDist = from.nextCPDist;
    to.cirR = from.cirR;
    to.prevYRoll = from.prevYRoll;
    to.nextYRoll = from.nextYRoll;
    to.cirDir = from.cirDir;
}

// A path skin's values likewise.
template <class From, class To>
void copySkinValues(const From& from, To& to)
{
    to.donOri = from.donOri;
    to.donYSize = from.donYSize;
    to.segSize = from.segSize;
    to.segSizeTol = from.segSizeTol;
    to.segsCnt = from.segsCnt;
    to.segsGrp = from.segsGrp;
    to.segsMaxMerge = from.segsMaxMerge;
    to.segsMrgAng = from.segsMrgAng;
    to.segsMrgRollAng = from.segsMrgRollAng;
    to.segsEdgeDelKind = from.segsEdgeDelKind;
    to.donCen = from.donCen;
    to.donFinScale = from.donFinScale;
    to.donCenYOfs = from.donCenYOfs;
    to.donPlace = from.donPlace;
    to.donInline = from.donInline;
    to.donYAlign = from.donYAlign;
}

// Every id but the two spring ones counts as a path anchor. A new end kind needs a case here and
// one in the switch of editEndPointProps.
int anchorKindOf(int metaId)
{
    switch (metaId) {
    case miSpringPoint: return anchorDlgSpringPoint;
    case miSpringAnchor: return anchorDlgSpringAnchor;
    default: return anchorDlgPathAnchor;
    }
}

}  // namespace

bool TEditManager::editFlexMetaProps(TLDLine* line, TEditManagerSession* session)
{
    return session && session->editFlexMetaProps(line);
}

// The kinds are tried in turn, and the first one that asMeta confirms picks the dialog. Each
// static_cast relies on the id asked for just before it, so id and class must be changed together.
// A line of another kind gives false.
bool TEditManagerSession::editFlexMetaProps(TLDLine* line)
{
    // The edit methods below use envMan without a check of their own, so this test has to come
    // first.
    if (!line || !envMan) return false;
    if (auto* point = static_cast<TVNKPathPointMetaLine*>(line->asMeta(miPathPoint))) return editPathPointProps(point);
    if (auto* skin = static_cast<TVNKPathSkinMetaLine*>(line->asMeta(miPathSkin))) return editPathSkinProps(skin);
    // Path caps and spring caps have different props, so the plain line is passed on and
    // editCapProps finds out which one it is.
    if (line->asMeta(miPathCap) || line->asMeta(miSpringCap)) return editCapProps(line);
    if (auto* section = static_cast<TVNKSpringSectionMetaLine*>(line->asMeta(miSpringSection))) {
        return editSpringSectionProps(section);
    }
    // These three metas are handled through their shared base class; editEndPointProps reads the
    // id back from the line to tell them apart.
    for (int metaId : {miPathAnchor, miSpringPoint, miSpringAnchor}) {
        if (auto* end = static_cast<TVNKPointMetaLine*>(line->asMeta(metaId))) return editEndPointProps(end);
    }
    return false;
}

bool TEditManagerSession::editPathPointProps(TVNKPathPointMetaLine* point)
{
    TPathPointDlgRecord record;
    TPathPointProps props;
    point->getProps(props);
    copyPointValues(props, record);
    findNeighbours(point, record.hasPrev, record.hasNext);
    loadItemPlacement(point, record.item);
    // The lambda captures the session but not the point. Everything it applies comes from the
    // accepted record, and the operation is told no line.
    record.apply = [this](const TPathPointDlgRecord& accepted) {
        TPathPointProps values;
        copyPointValues(accepted, values);
        applyPathPointPropsMutation(values, accepted.item.placement, accepted.item.customCentreToApply());
    };
    return envMan->runPathPointPropsDlg(record);
}

bool TEditManagerSession::editPathSkinProps(TVNKPathSkinMetaLine* skin)
{
    TPathSkinDlgRecord record;
    record.donor = skin->getRefName();
    // The code is held as unsigned in the record and cast back on accept. With 32-bit integers, -1
    // travels as 4294967295 and comes back as -1.
    record.colour = static_cast<unsigned>(skin->colourCode);
    copySkinValues(skin->props, record);
    record.apply = [this](const TPathSkinDlgRecord& accepted) {
        TPathSkinProps values;
        copySkinValues(accepted, values);
        // Donor and colour are no part of the skin's props, so copySkinValues leaves them out and
        // they go as separate arguments.
        applyPathSkinPropsMutation(accepted.donor, static_cast<int>(accepted.colour), values);
    };
    return envMan->runPathSkinPropsDlg(record);
}

bool TEditManagerSession::editCapProps(TLDLine* line)
{
    TCapDlgRecord record;
    auto* pathCap = static_cast<TVNKPathCapMetaLine*>(line->asMeta(miPathCap));
    auto* springCap = static_cast<TVNKSpringCapMetaLine*>(line->asMeta(miSpringCap));
    // Name and colour are read through the common base class, whichever cap was found; the props
    // need the exact class and are read further down.
    const TVNKCapMetaLine* cap = pathCap ? static_cast<TVNKCapMetaLine*>(pathCap) : springCap;
    if (!cap) return false;
    // The kind is kept in the record because the apply below holds neither cap pointer and chooses
    // its operation by this value.
    record.kind = pathCap ? capDlgPath : capDlgSpring;
    record.reference = cap->getRefName();
    record.colour = static_cast<unsigned>(cap->colourCode);
    if (pathCap) {
        TPathCapProps props;
        pathCap->getProps(props);
        record.group = props.group;
        // Only path caps have an extra length. For a spring cap the record keeps its initial
        // value, which the spring branch of apply does not read.
        record.extraLen = props.extraLen;
        record.inlineRef = props.inlineRef;
    } else {
        TSpringCapProps props;
        springCap->getProps(props);
        record.group = props.group;
        record.inlineRef = props.inlineRef;
    }
    loadItemPlacement(line, record.item);
    record.apply = [this](const TCapDlgRecord& accepted) {
        const int colour = static_cast<int>(accepted.colour);
        const TVec3d* centre = accepted.item.customCentreToApply();
        if (accepted.kind == capDlgPath) {
            TPathCapProps values;
            values.group = accepted.group;
            values.extraLen = accepted.extraLen;
            values.inlineRef = accepted.inlineRef;
            applyPathCapPropsMutation(accepted.reference, accepted.item.placement, colour, centre, values);
        } else {
            TSpringCapProps values;
            values.group = accepted.group;
            values.inlineRef = accepted.inlineRef;
            applySpringCapPropsMutation(accepted.reference, accepted.item.placement, colour, centre, values);
        }
    };
    return envMan->runCapPropsDlg(record);
}

bool TEditManagerSession::editEndPointProps(TVNKPointMetaLine* end)
{
    TAnchorDlgRecord record;
    const int metaId = end->getMetaId();
    record.kind = anchorKindOf(metaId);
    record.group = end->group;
    TGrowArray<TLDLine*> ofKind;
    listPartMetas(end, metaId, ofKind);
    // Counts the metas of this id in the whole part, the edited one included: two spring anchors
    // give 2.
    record.kindCount = ofKind.count;
    loadItemPlacement(end, record.item);
    record.apply = [this](const TAnchorDlgRecord& accepted) {
        const TVec3d* centre = accepted.item.customCentreToApply();
        // The counterpart of anchorKindOf, again with the path anchor as the default; the two must
        // agree, or accepted values would go to the operation of another kind.
        switch (accepted.kind) {
        case anchorDlgSpringPoint: applySpringPointPropsMutation(accepted.item.placement, centre, accepted.group); break;
        case anchorDlgSpringAnchor:
            applySpringAnchorPropsMutation(accepted.item.placement, centre, accepted.group);
            break;
        default: applyPathAnchorPropsMutation(accepted.item.placement, centre, accepted.group); break;
        }
    };
    return envMan->runAnchorPropsDlg(record);
}

bool TEditManagerSession::editSpringSectionProps(TVNKSpringSectionMetaLine* section)
{
    TSpringSectionDlgRecord record;
    record.windingCnt = section->props.windingCnt;
    record.proportion = section->props.proportion;
    record.apply = [this](const TSpringSectionDlgRecord& accepted) {
        TSpringSectionProps values;
        values.windingCnt = accepted.windingCnt;
        values.proportion = accepted.proportion;
        // The values are fixed before the operation gets them, so the step is built from the
        // adjusted numbers and not from the raw input.
        values.fixValues();
        applySpringSectionPropsMutation(values);
    };
    return envMan->runSpringSectionPropsDlg(record);
}
