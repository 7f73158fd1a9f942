// Building-step operations: STEP lines inserted, appended and deleted, and the
// selected lines moved into another step, each as one undoable step.
#include "app/shell/env_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/line_ins_del_mutation.h"
#include "edit/line_replace_mutation.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/ld_step_meta_line.h"

namespace {

// The first line of the sub-file met on the selected items' paths, in
// selection order, nested groups searched through.
TLDLine* firstLineIn(const TItemGroup& group, const TLDSubFile* subFile)
{
    // A group's own path is tried before its nested items, so the result is the first hit in
    // depth-first order, not the line with the lowest index.
    for (int i = 0; i < group.itemCount(); i++) {
        const TGroupItem* item = group.getItem(i);
        if (TLDLine* line = item->path.lineInSubFile(subFile)) return line;
        if (item->isGroup()) {
            if (TLDLine* line = firstLineIn(*item->nested, subFile)) return line;
        }
    }
    return nullptr;
}

}  // namespace

// Without insert the step is appended, with insert it goes in at the current step, and with
// atSelection as well at the first selected line found in the insertion target. The line already
// exists when the mutation is built, so the undo step records it rather than creating it.
bool TEditManagerSession::insertStep(bool insert, bool atSelection)
{
    if (getEditLevel() != slModel || !checkCanEdit(false, true)) return false;
    const int current = getCurStepNr();
    TLDSubFile* target = subFile;
    TLDLine* stepLine = nullptr;
    int stepOfNewLine = 0;
    if (!insert) {
        stepLine = subFile->addStepCore(-1, false);
    } else if (!atSelection) {
        stepLine = subFile->addStepCore(current, false);
    } else {
        target = getNewLinesTarget();
        const TLDLine* first = firstLineIn(selection, target);
        if (!first) return false;
        stepLine = target->addStepCore(first->index, true);
        if (stepLine && target == subFile) {
            // Step numbers come from this session's sub-file, so they are worked out only when the
            // line went into it. The number is kept above the current one: with current 3, a
            // result of 2 or 3 becomes 4.
            stepOfNewLine = subFile->headerInfo.getSteps().getStepOfLine(stepLine->index);
            if (stepOfNewLine <= current) stepOfNewLine = current + 1;
        }
    }
    if (!stepLine) return false;
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeLinesInserted);
    step->add(std::make_unique<TLineInsDelMutation>(stepLine, false));
    registerStep(std::move(step));
    if (atSelection && target == subFile) {
        setCurStepNr(stepOfNewLine, false);
    } else if (!insert) {
        stepBy(-1, false, true);
    }
    return true;
}

bool TEditManagerSession::deleteStep()
{
    if (getEditLevel() != slModel || !checkCanEdit(false, true)) return false;
    // getStep gives the STEP line belonging to the current step; null means that there is none to
    // remove, as in the last step.
    TLDLine* stepLine = subFile->headerInfo.getSteps().getStep(getCurStepNr());
    if (!stepLine) {
        tellUser("You can not delete the last (or only) step.");
        return false;
    }
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeLinesRemoved);
    step->add(std::make_unique<TLineInsDelMutation>(stepLine, true));
    registerStep(std::move(step));
    return true;
}

// Moves the selected lines by inserting copies into step stepNr and replacing the originals with
// them in one undo step. Zero or less means the current step.
bool TEditManagerSession::moveSelToStep(int stepNr)
{
    if (getEditLevel() != slModel || !checkCanEdit(false, true)) return false;
    if (stepNr <= 0) {
        if (interactionMode == imEditNest && insertSubFile && insertSubFile != subFile) return false;
        stepNr = getCurStepNr();
    }
    if (selection.itemCount() == 0 || stepNr < 1 || stepNr > getStepCount()) return false;
    TPlacedLineList lines;
    collectSelPlacedLines(lines, false);
    // All rows are checked before anything is inserted, so one nested line refuses the whole move
    // and leaves the document as it was.
    for (const TPlacedLine& row : lines.rows) {
        if (row.line->subFile != subFile) {
            tellUser("This action is only allowed at top level (non nested) items.");
            return false;
        }
    }
    const TLDStepList& steps = subFile->headerInfo.getSteps();
    TPlacedLineList moving;
    for (const TPlacedLine& row : lines.rows) {
        // Lines already in the wanted step stay put: with lines in steps 2, 3 and 3 and stepNr 3,
        // just the first is moved. If none remains, no undo step is made.
        if (steps.getStepOfLine(row.line->index) != stepNr) moving.add(row.line, row.matrix, row.colour);
    }
    if (moving.count() == 0) return false;
    int where = stepNr;
    int received = 0;
    TGrowArray<TLDLine*> copies;
    subFile->insertCopies(moving, where, true, received, copies, nullptr, true, false);
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeLinesReplaced);
    for (int i = 0; i < moving.count() && i < copies.count; i++) {
        if (copies[i]) step->add(std::make_unique<TLineReplaceMutation>(moving.rows[i].line, copies[i]));
    }
    if (step->isEmpty()) return false;
    registerStep(std::move(step));
    setCurStepNr(received > 0 ? received : stepNr, false);
    dropSelectionBeyondStep(getCurStepNr());
    return true;
}
