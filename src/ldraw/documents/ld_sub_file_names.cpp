// Names and identity of a sub-file: the names it is known by, the name other
// sub-files write to refer to it, and the rename of an MPD block.
#include "base/event_hub.h"
#include "base/folder_paths.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_simple_text_meta_line.h"
#include "library/ld_event.h"

namespace {

// Null gives one shared empty string, so the returned reference stays valid. The cast is unchecked
// and relies on the caller passing a sub-file's fileLine.
const TWideString& fileLineName(const TLDLine* fileLine)
{
    static const TWideString none;
    return fileLine ? static_cast<const TLDFileMetaLine*>(fileLine)->metaText : none;
}

bool isMainSubFile(const TLDSubFile* subFile)
{
    const TLDFile* file = subFile->file;
    return file && !file->subFiles.isEmpty() && file->subFiles[0] == subFile;
}

// The reference name of target as `from` writes it (separators as stored).
// A file outside the library is named by its path relative to the referring
// file; a library file by its library name; an MPD block, or a main sub-file
// seen from inside its own document, by the name of its FILE line.
TWideString refNameOf(const TLDSubFile* target, const TLDSubFile* from, bool& isPath)
{
    const TLDFile* file = target->file;
    isPath = true;
    // isMainSubFile is false for a null file, so the lines below may use file without a test of
    // their own.
    if (!isMainSubFile(target) || (from && from->file == file)) return fileLineName(target->fileLine);
    if (!file->libName.isEmpty()) return file->libName;
    if (from && from->file) return makeRelPath(file->folder + file->fileName, from->file->folder + from->file->fileName);
    isPath = false;
    return file->fileName;
}

}  // namespace

void TLDSubFile::updatePathDepsCore()
{
    if (!file) {
        logOutOfSync("TLDSubFile::updatePathDepsCore");
        return;
    }
    file->writeNames([this] { writePathNames(); });
}

void TLDSubFile::writePathNames()
{
    // Only the main sub-file, or one whose document lists no sub-files yet, takes the document's
    // file name. Another block gets an empty one and is known by its FILE line.
    fileName = file->subFiles.isEmpty() || file->subFiles[0] == this ? file->fileName : TWideString();
    name = fileLine ? fileLineName(fileLine) : fileName;
    filePath = file->folder;
    filePath += file->fileName;
    // In an MPD, folder C:\m\, file car.mpd and FILE name wheel.ldr give C:\m\car.mpd?wheel.ldr. A
    // Windows file name cannot contain the question mark, so it marks where the path ends.
    // Otherwise the result is the folder plus the name.
    fullName = file->isMPD ? filePath : file->folder;
    if (file->isMPD) fullName += L'?';
    fullName += name;
    // The sums need the finished strings, and the list is told last, when the name fields above
    // all agree.
    filePathSum = filePath.codePointSum();
    fullNameSum = fullName.codePointSum();
    file->subFiles.nameChanged(this);
}

void TLDSubFile::setMPDSubModelFileName(const TWideString& newName)
{
    if (!fileLine) {
        logOutOfSync("TLDSubFile::setMPDSubModelFileName");
        return;
    }
    if (fileLineName(fileLine) == newName) return;
    // The FILE line changes first because writePathNames reads the name from it. updateNameLine
    // then copies that name, and the event goes last so that listeners find the new names.
    static_cast<TLDFileMetaLine*>(fileLine)->setFileName(newName, true);
    updatePathDepsCore();
    updateNameLine();
    if (eventHub) {
        TLDEvent event(hubChannelSubFileRenamed, file, this);
        eventHub->post(&event);
    }
}

void TLDSubFile::updateNameLine()
{
    auto* nameLine = static_cast<TLDSimpleTextMetaLine*>(headerInfo.get(hsName));
    if (syncNameLine && nameLine && !(nameLine->metaText == name)) nameLine->setTextAndSync(name, false);
}

void TLDSubFile::setSyncNameLine(bool flag)
{
    if (syncNameLine == flag) return;
    syncNameLine = flag;
    if (flag) return;
    auto* nameLine = static_cast<TLDSimpleTextMetaLine*>(headerInfo.get(hsName));
    // Turning the sync off fills an empty Name line once; a line that has text keeps it.
    if (nameLine && nameLine->metaText.isEmpty()) nameLine->setText(name);
}

void TLDSubFile::getRefName(const TLDSubFile* from, bool& isPath, TWideString* out) const
{
    TWideString result;
    if (!from && !isMainSubFile(this)) {
        isPath = false;
        result = fileName;
    } else {
        result = refNameOf(this, from, isPath);
    }
    // A caller that only wants isPath passes no out.
    if (!out) return;
    result.flipPathSeps(true);
    *out = std::move(result);
}

TWideString TLDSubFile::getPrefixedRefName(const TWideString& prefix) const
{
    const TWideString refName = getRefNameOf(this, nullptr);
    // With prefix x_, s\a.dat becomes s\x_a.dat. Without a separator the search gives -1, split
    // becomes 0 and the prefix goes in front of the whole name.
    const int split = refName.findLastOf(TWideString("\\/")) + 1;
    return refName.subStr(0, split) + prefix + refName.subStr(split, -1);
}

bool TLDSubFile::fixMPDName(TWideString& proposed, bool& unique) const
{
    // Both fixes are separate statements so that the extension is forced even when the first one
    // returns false; joined by && the second could be skipped.
    const bool cleanChars = proposed.fixFileName(L'_');
    const bool hadExtension = proposed.forceExt(TWideString(isPartLevel ? "dat" : "ldr"), 0);
    unique = !file || file->isSubFileNameFree(proposed, this);
    return cleanChars && hadExtension;
}

TWideString getRefNameOf(const TLDSubFile* target, const TLDSubFile* from)
{
    bool isPath;
    TWideString result = refNameOf(target, from, isPath);
    result.flipPathSeps(true);
    return result;
}

bool TLDSubFile::fixSubFileName(TWideString& name) const
{
    name.fixFileName(L'_');
    const int dot = name.findCharRev(L'.');
    // At part level both "wheel" and "wheel." become wheel.dat: a trailing dot is dropped before
    // the extension is added. A name with an extension only has the case of that extension
    // changed.
    if (dot < 0 || dot == name.length() - 1) {
        if (dot >= 0) name.delLast(1);
        name += TWideString(getLevel() == slPart ? ".dat" : ".ldr");
    } else {
        TWideString extension = name.subStr(dot);
        extension.setCase(-1);
        name = name.subStr(0, dot) + extension;
    }
    return isSubFileNameFree(name);
}

bool TLDSubFile::isSubFileNameFree(const TWideString& name) const
{
    if (!file) return true;
    for (const TLDSubFile* other : file->subFiles) {
        // The sub-file itself is skipped, so keeping its own name is no clash.
        if (other != this && other->name.compare(name, true) == 0) return false;
    }
    return true;
}
