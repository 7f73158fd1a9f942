/*
 * Marks a position among the lines and shows it as a banner in the source text, while parsing and
 * file output do nothing. Selecting, copying and transferring are all refused, so the marker stays
 * tied to the content it precedes.
 */
#include "ldraw/lines/ld_shadow_offset_meta_line.h"

#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/source_text_writer.h"

TLDShadowOffsetMetaLine::TLDShadowOffsetMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDMetaLine(file, text, subFile, miShadowOffset)
{
}

void TLDShadowOffsetMetaLine::parseLine(TWideString&, TLogContext*) {}
void TLDShadowOffsetMetaLine::writeLineText(TWideString&, bool, bool) const {}
// Callers get null for every item kind: this line cannot serve as a template for new ones.
TLDLine* TLDShadowOffsetMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }

void TLDShadowOffsetMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("---===Start of shadowfile:", "LDrawHL_VornikShadow") || !block.addSpace(1)) return;
    // Without a file the name part is empty, and the banner is still closed below.
    if (!block.addText(file ? file->libName : TWideString(), "LDrawHL_VornikParams")) return;
    block.addText("===---", "LDrawHL_VornikShadow");
}

int TLDShadowOffsetMetaLine::getItemKind() const { return ikNone; }

void TLDShadowOffsetMetaLine::getDescription(TWideString& out) const
{
    out = TWideString("Internal shadow content offset tracking meta.");
}

bool TLDShadowOffsetMetaLine::isSelectable() const { return false; }
bool TLDShadowOffsetMetaLine::isCopyable() const { return false; }
bool TLDShadowOffsetMetaLine::isTransferable() const { return false; }
