// TEditManagerSession: the property dialogs of the snap metas. The session
// turns the meta's properties record into the dialog's plain record and back;
// the accepted values and the placement become one undo step.
#include <memory>

#include "app/dialogs/snap/snap_meta_props_record.h"
#include "app/shell/env_manager.h"
#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_item.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"
#include "snap/snap_clp_props.h"
#include "snap/snap_cyl_props.h"
#include "snap/snap_fgr_props.h"
#include "snap/snap_gen_props.h"
#include "snap/snap_incl_props.h"
#include "snap/vnk_snap_meta_line.h"

namespace {

// Opens the property dialog for a snap meta line and writes the accepted values back as an
// undoable step. editSnapMetaProps picks the dialog by the meta's id, fills a record through
// exchange and hands it over with two callbacks, one that vets a reference name and one that
// applies the result. exchange is the single list of which property goes with which record field,
// and its toRecord flag sets the direction, so reading and writing cannot drift apart.
// snapDlgCount stands for an id without a dialog and makes the edit end with false.
int dialogKindOf(int metaId)
{
    switch (metaId) {
    case miSnapCyl: return snapDlgCyl;
    case miSnapClp: return snapDlgClp;
    case miSnapFgr: return snapDlgFgr;
    case miSnapGen:
    case miSnapSph: return snapDlgGen;
    case miSnapIncl: return snapDlgIncl;
    case miSnapClear: return snapDlgClear;
    default: return snapDlgCount;
    }
}

// The display names come from the line model's vocabulary: the tables of
// the same names in snap_kinds.h are one symbol with its code-name tables.

// One routine for both directions: toRecord fills the dialog's record from
// the meta's, otherwise the meta's record takes the dialog's values.
template <class T>
void move(T& ours, T& theirs, bool toRecord)
{
    if (toRecord) {
        theirs = ours;
    } else {
        ours = theirs;
    }
}

// Names and count are filled in whichever way the value travels, so the field is written to even
// when toRecord is false. The caller's record therefore has to be modifiable in both directions.
void enumIO(int& ours, TSnapEnumField& field, const char* const* names, int count, bool toRecord)
{
    field.names = names;
    field.count = count;
    move(ours, field.value, toRecord);
}

void gridIO(TSnapGrid& ours, TSnapGridFields& theirs, bool toRecord)
{
    for (int axis = 0; axis < 3; axis++) {
        move(ours.count[axis], theirs.count[axis], toRecord);
        move(ours.step[axis], theirs.step[axis], toRecord);
        move(ours.centred[axis], theirs.centred[axis], toRecord);
    }
}

// Id and group apply to every kind. The scalable test stands apart from the chain below because it
// is independent of the shape, so one object can pass both. Within the chain the first matching
// type wins. Record fields of other kinds are left as they were: for TSnapCylProps, for instance,
// radius is not touched.
void exchange(TSnapMetaProps& props, TSnapMetaPropsRecord& record, bool toRecord)
{
    move(props.id, record.id, toRecord);
    move(props.group, record.group, toRecord);
    if (auto* scalable = dynamic_cast<TSnapScalableProps*>(&props)) {
        enumIO(scalable->scaleKind, record.scale, snapScaleDisplayNames, sskCount, toRecord);
        enumIO(scalable->mirrorKind, record.mirror, snapMirrorDisplayNames, smkCount, toRecord);
    }
    if (auto* cyl = dynamic_cast<TSnapCylProps*>(&props)) {
        enumIO(cyl->gender, record.gender, snapGenderDisplayNames, sgCount, toRecord);
        enumIO(cyl->caps, record.caps, snapCapsDisplayNames, scCount, toRecord);
        move(cyl->secs, record.secs, toRecord);
        move(cyl->center, record.center, toRecord);
        move(cyl->slide, record.slide, toRecord);
        gridIO(cyl->grid, record.grid, toRecord);
    } else if (auto* clp = dynamic_cast<TSnapClpProps*>(&props)) {
        move(clp->radius, record.radius, toRecord);
        move(clp->length, record.length, toRecord);
        move(clp->center, record.center, toRecord);
        move(clp->slide, record.slide, toRecord);
    } else if (auto* fgr = dynamic_cast<TSnapFgrProps*>(&props)) {
        // This type keeps its gender under genderOffset, yet it shares the record field and the
        // name table with TSnapCylProps and TSnapGenProps.
        enumIO(fgr->genderOffset, record.gender, snapGenderDisplayNames, sgCount, toRecord);
        move(fgr->radius, record.radius, toRecord);
        move(fgr->seq, record.seq, toRecord);
        move(fgr->center, record.center, toRecord);
    } else if (auto* gen = dynamic_cast<TSnapGenProps*>(&props)) {
        enumIO(gen->gender, record.gender, snapGenderDisplayNames, sgCount, toRecord);
        enumIO(gen->boundKind, record.bounding, snapBoundingDisplayNames, sbkCount, toRecord);
        move(gen->boundNumbers, record.sizes, toRecord);
        enumIO(gen->match, record.match, snapMatchDisplayNames, smCount, toRecord);
        enumIO(gen->placementKind, record.placement, snapPlacementDisplayNames, spCount, toRecord);
    } else if (auto* incl = dynamic_cast<TSnapInclProps*>(&props)) {
        move(incl->ref, record.ref, toRecord);
        gridIO(incl->grid, record.grid, toRecord);
    }
}

// Whether the meta's file may include the named one: not when that leads
// back to the meta's own sub-file.
bool includeAllowed(const TLDLine& meta, const TWideString& name, TWideString& message)
{
    TLDSubFile* own = meta.subFile;
    TLDSubFile* target = libMan && own ? libMan->getRefSubFile(name, own, nullptr, false) : nullptr;
    // A name that resolves to nothing passes, as does every name when libMan or the owning
    // sub-file is absent. With a meta in A, naming A itself is refused, and so is naming B when B
    // references A.
    if (!target || (target != own && !target->references(own, true))) return true;
    message = TWideString(strFormat("Cannot use item \"%s\", it would create a circular dependency",
                                    name.toUTF8().c_str()),
                          true);
    return false;
}

}  // namespace

