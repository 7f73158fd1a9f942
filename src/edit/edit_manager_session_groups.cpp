// The session's group commands: the checks and the question around the
// selection's group commands, which make their own undo steps.
#include <memory>

#include "app/shell/env_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_ins_del_mutation.h"
#include "edit/group_manager.h"
#include "edit/mutation_list.h"
#include "edit/sub_file_group_metas.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

const char* const useCentreQuestion =
    "Current selection has a custom centre, do you want to use it as the group centre?";

}  // namespace

bool TEditManagerSession::groupSelection()
{
    // All conditions are tested before the question is asked, so the user never answers for a
    // grouping that can't be made.
    if (!checkCanEdit(false, true) || !hasSelection() || !isGroupingAllowed(true) || !groupMan) return false;
    bool useCentre = false;
    TVec3d centre;
    TVec3d mainPos;
    // The order matters: sameAs is reached only after both positions have been filled. A centre
    // within the tolerance of the main position does not count as custom.
    const bool custom = !selection.staticCentre && selection.getCenter(centre) && selection.getMainPos(mainPos) &&
                        !centre.sameAs(mainPos, selCentreTolerance);
    if (custom && envMan) {
        const int answer = envMan->runConfirm(TWideString("Confirm"), TWideString(useCentreQuestion), 1);
        // Cancel leaves before newGroup is called, so no empty group stays behind.
        if (answer == TEnvManager::answerCancel) return false;
        useCentre = answer == TEnvManager::answerYes;
    }
    TItemGroup* group = groupMan->newGroup(this, TWideString(), groupingLayer);
    return selection.moveIntoGroup(group, nestingPath, useCentre);
}

bool TEditManagerSession::addSelToGroup()
{
    if (!checkCanEdit(false, true) || !hasSelection() || !isGroupingAllowed(true)) return false;
    return selection.addSelToGroup();
}

bool TEditManagerSession::ungroupSelection()
{
    if (!hasSelection() || pickMode != pmNone || !inEditingMode() || !isGroupingAllowed(true)) return false;
    return selection.endGroupsIntoSel();
}

bool TEditManagerSession::dissolveLayerGroups()
{
    if (pickMode != pmNone || !inEditingMode() || !isGroupingAllowed(true) || !groupMan) return false;
    selection.clearSel(scrCleared);
    // Each group that ends is recorded as it was, so that undo gives it back.
    auto step = std::make_unique<TMutationList>(this, hubChannelNone);
    for (TItemGroup* group : groupMan->groups) {
        // Groups of other sessions, other kinds or other layers stay out of the step.
        if (group->alive && group->kind == gkModel && group->session == this && group->isOnLayer(groupingLayer))
            step->add(std::make_unique<TGroupInsDelMutation>(group, true));
    }
    groupMan->dissolveSessionGroups(this, false);
    // The groups have ended by now, so the step is registered as applied. With none recorded there
    // is no step, yet the result is still true.
    if (!step->isEmpty()) registerApplied(std::move(step));
    return true;
}

bool TEditManagerSession::updateAutoGroups(bool update)
{
    if (!subFile) return false;
    // The leading :: picks the free function; without it the name would find this method, which
    // takes one argument.
    if (interactionMode != imEditNest) return ::updateAutoGroups(subFile, update);
    TGrowArray<TLDSubFile*> subFiles;
    subFiles.add(subFile);
    subFile->collectUsedParts(subFiles, true, 0, false, 0, true);
    bool changed = false;
    for (TLDSubFile* used : subFiles) {
        // The call stands to the left of ||, so it runs for every sub-file that passes the test;
        // the other way round, the first change would skip the rest.
        if (used->session && !used->isPartLevel) changed = ::updateAutoGroups(used, update) || changed;
    }
    return changed;
}

void TEditManagerSession::firstRegen()
{
    // While the sub-file is still loading the flag stays unset, so a later call tries again.
    if (autoGroupsMade || !subFile || subFile->state <= sfLoading) return;
    ::updateAutoGroups(subFile, true);
    autoGroupsMade = true;
}
