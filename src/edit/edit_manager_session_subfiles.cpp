// Moving selections between sub-files: into a new sub-model or unofficial part
// (leaving a reference in their place), into the nested insertion target, and
// inlining selected references. Each is one undoable step; a new sub-file of
// the document is part of it, a new file of its own is not and stays after
// an undo.
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/line_ins_del_mutation.h"
#include "edit/nested_mutation.h"
#include "edit/file_creation_mutation.h"
#include "edit/sub_file_creation_mutation.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/lines/ld_file_type_info.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// Rebuilds selected lines elsewhere: as copies in the insertion target, as copies in a new
// sub-file with one reference left behind, or as the expanded content of a reference. The commands
// share one pattern: collect the placed lines, drop those that cannot take part, insert copies,
// then record removals and insertions in lists of one outer step. Rows must be collected before
// the selection is cleared, since they come from it. Matrices multiply with the inner placement on
// the left, and toTargetSpace brings them into the space of the insertion target before anything
// goes in there.
constexpr const char* nothingUsableText =
    "None of the selected items can be used combined with this action, nothing done.";
// In LDraw, code 16 means the colour of the reference that brings the line in.
constexpr int inheritedColourCode = 16;

// Holds the work colour while the program selects a reference it made in the
// inherited colour: the next part the user puts in keeps coming in the colour
// the user worked in, not in 16.
class TWorkColourHold {
public:
    // Keeps the earlier flag instead of assuming false, so holds can nest and the inner one does
    // not end the outer.
    explicit TWorkColourHold(TEditManager& manager) : manager(manager), wasSuspended(manager.workColorAdoptionSuspended)
    {
        manager.workColorAdoptionSuspended = true;
    }
    TWorkColourHold(const TWorkColourHold&) = delete;
    TWorkColourHold& operator=(const TWorkColourHold&) = delete;
    ~TWorkColourHold() { manager.workColorAdoptionSuspended = wasSuspended; }

private:
    TEditManager& manager;
    bool wasSuspended;
};

// Geometry of its own, or a placement that mirrors or scales, belongs in a part.
bool hasPartLevelContent(const TPlacedLineList& list)
{
    for (const TPlacedLine& row : list.rows) {
        if (row.line->hasOwnGeometry()) return true;
        if (row.line->getPosOri() && row.matrix.getOriKind() != 0) return true;
    }
    return false;
}

// A file whose type line declares a library part holds no MPD sub-files.
bool refusesSubModels(TLDFile* file)
{
    TLDSubFile* main = file->subFiles.count > 0 ? file->subFiles[0] : nullptr;
    // The type line is read only for a part-level main sub-file; an empty file or one that is not
    // part level accepts sub-models.
    if (!main || !main->isPartLevel) return false;
    TLDFileTypeInfo info;
    main->getFileType(info);
    return info.hasType();
}

}  // namespace

bool TEditManagerSession::moveSelToInsTarget()
{
    if (!subFile || selection.itemCount() == 0 || !inEditingMode()) return false;
    if (getNewLinesTarget()->contentHandler) {
        tellUser(generatedContentRefusal);
        return false;
    }
    TPlacedLineList list;
    collectSelPlacedLines(list, false);
    list.removeGenerated();
    if (list.count() == 0) {
        tellUser(nothingUsableText);
        return false;
    }
    return moveLinesToTarget(list);
}

// Takes the rows in the space they were collected in and converts them itself, so callers must not
// have applied toTargetSpace.
bool TEditManagerSession::moveLinesToTarget(TPlacedLineList& list)
{
    if (list.count() == 0) return false;
    TLDLine* mainLine = selection.getMainLine();
    selection.clearSel(scrCleared);
    TMutationList* removal = nullptr;
    TMutationList* insertion = nullptr;
    auto outer = makeRemoveInsertStep(removal, insertion);
    TMatrix toTarget;
    toTargetSpace(toTarget);
    list.transformAll(toTarget, false);
    TLDSubFile* target = getNewLinesTarget();
    int where = 0;
    bool append = true;
    getNewLinesPosition(nullptr, where, append);
    int received = 0;
    TGrowArray<TLDLine*> copies;
    const TPlacedLineList moved = list;
    // mainLine goes in by address, so the value used for selectNewLines below is whatever this
    // call left in it.
    target->insertCopies(list, where, append, received, copies, &mainLine, true, false);
    if (target == subFile && received > 0) setCurStepNr(received, false);
    TGrowArray<TLDLine*> selected;
    for (int i = 0; i < moved.count() && i < copies.count; i++) {
        // A null copy means the line was not taken over: its original is not removed either and
        // stays where it is.
        if (!copies[i]) continue;
        removal->add(std::make_unique<TLineInsDelMutation>(moved.rows[i].line, true));
        insertion->add(std::make_unique<TLineInsDelMutation>(copies[i], false));
        selected.add(copies[i]);
    }
    selectNewLines(selected, scrNothingSelected, mainLine);
    setPickMode(pmNone);
    registerStep(std::move(outer));
    followSelection(true);
    return true;
}

