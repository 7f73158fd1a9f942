/*
 * Stores the mirror record of a part and can ask for a change list that carries a new counterpart.
 * The list comes from a function set through registerMirrorInfoStepMaker, so mirrorInfoFor yields
 * null until one is registered. Edits enter through setInfo, and text passes through ioParams,
 * which marks a line whose record cannot be read as unusable.
 */
#include "ldraw/lines/vnk_mirror_info_meta_line.h"

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

namespace {

// Filled at start-up, before any step is asked for, and only read after.
TMirrorInfoStepMaker& mirrorInfoStepMaker()
{
    static TMirrorInfoStepMaker maker = nullptr;
    return maker;
}

}  // namespace

void registerMirrorInfoStepMaker(TMirrorInfoStepMaker maker) { mirrorInfoStepMaker() = maker; }

TVNKMirrorInfoMetaLine::TVNKMirrorInfoMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miMirrorInfo, true)
{
}

void TVNKMirrorInfoMetaLine::setInfo(const TMirrorInfo& record)
{
    // Compared before the fields are copied, since afterwards the two would always be equal.
    const bool inheritableChanged = record.inheritable != info.inheritable;
    info.subFile = record.subFile;
    info.baseFlip = record.baseFlip;
    info.counterPart = record.counterPart;
    info.counterPartName = record.counterPartName;
    info.oriCor = record.oriCor;
    info.posCor = record.posCor;
    info.inheritable = record.inheritable;
    markChanged();
    // Parts that consist of one reference to this part inherit the record.
    if (inheritableChanged && subFile) subFile->metaInfoChanged();
}

TLDLine* TVNKMirrorInfoMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKMirrorInfoMetaLine(file, TWideString(), subFile);
}

int TVNKMirrorInfoMetaLine::getItemKind() const { return ikMirrorInfo; }

void TVNKMirrorInfoMetaLine::getDescription(TWideString& out) const
{
    out = TWideString("Vornik part mirror info meta.");
}

bool TVNKMirrorInfoMetaLine::isMirrorInfo() const { return true; }

// Gives null when workPart refers to no sub-file, or when the target is neither in this meta's
// file nor the first sub-file of its own. The second sub-file of another document is refused, for
// example, while its first is accepted.
TMutationList* TVNKMirrorInfoMetaLine::mirrorInfoFor(TLDLine* workPart, TEditManagerSession* session)
{
    TLDSubFile* target = workPart ? workPart->getRefSubFile() : nullptr;
    if (!target) return nullptr;
    const bool sameFile = subFile && target->file == subFile->file;
    const bool isMainOfItsFile = target->file && target->file->subFiles.count > 0 &&
                                 target->file->subFiles[0] == target;
    if (!sameFile && !isMainOfItsFile) return nullptr;
    // The counterpart goes into a copy; info itself is not touched here.
    TMirrorInfo record = info;
    record.counterPart = mcpStatic;
    record.counterPartName = getRefNameOf(target, nullptr);
    const TMirrorInfoStepMaker maker = mirrorInfoStepMaker();
    return maker ? maker(session, this, record) : nullptr;
}

bool TVNKMirrorInfoMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    if (!session) return false;
    return runPropsDlg(getItemKind(), this, session);
}

TWideString TVNKMirrorInfoMetaLine::getMetaKeyword() const { return keywordText(kwMirrorInfo); }

int TVNKMirrorInfoMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    // The record's ioParams stands first because it must also run on saving; behind load, the
    // short circuit would skip it and no parameters would be written.
    if (!info.ioParams(list, load, getDecimalCount(forFile), log) && load) state = lsUnusable;
    return 1;
}
