// Adding LDraw text: pasted clipboard text and references made for dropped
// files become one undoable insertion step, placed at once or after the user
// has placed the floating lines with the pointer.
#include "app/shell/env_manager.h"
#include "base/folder_paths.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "base/wide_string_list.h"
#include "edit/edit_manager_session.h"
#include "edit/line_ins_del_mutation.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

namespace {

// The reference line of a dropped file: colour 16, at the origin, identity
// orientation; the name follows.
constexpr const char* droppedRefStart = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 ";
}  // namespace

bool TEditManagerSession::addText(const TWideString& text, const TInsertPos* position)
{
    if (text.isEmpty() || !subFile) return false;
    if (!position && !checkCanEdit(false, true)) return false;
    getCurStepNr();
    TWideStringList lines;
    lines.setText(text, true, 0, true);
    lines.delEmptyTail();
    const bool tempTarget = useInsertPosTarget(position);
    TLDSubFile* target = getNewLinesTarget();
    TMatrix placement;
    if (!position) {
        placement = grid.applyOri(workOri);
        placement[12] = placement[13] = placement[14] = 0;
    }
    toTargetSpace(placement);
    int where = 0;
    bool append = true;
    getNewLinesPosition(position, where, append);
    int received = 0;
    TGrowArray<TLDLine*> made;
    bool ignoreWorkOri = false;
    target->addNewLinesOf(lines, where, append, received, placement, made, &ignoreWorkOri, nullptr, true);
    if (made.isEmpty()) {
        if (tempTarget) restoreInsertTarget();
        if (pickMode == pmSourcePaste) cancelAction();
        tellUser("Nothing suitable could be added to the current subfile.");
        return false;
    }
    if (target == subFile && received > 0) setCurStepNr(received, false);
    if (ignoreWorkOri) setWorkOri(TMatrix(), false, false);
    selectNewLines(made, scrFromText, made[0]);
    if (tempTarget) restoreInsertTarget();
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeLinesInserted);
    bool placeable = false;
    for (TLDLine* line : made) {
        step->add(std::make_unique<TLineInsDelMutation>(line, false));
        placeable = placeable || line->isModelItem();
    }
    if (position || !placeable) {
        registerStep(std::move(step));
        setPickMode(pmNone);
        reportPlacedLines(made);
        return true;
    }
    setPickMode(pmFloatPaste);
    setFloatInsertPos(nullptr);
    const TVec3d planeAtDrag = dragPos;
    setGridPosOri(nullptr, nullptr, &planeAtDrag, true);
    pendingPickStep = std::move(step);
    return true;
}

bool TEditManagerSession::pasteClipboard(bool sourceWindow, const TInsertPos* position)
{
    if (!envMan) return false;
    if (sourceWindow) {
        if (!envMan->clipboardHasText() || !checkCanEdit(false, true)) return false;
        selection.clearSel(scrCleared);
        return setPickMode(pmSourcePaste);
    }
    TWideString text;
    if (!envMan->getClipboardText(text) || text.isEmpty()) return false;
    return addText(text, position);
}

bool TEditManagerSession::addFileRefs(const TWideStringList& names)
{
    if (!subFile) return false;
    TWideString text;
    for (int i = 0; i < names.count(); i++) {
        // A name is spliced into LDraw text: a line break or other control
        // character in it would make lines of its own.
        if (hasControlChars(names[i])) {
            if (logAdmits(logLevelWarning)) {
                logMsg(nullptr, logLevelWarning, "Dropped file name refused, it holds control characters.");
            }
            return false;
        }
        TWideString name = makeRelPath(names[i], subFile->file->folder);
        name.replaceChar(L'\\', L'/');
        text += TWideString(droppedRefStart);
        text += name;
        text += TWideString("\r\n");
    }
    return addText(text, nullptr);
}
