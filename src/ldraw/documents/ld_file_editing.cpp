// The file side of the line editing interface: putting line objects into the
// line array and taking them out again while every sub-file keeps its slice.
#include <algorithm>

#include "base/event_hub.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

// Puts the line into the shared array, then tells its owning sub-file to grow and moves the start
// of the sub-files behind it. With slices A at 0 (3 lines), B at 3 (empty) and C at 3, a line for
// B at 3 leaves A and B starting where they were and moves C to 4. A raw insert stops after
// marking the line, so the caller must keep every slice right itself.
int TLDFile::insertLineAt(int fileIndex, TLDLine* line, bool raw)
{
    const int at = lines.insert(fileIndex, line);
    if (raw) {
        line->state = lsActive;
        line->changeState = csChanged;
        return at;
    }
    TLDSubFile* owner = line->subFile;
    const int ownerAt = subFiles.indexOf(owner);
    for (int i = 0; i < subFiles.count; i++) {
        TLDSubFile* subFile = subFiles[i];
        if (subFile == owner) {
            subFile->onLineInserted(at, line);
        } else if (subFile->firstLine >= at && (ownerAt < 0 || i > ownerAt)) {
            // A later sub-file that starts right here (even an empty one) moves
            // behind the new line; an emptied sub-file in front of the owner
            // keeps its place there, so the slices stay in document order.
            subFile->firstLine++;
        }
    }
    // An owner outside the live list was not reached by the loop, but its own slice must still
    // take in the line.
    if (owner && ownerAt < 0) owner->onLineInserted(at, line);
    shiftDeletedSubFiles(at, 1);
    return at;
}

void TLDFile::shiftDeletedSubFiles(int at, int delta)
{
    // A deleted sub-file's lines stay in the array for undo, outside every
    // live slice: its slice moves with the lines in front of it.
    for (const auto& deleted : deletedSubFiles) {
        if (deleted->firstLine >= at) deleted->firstLine += delta;
    }
}

// Takes an index within the owning sub-file and returns the one used, or -1 for a line without an
// owner. An index out of range appends: with firstLine 10 and 4 lines, -1 becomes 4 and the line
// lands at 14.
int TLDFile::insertLine(TLDLine* line, int index, bool changed)
{
    TLDSubFile* owner = line->subFile;
    if (!owner) {
        logOutOfSync("TLDFile::insertLine");
        return -1;
    }
    if (index < 0 || index > owner->lineCount) index = owner->lineCount;
    const int at = owner->firstLine >= 0 ? owner->firstLine + index : lines.count + index;
    line->file = this;
    insertLineAt(at, line, false);
    if (changed) line->clearText();
    if (libMan) libMan->changeCount++;
    return index;
}

// The position comes from after->index but is applied to the line's own sub-file, so both must
// share one. Without a neighbour, -1 makes insertLine append.
void TLDFile::addLineAfter(TLDLine* line, TLDLine* after, bool changed, bool atStart)
{
    if (!line->subFile) {
        logOutOfSync("TLDFile::addLineAfter");
        return;
    }
    insertLine(line, after ? after->index + 1 : (atStart ? 0 : -1), changed);
}

void TLDFile::addLineBefore(TLDLine* line, TLDLine* before, bool changed)
{
    if (!line->subFile) {
        logOutOfSync("TLDFile::addLineBefore");
        return;
    }
    insertLine(line, before ? before->index : 0, changed);
}

// Returns the position in the whole array and does not clamp the index. The slice that grows is
// that of line->subFile, which must therefore already be subFile.
int TLDFile::insertLineInSubFile(TLDSubFile* subFile, int index, TLDLine* line)
{
    return insertLineAt(subFile->firstLine + index, line, false);
}

