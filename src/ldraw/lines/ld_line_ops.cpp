// The operations every line class inherits: change marking, removal, position,
// the GROUP_NXT link, allowed-in checks, tracked edits, drawing and picking one
// line, text and copies.
#include <cmath>

#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/group_membership_upkeep.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_edit_tracker.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"

// ---- change marking ----

void TLDLine::markChanged()
{
    // Lines without a file or sub-file still take the new state; only the notifications are
    // skipped.
    changeState = csChanged;
    if (file) file->markLineChanged(this);
    // The sub-file's header lookup is rebuilt lazily after a meta line changed.
    if (lineType == ltMeta && subFile) subFile->headerInfo.markDirty();
}

void TLDLine::markCorrected(bool notify, int what)
{
    // Relies on the order of the change states: a line already beyond csCorrected, such as a
    // changed one, is never lowered to it. The file is told of each further correction of a
    // corrected line, but the line is marked only once.
    if (changeState > csCorrected) return;
    if (file) file->noteCorrection(what);
    if (changeState == csCorrected) return;
    changeState = csCorrected;
    if (notify && file) file->markLineChanged(this);
}

void TLDLine::notifyFileOfChange()
{
    if (file) file->markLineChanged(this);
}

void TLDLine::notifySubFileChanged(bool reprepare)
{
    if (subFile) subFile->contentChanged(true, reprepare);
}

void TLDLine::parseText(TWideString& text, bool afterEdit, TLogContext* log)
{
    // Reset before parsing, because parseLine may raise the state again through markCorrected; a
    // reset afterwards would wipe that out.
    changeState = csClean;
    parseLine(text, log);
    if (afterEdit) clearText();
}

// ---- removal ----

void TLDLine::setRemoved(bool removed, bool notify, bool force)
{
    int newState;
    // Only active and removed lines switch freely. A line in another state can only be removed,
    // and only with force; restoring it later makes it active, since its earlier state is not
    // kept.
    if (state == lsActive || state == lsRemoved) {
        newState = removed ? lsRemoved : lsActive;
    } else if (force && removed) {
        newState = lsRemoved;
    } else {
        return;
    }
    const bool changed = newState != state;
    state = newState;
    // A line outside a sub-file keeps its new state without being marked changed, and so does a
    // call that changes nothing.
    if (!subFile || !changed) return;
    markChanged();
    if (notify) subFile->onLineStateChanged(this, removed);
}

// ---- position and identity ----

int TLDLine::getFileLineIndex() const
{
    // With firstLine 10 and index 3 this gives 13; -1 means that the line is in no sub-file.
    return subFile ? subFile->firstLine + index : -1;
}

void TLDLine::assignToSubFile(TLDSubFile* newSubFile, int newIndex)
{
    subFile = newSubFile;
    index = newIndex;
    // The file always follows the sub-file, so detaching with null clears both.
    file = newSubFile ? newSubFile->file : nullptr;
}

int TLDLine::getMetaId() const
{
    return lineType == ltMeta ? static_cast<const TLDMetaLine*>(this)->metaId : 0;
}

TLDLine* TLDLine::asMeta(int metaId)
{
    return lineType == ltMeta && getMetaId() == metaId ? this : nullptr;
}

int TLDLine::getNumberedIndex() const
{
    return subFile ? subFile->getNumberOf(this) : -1;
}

bool TLDLine::isShadowContent() const
{
    return subFile && subFile->isInShadowContent(index);
}

bool TLDLine::isRefMissing() const
{
    const TLDSubFile* ref = getRefSubFile();
    return !ref || ref->state == sfMissing;
}

bool TLDLine::refersToModel(TLDSubFile*& out) const
{
    // The reference is handed out even when the answer is false, so a caller may find null, a part
    // or a missing sub-file in out.
    out = getRefSubFile();
    return out && !out->isPartLevel && out->state != sfMissing;
}

TContentHandler* TLDLine::getContentHandler() const
{
    return subFile ? subFile->contentHandler.get() : nullptr;
}

void TLDLine::clearRefSubFile()
{
    // The reference goes to the library manager's missing file; it becomes null only while there
    // is no manager. isRefMissing treats null as missing too.
    setRefSubFile(libMan ? libMan->lockedMissingFile(TWideString(), false) : nullptr);
}

// ---- GROUP_NXT link and group membership ----

namespace {

// Filled at start-up, before any group is made, and only read after.
TGroupMembershipUpkeep& groupMembershipUpkeep()
{
    // Being local to the function, the pointer is ready even for a registration made by another
    // file's static initialiser, whatever the start-up order.
    static TGroupMembershipUpkeep upkeep = nullptr;
    return upkeep;
}

}  // namespace

