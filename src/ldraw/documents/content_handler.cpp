/*
 * Keeps the generated tail of a sub-file, the block behind its GENERATED line, in step with the
 * user's lines in front of it. Requests set flags that a later call works off: refreshMetas clears
 * regenRequested, processAniUpdate clears aniQueued and attachGeneratedMeta handles fallBackDirty.
 * A rewrite runs from attachGeneratedMeta through rewriteGeneratedBlock, which binds the GENERATED
 * line, takes out what follows it and sets writePos for the line writers that a
 * writeFallBackContent override calls. The base class has neutral answers for its hooks, so a
 * derived handler overrides just what it supplies.
 */
#include "ldraw/documents/content_handler.h"

#include <string>

#include "base/event_hub.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ani_update_queue.h"
#include "ldraw/documents/block_rewrite_recorder.h"
#include "ldraw/documents/content_handler_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/sub_file_event.h"
#include "ldraw/lines/ld_empty_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "ldraw/lines/vnk_generated_meta_line.h"

TAniUpdateQueue* aniUpdateQueue = nullptr;

TContentHandler::~TContentHandler()
{
    // The queue was handed a bare pointer, so it has to drop it before this object is gone.
    if (aniQueued && aniUpdateQueue) aniUpdateQueue->forgetHandler(this);
}

void TContentHandler::requestAniUpdate(TLDLine*)
{
    // Without a queue the flag stays false, so a later request still gets through once a queue
    // exists.
    if (aniQueued || !aniUpdateQueue) return;
    aniQueued = true;
    aniUpdateQueue->queueHandlerUpdate(this);
}

void TContentHandler::processAniUpdate()
{
    if (!aniQueued) return;
    // Cleared before the refresh, so a request raised while it runs queues the handler again. A
    // sub-file that is not ready loses this refresh; the next request starts afresh.
    aniQueued = false;
    if (!subFile || subFile->state != sfReady) return;
    subFile->applyAnimationUpdate(true, true);
}

void TContentHandler::markFileChanged(TLDLine* line)
{
    if (subFile && subFile->file) subFile->file->markLineChanged(line);
}

void TContentHandler::requestRegen()
{
    // The flag starts out true, so requests made before the first refreshMetas post nothing. It is
    // set before the notice goes out, so a listener that asks again ends here and one that calls
    // refreshMetas finds the lists stale.
    if (regenRequested) return;
    regenRequested = true;
    postHandlerEvent(hubChannelContentRegen);
}

void TContentHandler::postHandlerEvent(int channel)
{
    if (!eventHub) return;
    // The event lives on the stack for the length of the post, so a listener must not keep a
    // pointer to it.
    TContentHandlerEvent event(channel, this);
    eventHub->post(&event);
}

void TContentHandler::refreshMetas()
{
    if (!regenRequested) return;
    clearMetaLists();
    collectMetas();
    // Cleared after collecting and before numbering: a request raised during collectMetas is
    // absorbed by this run, while one raised during numberMetas marks the lists stale again and is
    // announced.
    regenRequested = false;
    numberMetas();
}

bool TContentHandler::nextOwnMeta(int& pos, TLDLine*& line, int& metaId) const
{
    if (!subFile) return false;
    const int end = subFile->getUserContentEnd(false);
    // The increment comes first, so pos rests on the line found and the caller passes it back
    // unchanged to go on. With own metas at 2 and 5, a start at -1 gives 2, then 5, then false. On
    // false, line and metaId keep their old values.
    while (++pos < end) {
        TLDLine* candidate = subFile->getLine(pos);
        if (candidate->state != lsActive || !isOwnMetaKind(candidate->getMetaId())) continue;
        line = candidate;
        metaId = candidate->getMetaId();
        return true;
    }
    return false;
}

int TContentHandler::getMetaKindCount() const { return 0; }
int TContentHandler::getMetaKindIndex(int) const { return -1; }
void TContentHandler::clearMetaLists() {}
void TContentHandler::collectMetas() {}
void TContentHandler::numberMetas() {}

void TContentHandler::listMetas(int metaId, TGrowArray<TLDLine*>& out) const
{
    out.clear();
    if (!subFile) return;
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state == lsActive && line->getMetaId() == metaId) out.add(line);
    }
}

