/*
 * Serves three parameterless commands with one class, where the meta id alone decides the keyword,
 * item kind and description. Parsing therefore only marks the line active, and both writers look
 * the keyword up from the id.
 */
#include "ldraw/lines/l_simple_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/source_text_writer.h"

namespace {

// Maps the item kind asked for to its meta id; a kind outside the three yields the caller's
// fallback.
int simpleMetaIdOfKind(int itemKind, int fallback)
{
    switch (itemKind) {
    case ikPause: return miPause;
    case ikSave: return miSave;
    case ikClear: return miClear;
    default: return fallback;
    }
}

}  // namespace

TLSimpleMetaLine::TLSimpleMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TLDMetaLine(file, text, subFile, metaId)
{
}

// The commands take no parameters; anything behind them is dropped on writing.
void TLSimpleMetaLine::parseLine(TWideString&, TLogContext*) { state = lsActive; }

void TLSimpleMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = metaKeywordIdOf(metaId);
    writeMetaLine(out, &keywordId, 1, TWideString());
}

TLDLine* TLSimpleMetaLine::createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int)
{
    // The line this is called on acts as the prototype: its own meta id is used when itemKind
    // names none of the three commands.
    return new TLSimpleMetaLine(file, TWideString(), subFile, simpleMetaIdOfKind(itemKind, metaId));
}

void TLSimpleMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    // A refused piece ends the output, so the keyword is never added without the line type and the
    // space before it.
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    block.addText(keywordText(metaKeywordIdOf(metaId)), getKeywordStyle());
}

int TLSimpleMetaLine::getItemKind() const
{
    switch (metaId) {
    case miPause: return ikPause;
    case miSave: return ikSave;
    // Any id other than pause or save is reported as clear, in getDescription too.
    default: return ikClear;
    }
}

void TLSimpleMetaLine::getDescription(TWideString& out) const
{
    switch (metaId) {
    case miPause: out = TWideString("Pause meta."); break;
    case miSave: out = TWideString("Save meta."); break;
    default: out = TWideString("Clear meta."); break;
    }
}

const char* TLSimpleMetaLine::getKeywordStyle() const { return "LDrawHL_metaKW"; }