bool TEditManagerSession::inlineSel()
{
    if (!subFile || selection.itemCount() == 0 || !inEditingMode()) return false;
    TPlacedLineList refs;
    collectSelPlacedLines(refs, true);
    TLDSubFile* target = getNewLinesTarget();
    // Only references that sit directly in the insertion target are kept, because the content is
    // inserted next to the reference by its index there.
    std::erase_if(refs.rows, [target](const TPlacedLine& row) {
        TLDSubFile* referenced = row.line->getRefSubFile();
        return !referenced || !referenced->isInlinable() || row.line->subFile != target;
    });
    if (refs.count() == 0) {
        tellUser(nothingUsableText);
        return false;
    }
    selection.clearSel(scrCleared);
    TMatrix toTarget;
    toTargetSpace(toTarget);
    auto outer = std::make_unique<TMutationList>(this, hubChannelNone);
    auto removal = std::make_unique<TMutationList>(this, hubChannelChangeLinesRemoved);
    TGrowArray<TLDLine*> copies;
    for (const TPlacedLine& ref : refs.rows) {
        removal->add(std::make_unique<TLineInsDelMutation>(ref.line, true));
        TMatrix placement;
        placement.setMul(ref.matrix, toTarget);
        TGrowArray<TLDLine*> content;
        ref.line->getRefSubFile()->collectObjectLines(content);
        TPlacedLineList expanded;
        for (TLDLine* line : content) {
            TMatrix matrix = placement;
            // The line's own placement applies first, then that of the reference: content at (0,
            // 8, 0) under an unrotated reference at (10, 0, 0) lands at (10, 8, 0) when the target
            // space is the same.
            if (const TMatrix* own = line->getPosOri()) matrix.setMul(*own, placement);
            const TLDrawColor* own = line->hasColour() ? line->getColour() : nullptr;
            // Content in colour 16 takes the reference's colour, which it would lose once the
            // reference is gone; for a fixed colour such as 4 no replacement is passed.
            const bool inherits = own && own->code == inheritedColourCode;
            expanded.add(line, matrix, inherits ? ref.colour : nullptr);
        }
        int where = ref.line->index + 1;
        int received = target == subFile ? getCurStepNr() : 0;
        target->insertCopies(expanded, where, false, received, copies, nullptr, false, false);
        if (target == subFile && received > 0) setCurStepNr(received, false);
    }
    outer->add(std::make_unique<TNestedMutation>(std::move(removal)));
    // References whose content gives no copies are still removed. The check is also needed for
    // copies[0], which requires an element.
    if (!copies.isEmpty()) {
        auto insertion = std::make_unique<TMutationList>(this, hubChannelChangeLinesInserted);
        for (TLDLine* copy : copies) insertion->add(std::make_unique<TLineInsDelMutation>(copy, false));
        outer->add(std::make_unique<TNestedMutation>(std::move(insertion)));
        selectNewLines(copies, scrNothingSelected, copies[0]);
    }
    setPickMode(pmNone);
    registerStep(std::move(outer));
    followSelection(true);
    return true;
}

