/*
 * Keeps an LPub meta as plain text, so that it survives reading and writing without being
 * interpreted. parseLine takes over the text left by the line factory, and writeLineText puts the
 * line type and the keyword back in front of it. Since createNew makes nothing, a copy to another
 * kind falls back on the text.
 */
#include "ldraw/lines/ld_lpub_meta_line.h"

#include "base/logger.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

TLDLPubMetaLine::TLDLPubMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDTextMetaLine(file, text, subFile, miLPub)
{
}

void TLDLPubMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    state = lsActive;
    // Moves the caller's string away, so its content must not be relied on after the call.
    metaText = std::move(text);
    if (log) logMsg(log, logLevelWarning, "LPUB meta recognized but not yet fully supported.");
}

void TLDLPubMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = kwLPub;
    writeMetaLine(out, &keywordId, 1, metaText);
}

TLDLine* TLDLPubMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }

void TLDLPubMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    // Each step runs only if the one before it succeeded; a refusal by the writer ends the row.
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwLPub), "LDrawHL_metaKW") || !block.addSpace(1)) return;
    block.addText(metaText, "LDrawHL_metaParam");
}

int TLDLPubMetaLine::getItemKind() const { return ikLPub; }
void TLDLPubMetaLine::getDescription(TWideString& out) const { out = TWideString("Unknown LPub meta."); }

bool TLDLPubMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runMetaPropsDlg(this, session, "LPub meta properties");
}

void TLDLPubMetaLine::setText(const TWideString& value) { TLDTextMetaLine::setText(value, false, true); }
