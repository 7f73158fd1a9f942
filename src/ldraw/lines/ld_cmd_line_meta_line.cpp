/*
 * Gives the command meta its id, item kind and description; reading and writing are left to
 * TLDTextMetaLine. createNew ignores the requested kind and returns a line with empty text.
 */
#include "ldraw/lines/ld_cmd_line_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"

TLDCmdLineMetaLine::TLDCmdLineMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDTextMetaLine(file, text, subFile, miCmdLine)
{
}

TLDLine* TLDCmdLineMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TLDCmdLineMetaLine(file, TWideString(), subFile);
}

int TLDCmdLineMetaLine::getItemKind() const { return ikCmdLine; }
void TLDCmdLineMetaLine::getDescription(TWideString& out) const { out = TWideString("Command meta."); }
