// Inserting and placing: the work part put into the model, copies of the
// selection that float with the pointer until a click places them, dragging
// the selection, cancelling the running pick and deleting the selection.
// Every change is one undoable step.
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/logger.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/file_creation_mutation.h"
#include "edit/line_ins_del_mutation.h"
#include "edit/line_replace_mutation.h"
#include "edit/nested_mutation.h"
#include "edit/sub_file_creation_mutation.h"
#include "edit/work_part_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

constexpr const char* nothingAddedText = "Nothing suitable could be added to the current subfile.";

// A step of insertion records for the lines.
std::unique_ptr<TMutationList> insertionStep(TEditManagerSession* session, const TGrowArray<TLDLine*>& lines)
{
    auto step = std::make_unique<TMutationList>(session, hubChannelChangeLinesInserted);
    for (TLDLine* line : lines) {
        // The flag false records an insertion; deleteSel passes true for a removal. Null entries
        // are skipped.
        if (line) step->add(std::make_unique<TLineInsDelMutation>(line, false));
    }
    return step;
}

// The sub-file an insertion of the item made (a template used as an MPD
// sub-file of the document or as a new loose file, which the one inserted
// line refers to in place of the item), as the undo record that takes it out
// again; null otherwise.
std::unique_ptr<TMutation> subFileMadeBy(const TGrowArray<TLDLine*>& made, const TLDSubFile* item, TLDFile* document,
                                         bool wasMPD, bool hadMainFileLine)
{
    // Only a single inserted line can point to a newly made sub-file, so several lines give null.
    TLDSubFile* used = made.count == 1 ? made[0]->getRefSubFile() : nullptr;
    if (!used || used == item) return nullptr;
    if (used->file == document) {
        // The flags say what the insertion brought about. A document that was no MPD and had no
        // main file line gives true for both. The caller must therefore read the old state before
        // it inserts.
        return std::make_unique<TSubFileCreationMutation>(used, !wasMPD, !hadMainFileLine, used->session != nullptr);
    }
    // A reference into another file counts as newly made only if the item came from a template;
    // otherwise the file is simply being used.
    if (item->file && isTemplateLocation(item->file->locationKind)) return std::make_unique<TFileCreationMutation>(used);
    return nullptr;
}

// The step, preceded by the making of a sub-file when there is one: undo
// takes the lines out first, then the sub-file.
std::unique_ptr<TMutationList> withCreation(TEditManagerSession* session, std::unique_ptr<TMutation> creation,
                                            std::unique_ptr<TMutationList> step)
{
    if (!creation) return step;
    auto outer = std::make_unique<TMutationList>(session, hubChannelNone);
    outer->add(std::move(creation));
    outer->add(std::make_unique<TNestedMutation>(std::move(step)));
    return outer;
}

void postPartUsed(TWorkPart* part, TLDrawColor* colour)
{
    if (!eventHub) return;
    TWorkPartEvent used(hubChannelPartUsed, part, colour, false);
    eventHub->post(&used);
}

void postColourUsed(TLDrawColor* colour)
{
    if (!eventHub || !colour) return;
    TWorkPartEvent used(hubChannelColorUsed, nullptr, colour, false);
    eventHub->post(&used);
}

// Moves the lines that float with the pointer by the selection grid
// placement, a move in the session's space carried into the target's frame.
void placeFloatingLines(const TEditManagerSession& session, const TGrowArray<TLDLine*>& lines)
{
    TMatrix move = session.selGridPlacement;
    TMatrix parent;
    // parent is filled only when this is true, as getPosOri comes last in the chain. In the
    // session's own sub-file the move is used unchanged.
    const bool nested = session.getNewLinesTarget() != session.subFile && session.nestingPath.count > 0 &&
                        session.nestingPath.getPosOri(parent, nullptr);
    if (nested) {
        TMatrix inverse = parent;
        inverse.invert();
        // The product is parent, move, inverse parent: out to the session's space, the move there,
        // and back. With a parent turned 180 degrees about Y, a move of +10 in X becomes -10 in
        // the target's frame.
        move.setMul(parent, move);
        move.setMul(move, inverse);
    }
    for (TLDLine* line : lines) {
        // Lines without a placement have nothing to move and stay as they are.
        if (const TMatrix* own = line->getPosOri()) {
            TMatrix moved;
            moved.setMul(*own, move);
            line->setPosOri(moved);
        }
    }
}

}  // namespace