// The refusals and dialogs come first, so that leaving early, also by cancelling, creates no
// sub-file.
bool TEditManagerSession::moveSelToNewSubfile()
{
    if (!subFile || selection.itemCount() == 0 || !inEditingMode() || !editMan) return false;
    if (refusesSubModels(subFile->file)) {
        tellUser("MPD submodels are not supported for this kind of file.");
        return false;
    }
    if (subFile->contentHandler) {
        tellUser(generatedContentRefusal);
        return false;
    }
    TMoveSel2NewSfOptions& options = editMan->moveSel2NewSfOptions;
    if (!envMan || !envMan->runMoveSel2NewSfOptionsDlg(options.doMPD, options.placement)) return false;
    TPlacedLineList list;
    collectSelPlacedLines(list, false);
    list.removeGenerated();
    if (list.count() == 0) {
        tellUser(nothingUsableText);
        return false;
    }
    bool makePart = false;
    if (hasPartLevelContent(list)) {
        const int answer = envMan->runConfirm(TWideString(),
                                              TWideString("The selection contains part level geometry and/or metas, "
                                                          "would you like to create an unofficial part instead?"),
                                              1);
        if (answer == TEnvManager::answerCancel) return false;
        makePart = answer == TEnvManager::answerYes;
    }
    TLDSubFile* target = getNewLinesTarget();
    const int kind = makePart ? skPart : skModel;
    TLDSubFile* made = nullptr;
    // Both states are read before the new sub-file is added, because the creation mutation needs
    // to know what the file was like beforehand.
    const bool wasMPD = subFile->file->isMPD;
    const bool hadMainFileLine = subFile->file->subFiles[0]->fileLine != nullptr;
    if (options.doMPD) {
        made = subFile->file->addNewMPDSubFileCore(kind, TWideString(makePart ? "unOffPart" : "subModel"), false,
                                                   nullptr, false);
    } else if (libMan) {
        made = libMan->createFile(kind, nullptr);
    }
    if (!made) return false;

    TMatrix main;
    selection.getMainMatrix(main);
    TMatrix shift;
    // shift takes the lines into the new sub-file and main places the reference, and the two must
    // cancel out. With the main item unrotated at (10, 0, 0), a line at (30, 0, 0) is stored at
    // (20, 0, 0), and the reference at (10, 0, 0) brings it back to 30. The relative position
    // choice does this with the position alone, and the last one keeps the coordinates.
    if (options.placement == mspRelative) {
        shift = main;
        shift.invert();
    } else if (options.placement == mspRelativePosition) {
        shift.mulTranslateAB(-main[12], -main[13], -main[14]);
        main.setPosOri(TVec3d(main[12], main[13], main[14]), TMatrix());
    } else {
        main.setIdentity();
    }
    // The untransformed copy supplies the originals to remove after list has been handed to
    // insertCopies.
    const TPlacedLineList moved = list;
    list.transformAll(shift, false);
    int where = 0;
    int received = 0;
    TGrowArray<TLDLine*> copies;
    made->insertCopies(list, where, true, received, copies, nullptr, false, false);
    selection.clearSel(scrCleared);

    TMutationList* removal = nullptr;
    TMutationList* insertion = nullptr;
    std::unique_ptr<TMutation> creation;
    if (options.doMPD) {
        creation = std::make_unique<TSubFileCreationMutation>(made, !wasMPD, !hadMainFileLine, true);
    } else {
        creation = std::make_unique<TFileCreationMutation>(made);
    }
    auto outer = makeRemoveInsertStep(removal, insertion, std::move(creation));
    int firstInTarget = -1;
    for (const TPlacedLine& row : moved.rows) {
        removal->add(std::make_unique<TLineInsDelMutation>(row.line, true));
        // The reference takes the place of the topmost moved line: indexes 12, 7 and 9 give 7.
        // Rows of other sub-files are skipped, as their index counts in another list.
        if (row.line->subFile == target && (firstInTarget < 0 || row.line->index < firstInTarget)) {
            firstInTarget = row.line->index;
        }
    }
    // Comes after shift was derived from main, as that needs the main placement before conversion.
    toTargetSpace(main);
    bool append = true;
    int position = 0;
    if (firstInTarget >= 0) {
        append = false;
        position = firstInTarget;
    } else {
        getNewLinesPosition(nullptr, position, append);
    }
    TLDrawColor* inherited = libMan ? libMan->getColor(inheritedColourCode, true) : nullptr;
    TLDLine* ref = target->addRef(made, &main, inherited, position, append);
    // Named so that it lives until the method returns and covers the selecting below.
    const TWorkColourHold workColour(*editMan);
    if (ref) {
        insertion->add(std::make_unique<TLineInsDelMutation>(ref, false));
        TGrowArray<TLDLine*> selected;
        selected.add(ref);
        selectNewLines(selected, scrNothingSelected, ref);
    }
    setPickMode(pmNone);
    registerStep(std::move(outer));
    followSelection(true);
    editMan->newSession(made, true);
    return true;
}
