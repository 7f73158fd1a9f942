/*
 * Keeps an LSynth command as plain text: parsing stores what stands behind the keyword and warns
 * that support is partial, and both writers put the keyword and that text back. Edits go through
 * the setter of the text meta base.
 */
#include "ldraw/lines/ld_synth_meta_line.h"

#include "base/logger.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

TLDSynthMetaLine::TLDSynthMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDTextMetaLine(file, text, subFile, miSynth)
{
}

void TLDSynthMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    // The text is moved out, so the caller must not rely on its string afterwards. A null log
    // context keeps the warning silent.
    state = lsActive;
    metaText = std::move(text);
    if (log) logMsg(log, logLevelWarning, "LSYNTH meta recognized but not yet fully supported.");
}

void TLDSynthMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = kwSynth;
    writeMetaLine(out, &keywordId, 1, metaText);
}

// Gives null, so a caller has to cope with getting no line.
TLDLine* TLDSynthMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }

void TLDSynthMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwSynth), "LDrawHL_metaKW") || !block.addSpace(1)) return;
    block.addText(metaText, "LDrawHL_metaParam");
}

int TLDSynthMetaLine::getItemKind() const { return ikSynth; }
void TLDSynthMetaLine::getDescription(TWideString& out) const { out = TWideString("Unknown LSynth meta."); }

bool TLDSynthMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runMetaPropsDlg(this, session, "LSynth meta properties");
}

// Trims the value; an empty one leaves the line in place, since removeWhenEmpty is false.
void TLDSynthMetaLine::setText(const TWideString& value) { TLDTextMetaLine::setText(value, false, true); }
