#include "snap/snap_meta_registration.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_meta_registry.h"
#include "snap/snap_info_list.h"
#include "snap/vnk_snap_clear_meta_line.h"
#include "snap/vnk_snap_incl_meta_line.h"
#include "snap/vnk_snap_clp_meta_line.h"
#include "snap/vnk_snap_cyl_meta_line.h"
#include "snap/vnk_snap_fgr_meta_line.h"
#include "snap/vnk_snap_gen_meta_line.h"

void registerSnapMetas()
{
    registerVornikMeta(kwSnapClear, constructVornikMeta<TVNKSnapClearMetaLine>);
    registerVornikMeta(kwSnapCyl, constructVornikMeta<TVNKSnapCylMetaLine>);
    registerVornikMeta(kwSnapClp, constructVornikMeta<TVNKSnapClpMetaLine>);
    // The older sphere keyword is read into the generic shape and saved as SNAP_GEN.
    registerVornikMeta(kwSnapSph, constructVornikMeta<TVNKSnapGenMetaLine, true>);
    registerVornikMeta(kwSnapFgr, constructVornikMeta<TVNKSnapFgrMetaLine>);
    registerVornikMeta(kwSnapGen, constructVornikMeta<TVNKSnapGenMetaLine>);
    registerVornikMeta(kwSnapIncl, constructVornikMeta<TVNKSnapInclMetaLine>);
    // The metas the user creates by kind, such as the part bin's tools.
    registerVornikMetaOfKind(ikSnapClear, constructVornikMetaOfKind<TVNKSnapClearMetaLine>);
    registerVornikMetaOfKind(ikSnapCyl, constructVornikMetaOfKind<TVNKSnapCylMetaLine>);
    registerVornikMetaOfKind(ikSnapClp, constructVornikMetaOfKind<TVNKSnapClpMetaLine>);
    registerVornikMetaOfKind(ikSnapFgr, constructVornikMetaOfKind<TVNKSnapFgrMetaLine>);
    registerVornikMetaOfKind(ikSnapGen, constructVornikMetaOfKind<TVNKSnapGenMetaLine>);
    registerVornikMetaOfKind(ikSnapIncl, constructVornikMetaOfKind<TVNKSnapInclMetaLine>);
    // Prepared parts gather the snap points of these metas.
    TSnapInfoList::install();
}