int TContentHandler::setGeneratedLine(TLDLine* line)
{
    generatedLine = line;
    writePos = -1;
    if (!subFile) return -1;
    if (line) {
        // The GENERATED line itself is skipped. With it at 10, a removed line at 11 and an active
        // one at 12, the answer is 12; with no active line behind it the block counts as empty and
        // the answer is 10.
        for (int i = line->index; i < subFile->lineCount; i++) {
            const TLDLine* after = subFile->getLine(i);
            if (after->state == lsActive && after != line) return i;
        }
        if (writesFallBackContent()) markFileChanged(nullptr);
        return line->index;
    }
    // The CONTENT line read from the file tells; it is not replaced while the sub-file loads.
    const int at = subFile->findFirstMeta(miContent);
    const auto* content = dynamic_cast<const TVNKContentMetaLine*>(subFile->getLine(at));
    // A missing block matters only when the rule asks for one and this handler can write it;
    // otherwise a save would add nothing and the document stays unchanged.
    if (content && content->addFallBack != cfbNever && content->usesFallBack() && writesFallBackContent()) {
        markFileChanged(nullptr);
    }
    return -1;
}

void TContentHandler::onLineStateChanged(TLDLine* line, bool)
{
    // Comments count as well: a meta the user typed may be read as one.
    if (line && line->lineType == ltMeta) requestRegen();
}

int TContentHandler::getLevel() const { return slNone; }

bool TContentHandler::hasGeneratedGeometry() const { return false; }

bool TContentHandler::showsBeyondBox(const TLDRenderWalk*) const { return false; }

void TContentHandler::getCaption(TWideString& out) const { out = TWideString(); }

void TContentHandler::appendStateText(TWideString&) const {}

bool TContentHandler::calcOwnBounds(TBoundingBox& box)
{
    // The box is extended, not replaced, so what the caller has already gathered in it is kept.
    if (subFile && subFile->renderData) box.addBox(subFile->renderData->boundingBox);
    return true;
}

bool TContentHandler::pick(TPickRay&, TLDRenderWalk*) { return false; }

bool TContentHandler::hitTestRegion(TPickRegion&, TLDRenderWalk*) { return false; }

void TContentHandler::startListening() {}

void TContentHandler::releaseGLData() {}

bool TContentHandler::canAddLine(TLDLine*, bool, TWideString*) { return true; }
bool TContentHandler::canUseSubFile(TLDSubFile*, bool, TWideString*) { return true; }

bool TContentHandler::insertItem(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position,
                                 bool append, TGrowArray<TLDLine*>& output, bool& refAdded)
{
    return subFile->addItemRef(item, matrix, colour, position, append, output, refAdded);
}

bool TContentHandler::prepRenderData(TLogFileSection*) { return false; }

bool TContentHandler::isActive() const { return false; }

bool TContentHandler::drawHandles(bool) { return false; }

bool TContentHandler::drawItems(TLDRenderWalk*, const TMatrix*, TLDrawColor*) { return false; }

void TContentHandler::exportMesh(TDependencySink*) {}

bool TContentHandler::exportsShownContent() const { return false; }

// This and isGeneratorKind follow getLevel, so overriding getLevel alone switches both on.
bool TContentHandler::canPasteInto() const { return getLevel() != slNone; }

bool TContentHandler::isGeneratorKind() const { return getLevel() != slNone; }

void TContentHandler::hasPlainContent(bool& answer) const { answer = false; }

void TContentHandler::fitPlacedLine(TLDLine*) {}

TLDrawColor* TContentHandler::getFixedColour() const { return nullptr; }

int TContentHandler::getEndGroupBase() const { return egNone; }

void TContentHandler::collectEndGroupLines(int, TGrowArray<TLDLine*>&) const {}

TLDLine* TContentHandler::getEndGroupLine(int end) const
{
    constexpr int fewestGroupLines = 2;
    TGrowArray<TLDLine*> lines;
    collectEndGroupLines(end, lines);
    // Three lines give lines[2]; a single line is no group and gives null.
    return lines.count >= fewestGroupLines ? lines[lines.count - 1] : nullptr;
}

int TContentHandler::getContentKind() const { return ckNone; }

TVNKContentMetaLine* TContentHandler::createContentMeta()
{
    auto* line = new TVNKContentMetaLine(subFile ? subFile->file : nullptr, TWideString(), subFile);
    line->type = getContentKind();
    line->state = lsActive;
    return line;
}

void TContentHandler::update()
{
    // The plain handler generates nothing, so gathering is all there is to redo.
    refreshMetas();
}

