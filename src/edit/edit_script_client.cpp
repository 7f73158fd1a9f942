/*
 * Carries out what scripts ask of the editor by passing each call on to the session, the group
 * manager, the edit manager or the views. Sessions, groups and lines travel as plain pointers that
 * this code does not own, and a script may hold them longer than they live. sessionExists and
 * groupExists therefore look a pointer up in the present lists, while closedSession, droppedGroup
 * and stepDropsLine read from an event what has gone. Many of the other methods use their session
 * untested, so the caller has to establish first that it exists.
 */
#include "edit/edit_script_client.h"

#include <memory>

#include "base/hub_channel.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "edit/editor_views.h"
#include "edit/group_item.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/session_event.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "script/camera_def.h"

namespace {

TLinePath linePathOf(const std::vector<TLDLine*>& lines)
{
    TLinePath path;
    for (TLDLine* line : lines) path.add(line);
    return path;
}

// The show flag bits of a line: shown in the whole model, and shown while
// its own sub-file is the one edited.
constexpr uint8_t scriptShownInModel = 1;
constexpr uint8_t scriptShownInOwnSubFile = 2;

// Steps that change lines where they stand, done or undone: a link stays.
bool changesInPlace(int channel)
{
    // The line objects survive such steps, only their contents differ, so stepDropsLine can answer
    // no without looking into the step.
    return channel == hubChannelChangePlacement || channel == hubChannelChangeColour ||
           channel == hubChannelChangeRefName || channel == hubChannelChangeLineProps ||
           channel == hubChannelChangeGeoLineProps;
}

}  // namespace

void TEditScriptClient::install()
{
    // Made at the first call and kept until the program ends, so the pointer handed over stays
    // good; installing again passes the same object.
    static TEditScriptClient client;
    TScriptEditing::install(&client);
}

TEditManagerSession* TEditScriptClient::currentSession() { return editMan ? editMan->curSession : nullptr; }

bool TEditScriptClient::sessionExists(const TEditManagerSession* session)
{
    if (!editMan || !session) return false;
    for (const TEditManagerSession* open : editMan->sessions) {
        // Only addresses are compared and nothing is read through the argument, which may point to
        // a session already gone.
        if (open == session) return true;
    }
    return false;
}

void TEditScriptClient::makeSessionCurrent(TEditManagerSession* session)
{
    if (editMan) editMan->setCurSession(session, false);
}

TEditManagerSession* TEditScriptClient::sessionEditing(const TLDSubFile* subFile)
{
    if (!editMan || !subFile) return nullptr;
    for (TEditManagerSession* open : editMan->sessions) {
        if (open->subFile == subFile) return open;
    }
    return nullptr;
}

TLDSubFile* TEditScriptClient::sessionSubFile(TEditManagerSession* session) { return session->subFile; }

TLDSubFile* TEditScriptClient::findSubfileByName(TEditManagerSession* session, const TWideString& name)
{
    return session->findSubfileByName(name);
}

// Both conditions are needed: a session that is waiting is refused whatever its mode.
bool TEditScriptClient::canEdit(TEditManagerSession* session) { return !session->waiting && session->inEditingMode(); }

void TEditScriptClient::beginScriptRun(TEditManagerSession* session) { session->beginScriptRun(); }

void TEditScriptClient::endScriptRun(TEditManagerSession* session) { session->endScriptRun(); }

void TEditScriptClient::revertAnimation(TEditManagerSession* session)
{
    // The lines are put back before the windows are refreshed, so the refresh shows the reverted
    // state.
    if (session->subFile) session->subFile->revertTrackedEdits();
    if (editMan) editMan->refreshEditWins();
}

void TEditScriptClient::enterAniMode(TEditManagerSession* session)
{
    // The call is a toggle, so the mode is tested first; entering twice leaves the session in
    // animation mode.
    if (session->interactionMode != imAni) session->toggleAniMode(false);
}

bool TEditScriptClient::setRefPosOri(TEditManagerSession* session, TLDLine* line, const TMatrix& placement)
{
    return session->scriptSetRefPosOri(line, placement);
}

bool TEditScriptClient::setLineColour(TEditManagerSession* session, TLDLine* line, TLDrawColor* colour)
{
    return session->scriptSetLineColour(line, colour);
}

TLDLine* TEditScriptClient::addRef(TEditManagerSession* session, TLDSubFile* target, int lineNumber,
                                   const TWideString& name, TLDrawColor* colour, const TMatrix& placement)
{
    return session->scriptAddRef(target, lineNumber, name, colour, placement);
}

int TEditScriptClient::addLines(TEditManagerSession* session, TLDSubFile* target, int lineNumber,
                                const TWideString& text, TLDLine*& lastLine)
{
    return session->scriptAddLines(target, lineNumber, text, lastLine);
}

