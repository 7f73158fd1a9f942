// The session's commands that are not editing steps of their own: step
// navigation, hiding and nesting exclusions, property and header dialogs,
// MPD structure questions, copying the selection as LDraw text and going to
// the session of the main item's sub-file.
#include <algorithm>

#include "app/shell/env_manager.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_item.h"
#include "edit/group_manager.h"
#include "edit/hot_int_obj.h"
#include "edit/session_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/ld_step_meta_line.h"

namespace {

const char* const lastStepText = "You can not edit the last (or only) step.";
const char* const notMPDText = "This subfile is not part of a MPD.";
const char* const alreadyMainText = "This subfile is already the main subfile.";
const char* const busyMainText = "Can not change main subfile while background loading/prepping is in progress.";
const char* const onlyInMPDText = "This operation is only available in a MPD file.";

// Without an environment manager the text is dropped silently. The callers return false after it
// either way, so a refusal holds even when nobody could be told.
void showMessage(const char* text)
{
    if (envMan) envMan->runMessage(TWideString(text));
}

// A missing environment manager counts as a no, so an action without undo does not start unasked.
bool askYes(const TWideString& question)
{
    return envMan && envMan->runConfirm(TWideString("Confirm"), question) == TEnvManager::answerYes;
}

}  // namespace

// ---- steps ----

bool TEditManagerSession::gotoMainItemStep()
{
    if (getEditLevel() != slModel || !hasSelection()) return false;
    // Step 1 stands when there is no path to the main item. Otherwise the step comes from the
    // first line of the path: its index counts within this session's sub-file, whose step list is
    // asked, while deeper lines are numbered within their own sub-files.
    int step = 1;
    if (!mainItemPath.isEmpty() && subFile) {
        const TLDLine* top = mainItemPath[0];
        step = subFile->headerInfo.getSteps().getStepOfLine(top->index);
    }
    return stepBy(step, false, true);
}

bool TEditManagerSession::askStep()
{
    if (getEditLevel() != slModel || !envMan) return false;
    // At least 1, so that a step count of 0 does not give the prompt a range of "1-0".
    const int count = std::max(1, getStepCount());
    int value = getCurStepNr();
    const TWideString prompt(strFormat("Stepnumber (1-%i):", count), true);
    if (!envMan->runInput(value, prompt, TWideString("Input"))) return false;
    // The number goes on as typed; the range is only shown in the prompt, and setCurStepNr's
    // answer becomes the result.
    return setCurStepNr(value, true);
}

bool TEditManagerSession::editCurStep()
{
    if (getEditLevel() != slModel || !checkCanEdit(false, true)) return false;
    const TLDStepList& steps = subFile->headerInfo.getSteps();
    // Step numbers start at 1, list entries at 0. With two step lines in the list, step 2 gives
    // index 1 and opens the dialog, while step 3 gives index 2, has no line of its own and is
    // refused.
    const int index = getCurStepNr() - 1;
    if (index < 0 || index >= steps.count()) {
        showMessage(lastStepText);
        return false;
    }
    return envMan && envMan->runStepPropsDlg(steps.lines[index], this);
}

// ---- grouping ----

bool TEditManagerSession::removeUnusedGroupInfo()
{
    if (!inEditingMode() || !groupMan) return false;
    const TWideString question("Are you sure you want to recursively remove any unused group information from the "
                               "model tree? NOTE: There is no 'undo' for this action.");
    if (!askYes(question)) return false;
    groupMan->removeUnusedGroupInfo(this);
    return true;
}

// ---- hiding ----

bool TEditManagerSession::allSelHidden()
{
    TGrowArray<TLDLine*> lines;
    selection.collectLines(lines);
    // An empty selection answers false instead of counting as all hidden.
    return !lines.isEmpty() && hiddenItems.holdsAll(lines);
}

bool TEditManagerSession::unhideAll() { return hiddenItems.unhideAll(!hasSelection()); }

bool TEditManagerSession::unhideLast() { return hiddenItems.unhideLast(!hasSelection()); }