// Takes out first to last, both included, without freeing the line objects. With firstLine 10 and
// 5 lines, the range 3 to 9 is cut to 3 to 4, so n is 2 and the array closes up from 13.
void TLDFile::removeLines(TLDSubFile* subFile, int first, int last)
{
    // A range reaching outside the slice would take lines of the neighbours.
    first = std::max(first, 0);
    last = std::min(last, subFile->lineCount - 1);
    const int n = last - first + 1;
    if (n <= 0) return;
    const int at = subFile->firstLine + first;
    if (at < 0 || at >= lines.count) return;
    // Copying upwards reads each entry before it is overwritten.
    for (int i = at + n; i < lines.count; i++) lines[i - n] = lines[i];
    lines.count -= n;
    const int ownerAt = subFiles.indexOf(subFile);
    for (int i = 0; i < subFiles.count; i++) {
        TLDSubFile* other = subFiles[i];
        if (other == subFile) {
            other->onLinesRemoved(n);
        } else if (other->firstLine >= at && (ownerAt < 0 || i > ownerAt)) {
            other->firstLine -= n;
        }
    }
    shiftDeletedSubFiles(at, -n);
}

// Here "to" names the gap in front of a line, so lineCount means the end. From 1 to 4 with
// firstLine 10 gives source 11 and target 14, lowered to 13 because taking the line out closes one
// place before it.
void TLDFile::moveLine(TLDSubFile* subFile, int from, int to)
{
    if (from < 0 || from >= subFile->lineCount) return;
    to = std::clamp(to, 0, subFile->lineCount);
    const int source = subFile->firstLine + from;
    int target = subFile->firstLine + to;
    if (source < target) target--;
    TLDLine* line = lines[source];
    lines.move(source, target);
    subFile->renumberLines(line);
}

// Unlike in moveLine, "to" is the final index, and only moves towards the end are carried out.
void TLDFile::moveLineInSubFile(TLDSubFile* subFile, int from, int to)
{
    if (from < 0 || to >= subFile->lineCount || from >= to) return;
    lines.move(subFile->firstLine + from, subFile->firstLine + to);
    subFile->renumberLines(nullptr);
}

// Needs at least one sub-file. A main sub-file that already has its file line keeps it and is not
// renamed.
void TLDFile::makeMPD()
{
    if (isMPD) return;
    isMPD = true;
    TLDSubFile* main = subFiles[0];
    main->updatePathDepsCore();
    if (main->fileLine) return;
    auto* fileLine = new TLDFileMetaLine(this, TWideString(), main, miFile);
    insertLine(fileLine, 0, true);
    main->fileLine = fileLine;
    main->setMPDSubModelFileName(TWideString("main.ldr"));
}

// Works only while a single sub-file is left. The detached line is handed back so that restoreMPD
// can attach it again; it is null if none was detached.
bool TLDFile::dropMPD(bool keepFileLine, TLDLine*& removedFileLine)
{
    removedFileLine = nullptr;
    if (!isMPD || subFiles.count != 1) return false;
    isMPD = false;
    TLDSubFile* main = subFiles[0];
    if (!keepFileLine && main->fileLine) {
        removedFileLine = main->fileLine;
        removedFileLine->setRemoved(true, true, false);
        main->fileLine = nullptr;
    }
    followMainName();
    return true;
}

void TLDFile::restoreMPD(TLDLine* mainFileLine)
{
    TLDSubFile* main = subFiles.isEmpty() ? nullptr : subFiles[0];
    if (isMPD || !main) return;
    isMPD = true;
    // A line of another sub-file, or a second file line, is not attached.
    if (mainFileLine && mainFileLine->subFile == main && !main->fileLine) {
        mainFileLine->setRemoved(false, true, false);
        main->fileLine = mainFileLine;
    }
    followMainName();
}

void TLDFile::followMainName()
{
    TLDSubFile* main = subFiles[0];
    main->updatePathDepsCore();
    main->updateNameLine();
    mainChanged = true;
    needsSave = true;
    // Posted last, so listeners find the name line and the flags already updated.
    TLDEvent event(hubChannelSubFileRenamed, this, main);
    if (eventHub) eventHub->post(&event);
}
