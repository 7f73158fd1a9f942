/*
 * Gives each of the three group keywords a constructor for its editor class, then hooks in the
 * GROUP_NXT upkeep and the editor's group metas for the documents, so that lines parsed afterwards
 * become the editor's types.
 */
#include "edit/group_meta_registration.h"

#include "edit/editor_group_metas.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "ldraw/lines/group_membership_upkeep.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_meta_registry.h"

void registerGroupMetas()
{
    registerVornikMeta(kwGroupDef, constructVornikMeta<TVNKGroupDefMetaLine>);
    registerVornikMeta(kwGroupNxt, constructVornikMeta<TVNKGroupNxtMetaLine>);
    registerVornikMeta(kwGroupObj, constructVornikMeta<TVNKGroupObjMetaLine>);
    registerGroupMembershipUpkeep(TVNKGroupNxtMetaLine::updateMembership);
    // The documents read and copy group metas through the editor's side.
    TEditorGroupMetas::install();
}