void TContentHandler::attachGeneratedMeta(TVNKContentMetaLine* contentLine, TLogFileSection* logSection)
{
    const int kind = getContentKind();
    if (kind == ckNone || !contentLine || !subFile) {
        fallBackDirty = false;
        return;
    }
    // Marked changed only when the kind really differs, so a CONTENT line that already fits is
    // left alone.
    if (contentLine->type != kind) {
        contentLine->type = kind;
        contentLine->markChanged();
    }
    // Returns before fallBackDirty is cleared, so a stale block is still known as stale if the
    // rule later changes to one that writes it.
    if (contentLine->addFallBack == cfbNever) return;
    // A template is meant to be copied and regenerated, so by default it keeps no block.
    if (contentLine->addFallBack == cfbRemove || !contentLine->usesFallBack()) {
        removeGeneratedBlock();
    } else if ((fallBackDirty || !generatedLine) && writesFallBackContent()) {
        // The CONTENT line says what the regenerated sub-file is; a file type
        // line would contradict it.
        const int typeLine = subFile->findMetaLine(miFileType, true);
        if (typeLine >= 0) subFile->getLine(typeLine)->setRemoved(true, false, true);
        rewriteGeneratedBlock(logSection);
    }
    fallBackDirty = false;
    // Ends the writing position: from here writeLine appends at the end of the sub-file again and
    // getSubFileName has nothing to shift.
    writePos = -1;
}

bool TContentHandler::writesFallBackContent() const { return false; }

void TContentHandler::writeFallBackContent(TLogFileSection*) {}

void TContentHandler::removeGeneratedBlock()
{
    if (!generatedLine) return;
    const std::unique_ptr<TBlockRewrite> record = startBlockRewrite(subFile);
    // The index is read before the lines go. Without a record the GENERATED line is deleted by
    // this call, so the pointer to it is dropped right after.
    takeOutLinesFrom(generatedLine->index, record.get());
    generatedLine = nullptr;
    if (record) record->finish();
    announceBlockReplaced();
}

void TContentHandler::takeOutLinesFrom(int first, TBlockRewrite* record)
{
    // Runs backwards so that a deletion does not shift the indices still to be visited: from 5 in
    // a sub-file of 8 lines it takes 7, 6 and 5.
    for (int i = subFile->lineCount - 1; i >= first; i--) {
        if (!record) {
            subFile->deleteLine(i, false);
            continue;
        }
        // A line already removed belongs to an undo step and stays as it is.
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsRemoved) record->takeOut(line);
    }
}

void TContentHandler::noteWritten(TLDLine* line)
{
    // The record is set only while rewriteGeneratedBlock runs; the same writers used at another
    // time record nothing.
    if (rewrite) rewrite->noteWritten(line);
}

void TContentHandler::announceBlockReplaced()
{
    // Whatever shows the sub-file's lines lets go of the deleted ones.
    if (!eventHub || !subFile) return;
    TSubFileEvent event(hubChannelRenderDataChanged, subFile);
    eventHub->post(&event);
}

void TContentHandler::rewriteGeneratedBlock(TLogFileSection* logSection)
{
    const std::unique_ptr<TBlockRewrite> record = startBlockRewrite(subFile);
    // Set before ensureGeneratedMeta, so that an empty line and a GENERATED line added there are
    // recorded as well.
    rewrite = record.get();
    ensureGeneratedMeta(true);
    if (generatedLine) {
        // With the GENERATED line at 10, writing starts at 11. Under a record the old lines stay
        // in the sub-file as removed ones, and the new lines are inserted in front of them.
        writePos = generatedLine->index + 1;
        takeOutLinesFrom(writePos, rewrite);
        writeFallBackContent(logSection);
        subFile->renumberLines(nullptr);
    }
    // This is a bare pointer into the local record, so it must be cleared before the record is
    // destroyed on return.
    rewrite = nullptr;
    if (record) record->finish();
    announceBlockReplaced();
}

void TContentHandler::ensureGeneratedMeta(bool refresh)
{
    if (!subFile) return;
    if (generatedLine) {
        if (refresh) generatedLine->markChanged();
        return;
    }
    const TLDLine* last = subFile->getLine(subFile->lineCount - 1);
    if (!last || last->lineType != ltEmpty || last->state != lsActive) {
        auto* empty = new TLDEmptyLine(subFile->file, TWideString(), subFile);
        empty->state = lsActive;
        // A negative result means the sub-file did not take the line, so it is still owned here
        // and deleted. The GENERATED line is then tried without the empty line.
        if (subFile->addLine(empty, 0, true) < 0) {
            delete empty;
        } else {
            noteWritten(empty);
        }
    }
    auto* line = new TVNKGeneratedMetaLine(subFile->file, TWideString(), subFile);
    line->state = lsActive;
    if (subFile->addLine(line, 0, true) < 0) {
        delete line;
        return;
    }
    noteWritten(line);
    // Bound only once the sub-file holds the line, so generatedLine stays null after a failed
    // insertion and rewriteGeneratedBlock then takes nothing out.
    generatedLine = line;
}

