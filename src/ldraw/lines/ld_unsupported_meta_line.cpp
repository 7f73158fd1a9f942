/*
 * Serves several metas that are kept as text without being acted on, told apart by their meta id.
 * That id selects the keyword named in the log, the item kind and the description, so a further
 * meta needs an entry in each switch here.
 */
#include "ldraw/lines/ld_unsupported_meta_line.h"

#include "base/logger.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

namespace {

int unsupportedMetaIdOfKind(int itemKind, int fallback)
{
    switch (itemKind) {
    case ikPrint: return miPrint;
    case ikWrite: return miWrite;
    case ikMLCadGroup: return miMLCadGroup;
    // createNew passes this line's own id as the fallback, so an unlisted kind gives a line of the
    // same meta.
    default: return fallback;
    }
}

}  // namespace

TLDUnsupportedMetaLine::TLDUnsupportedMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                                               int metaId)
    : TLDSimpleTextMetaLine(file, text, subFile, metaId)
{
}

void TLDUnsupportedMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    TLDSimpleTextMetaLine::parseLine(text, log);
    // The base has already stored the text, so the note does not affect the result of parsing.
    if (log && logAdmits(logLevelInfo)) {
        logMsg(log, logLevelInfo, "Meta \"%s\" is not (fully) supported.", ldKeywords[metaKeywordIdOf(metaId)]);
    }
}

TLDLine* TLDUnsupportedMetaLine::createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TLDUnsupportedMetaLine(file, TWideString(), subFile, unsupportedMetaIdOfKind(itemKind, metaId));
}

int TLDUnsupportedMetaLine::getItemKind() const
{
    switch (metaId) {
    case miPrint: return ikPrint;
    case miWrite: return ikWrite;
    // Any id other than print and write is reported as the MLCad group; getDescription makes the
    // same choice, and the two must agree.
    default: return ikMLCadGroup;
    }
}

void TLDUnsupportedMetaLine::getDescription(TWideString& out) const
{
    switch (metaId) {
    case miPrint: out = TWideString("Print meta."); break;
    case miWrite: out = TWideString("Write meta."); break;
    default: out = TWideString("MLCad group meta."); break;
    }
}

bool TLDUnsupportedMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runMetaPropsDlg(this, session, "Meta properties");
}