void registerGroupMembershipUpkeep(TGroupMembershipUpkeep upkeep) { groupMembershipUpkeep() = upkeep; }

TLDLine* TLDLine::getGroupNxtMeta() const
{
    TLDLine* meta = runtime ? runtime->groupNxtMeta : nullptr;
    // A linked line counts only while it still is a GROUP_NXT meta.
    return meta && meta->getMetaId() == miGroupNxt ? meta : nullptr;
}

void TLDLine::setGroupNxtMeta(TLDLine* meta)
{
    // Clearing a link that was never made must not create the runtime state.
    if (!runtime && !meta) return;
    TLDLineRuntime& state = runtimeState();
    // The old meta's back pointer is cleared before the new one is written, so linking the same
    // meta again still ends with its owner set.
    if (state.groupNxtMeta) state.groupNxtMeta->runtimeState().groupNxtOwner = nullptr;
    state.groupNxtMeta = meta;
    if (meta) meta->runtimeState().groupNxtOwner = this;
}

void TLDLine::unlinkGroupNxt()
{
    // The line may be either end of a link, the owner or the meta, so both directions are undone
    // and neither partner keeps a pointer to it.
    if (!runtime) return;
    if (runtime->groupNxtOwner) runtime->groupNxtOwner->runtimeState().groupNxtMeta = nullptr;
    if (runtime->groupNxtMeta) runtime->groupNxtMeta->runtimeState().groupNxtOwner = nullptr;
    runtime->groupNxtOwner = nullptr;
    runtime->groupNxtMeta = nullptr;
}

void TLDLine::ensureGroupNxtFirst()
{
    TLDLine* meta = getGroupNxtMeta();
    // Only a meta behind its line in the same sub-file is moved: with the line at 4 and the meta
    // at 7, the file is asked to move 7 to 4.
    if (!meta || !file || !subFile || meta->subFile != subFile || meta->index <= index) return;
    file->moveLine(subFile, meta->index, index);
}

void TLDLine::setGroupMembership(int groupLocalId, int itemNr, bool member)
{
    // Does nothing until an upkeep function has been registered.
    if (const TGroupMembershipUpkeep upkeep = groupMembershipUpkeep()) upkeep(this, groupLocalId, itemNr, member);
}

// ---- allowed-in checks ----

namespace {

bool refuse(TWideString* message, const char* text)
{
    // Always returns false, so that a check can end in "condition || refuse(...)". The message is
    // optional and stays untouched when the check passes.
    if (message) *message = TWideString(text);
    return false;
}

bool isTemplateFile(const TLDFile* file)
{
    return file && (file->locationKind == 6 || file->locationKind == 7);
}

bool isHeaderOnlyFile(const TLDFile* file)
{
    return file && file->headerOnly;
}

bool isNativeHeader(const TLDSubFile* subFile)
{
    // Takes no null; the callers test the sub-file first.
    return subFile->renderMode == rmSubPartMesh || subFile->renderMode == rmPartMesh;
}

bool isModel(const TLDSubFile* subFile)
{
    // A native render mode rules a model out, except in a header-only file, where the mode is
    // disregarded.
    return subFile && !subFile->isPartLevel && !subFile->isData && subFile->state != sfMissing &&
           !isTemplateFile(subFile->file) &&
           (isHeaderOnlyFile(subFile->file) || !isNativeHeader(subFile));
}

}  // namespace

bool TLDLine::checkModelsOnly(TLDSubFile* subFile, TWideString* message)
{
    return isModel(subFile) || refuse(message, "This kind of item is only allowed in models.");
}

bool TLDLine::checkPartsOnly(TLDSubFile* subFile, TWideString* message)
{
    return (subFile && subFile->isPartLevel) ||
           refuse(message, "This kind of item is only allowed in parts.");
}

bool TLDLine::checkPartsAndModels(TLDSubFile* subFile, TWideString* message)
{
    return (subFile && subFile->isPartLevel) || isModel(subFile) ||
           refuse(message, "This kind of item is only allowed in parts and models.");
}

bool TLDLine::checkNativePartsOnly(TLDSubFile* subFile, TWideString* message)
{
    return (subFile && isNativeHeader(subFile) && !isHeaderOnlyFile(subFile->file)) ||
           refuse(message, "This kind of item is only allowed in native parts.");
}

// ---- tracked edits ----