int TContentHandler::writeLine(TLDLine* line)
{
    line->clearText();
    // A writePos of -1 means no block is being written, and the line goes to the end.
    const int at = writePos >= 0 ? writePos : subFile->lineCount;
    const int used = subFile->insLine(at, line, true);
    if (used < 0) {
        // The line is gone after a failure, so a caller must not touch it once -1 came back;
        // writePos stays where it was.
        delete line;
        return -1;
    }
    // Taken from the index the line really got: one written at 11 leaves writePos at 12, so
    // consecutive calls keep their order.
    writePos = line->index + 1;
    noteWritten(line);
    return line->index;
}

int TContentHandler::writeEmptyLine()
{
    return writeLine(new TLDEmptyLine(subFile->file, TWideString(), subFile));
}

int TContentHandler::writeTextLine(const TWideString& source)
{
    TWideString rest;
    TLDLine* line = createLineFromText(subFile->file, subFile, source, rest);
    // The values have to be parsed here, because writeLine clears the text and the line is written
    // from its values.
    line->parseText(rest, false, nullptr);
    return writeLine(line);
}

int TContentHandler::writeComment(const TWideString& text, bool slashStyle)
{
    // No space is put behind the slashes; a caller that wants one passes it in the text, as the
    // credit lines do.
    TWideString source(slashStyle ? "0 //" : "0 ");
    source += text;
    return writeTextLine(source);
}

void TContentHandler::writeSubPartHeader(const TWideString& suffix)
{
    // Asked for before anything is written, because it may insert the FILE line at the top and
    // move writePos. With "wing.ldr" and the suffix "-a" the header names "wing-a.ldr"; whether
    // that name is free is not checked here, so the suffix should be the one makeSubPartName
    // handed back.
    TWideString name = getSubFileName();
    const int dot = name.findCharRev(L'.');
    if (dot >= 0) name = name.subStr(0, dot);
    name += suffix;
    name += TWideString(".ldr");
    writeTextLine(TWideString("0 FILE ") + name);
    const TWideString description = subFile->getDescription();
    if (!description.isEmpty()) writeComment(description + suffix, false);
    writeTextLine(TWideString("0 Name: ") + name);
    // The author and licence lines are written as the sub-file holds them.
    for (const int metaId : {miAuthor, miLicense}) {
        const int at = subFile->findMetaLine(metaId, true);
        if (at < 0) continue;
        // A licence line without a licence in it is left out of the header.
        if (metaId == miLicense && subFile->getLicense().isEmpty()) continue;
        TWideString text;
        subFile->getLine(at)->writeLineText(text, true, true);
        writeTextLine(text);
    }
    writeEmptyLine();
    // This line belongs to the sub-part being written and is deliberately not bound to
    // generatedLine, which goes on marking the end of the user content.
    auto* generated = new TVNKGeneratedMetaLine(subFile->file, TWideString(), subFile);
    generated->state = lsActive;
    generated->master = subFile->name;
    writeLine(generated);
}

void TContentHandler::writeCredits(const TGrowArray<TLDSubFile*>& donors)
{
    bool any = false;
    TWideStringList credits;
    for (TLDSubFile* donor : donors) {
        if (donor->getCreditText(credits, true) == 0) continue;
        // The thanks line waits for the first donor that has credits, so a list of donors without
        // any writes nothing at all.
        if (!any) {
            writeComment(TWideString("Some of this content has been generated from other LDraw files, many thanks to all involved."), true);
        }
        any = true;
        writeComment(TWideString(" Credits for \"") + donor->name + TWideString("\":"), true);
        for (int i = 0; i < credits.count(); i++) writeComment(TWideString("  ") + credits[i], true);
    }
    if (any) writeEmptyLine();
}

int TContentHandler::writeRefLine(int colourCode, const TMatrix& placement, const TWideString& fileName)
{
    auto* line = new TLDRefLine(subFile->file, TWideString(), subFile);
    line->setRefByName(colourCode, placement, fileName);
    return writeLine(line);
}

