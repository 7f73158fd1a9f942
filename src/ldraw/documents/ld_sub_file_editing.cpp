// The sub-file side of the line editing interface: placing lines by step or by
// index, copies, new reference and STEP lines, moves and physical deletion.
#include "base/logger.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"

// ---- Placing lines ----

int TLDSubFile::addLine(TLDLine* line, int step, bool changed)
{
    if (state <= sfLoading) {
        logOutOfSync("TLDSubFile::addLine");
        return -1;
    }
    const int index = file->insertLine(line, getStepInsertIndex(step), changed);
    contentChanged(true, true);
    return index;
}

int TLDSubFile::getStepInsertIndex(int step)
{
    const TLDStepList& steps = headerInfo.getSteps();
    if (step >= 1 && step <= steps.count()) return steps.getStepLine(step);
    return getUserContentEnd(false);
}

int TLDSubFile::insLine(int index, TLDLine* line, bool changed)
{
    if (state <= sfLoading) {
        logOutOfSync("TLDSubFile::insLine");
        return -1;
    }
    // Nothing goes in front of the block's "FILE" or "!DATA" line.
    if (index == 0 && fileLine) index = 1;
    const int used = file->insertLine(line, index, changed);
    contentChanged(true, true);
    return used;
}

int TLDSubFile::addOrInsLine(int& position, TLDLine* line, bool append, bool changed)
{
    if (append) return addLine(line, position, changed);
    const int used = insLine(position, line, changed);
    if (used >= 0) position = used + 1;
    return used;
}

void TLDSubFile::resolveInsertStep(int& position, bool append, int& stepCounter)
{
    if (stepCounter > 0) return;
    const TLDStepList& steps = headerInfo.getSteps();
    if (append) {
        if (position == 0) position = steps.count() + 1;
        stepCounter = position;
    } else {
        stepCounter = steps.getStepOfLine(position);
    }
}

void TLDSubFile::advanceInsertStep(const TLDLine* line, int& position, bool append, int& stepCounter)
{
    if (!line->isStep()) return;
    if (!append) {
        stepCounter++;
    } else if (position > 0) {
        // The lines after a placed STEP line go to the step it opened.
        position++;
        stepCounter = std::max(stepCounter, position);
    }
}

bool TLDSubFile::placeLine(TLDLine* line, const TMatrix* matrix, TLDrawColor* colour, int& position,
                           bool append, int& stepCounter, TGrowArray<TLDLine*>& output, bool newOfSameKind,
                           bool& colourKept, bool copy)
{
    resolveInsertStep(position, append, stepCounter);
    TLDLine* placed = line;
    if (copy) placed = line->cloneInto(matrix, this, colour, newOfSameKind ? line->getItemKind() : 0, position);
    if (!placed) return false;
    if (contentHandler) contentHandler->fitPlacedLine(placed);
    if (addOrInsLine(position, placed, append, true) < 0) {
        // Refused: a copy made here has no other owner.
        if (placed != line) delete placed;
        return false;
    }
    output.add(placed);
    colourKept = colour == placed->getColour();
    advanceInsertStep(placed, position, append, stepCounter);
    return true;
}

int TLDSubFile::insertCopies(TPlacedLineList& placed, int& position, bool append, int& stepCounter,
                             TGrowArray<TLDLine*>& output, TLDLine** mainLine, bool keepAligned,
                             bool checkFlag)
{
    int produced = 0;
    for (int i = 0; i < placed.count(); i++) {
        const TPlacedLine entry = placed.rows[i];
        if (!canAddLine(entry.line, !append, nullptr, checkFlag)) {
            if (keepAligned) output.add(nullptr);
            if (mainLine && *mainLine == entry.line) *mainLine = nullptr;
            continue;
        }
        TGrowArray<TLDLine*> made;
        bool colourKept = false;
        placeLine(entry.line, &entry.matrix, entry.colour, position, append, stepCounter, made, false,
                  colourKept, true);
        output.addArray(made);
        if (keepAligned) {
            // One row per extra line keeps the placed list and the output in step;
            // the loop then passes over the rows it added.
            for (int k = 1; k < made.count; k++) placed.insert(i + k, made[k], entry.matrix, entry.colour);
            if (made.count > 1) i += made.count - 1;
            if (made.isEmpty()) output.add(nullptr);
        }
        if (mainLine && *mainLine == entry.line) *mainLine = made.isEmpty() ? nullptr : made[0];
        produced += made.count;
    }
    return produced;
}

TLDLine* TLDSubFile::addRef(TLDSubFile* referenced, const TMatrix* matrix, TLDrawColor* colour, int& position,
                            bool append)
{
    if (state <= sfLoading) {
        logOutOfSync("TLDSubFile::addRef");
        return nullptr;
    }
    auto* line = new TLDRefLine(file, TWideString(), this);
    line->setRefSubFile(referenced);
    line->setPosOri(matrix ? *matrix : TMatrix());
    if (colour) line->setColour(colour, true);
    line->clearText();
    if (append) {
        addLine(line, position, true);
    } else {
        insLine(position, line, true);
    }
    return line;
}