namespace {

// Tracked placements count as equal when every position element and every
// element of the 3x3 rotation part differ by less than 0.0005.
bool sameTrackedPosOri(const TMatrix& a, const TMatrix& b)
{
    // Elements 3, 7, 11 and 15 are left out. The negated comparison below makes a NaN count as a
    // difference.
    static const int compared[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14};
    for (int i : compared) {
        if (!(std::fabs(a.m[i] - b.m[i]) < 0.0005)) return false;
    }
    return true;
}

}  // namespace

TLDLineEditTracker::TLDLineEditTracker(TLDLine* line) : line(line), initialChangeState(line->changeState) {}

void TLDLineEditTracker::onChange() {}

// Returns whether the edit counts as a change; false also when the line has no placement.
bool TLDLineEditTracker::setPosOri(const TMatrix& posOri)
{
    const TMatrix* present = line->getPosOri();
    if (!present) return false;
    // The first edit saves the placement that finishEditTracking puts back.
    if (!posOriSaved) {
        initialPosOri = *present;
        currentPosOri = *present;
        posOriSaved = true;
    }
    // The line gets the exact placement even if the step is too small to report. Such steps add
    // up, because currentPosOri moves only with a reported change: from x = 10, a move to 10.0003
    // returns false, but the next to 10.0006 differs by 0.0006 from 10 and is reported.
    line->setPosOri(posOri);
    TContentHandler* handler = line->getContentHandler();
    if (!handler) return true;
    if (sameTrackedPosOri(posOri, currentPosOri)) return false;
    currentPosOri = posOri;
    changeCount++;
    onChange();
    handler->requestAniUpdate(line);
    return true;
}

bool TLDLineEditTracker::setColour(TLDrawColor* colour)
{
    if (!colourSaved) {
        initialColour = line->getColour();
        currentColour = initialColour;
        colourSaved = true;
    }
    // Colours are compared by pointer, and an unchanged one is not set again, unlike a placement.
    if (colour == currentColour) return false;
    line->setColour(colour, true);
    currentColour = colour;
    if (TContentHandler* handler = line->getContentHandler()) {
        changeCount++;
        onChange();
        handler->requestAniUpdate(line);
    }
    return true;
}

TLDLineEditTracker& TLDLine::trackerForEdit()
{
    TLDLineRuntime& state = runtimeState();
    if (!state.editTracker) state.editTracker.reset(createEditTracker());
    return *state.editTracker;
}

bool TLDLine::trackedSetPosOri(const TMatrix& posOri)
{
    return trackerForEdit().setPosOri(posOri);
}

bool TLDLine::trackedSetColour(TLDrawColor* colour)
{
    return trackerForEdit().setColour(colour);
}

bool TLDLine::getPosOriIfTracked(TMatrix& out)
{
    // Without a tracker or a placement, out stays as it was.
    const TMatrix* present = editTracker() ? getPosOri() : nullptr;
    if (!present) return false;
    out = *present;
    return true;
}

// Puts back what the tracker saved. With end false the tracker lives on, and the next placement
// edit saves a new starting point. With placementOnly the tracked colour stays on the line.
void TLDLine::finishEditTracking(bool placementOnly, bool end)
{
    TLDLineEditTracker* tracker = editTracker();
    if (!tracker) return;
    if (tracker->posOriSaved) {
        setPosOri(tracker->initialPosOri);
        tracker->posOriSaved = false;
    }
    if (!placementOnly && tracker->colourSaved) setColour(tracker->initialColour, true);
    if (!end) return;
    // Done after the setters above, so that whatever they did to the change state is undone. If a
    // tracked colour stays on the line, its change state stays as well.
    if (!placementOnly || !tracker->colourSaved) changeState = tracker->initialChangeState;
    // Edits were announced to the handler, so the return to the saved values is announced too.
    if (tracker->changeCount > 0) {
        tracker->changeCount = 0;
        if (TContentHandler* handler = getContentHandler()) {
            tracker->onChange();
            handler->requestAniUpdate(this);
        }
    }
    // Comes last, because it destroys the tracker used above.
    runtime->editTracker.reset();
}

// ---- drawing and picking ----

bool TLDLine::renderItem(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour)
{
    // A skipped line reports true here, while pickItem reports false, which means no hit.
    if (helper->passMark == renderPassMark) return true;
    const bool edited = helper->editingMode && subFile == helper->editedSubFile;
    // Bit 2 of showFlags shows the line inside the edited sub-file, bit 1 everywhere else: with
    // the value 1 it is drawn in other places but not where it is being edited.
    if (!(showFlags & (edited ? 2 : 1))) return true;
    helper->enterLine(this, true);
    const bool result = render(helper, posOri, colour);
    helper->leaveLine(this, nullptr);
    return result;
}