// ---- shared pieces of the operations that add lines ----

void TEditManagerSession::collectSelPlacedLines(TPlacedLineList& out, bool refsOnly)
{
    TOwningArray<TGroupItem> items;
    selection.flattenItems(items);
    for (const TGroupItem* item : items) {
        // An empty path has no last entry; the line below would read index -1.
        if (item->path.count == 0) continue;
        TLDLine* line = item->path[item->path.count - 1];
        if (line->state != lsActive || (refsOnly && !line->isRef())) continue;
        TMatrix matrix;
        // Lines without a placement of their own are copied as they are.
        if (!item->path.getPosOri(matrix, nullptr) && line->getPosOri()) continue;
        out.add(line, matrix, line->hasColour() ? item->path.getEffectiveColour(nullptr) : nullptr);
    }
}

// Returns true only if this call redirected the target, and just then the caller must call
// restoreInsertTarget. There is one saved state, so a redirection already in force is left alone
// and belongs to whoever began it.
bool TEditManagerSession::useInsertPosTarget(const TInsertPos* position)
{
    if (!position || !position->path || position->path->count == 0 || savedNestingPath) return false;
    setTempInsertTarget(*position->path, position->subFile);
    return true;
}

void TEditManagerSession::restoreInsertTarget()
{
    // Without a saved path there is nothing to restore. The path is copied back before the reset
    // that destroys it and marks the redirection as ended.
    if (!savedNestingPath) return;
    insertSubFile = savedInsertSubFile;
    nestingPath = *savedNestingPath;
    savedNestingPath.reset();
    savedInsertSubFile = nullptr;
}

TLDSubFile* TEditManagerSession::getNewLinesTarget() const
{
    // insertSubFile counts only while nested editing is on; in other modes new lines go to the
    // session's own sub-file.
    return interactionMode == imEditNest && insertSubFile ? insertSubFile : subFile;
}

void TEditManagerSession::toTargetSpace(TMatrix& matrix) const
{
    if (getNewLinesTarget() == subFile || nestingPath.count == 0) return;
    TMatrix parent;
    if (!nestingPath.getPosOri(parent, nullptr)) return;
    parent.invert();
    // Multiplying by the inverse parent takes a placement from the session's space into the
    // target's. With a parent moved to x = 100, a placement at x = 130 becomes x = 30.
    matrix.setMul(matrix, parent);
}

void TEditManagerSession::getNewLinesPosition(const TInsertPos* position, int& where, bool& append)
{
    const bool own = getNewLinesTarget() == subFile;
    // An index of 0 or more means an exact place; a negative one means that the position names a
    // target but no line, and the lines are appended.
    if (position && position->lineIndex >= 0) {
        append = false;
        where = position->lineIndex;
        return;
    }
    append = true;
    // At the end of the current step, or of another target's last step.
    where = own && !position ? getCurStepNr() : 0;
}

void TEditManagerSession::selectNewLines(const TGrowArray<TLDLine*>& lines, int reason, const TLDLine* mainLine)
{
    const bool nested = getNewLinesTarget() != subFile;
    TOwningArray<TLinePath> paths;
    int mainIndex = -1;
    for (TLDLine* line : lines) {
        if (!line) continue;
        auto path = std::make_unique<TLinePath>();
        if (nested) path->append(nestingPath);
        path->add(line);
        // The index is taken before the path is added, so it is the place the path is about to
        // get. It counts paths and not lines, so skipped null entries don't shift it.
        if (line == mainLine) mainIndex = paths.count;
        paths.add(std::move(path));
    }
    selection.selectItems(paths, false, reason);
    if (mainIndex >= 0) selection.setMainItem(*paths[mainIndex]);
}

// ---- inserting the work part ----

