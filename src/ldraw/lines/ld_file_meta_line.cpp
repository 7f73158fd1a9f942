/*
 * Gives the delimiter lines of an MPD file their fixed behaviour: every query about selecting,
 * copying, moving or cleaning up answers no, and createNew yields null. Only the sub-file name can
 * change, through setFileName.
 */
#include "ldraw/lines/ld_file_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_break_guard.h"

TLDFileMetaLine::TLDFileMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TLDSimpleTextMetaLine(file, text, subFile, metaId)
{
}

TLDLine* TLDFileMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }
int TLDFileMetaLine::getItemKind() const { return ikNone; }

void TLDFileMetaLine::getDescription(TWideString& out) const
{
    out = TWideString(metaId == miNoFile ? "MPD subfile end meta." : "MPD subfile start meta.");
}

bool TLDFileMetaLine::isAllowedInShadow() const { return false; }
bool TLDFileMetaLine::isSelectable() const { return false; }
bool TLDFileMetaLine::isCopyable() const { return false; }
bool TLDFileMetaLine::isTransferable() const { return false; }
bool TLDFileMetaLine::checkAllowedIn(TLDSubFile*, TWideString*) const { return false; }
bool TLDFileMetaLine::isRemovableByCleanup() const { return false; }

void TLDFileMetaLine::setFileName(const TWideString& name, bool mark)
{
    // The line break test comes last, so it runs only for a name that would really be stored. A
    // refused name leaves the old one in place and the line unmarked.
    if (metaId == miNoFile || name == metaText || refusesLineBreak(name, "File name")) return;
    metaText = name;
    if (mark) markChanged();
}