bool TEditManager::editSnapMetaProps(TLDLine* line, TEditManagerSession* session)
{
    return session && session->editSnapMetaProps(line);
}

bool TEditManagerSession::editSnapMetaProps(TLDLine* line)
{
    auto* meta = dynamic_cast<TVNKSnapMetaLine*>(line);
    if (!meta || !envMan) return false;
    const std::unique_ptr<TSnapMetaProps> props = meta->createProps(true);
    const int kind = dialogKindOf(meta->getMetaId());
    if (!props || kind == snapDlgCount) return false;
    TSnapMetaPropsRecord record;
    record.kind = kind;
    exchange(*props, record, true);
    loadItemPlacement(line, record.item);
    // Both callbacks hold meta as a plain pointer, and apply holds the session too, so the line
    // and the session must outlive every call the dialog makes.
    record.checkReference = [meta](const TWideString& name, TWideString& message) {
        return includeAllowed(*meta, name, message);
    };
    record.apply = [this, meta](const TSnapMetaPropsRecord& accepted) {
        std::unique_ptr<TSnapMetaProps> fresh = meta->createProps(false);
        if (!fresh) return;
        // exchange needs a record it can change, since enumIO writes names and counts, while
        // accepted is const; hence the copy.
        TSnapMetaPropsRecord values = accepted;
        exchange(*fresh, values, false);
        // SNAP_CLEAR has no placement: its step holds the parameters alone.
        const bool placed = accepted.kind != snapDlgClear;
        // Ownership of the fresh props passes on here, which is why each call of apply creates a
        // new object instead of reusing props.
        applySnapMetaPropsMutation(placed ? accepted.item.placement : TMatrix(),
                                   placed ? accepted.item.customCentreToApply() : nullptr, meta, std::move(fresh));
    };
    return envMan->runSnapPropsRecordDlg(record);
}