bool TEditScriptClient::deleteLine(TEditManagerSession* session, TLDLine* line)
{
    // The test comes first, so the session's own method is not reached while it waits or is
    // outside an editing mode. moveLine works the same way.
    return canEdit(session) && session->scriptDeleteLine(line);
}

bool TEditScriptClient::moveLine(TEditManagerSession* session, TLDLine* line, int lineIndex)
{
    return canEdit(session) && session->scriptMoveLine(line, lineIndex);
}

bool TEditScriptClient::setLineVisible(TEditManagerSession* session, TLDLine* line, bool visible)
{
    return session->setLineVisible(line, visible);
}

bool TEditScriptClient::setGroupVisible(TEditManagerSession* session, TItemGroup* group, bool visible)
{
    return session->setGroupVisible(group, visible);
}

// Hiding beats everything else. After that, which flag counts depends on where the line stands:
// with only bit 1 set, a line of another sub-file is shown, while one of the edited sub-file is
// not.
bool TEditScriptClient::lineShown(TEditManagerSession* session, const TLDLine* line)
{
    if (session->hiddenItems.isHidden(line)) return false;
    TLDSubFile* own = session->subFile;
    if (line->subFile != own) return (line->showFlags & scriptShownInModel) != 0;
    if ((line->showFlags & scriptShownInOwnSubFile) == 0) return false;
    // The end line is exclusive: if the current step ends at 10, the line with index 9 is shown
    // and the one with index 10 is not. Lines of other sub-files are not subject to the step.
    return line->index < own->getStepEndLine(session->getCurStepNr());
}

// A group of the session itself wins over one of the same name found by the wider search, which
// runs only when further is set. Both searches are limited to gkModel, so control groups are not
// found by name.
TItemGroup* TEditScriptClient::findGroup(TEditManagerSession* session, const TWideString& name, bool further)
{
    if (!groupMan) return nullptr;
    if (TItemGroup* own = groupMan->findGroupByName(session, gkModel, name, false)) return own;
    if (!further) return nullptr;
    TGrowArray<TItemGroup*> groups;
    groupMan->collectGroups(session, groups, true, false);
    for (TItemGroup* group : groups) {
        if (group->kind == gkModel && group->name.compare(name, false) == 0) return group;
    }
    return nullptr;
}

bool TEditScriptClient::groupExists(const TItemGroup* group)
{
    // The order matters: alive is read only after the manager has confirmed that it lists the
    // group, since the pointer may be out of date.
    return group && groupMan && groupMan->listsGroup(group) && group->alive;
}

// The selection is a part of the session object, so the pointer is good only as long as the
// session lives.
TItemGroup* TEditScriptClient::selectionGroup(TEditManagerSession* session) { return &session->selection; }

void TEditScriptClient::sessionGroups(TEditManagerSession* session, std::vector<TItemGroup*>& out)
{
    out.clear();
    if (!groupMan) return;
    TGrowArray<TItemGroup*> groups;
    groupMan->collectGroups(session, groups, false, false);
    out.assign(groups.begin(), groups.end());
}

TWideString TEditScriptClient::groupName(const TItemGroup* group) { return group->name; }

void TEditScriptClient::groupPaths(TItemGroup* group, std::vector<std::vector<TLDLine*>>& out)
{
    out.clear();
    // Owns the flattened items, which are gone at the return; what goes out are pointers to the
    // lines, and those do not belong to the items.
    TOwningArray<TGroupItem> items;
    group->flattenItems(items);
    for (const TGroupItem* item : items) {
        // Items without a path are left out, so the result can be shorter than the group, and each
        // path handed out has at least one line.
        if (item->path.count == 0) continue;
        std::vector<TLDLine*>& path = out.emplace_back();
        for (TLDLine* line : item->path) path.push_back(line);
    }
}

bool TEditScriptClient::groupPlacement(TItemGroup* group, TMatrix& out) { return group->getMainMatrix(out); }

bool TEditScriptClient::setGroupPosOri(TEditManagerSession* session, TItemGroup* group, const TMatrix& placement)
{
    return session->scriptSetGroupPosOri(group, placement);
}

bool TEditScriptClient::setGroupColour(TEditManagerSession* session, TItemGroup* group, TLDrawColor* colour)
{
    return session->scriptSetGroupColour(group, colour);
}

TLDSubFile* TEditScriptClient::groupSubFile(const TItemGroup* group)
{
    // A group that is gone gives null instead of being asked for its sub-file.
    return groupExists(group) ? group->getSessionSubfile() : nullptr;
}

