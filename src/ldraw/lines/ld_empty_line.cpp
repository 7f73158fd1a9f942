/*
 * Keeps a line without usable content as it is: parseLine ignores its argument and cannot fail,
 * and writeLineText returns the text held by the line, so spaces or stray words survive a save.
 * Lines from createNew start with no text.
 */
#include "ldraw/lines/ld_empty_line.h"

TLDEmptyLine::TLDEmptyLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDLine(file, text, ltEmpty, subFile)
{
}

void TLDEmptyLine::parseLine(TWideString&, TLogContext*) { state = lsActive; }
void TLDEmptyLine::writeLineText(TWideString& out, bool, bool) const { out = text; }

TLDLine* TLDEmptyLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TLDEmptyLine(file, TWideString(), subFile);
}

bool TLDEmptyLine::isHeaderLine(int, int, bool) const { return true; }
bool TLDEmptyLine::isSelectable() const { return true; }
int TLDEmptyLine::getItemKind() const { return ikEmpty; }
void TLDEmptyLine::getDescription(TWideString& out) const { out = TWideString("Empty line."); }