// Adds to the exclusions without duplicates, so a line hidden twice is still held once. Clearing
// the selection and posting the event are left to the callers, which do both after this returns.
void TEditManagerSession::addHiddenLines(const TGrowArray<TLDLine*>& lines)
{
    for (TLDLine* line : lines) {
        if (std::find(hiddenLines.begin(), hiddenLines.end(), line) == hiddenLines.end()) hiddenLines.push_back(line);
    }
    hiddenItems.exclusionsChanged();
}

// Turns each selected item into one line and adds these lines to hiddenLines, or with show takes
// them out again. False means that nothing changed and that the selection was kept.
bool TEditManagerSession::hideSelLines(bool show)
{
    if (!hasSelection()) return false;
    TGrowArray<TLDLine*> lines;
    for (int i = 0; i < selection.itemCount(); i++) {
        const TLinePath& path = selection.getItem(i)->path;
        TLDLine* line = nullptr;
        // A group gives the last line of its path in both directions. For a plain item the
        // direction matters: with a path A, B, C, showing looks for C, while hiding excludes B. A
        // plain item whose path is a single line has no reference above it and is passed over when
        // hiding.
        if (selection.getItem(i)->isGroup()) {
            if (!path.isEmpty()) line = path[path.count - 1];
        } else if (show) {
            if (!path.isEmpty()) line = path[path.count - 1];
        } else if (path.count >= 2) {
            // Excluding takes the reference one level above the line.
            line = path[path.count - 2];
        }
        // Several selected lines below the same reference lead to that one reference, which is
        // entered once.
        if (line) lines.addUnique(line);
    }
    if (lines.isEmpty()) return false;
    if (show) {
        if (hiddenLines.empty()) return false;
        // The cast only satisfies indexOf, which compares pointers; the line is not written to.
        std::erase_if(hiddenLines, [&](const TLDLine* line) { return lines.indexOf(const_cast<TLDLine*>(line)) >= 0; });
        hiddenItems.exclusionsChanged();
    } else {
        addHiddenLines(lines);
    }
    // The lines were gathered from the selection beforehand, so it can be emptied now.
    selection.clearSel(scrCleared);
    postEvent(hubChannelNestingExclusions);
    return true;
}

// Excludes the active lines of the session's own sub-file that refer to a sub-file with a content
// handler. References deeper in the model are not searched. The selection is cleared and true
// returned even when no such line is found.
bool TEditManagerSession::hideGeneratedParts()
{
    if (!subFile) return false;
    TGrowArray<TLDLine*> lines;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (!line || line->state != lsActive) continue;
        const TLDSubFile* target = line->getRefSubFile();
        if (target && target->contentHandler) lines.add(line);
    }
    addHiddenLines(lines);
    selection.clearSel(scrCleared);
    postEvent(hubChannelNestingExclusions);
    return true;
}

bool TEditManagerSession::showAllLines()
{
    // With nothing excluded the selection stays as it is and no event goes out.
    if (hiddenLines.empty()) return false;
    hiddenLines.clear();
    hiddenItems.exclusionsChanged();
    selection.clearSel(scrCleared);
    postEvent(hubChannelNestingExclusions);
    return true;
}

// ---- dialogs ----

bool TEditManagerSession::execPropsCommand()
{
    // Picks who answers the command, stopping at the first taker. A hot object on another line
    // than the main one is passed over: the active object is asked, then the main item. With
    // neither main line nor hot object, the active object is asked, then the header opens. In the
    // remaining cases the hot object comes first, the active one second, and the main item or,
    // without one, the header last.
    const TLDLine* mainLine = selection.getMainLine();
    const TLDLine* hotTarget = hotIntObj ? hotIntObj->getTargetLine() : nullptr;
    // A missing object takes nothing, so the next candidate gets its turn.
    const auto objectTakesIt = [&](THotIntObj* object) { return object && object->editProps(); };
    if (mainLine && hotIntObj && hotTarget != mainLine) {
        if (!objectTakesIt(activeIntObj)) editMainItemProps();
    } else if (!mainLine && !hotIntObj) {
        if (!objectTakesIt(activeIntObj)) editHeader(false, false);
    } else if (!objectTakesIt(hotIntObj) && !objectTakesIt(activeIntObj)) {
        if (mainLine) {
            editMainItemProps();
        } else {
            editHeader(false, false);
        }
    }
    // True says that the command was handled, not that a dialog opened or was accepted.
    return true;
}