TItemGroup* TEditScriptClient::makeControlGroup(TEditManagerSession* session, TAniControl* control,
                                                const TWideString& name, const std::vector<TLDLine*>& lines,
                                                const std::vector<TItemGroup*>& groups)
{
    if (!groupMan || !session) return nullptr;
    // Shown on every layer: the views point at it whatever layer the user groups on.
    auto made = std::make_unique<TItemGroup>(session, name, gkAniControl, groupLayerAnywhere, false);
    // Set before the group reaches the manager, so it is never listed without its control.
    made->aniControl = control;
    bool added = false;
    // The call stands left of the "or" on purpose: the other way round, the first success would
    // short-circuit the rest, and only one line would be added. The groups below follow the same
    // rule.
    for (TLDLine* line : lines) added = made->addLineItem(line, true, false) || added;
    for (TItemGroup* group : groups) {
        // Groups dissolved in the meantime are skipped; the others still go in.
        if (groupExists(group)) added = made->addGroupItem(group, true, false) || added;
    }
    // A control with nothing to point at gets no group: the new one is freed here and the manager
    // never hears of it.
    if (!added) return nullptr;
    // Ownership passes to the manager; the caller gets a pointer to use, not to delete.
    return groupMan->addGroup(std::move(made));
}

void TEditScriptClient::dissolveControlGroup(TItemGroup* group)
{
    if (!groupMan || !groupMan->listsGroup(group)) return;
    // Cleared before dissolving, so whatever runs in the course of it no longer finds the control
    // through the group.
    group->aniControl = nullptr;
    group->dissolveIfAlive();
}

TItemGroup* TEditScriptClient::droppedGroup(const TEvent& event)
{
    const bool dropped = event.channel == hubChannelGroupDissolved || event.channel == hubChannelGroupRetired;
    // The event's group is tested besides the channel because the static_cast below checks nothing
    // itself. The other event readers here do the same.
    if (!dropped || event.getGroup() != itemGroupEventGroup) return nullptr;
    return static_cast<const TItemGroupEvent&>(event).group;
}

bool TEditScriptClient::selectPath(TEditManagerSession* session, const std::vector<TLDLine*>& path, bool select)
{
    const TLinePath linePath = linePathOf(path);
    // The answer tells whether the selection changed when deselecting; selecting a path that is
    // already selected answers false as well.
    if (!select) return session->selection.deselectItem(linePath, scrRemoved);
    // An item selected already stays as it is.
    if (session->selection.indexOfItem(TGroupItem(linePath)) >= 0) return false;
    return session->selection.selectItem(linePath, nullptr, true, scrAdded, false);
}

bool TEditScriptClient::selectAll(TEditManagerSession* session, bool select)
{
    return select ? session->selection.selectAll(false, false) : session->selection.clearSel(scrCleared);
}

void TEditScriptClient::invertSelection(TEditManagerSession* session) { session->selection.invertSel(false); }

int TEditScriptClient::curStep(TEditManagerSession* session) { return session->getCurStepNr(); }

void TEditScriptClient::setCurStep(TEditManagerSession* session, int step) { session->setCurStepNr(step, true); }

// Tells whether a script must give up its link to the line after this step. An insert counts only
// when undone, changes in place never, and other steps, such as a removal, in both directions,
// provided they touch the line.
bool TEditScriptClient::stepDropsLine(const TEvent& event, const TLDLine* line)
{
    if (event.getGroup() != mutationListEventGroup || changesInPlace(event.channel)) return false;
    const auto& step = static_cast<const TMutationListEvent&>(event);
    // Inserting keeps every line there is; undoing an insert takes lines away.
    const bool inserts = event.channel == hubChannelChangeLinesInserted || event.channel == hubChannelChangeLinesAdded;
    if (inserts && step.applied) return false;
    if (!step.step) return false;
    TGrowArray<TLDLine*> lines;
    // The list type wants a pointer to a non-const line; the line only serves as the thing to look
    // for.
    lines.add(const_cast<TLDLine*>(line));
    return step.step->touchesAnyLine(lines);
}

TEditManagerSession* TEditScriptClient::closedSession(const TEvent& event)
{
    if (event.channel != hubChannelSessionClosed || event.getGroup() != sessionEventGroup) return nullptr;
    // The closed session stands in second, whereas the events readySession handles carry theirs in
    // session; mixing them up would name the wrong one.
    return static_cast<const TSessionEvent&>(event).second;
}

TEditManagerSession* TEditScriptClient::readySession(const TEvent& event)
{
    const bool ready = event.channel == hubChannelSessionReady || event.channel == hubChannelCurSessionChanged;
    if (!ready || event.getGroup() != sessionEventGroup) return nullptr;
    return static_cast<const TSessionEvent&>(event).session;
}

TLDSubFile* TEditScriptClient::workPartSubFile()
{
    // The kind is tested first, so subFile is used only while the work part really is a sub-file.
    return editMan && editMan->workPart.kind == TWorkPart::kindSubFile ? editMan->workPart.subFile : nullptr;
}