void TContentHandler::checkContent(TLogFileSection*, bool) {}

void TContentHandler::releaseAll() {}

void TContentHandler::invalidateMeshes() {}

void TContentHandler::onRefsReleased(bool found)
{
    // Nothing was released, so neither the block nor the lists became stale.
    if (!found) return;
    fallBackDirty = true;
    markFileChanged(nullptr);
    // Only generators have content of their own to refresh.
    if (isGeneratorKind()) requestRegen();
}

void TContentHandler::makeRoomForMeta(int& pos)
{
    int runStart = pos;
    bool holdsEmpty = false;
    // Walks back over the empty and removed lines that end the content. With text up to 3, empty
    // lines at 4 and 5 and pos 6, the run starts at 4 and pos becomes 5. If text runs up to 5
    // instead, an empty line is inserted at 6 and pos becomes 7.
    while (runStart > 0) {
        const TLDLine* before = subFile->getLine(runStart - 1);
        if (before->state == lsActive && before->lineType != ltEmpty) break;
        holdsEmpty |= before->state == lsActive && before->lineType == ltEmpty;
        runStart--;
    }
    if (!holdsEmpty) {
        auto* empty = new TLDEmptyLine(subFile->file, TWideString(), subFile);
        empty->state = lsActive;
        if (subFile->insLine(runStart, empty, true) < 0) delete empty;
    }
    pos = runStart + 1;
}

int TContentHandler::insertMetaLine(int pos, TLDLine* line, int mode)
{
    if (!subFile || !line) return -1;
    const int userEnd = subFile->getUserContentEnd(false);
    switch (mode) {
    case mimAt:
        // With the user content ending at 10 in a sub-file of 15 lines, a pos of 12 or -1 becomes
        // 10 when a GENERATED line is bound. Unbound, 12 stays and -1 or 20 becomes 15.
        if (generatedLine && (pos < 0 || pos > userEnd)) pos = userEnd;
        if (pos < 0 || pos > subFile->lineCount) pos = subFile->lineCount;
        break;
    case mimBeforeGenerated:
        pos = userEnd;
        break;
    case mimAfterLastOfKind:
    case mimBeforeLastOfKind: {
        pos = userEnd;
        // Only a meta line has a kind to look for; another line goes to the end of the user
        // content.
        if (line->lineType != ltMeta) break;
        const TLDLine* last = nullptr;
        int count = 0;
        for (int i = 0; i < userEnd; i++) {
            const TLDLine* other = subFile->getLine(i);
            if (other->state != lsActive || other->getMetaId() != line->getMetaId()) continue;
            last = other;
            count++;
        }
        if (!last) {
            makeRoomForMeta(pos);
        } else {
            // With the last of several lines of the kind at 7, "before" gives 7 and "after" gives
            // 8. A lone line at 7 gives 8 in both modes.
            pos = mode == mimBeforeLastOfKind && count > 1 ? last->index : last->index + 1;
        }
        break;
    }
    default:
        // The line is not deleted for an unknown mode and remains the caller's, unlike after a
        // failed insertion below.
        return -1;
    }
    if (subFile->insLine(pos, line, true) < 0) {
        delete line;
        return -1;
    }
    return line->index;
}

TWideString TContentHandler::getSubFileName()
{
    if (!subFile) return TWideString();
    // A FILE line added at the top moves every line down by one, so a write position of 11 has to
    // become 12; -1 is no position and must stay.
    if (!subFile->fileLine && subFile->ensureFileLine(true) && writePos >= 0) writePos++;
    return subFile->name;
}

void TContentHandler::makeSubPartName(TWideString& suffix, TWideString& name)
{
    TWideString base = getSubFileName();
    const int dot = base.findCharRev(L'.');
    if (dot >= 0) base = base.subStr(0, dot);
    const TWideString extension(".ldr");
    TWideString numbered = suffix;
    // The first pass tries the plain suffix. If "wing-a.ldr" is taken, "-a1" and then "-a2"
    // follow, each built from the original suffix so that digits do not pile up.
    for (int number = 1;; number++) {
        name = base;
        name += numbered;
        name += extension;
        if (subFile->isSubFileNameFree(name)) break;
        numbered = suffix;
        numbered += TWideString(std::to_string(number).c_str());
    }
    // Handed back so that writeSubPartHeader builds the same name from it.
    suffix = numbered;
}