bool TLDLine::pickItem(TPickRay& ray, TLDRenderWalk* helper)
{
    if (helper->passMark == renderPassMark) return false;
    const bool edited = subFile == helper->editedSubFile;
    if (!(showFlags & (edited ? 2 : 1))) return false;
    helper->enterLine(this, false);
    const bool result = pick(ray, helper);
    helper->leaveLine(this, &ray);
    return result;
}

// ---- text ----

namespace {

// A line may write more than one text line (a quad split into two
// triangles); inside a texture block each of them needs the prefix.
void prefixEveryLine(std::wstring& text, const std::wstring& prefix)
{
    const std::wstring lineEnd = L"\r\n";
    // The search goes on behind the line end, at the prefix just inserted, which holds no line end
    // itself. "a\r\nb" becomes "0 !: a\r\n0 !: b".
    for (size_t at = text.find(lineEnd); at != std::wstring::npos; at = text.find(lineEnd, at + lineEnd.size())) {
        text.insert(at + lineEnd.size(), prefix);
    }
    text.insert(0, prefix);
}

}  // namespace

void TLDLine::getLineText(TWideString& out, bool forFile, bool force) const
{
    // Unless forced, a clean line or one in a state below lsIgnored returns its stored text and is
    // not written anew.
    if (!force && (changeState == csClean || state < lsIgnored)) {
        out = text.wide();
        return;
    }
    writeLineText(out, forFile, force);
    // A line that writes back the text it could not read hands out its whole
    // raw line, which carries the prefix already.
    if (texMapGeo && !text.equals(out)) prefixEveryLine(out.text, L"0 !: ");
}

TWideString& TLDLine::writeMetaLine(TWideString& out, const int* keywordIds, int count,
                                    const TWideString& params)
{
    // Overwrites out first, so params must not be the same object. One keyword KEY and the
    // parameters "a b" give "0 KEY a b".
    out = TWideString("0");
    for (int i = 0; i < count; i++) {
        const int id = keywordIds[i];
        if (id < 0 || id >= ldKeywordCount) continue;   // kwNone: no keyword
        out += L' ';
        out.append(ldKeywords[id]);
    }
    if (!params.isEmpty()) {
        out += L' ';
        out += params;
    }
    return out;
}

void TLDLine::commitSavedText()
{
    TWideString saved;
    // Must run before the state becomes clean, since getLineText would then return the old stored
    // text.
    getLineText(saved, true, false);
    // Saving writes most lines exactly as they read; those keep their storage.
    if (!text.equals(saved)) text.assign(saved);
    changeState = csClean;
}

// ---- copies ----

TLDLine* TLDLine::cloneByText(TLDFile* toFile, TLDSubFile* toSubFile) const
{
    TWideString lineText;
    // A line repaired while it was read writes what the repair made of it,
    // which for a split quad is two lines; its text as read repeats the same
    // repair in the copy instead.
    // Any other line is written as its file reads it: the clipboard's form
    // leaves out what only a document keeps (a temporary marker's kind) and
    // may round its numbers to fewer decimals.
    if (changeState == csCorrected && !text.isEmpty()) {
        lineText = text.wide();
    } else {
        getLineText(lineText, true, false);
    }
    TWideString rest;
    TLDLine* copy = createLineFromText(toFile, toSubFile, lineText, rest);
    // Same order as in parseText: clean first, then parse, so that a repair repeated in the copy
    // can mark it corrected.
    copy->changeState = csClean;
    copy->parseLine(rest, nullptr);
    copy->clearText();
    return copy;
}

TLDLine* TLDLine::cloneInto(const TMatrix* posOri, TLDSubFile* toSubFile, TLDrawColor* colour,
                            int newKind, int lineIndex)
{
    if (!toSubFile) toSubFile = subFile;
    TLDFile* toFile = toSubFile ? toSubFile->file : file;
    TLDLine* copy;
    if (newKind != 0) {
        copy = createNew(newKind, toFile, toSubFile, lineIndex);
        // Classes whose createNew returns null, such as the LPub and MLCad metas, are copied
        // through their text instead.
        if (!copy) copy = cloneByText(toFile, toSubFile);
        if (posOri && copy->getPosOri()) copy->setPosOri(*posOri);
        if (colour) copy->setColour(colour, false);
    } else {
        copy = duplicate(posOri, colour, toFile, toSubFile);
    }
    if (texMapGeo) copy->texMapGeo = texMapGeo;
    return copy;
}