void TEditScriptClient::setWorkPartSubFile(TLDSubFile* subFile)
{
    if (editMan) editMan->setWorkPartSubfile(subFile, false);
}

TLDrawColor* TEditScriptClient::workColour() { return editMan ? editMan->workColor : nullptr; }

void TEditScriptClient::adoptWorkColour(TLDrawColor* colour)
{
    if (editMan) editMan->adoptWorkColor(colour);
}

// New lines go to the nested sub-file only in nested editing and once one is chosen; in any other
// case the session's own sub-file takes them.
TLDSubFile* TEditScriptClient::insertionSubFile(TEditManagerSession* session)
{
    const bool nested = session->interactionMode == imEditNest && session->insertSubFile;
    return nested ? session->insertSubFile : session->subFile;
}

int TEditScriptClient::interactionMode(TEditManagerSession* session)
{
    // A waiting session answers with the mode it enters once it stops waiting.
    return session->interactionMode == imWaiting ? session->pendingIntMode : session->interactionMode;
}

void TEditScriptClient::requestInteractionMode(TEditManagerSession* session, int mode)
{
    // A script is not stopped by the nesting question; a mode that needs it
    // is refused like any other the session cannot take now.
    session->setIntMode(mode, false, true, false);
}

TMatrix TEditScriptClient::gridPlacement(TEditManagerSession* session) { return session->grid.getGridMatrix(); }

void TEditScriptClient::setGridPlacement(TEditManagerSession* session, const TMatrix& placement)
{
    session->grid.setFromMatrix(placement);
}

TMatrix TEditScriptClient::workPlacement(TEditManagerSession* session) { return session->getWorkPosOri(); }

TVec3d TEditScriptClient::moveSteps(TEditManagerSession* session)
{
    return TVec3d(session->getMoveStep(0), session->getMoveStep(1), session->getMoveStep(2));
}

double TEditScriptClient::slideStep(TEditManagerSession* session) { return session->getSlideStep(); }

double TEditScriptClient::rotateStep(TEditManagerSession* session) { return session->getRotateStep(); }

bool TEditScriptClient::bufferExchange(TEditManagerSession* session) { return session->useBufExChg; }

void TEditScriptClient::setBufferExchange(TEditManagerSession* session, bool on) { session->setUseBufExChg(on); }

int TEditScriptClient::viewCount() { return editMan ? editMan->editWins.count : 0; }

// Without an edit manager scripts still get a usable angle, the camera's own default.
double TEditScriptClient::horFOV() { return editMan ? editMan->horFOV : TCameraDef::defaultHorFOV; }

bool TEditScriptClient::applyCamera(TCameraDef& camera, int viewNumber)
{
    TEditorViews* views = TEditorViews::current();
    // View numbers start at 1, with 0 for the active window. With three windows 3 picks
    // editWins[2], while 4 and -1 are refused.
    if (!editMan || !views || viewNumber < 0 || viewNumber > editMan->editWins.count) return false;
    TEditWin* win = viewNumber == 0 ? editMan->activeEditWin : editMan->editWins[viewNumber - 1];
    TEditView* view = win ? views->currentView(win) : nullptr;
    return view && views->applyCamera(view, camera);
}

// Needs current views to exist, as do viewEditPlane and setViewEditPlane. viewByNumber answers
// null without them, so a view obtained there and tested for null meets this as long as the views
// stay.
void TEditScriptClient::viewCamera(TEditView* view, TCameraDef& camera)
{
    TEditorViews::current()->storeCamera(view, camera);
}

void TEditScriptClient::restoreViewCameras()
{
    TEditorViews* views = TEditorViews::current();
    if (!editMan || !views) return;
    // Goes through all edit windows, not just those a script has moved, so no record of the
    // changed ones is needed.
    for (int i = 0; i < editMan->editWins.count; i++) views->restoreCameras(editMan->editWins[i]);
}

TEditView* TEditScriptClient::viewByNumber(int number)
{
    TEditorViews* views = TEditorViews::current();
    if (!editMan || !views) return nullptr;
    // Unlike in applyCamera, a negative number is not refused here but means the active window,
    // just as 0 does. A number above the window count gives null.
    if (number <= 0) return editMan->activeEditWin ? views->currentView(editMan->activeEditWin) : nullptr;
    return number <= editMan->editWins.count ? views->currentView(editMan->editWins[number - 1]) : nullptr;
}

int TEditScriptClient::viewEditPlane(TEditView* view) { return TEditorViews::current()->editPlaneOf(view); }

void TEditScriptClient::setViewEditPlane(TEditView* view, int plane)
{
    TEditorViews::current()->scriptEditPlane(view, plane);
}
