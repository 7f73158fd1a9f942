/*
 * Carries an MLCad meta through reading and writing as uninterpreted text. parseLine stores what
 * follows the keyword, and writeLineText and writeSourceText set the line type and keyword before
 * it again. Only isGroupToken looks into the text, afresh on each call, so it follows later edits.
 */
#include "ldraw/lines/ld_mlcad_meta_line.h"

#include "base/logger.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

TLDMLCadMetaLine::TLDMLCadMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDTextMetaLine(file, text, subFile, miMLCad)
{
}

void TLDMLCadMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    state = lsActive;
    // The text is moved out of the caller's string, which must not be read afterwards.
    metaText = std::move(text);
    if (log) logMsg(log, logLevelWarning, "MLCAD meta recognized but not yet fully supported.");
}

void TLDMLCadMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = kwMLCad;
    writeMetaLine(out, &keywordId, 1, metaText);
}

TLDLine* TLDMLCadMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }

void TLDMLCadMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwMLCad), "LDrawHL_metaKW") || !block.addSpace(1)) return;
    block.addText(metaText, "LDrawHL_metaParam");
}

int TLDMLCadMetaLine::getItemKind() const { return ikMLCad; }
void TLDMLCadMetaLine::getDescription(TWideString& out) const { out = TWideString("Unknown MLCad meta."); }

bool TLDMLCadMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runMetaPropsDlg(this, session, "MLCad meta properties");
}

void TLDMLCadMetaLine::setText(const TWideString& value) { TLDTextMetaLine::setText(value, false, true); }

bool TLDMLCadMetaLine::isGroupToken() const
{
    // The first word ends at a blank or tab, or with the text. "BTG Wheels" gives "BTG" and
    // matches, "BTGX" does not; a leading blank leaves an empty word, which does not match either.
    const int end = metaText.findFirstOf(TWideString(" \t"), 0);
    const TWideString word = end < 0 ? metaText : metaText.subStr(0, end);
    return word.compare(TWideString("BTG"), true) == 0;
}