TLDLine* TLDSubFile::addStepCore(int position, bool positionIsLineIndex)
{
    const bool preparedMesh = (renderMode == rmSubPartMesh || renderMode == rmPartMesh) && !file->headerOnly;
    if (state <= sfLoading || preparedMesh) {
        logOutOfSync("TLDSubFile::addStepCore");
        return nullptr;
    }
    int index;
    if (positionIsLineIndex) {
        if (position < 0) return nullptr;
        index = position;
    } else if (position < 1) {
        index = getUserContentEnd(false);
    } else if (position == 1) {
        index = getHeaderEnd();
    } else {
        const TLDStepList& steps = headerInfo.getSteps();
        if (steps.count() == 0) return nullptr;
        index = steps.getStepLine(std::min(position - 1, steps.count()));
    }
    auto* step = new TLDStepMetaLine(file, TWideString(), this, false);
    file->insertLine(step, index, true);
    return step;
}

bool TLDSubFile::ensureFileLine(bool quiet)
{
    if (fileLine) return false;
    auto* line = new TLDFileMetaLine(file, TWideString(), this, miFile);
    insLine(0, line, true);
    fileLine = line;
    const TWideString mainName("main.ldr");
    if (quiet) {
        line->setFileName(mainName, true);
        updatePathDepsCore();
    } else {
        setMPDSubModelFileName(mainName);
    }
    return true;
}

// ---- Moving lines ----

void TLDSubFile::moveLine(int from, int to)
{
    if (from != to) file->moveLine(this, from, to);
}

bool TLDSubFile::moveLineChecked(TLDLine* line, int to)
{
    if (!line || line->subFile != this || to < 0 || to >= lineCount || to == line->index) return false;
    const TLDLine* marker = file->shadowMarker;
    const bool markerHere = marker && marker->subFile == this;
    if (markerHere && (line->index > marker->index) != (to > marker->index)) return false;
    file->moveLine(this, line->index, to);
    if (markerHere && to > marker->index) {
        file->shadowChanged = true;
    } else {
        file->mainChanged = true;
    }
    return true;
}

// ---- Deleting lines ----

void TLDSubFile::deleteLine(int index, bool notify)
{
    TLDLine* line = getLine(index);
    if (!line) {
        file->mainChanged = true;
        file->needsSave = true;
        return;
    }
    file->onLineChanged(line);
    // Nothing may keep pointing at the deleted line.
    if (file->shadowMarker == line) file->shadowMarker = nullptr;
    if (fileLine == line) fileLine = nullptr;
    if (contentHandler && contentHandler->generatedLine == line) contentHandler->generatedLine = nullptr;
    if (line == contentMetaLine) contentMetaLine = nullptr;
    line->unlinkGroupNxt();
    file->lines[firstLine + index] = nullptr;
    delete line;
    file->removeLines(this, index, index);
    if (notify) contentChanged(true, true);
}

void TLDSubFile::deleteLineObject(TLDLine* line, bool notify)
{
    if (line && line->subFile == this && getLine(line->index) == line) deleteLine(line->index, notify);
}

void TLDSubFile::deleteGroupDefLine(TLDLine* line)
{
    if (line) deleteLineObject(line, false);
}

void TLDSubFile::deleteListedLines(const TGrowArray<TLDLine*>& list, bool notify)
{
    int i = 0;
    while (i < lineCount) {
        if (list.indexOf(getLine(i)) >= 0) {
            deleteLine(i, false);
        } else {
            i++;
        }
    }
    if (notify) contentChanged(true, true);
}

void TLDSubFile::deleteTrailingEmptyLines()
{
    int first = lineCount;
    while (first > 0 && getLine(first - 1)->lineType == ltEmpty) first--;
    if (first == lineCount) return;
    const int last = lineCount - 1;
    for (int i = first; i <= last; i++) {
        TLDLine* line = getLine(i);
        file->lines[firstLine + i] = nullptr;
        delete line;
    }
    file->removeLines(this, first, last);
}

// ---- Tests used while placing ----

bool TLDSubFile::canAddLine(TLDLine* line, bool insertMode, TWideString* message, bool)
{
    if (isData) {
        if (message) *message = TWideString("Part usage not allowed in this kind of subfile.");
        return false;
    }
    if (!line->checkAllowedIn(this, message)) return false;
    return !contentHandler || contentHandler->canAddLine(line, insertMode, message);
}

int TLDSubFile::getHeaderEnd()
{
    const int end = getUserContentEnd(false);
    for (int i = fileLine ? 1 : 0; i < end; i++) {
        if (!getLine(i)->isHeaderLine(i, end, false)) return i;
    }
    return end;
}