bool TEditManagerSession::insertWorkPart(const TMatrix* matrix, TLDrawColor* colour, const TInsertPos* position)
{
    // The result is that of setPickMode, not whether anything was inserted. insertPart compares
    // undo positions for that reason.
    if (!checkEditMode(true) || !editMan || editMan->workPart.kind == 0) return setPickMode(pmNone);
    // The redirection must come before the target, the placement and the position are worked out,
    // since all three read it.
    const bool tempTarget = useInsertPosTarget(position);
    TLDSubFile* target = getNewLinesTarget();
    TWorkPart& part = editMan->workPart;
    TWideString refusal;
    bool usable = true;
    if (part.kind == TWorkPart::kindSubFile) {
        usable = target->canUseSubFile(part.subFile, true, &refusal);
    } else if (part.line) {
        usable = target->canAddLine(part.line, true, &refusal, false);
    }
    if (!usable) {
        if (envMan && !refusal.isEmpty()) envMan->runMessage(refusal);
    } else {
        if (colour && colour != editMan->workColor) editMan->adoptWorkColor(colour);
        TLDrawColor* used = colour ? colour : editMan->workColor;
        TMatrix placement = matrix ? *matrix : getWorkPosOri();
        // The work placement is held in the grid's local space and is converted first; a matrix
        // from the caller skips this. Both are then carried into the target's frame.
        if (!matrix) placement = grid.local2WorldMatrix(placement);
        toTargetSpace(placement);
        int where = 0;
        bool append = true;
        getNewLinesPosition(position, where, append);
        int stepCounter = 0;
        TGrowArray<TLDLine*> made;
        bool cancelled = false;
        bool colourKept = false;
        std::unique_ptr<TMutation> creation;
        if (part.kind == TWorkPart::kindSubFile) {
            TLDFile* document = target->file;
            // Read before insertItem, which can change both by making a sub-file in the document.
            const bool wasMPD = document->isMPD;
            const bool hadMainFileLine = document->subFiles[0]->fileLine != nullptr;
            target->insertItem(part.subFile, &placement, used, where, append, stepCounter, made, cancelled,
                               colourKept);
            creation = subFileMadeBy(made, part.subFile, document, wasMPD, hadMainFileLine);
        } else if (part.line) {
            target->placeLine(part.line, &placement, used, where, append, stepCounter, made, true, colourKept,
                              true);
        }
        // The counter belongs to the target's steps, so it may move the current step only when the
        // target is the session's own sub-file.
        if (target == subFile && stepCounter > 0) setCurStepNr(stepCounter, false);
        if (!made.isEmpty()) {
            registerStep(withCreation(this, std::move(creation), insertionStep(this, made)));
            selectNewLines(made, scrInserted, made[0]);
            if (made.count == 1) {
                postPartUsed(&part, used);
            } else {
                reportPlacedLines(made);
            }
            // The colour counts as used if the insertion reports it kept, or if the single new
            // line ended up with it.
            if (colourKept || (made.count == 1 && made[0]->getColour() == used)) postColourUsed(used);
        } else if (!cancelled) {
            logOutOfSync("TEditManagerSession::insertWorkPart");
        }
    }
    // Reached after a refusal as well, so the redirection never outlives the call.
    if (tempTarget) restoreInsertTarget();
    return setPickMode(pmNone);
}

bool TEditManager::insertPart(const TWorkPart& item)
{
    if (!curSession) {
        const int answer = envMan ? envMan->runConfirm(TWideString("Start new file?"),
                                                       TWideString("There is no active session, would you "
                                                                   "like to start a new file?"))
                                  : TEnvManager::answerNo;
        // Opening can succeed without giving a current session, so curSession is tested again
        // before it is used below.
        if (answer != TEnvManager::answerYes || !openFile(TWideString(), skModel, nullptr) || !curSession) {
            return false;
        }
    }
    setWorkPart(item, false);
    // The undo position tells whether a step was registered, which the result of insertWorkPart
    // does not.
    const int before = curSession->undoHistory.getUndoPos();
    curSession->insertWorkPart(nullptr, nullptr, nullptr);
    return curSession->undoHistory.getUndoPos() != before;
}

bool TEditManagerSession::startInsert(bool fromLastSession)
{
    if (!checkCanEdit(false, true) || !editMan) return false;
    if (fromLastSession && editMan->prevSession && editMan->prevSession->subFile) {
        editMan->setWorkPartSubfile(editMan->prevSession->subFile, false);
    }
    // Several selected lines that are newer than the work colour take precedence over the work
    // part, which is why the test for an empty work part comes only afterwards.
    if (selection.getTotalLineCount() > 1 && selNewerThanWorkColor) {
        if (editMan->activeWinKind == winKindSource) return setPickMode(pmSourceDuplicate);
        return duplicateSel(nullptr);
    }
    if (editMan->workPart.kind == 0) return false;
    // A part taken from a flexible part's end goes on in the end's turn.
    if (editMan->workPart.option) workOriForInsert();
    return setPickMode(pmPlacePartClick);
}

