/*
 * Describes what to place either by a sub-file or by a template line, with kind telling which.
 * Sub-files and shared template lines are borrowed pointers; a private line lives in the scratch
 * file held by privateDoc and dies with it. Every method that replaces the content therefore goes
 * through freeOwnedCopy or replaces privateDoc itself. dropClosingFiles must run while the closing
 * files still exist, because it reads their sub-files and lines.
 */
#include "edit/work_part.h"

#include "edit/edit_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"

namespace {

bool lineFileClosing(const TGrowArray<TLDFile*>& files, TLDFile* file) { return file && files.indexOf(file) >= 0; }

}  // namespace

std::unique_ptr<TLDFile> makeScratchFile()
{
    return std::make_unique<TLDFile>(TWideString("dummy"), TWideString(), lkNormal, skModel, true);
}

TLDLine* addScratchLine(TLDFile* file, int itemKind)
{
    if (!file || file->subFiles.count <= 0) return nullptr;
    TLDSubFile* subFile = file->subFiles[0];
    TLDLine* line = createLineOfKind(itemKind, subFile);
    if (!line) return nullptr;
    // Once added, the line belongs to the sub-file; if adding fails it is still owned here and has
    // to be deleted.
    if (subFile->addLine(line, -1, false) < 0) {
        delete line;
        return nullptr;
    }
    return line;
}

TWorkPart::TWorkPart() = default;

TWorkPart::TWorkPart(const TWorkPart& other) { assign(&other); }

TWorkPart& TWorkPart::operator=(const TWorkPart& other)
{
    if (this != &other) assign(&other);
    return *this;
}

// Defined here because destroying privateDoc needs the complete TLDFile, which the header only
// declares.
TWorkPart::~TWorkPart() = default;

void TWorkPart::clear()
{
    kind = 0;
    subFile = nullptr;
    line = nullptr;
    option = false;
    freeOwnedCopy();
}

void TWorkPart::setSubfile(TLDSubFile* newSubFile)
{
    freeOwnedCopy();
    kind = newSubFile ? kindSubFile : 0;
    subFile = newSubFile;
    line = nullptr;
    option = false;
}

void TWorkPart::setLine(TLDLine* newLine)
{
    if (!newLine) {
        setSubfile(nullptr);
        return;
    }
    freeOwnedCopy();
    option = false;
    kind = newLine->getItemKind();
    if (kind == kindSubFile) {
        // The kind is already 1 here, so a reference line ends up the same as a call of setSubfile
        // with its sub-file.
        subFile = newLine->getRefSubFile();
        line = nullptr;
        return;
    }
    subFile = nullptr;
    line = newLine;
}

void TWorkPart::assign(const TWorkPart* other)
{
    if (!other) {
        clear();
        return;
    }
    // A shared pointer to a private line would dangle once the other part frees its document, so
    // the copy gets a document of its own.
    if (other->privateDoc) {
        assignPrivate(other);
        return;
    }
    freeOwnedCopy();
    kind = other->kind;
    subFile = other->subFile;
    line = other->line;
    option = other->option;
}

void TWorkPart::assignPrivate(const TWorkPart* other)
{
    if (!other) {
        clear();
        return;
    }
    if (!other->line) {
        // Nothing that lives in a file's lines: the plain copy is safe.
        freeOwnedCopy();
        kind = other->kind;
        subFile = other->subFile;
        line = nullptr;
        option = other->option;
        return;
    }
    // A part that has both a line and kind 1 is reduced to its sub-file; no scratch line is
    // needed.
    if (other->kind == kindSubFile) {
        setSubfile(other->subFile);
        return;
    }
    const int newKind = other->kind;
    const bool newOption = other->option;
    // A fresh scratch file each time: the line of an earlier copy goes with
    // its file instead of piling up.
    line = nullptr;
    privateDoc = makeScratchFile();
    kind = newKind;
    subFile = nullptr;
    option = newOption;
    // The new line has the defaults of its kind, not the contents of the other's line. If the kind
    // has no line class, line stays null while kind is kept.
    line = addScratchLine(privateDoc.get(), newKind);
}

void TWorkPart::freeOwnedCopy()
{
    // Cleared before the reset, since the line is destroyed with its file. A line from another
    // file is left in place.
    if (privateDoc && line && line->file == privateDoc.get()) line = nullptr;
    privateDoc.reset();
}

bool TWorkPart::equals(const TWorkPart* other) const
{
    if (kind == 0) return !other || other->kind == 0;
    if (!other || other->kind != kind) return false;
    // Template lines are compared by kind alone, so two different lines of the same kind are
    // equal.
    return kind != kindSubFile || other->subFile == subFile;
}

bool TWorkPart::refersToSubfile(const TLDSubFile* other) const
{
    if (kind == 0) return other == nullptr;
    return subFile == other;
}

bool TWorkPart::matchesLine(const TLDLine* other) const
{
    if (kind == 0) return other == nullptr;
    if (!other) return false;
    if (line) {
        if (other->getItemKind() != line->getItemKind()) return false;
        return kind != kindSubFile || other->getRefSubFile() == line->getRefSubFile();
    }
    // Without a line only a sub-file can match, through a reference line that points to it.
    return kind == kindSubFile && other->getRefSubFile() == subFile;
}

bool TWorkPart::isPlaceable() const
{
    if (kind == kindSubFile) return true;
    return line && line->isModelRef();
}

TLDLine* TWorkPart::getMetaTemplate() const
{
    return line && line->lineType == ltMeta ? line : nullptr;
}

bool TWorkPart::getHint(TWideString& hint, bool release) const
{
    if (!line || line->isModelRef()) return false;
    hint = release ? TWideString("invisible part selected, release it anywhere to add it.")
                   : TWideString("invisible part selected, click anywhere to add it.");
    return true;
}

void TWorkPart::dropClosingFiles(const TGrowArray<TLDFile*>& files)
{
    // The sub-file is checked first because the choice for the line below depends on whether one
    // remains.
    if (subFile && lineFileClosing(files, subFile->file)) subFile = nullptr;
    // A private line is left out: its scratch file belongs to this part and is not among the open
    // files.
    if (line && !privateDoc && lineFileClosing(files, line->file)) {
        // The prototype has the same kind, so kind stays valid. Without an edit manager the line
        // becomes null and the part falls back to kind 0 below.
        line = subFile || !editMan ? nullptr : editMan->getPrototypeLine(kind);
    }
    if (!subFile && !line) {
        kind = 0;
        option = false;
    }
}
