#include "ldraw/lines/vornik_meta_line.h"

#include "base/logger.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/source_text_writer.h"

TVornikMetaLine::TVornikMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId,
                                 bool skipDefaults)
    : TLDMetaLine(file, text, subFile, metaId), params(skipDefaults)
{
}

TVornikMetaLine::~TVornikMetaLine() = default;

void TVornikMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    state = lsActive;
    params.setText(text);
    ioParams(params, true, log, false);
    switch (state) {
    case lsActive:
        break;
    case lsMalformed:
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Malformed meta detected, it will be ignored. Upgrading to the latest Vornik version might fix "
                   "this.");
        }
        break;
    case lsUnusable:
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Not fully supported version of meta detected, it will be ignored. Upgrading to the latest "
                   "Vornik version might fix this.");
        }
        break;
    case lsCreated: case lsIgnored: case lsRemoved:
        // A load only ever keeps the state or lowers it to 1 or 2.
        logOutOfSync("TVornikMetaLine::parseLine");
        break;
    default:
        break;
    }
}

void TVornikMetaLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    // A meta this version could not read keeps its parameters as they stood,
    // so that the version that wrote them finds them unchanged.
    if (state != lsMalformed && state != lsUnusable) {
        params.writePos = 0;
        saveParams(params, forFile);
        params.writePos = -1;
    }
    writeOwnMeta(out, getMetaKeyword(), params);
}

void TVornikMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    TIniKeyList shown(params.skipDefaults);
    saveParams(shown, true);
    writeSourceRow(block, getMetaKeyword(), shown);
}

TWideString TVornikMetaLine::getMetaKeyword() const
{
    return unknownKeyword ? *unknownKeyword : TWideString();
}

int TVornikMetaLine::ioParams(TIniKeyList&, bool, TLogContext*, bool) { return 0; }

void TVornikMetaLine::copyExtraFrom(const TVornikMetaLine&) {}

const char* TVornikMetaLine::getSourceStyle() const { return "LDrawHL_Vornik"; }

void TVornikMetaLine::copyParamsFrom(const TVornikMetaLine& other)
{
    text.assign(other.text.wide());
    params.keys.assignFrom(other.params.keys);
    params.values.assignFrom(other.params.values);
    ioParams(params, true, nullptr, false);
    copyExtraFrom(other);
}

void TVornikMetaLine::writeOwnMeta(TWideString& out, const TWideString& keyword, const TIniKeyList& list)
{
    out = TWideString("0 ");
    out += keywordText(kwVornik);
    out += L' ';
    out += keyword;
    out += L' ';
    out += list.getText();
}

void TVornikMetaLine::writeSourceRow(TSourceTextWriter& block, const TWideString& keyword, const TIniKeyList& list) const
{
    if (!block.addText(TWideString("0"), "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwVornik), getSourceStyle()) || !block.addSpace(1)) return;
    if (!block.addText(keyword, "LDrawHL_Vornik2ndKW") || list.count() == 0) return;
    if (block.addSpace(1)) block.addText(list.getText(), "LDrawHL_VornikParams");
}

void TVornikMetaLine::saveParams(TIniKeyList& list, bool forFile) const
{
    // Saving reads the fields only; the routine is shared with loading, which
    // is why it is not const.
    const_cast<TVornikMetaLine*>(this)->ioParams(list, false, nullptr, forFile);
}

void TVornikMetaLine::setListIndex(int, bool) {}