// ---- duplicating and placing floating lines ----

bool TEditManagerSession::duplicateSel(const TInsertPos* position)
{
    const bool tempTarget = useInsertPosTarget(position);
    // Leaving here needs no restore: without a position the call above can't have redirected
    // anything.
    if (!position && !checkCanEdit(false, true)) return false;
    TPlacedLineList copies;
    collectSelPlacedLines(copies, false);
    TLDLine* mainLine = selection.getMainLine();
    TMatrix placement;
    if (!position) {
        selection.getMainMatrix(placement);
        // The inverse of the main item's matrix brings that item to the origin and keeps the
        // others relative to it: items at x = 40 and x = 60 end up at 0 and 20. Copies with a
        // given position skip this.
        placement.invert();
    }
    toTargetSpace(placement);
    copies.transformAll(placement, false);
    TLDSubFile* target = getNewLinesTarget();
    int where = 0;
    bool append = true;
    getNewLinesPosition(position, where, append);
    int stepCounter = 0;
    TGrowArray<TLDLine*> made;
    // mainLine goes in by address, so the call can replace the original with its copy;
    // selectNewLines then looks for the result among the new lines.
    target->insertCopies(copies, where, append, stepCounter, made, &mainLine, false, false);
    if (!made.isEmpty()) {
        if (target == subFile && stepCounter > 0) setCurStepNr(stepCounter, false);
        // The copies stand about the origin; they float in the work
        // placement of what they copy, which selecting them must not change.
        const TMatrix originalOri = workOri;
        const TVec3d originalPos = workPos;
        selectNewLines(made, scrDuplicated, mainLine);
        if (position) {
            // Copies with a position are placed at once. No float is running, so without force the
            // pick mode test would turn the call away.
            finishPlaceNew(false, true);
        } else {
            workOri = originalOri;
            workPos = originalPos;
            setPickMode(pmFloatCopies);
            setFloatInsertPos(nullptr);
        }
    }
    if (tempTarget) restoreInsertTarget();
    if (made.isEmpty()) tellUser(nothingAddedText);
    return true;
}

// The floating copies enter the history only here, after they were moved, so inserting and placing
// are undone together. A cancel returns true without a step.
bool TEditManagerSession::finishPlaceNew(bool cancel, bool force)
{
    if (pickMode != pmFloatCopies && !force) return false;
    TGrowArray<TLDLine*> lines;
    if (!endFloating(cancel, lines)) return true;
    registerStep(insertionStep(this, lines));
    followSelection(true);
    reportPlacedLines(lines);
    return true;
}

bool TEditManagerSession::finishPlacePasted(bool cancel)
{
    if (pickMode != pmFloatPaste) return false;
    TGrowArray<TLDLine*> lines;
    if (!endFloating(cancel, lines)) return true;
    // The paste brought its own step, which waited until the lines were placed. Moving it out
    // means it is registered once.
    if (pendingPickStep) registerStep(std::move(pendingPickStep));
    followSelection(true);
    reportPlacedLines(lines);
    // Pasted references may name files nobody has: they are reported.
    if (libMan && libMan->reportMissing) missingCheckPending = true;
    return true;
}

// The flag covers the whole of the inner method, with its changes of selection and pick mode. Both
// returns lie inside that method, so the flag is cleared after a cancel too.
bool TEditManagerSession::endFloating(bool cancel, TGrowArray<TLDLine*>& lines)
{
    endingFloat = true;
    const bool placed = endFloatingLines(cancel, lines);
    endingFloat = false;
    return placed;
}

bool TEditManagerSession::endFloatingLines(bool cancel, TGrowArray<TLDLine*>& lines)
{
    // The selection is what tells which lines float, so they are collected before a cancel clears
    // it.
    selection.collectLines(lines);
    if (cancel) {
        // The lines were never in the history: they leave as they came.
        for (TLDLine* line : lines) line->setRemoved(true, true, false);
        selection.clearSel(scrCleared);
        setPickMode(pmNone);
        return false;
    }
    // The move has to be worked out with the nesting path of the place where the lines will stand,
    // so the redirection spans just this step.
    const bool tempTarget = useInsertPosTarget(insertPos.get());
    placeFloatingLines(*this, lines);
    if (tempTarget) restoreInsertTarget();
    setPickMode(pmNone);
    return true;
}

// ---- dragging the selection ----

