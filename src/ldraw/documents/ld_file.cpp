#include "ldraw/documents/ld_file.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"

TLDFile::~TLDFile()
{
    for (TLDLine* line : lines) delete line;
    for (TLDSubFile* subFile : subFiles) delete subFile;
}

namespace {

// What a changed meta line means to the library: a changed buffer exchange
// queues its sub-file for an update, changed colour definitions of a loaded
// colour file are applied again, a changed avatar rebuilds the avatar list and
// a changed preview counts as a library change.
void refreshForMeta(TLDLine* line)
{
    if (!libMan) return;
    TLDSubFile* subFile = line->subFile;
    switch (line->getMetaId()) {
    case miBufExchg:
        if (subFile) libMan->fileUpdateQueue.addUnique(subFile);
        break;
    case miColour:
    case miAvatar:
        if (!libMan->avatarListBuilt || !subFile || libMan->colourDefSubFiles.indexOf(subFile) < 0) break;
        if (line->getMetaId() == miColour) {
            libMan->colourDefsChanged = true;
        } else {
            libMan->avatarListBuilt = false;
        }
        break;
    case miPreview:
        libMan->libChangeCounter++;
        break;
    default:
        break;
    }
}

}  // namespace

void TLDFile::markLineChanged(TLDLine* line)
{
    if (!line) {
        changed = true;
        edited = true;
        return;
    }
    refreshForMeta(line);
    if (line->subFile) line->subFile->freeDerivedRecords();
    if (line->isShadowContent()) {
        shadowChanged = true;
    } else {
        changed = true;
    }
    if (line->changeState == csChanged) edited = true;
}

namespace {

// Gives the lines of a sub-file from a sub-file index on their indexes again.
void reindex(TLDFile* file, TLDSubFile* subFile, int from)
{
    for (int i = from; i < subFile->lineCount; i++) {
        file->lines[subFile->firstLine + i]->index = i;
    }
}

void shiftFollowing(TLDFile* file, TLDSubFile* subFile, int delta)
{
    const int at = file->subFiles.indexOf(subFile);
    for (int i = at + 1; i < file->subFiles.count; i++) file->subFiles[i]->firstLine += delta;
}

}  // namespace

void TLDFile::addLineBefore(TLDLine* line, TLDLine* before, bool notify)
{
    TLDSubFile* subFile = before->subFile;
    if (!subFile || subFile->file != this) return;
    const int at = before->index;
    lines.insert(subFile->firstLine + at, line);
    subFile->lineCount++;
    shiftFollowing(this, subFile, 1);
    line->assignToSubFile(subFile, at);
    reindex(this, subFile, at);
    if (notify) subFile->contentChanged(true, true);
}

void TLDFile::moveLine(TLDSubFile* subFile, int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= subFile->lineCount || to >= subFile->lineCount) return;
    lines.move(subFile->firstLine + from, subFile->firstLine + to);
    reindex(this, subFile, from < to ? from : to);
    subFile->freeDerivedRecords();
}

TLDSubFile* TLDFile::findSubFile(const TWideString& subName) const
{
    for (TLDSubFile* subFile : subFiles) {
        if (subFile->name.compare(subName, true) == 0) return subFile;
    }
    return nullptr;
}

void TLDFile::forwardNotification(TEvent* event)
{
    if (!listening) return;
    for (TLDLine* line : lines) line->handleNotification(event);
}

void TLDFile::stopListening()
{
    for (TLDLine* line : lines) line->stopListening();
}

TLDSubFile* TLDFile::addSubFile(const TWideString& subName)
{
    auto* subFile = new TLDSubFile(this, subName);
    subFile->firstLine = lines.count;
    subFiles.add(subFile);
    return subFile;
}

void TLDFile::appendLine(TLDLine* line)
{
    if (subFiles.isEmpty()) addSubFile(name);
    TLDSubFile* subFile = subFiles[subFiles.count - 1];
    lines.add(line);
    line->assignToSubFile(subFile, subFile->lineCount++);
    if (line->state == lsCreated) line->state = lsActive;
}

void TLDFile::loadLines(const TWideString* texts, int count, TLogContext* log)
{
    for (int i = 0; i < count; i++) {
        TWideString rest;
        TLDLine* line = createLineFromText(this, nullptr, texts[i], rest);
        line->parseText(rest, false, log);
        appendLine(line);
        if (line->changeState == csCorrected) changed = true;
    }
}

void TLDFile::commitSave()
{
    for (TLDLine* line : lines) line->commitSavedText();
    changed = false;
    shadowChanged = false;
    edited = false;
}