// A main line grouped on the session's layer stands in the selection as its
// group, whose dialog then opens, provided the group's main line is placed.
bool TEditManagerSession::editMainItemProps()
{
    TLDLine* line = selection.getMainLine();
    if (!line) return false;
    const TGroupItem* item = selection.getMainItem();
    if (item && item->isGroup()) return line->getPosOri() && editGroupItemProps(*item);
    return line->createPropertyPanel(this);
}

bool TEditManagerSession::genShadowHeader()
{
    TLDFile* file = subFile ? subFile->file : nullptr;
    // Only the session of the file's first sub-file passes, and only when the file has a shadow
    // location.
    if (!file || !file->getShadowLocation() || file->subFiles.count <= 0 || file->subFiles[0] != subFile) {
        showMessage("The current session has no shadow location.");
        return false;
    }
    file->generateShadowHeader(editMan ? editMan->shadowHeaderCfg : TShadowHeaderCfg());
    return true;
}

// ---- MPD structure ----

bool TEditManagerSession::makeMainSubfile()
{
    // The checks run before the question, so the user is not asked to confirm something that would
    // then be refused. Each refusal has its own message.
    TLDFile* file = subFile ? subFile->file : nullptr;
    if (!file || file->subFiles.count < 2) {
        showMessage(notMPDText);
        return false;
    }
    if (file->subFiles[0] == subFile) {
        showMessage(alreadyMainText);
        return false;
    }
    if (file->isBusy()) {
        showMessage(busyMainText);
        return false;
    }
    if (!askYes(TWideString("Make this subfile the file's main subfile? NOTE: There is no 'undo' for this action."))) {
        return false;
    }
    return file->setMainSubFile(subFile);
}

// Changes nothing itself: true means the file is an MPD with at least two sub-files, is not busy,
// and the user agreed. The caller then carries out the operation.
bool TEditManagerSession::confirmMPDOperation(const TWideString& question)
{
    TLDFile* file = subFile ? subFile->file : nullptr;
    if (!file || !file->isMPD || file->subFiles.count < 2) {
        showMessage(onlyInMPDText);
        return false;
    }
    if (file->isBusy()) {
        showMessage(busyMainText);
        return false;
    }
    return askYes(question);
}

// ---- clipboard ----

bool TEditManagerSession::copyAsText()
{
    if (!hasSelection() || !envMan) return false;
    // From an editing view the user's copy options decide what goes along.
    const bool userOptions = editMan && editMan->activeWinKind == winKindEdit;
    TWideStringList lines;
    // When nothing was written the clipboard keeps its present content.
    if (selection.writeAsLDrawText(lines, false, userOptions) == 0) return false;
    TWideString text;
    lines.join(text, TWideString("\n"));
    envMan->setClipboardText(text);
    return true;
}

// ---- sessions of the main item ----

bool TEditManagerSession::openMainItemSubfile(bool owner)
{
    const TLDLine* line = selection.getMainLine();
    if (!line) return false;
    // With owner set the target is the sub-file that contains the main line, otherwise the one the
    // line refers to. A line that refers to none gives null and ends in false.
    TLDSubFile* target = owner ? line->subFile : line->getRefSubFile();
    if (!target) return false;
    if (editMan) editMan->activateSessionFor(target, false);
    return true;
}

// ---- selection centre ----

bool TEditManagerSession::getStaticCentre() const { return selection.staticCentre; }

bool TEditManagerSession::setStaticCentre(bool on)
{
    if (selection.staticCentre == on) return false;
    TVec3d centre;
    // The centre is read before the switch and put back after it, so that changing the option does
    // not move the centre. Reading it after the assignment could already give the position under
    // the new setting.
    const bool hasCentre = selection.getCenterOrMainPos(centre);
    selection.staticCentre = on;
    if (hasCentre) selection.setCenterChecked(centre);
    postOptionChanged(soStaticCentre);
    return true;
}
