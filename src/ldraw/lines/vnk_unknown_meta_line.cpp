#include "ldraw/lines/vnk_unknown_meta_line.h"

#include "base/logger.h"

TVNKUnknownMetaLine::TVNKUnknownMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miVornikUnknown, false)
{
}

void TVNKUnknownMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    if (!unknownKeyword) unknownKeyword = std::make_unique<TWideString>();
    int next = 0;
    *unknownKeyword = text.getWord(0, &next);
    params.setText(next < text.length() ? text.subStr(next) : TWideString());
    state = lsActive;
    if (log && logAdmits(logLevelWarning)) {
        logMsg(log, logLevelWarning,
               "This version of Vornik does not support the Vornik meta \"%s\", upgrading to the latest version "
               "might fix this.",
               unknownKeyword->toUTF8().c_str());
    }
}

void TVNKUnknownMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    writeOwnMeta(out, getMetaKeyword(), params);
}

void TVNKUnknownMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    writeSourceRow(block, getMetaKeyword(), params);
}

TLDLine* TVNKUnknownMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }
int TVNKUnknownMetaLine::getItemKind() const { return ikVornikUnknown; }
void TVNKUnknownMetaLine::getDescription(TWideString& out) const { out = TWideString("Unknown Vornik meta."); }
