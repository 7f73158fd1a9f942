/*
 * Keeps a flag beside the line's text that picks which of two keywords is written back, and can
 * switch a line from the older keyword to the current one.
 */
#include "ldraw/lines/ld_name_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"

TLDNameMetaLine::TLDNameMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool colonForm)
    : TLDSimpleTextMetaLine(file, text, subFile, miName), colonForm(colonForm)
{
}

TLDLine* TLDNameMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TLDNameMetaLine(file, TWideString(), subFile, true);
}

int TLDNameMetaLine::getItemKind() const { return ikName; }
void TLDNameMetaLine::getDescription(TWideString& out) const { out = TWideString("(sub)file name meta."); }
bool TLDNameMetaLine::isRemovableByCleanup() const { return false; }

bool TLDNameMetaLine::upgradeKeyword()
{
    // Returning early keeps a line that already has the current form from being marked as
    // corrected.
    if (colonForm) return false;
    colonForm = true;
    markCorrected(true, lcMetaForm);
    return true;
}

int TLDNameMetaLine::writtenKeywordId() const { return colonForm ? kwName : kwNameUpper; }