bool TEditManagerSession::startSelDrag(bool fromSourceWindow)
{
    if (!checkCanEdit(!fromSourceWindow, false) || selection.itemCount() == 0) return false;
    TVec3d position;
    // Kept in the grid's local space. If the selection has no position, the earlier value stays.
    if (getSelPos(position)) savedPos = grid.world2LocalPos(position);
    return setPickMode(pmDragSel);
}

bool TEditManagerSession::finishSelDrag(bool cancel, const TInsertPos* position)
{
    if (cancel) {
        setPickMode(pmNone);
        return true;
    }
    // Where the drop landed decides, not where the drag began: a selection
    // dragged out of the source window may be placed in an edit view, and
    // lines dropped where they were make no step.
    if (!position) {
        // True only for a real move of a main item that has a placement; the result tells the
        // caller whether anything changed.
        const bool moved = !selGridPlacement.isIdentity(false) && mainItemHasPosInfo(false);
        if (moved) transformSelection(selGridPlacement, true);
        setPickMode(pmNone);
        return moved;
    }
    const bool tempTarget = useInsertPosTarget(position);
    TPlacedLineList dragged;
    collectSelPlacedLines(dragged, false);
    TMatrix toTarget;
    toTargetSpace(toTarget);
    dragged.transformAll(toTarget, false);
    TLDSubFile* target = getNewLinesTarget();
    int where = 0;
    bool append = false;
    getNewLinesPosition(position, where, append);
    int stepCounter = 0;
    TGrowArray<TLDLine*> made;
    TLDLine* mainLine = selection.getMainLine();
    // The call works on a copy of the list. Its rows are read afterwards and match the entries of
    // made by index.
    TPlacedLineList own = dragged;
    target->insertCopies(own, where, append, stepCounter, made, &mainLine, true, false);
    std::unique_ptr<TMutationList> step;
    TGrowArray<TLDLine*> kept;
    for (int i = 0; i < own.count() && i < made.count; i++) {
        // A null entry means that this line was not replaced. With made holding a, null, c, the
        // step replaces rows 0 and 2, and row 1 goes to kept.
        if (!made[i]) {
            kept.add(own.rows[i].line);
            continue;
        }
        if (!step) step = std::make_unique<TMutationList>(this, hubChannelChangeLinesReplaced);
        step->add(std::make_unique<TLineReplaceMutation>(own.rows[i].line, made[i]));
    }
    if (step) {
        if (target == subFile && stepCounter > 0) setCurStepNr(stepCounter, false);
        // The kept lines join the new ones so that the whole dragged selection stays selected;
        // selectNewLines skips the null entries still in made. It also needs the redirected
        // nesting path, so it runs before the restore.
        made.addArray(kept);
        selectNewLines(made, scrDragged, mainLine);
    }
    if (tempTarget) restoreInsertTarget();
    setPickMode(pmNone);
    if (step) registerStep(std::move(step));
    followSelection(true);
    return true;
}

// ---- cancelling and deleting ----

bool TEditManagerSession::cancelAction()
{
    // Each mode ends in its own way: the floating ones must go through their finish methods to
    // take their lines out again, while the click modes only drop the mode. With no pick running,
    // cancel clears the selection.
    switch (pickMode) {
    case pmNone:
        selection.clearSel(scrCleared);
        return true;
    case pmPlacePartDrag:
        if (envMan) envMan->cancelDrag();
        setPickMode(pmNone);
        return true;
    case pmPlacePartClick:
    case pmSourceDuplicate:
    case pmSourcePaste:
        setPickMode(pmNone);
        return true;
    case pmDragSel:
        return finishSelDrag(true, nullptr);
    case pmFloatCopies:
        return finishPlaceNew(true, false);
    case pmFloatPaste:
        return finishPlacePasted(true);
    default:
        return false;
    }
}

bool TEditManagerSession::deleteSel()
{
    if (!checkCanEdit(false, true) || selection.itemCount() == 0) return false;
    TGrowArray<TLDLine*> lines;
    // Collected before clearSel, after which the selection could no longer name the lines to
    // remove.
    selection.collectLines(lines);
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeLinesRemoved);
    for (TLDLine* line : lines) step->add(std::make_unique<TLineInsDelMutation>(line, true));
    selection.clearSel(scrCleared);
    setPickMode(pmNone);
    registerStep(std::move(step));
    return true;
}
