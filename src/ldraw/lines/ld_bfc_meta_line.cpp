/*
 * Reads, holds and writes back one BFC statement. parseLine turns the words into a form, kept in
 * metaId, and a number, kept in value, whose meaning depends on that form. getLineKeywords does
 * the reverse, and both writeLineText and writeSourceText build on it, so file text and coloured
 * source agree. Words that match no statement are kept in unknownTag, and both writers then bypass
 * the keywords. A line made by createNew gets its form first and its default value second.
 */
#include "ldraw/lines/ld_bfc_meta_line.h"

#include "base/logger.h"
#include "ldraw/lines/ld_keyword_source_text.h"
#include "ldraw/lines/line_correction.h"

namespace {

// The true passed to compare makes the match ignore case, as in the table search below.
bool isWord(const TWideString& word, int keywordId)
{
    return word.compare(ldKeywords[keywordId], true) == 0;
}

// The keyword id of a statement word (CERTIFY to INVERTNEXT in the keyword
// table), or kwUnknown; only that run is searched, BFC lines are in every part.
int statementKeywordOf(const TWideString& word)
{
    // The search relies on the ids from kwCertify to kwInvertNext being consecutive and in table
    // order: the hit counts from the start of the run, so 0 is CERTIFY itself and kwCertify has to
    // be added back.
    const int found = word.indexIn(ldKeywords + kwCertify, kwInvertNext - kwCertify + 1, -1, true);
    return found < 0 ? kwUnknown : kwCertify + found;
}

// Holds only while the four statement ids stay consecutive, 27 to 30; a line still at miUnknown
// fails the test and is written from unknownTag.
bool isStatement(int metaId) { return metaId >= miBfcCertify && metaId <= miBfcInvertNext; }

}  // namespace

TLDBFCMetaLine::TLDBFCMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TLDMetaLine(file, text, subFile, metaId)
{
}

void TLDBFCMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    // Cleared first, because a line can be read again and an old unknown tag would otherwise hide
    // the new statement from both writers.
    hasUnknownTag = false;
    unknownTag = TWideString();
    int pos = 0;
    const int first = statementKeywordOf(text.getWord(0, &pos));
    // Only looks ahead: pos stays behind the first word, and each case decides whether the second
    // word matters.
    const TWideString next = text.getWord(pos);
    switch (first) {
    case kwCertify:
        // "CERTIFY INVERTNEXT" is taken as a plain INVERTNEXT. The line is marked corrected even
        // without a log, since its written form differs from what was read.
        if (isWord(next, kwInvertNext)) {
            metaId = miBfcInvertNext;
            markCorrected(false, lcMetaForm);
            if (log && logAdmits(logLevelWarning)) logMsg(log, logLevelWarning, "Malformed BFC INVERTNEXT meta.");
            break;
        }
        metaId = miBfcCertify;
        // A bare CERTIFY counts as counter-clockwise, so "0 BFC CERTIFY" is written from its
        // fields as "0 BFC CERTIFY CCW".
        value = next.isEmpty() || isWord(next, kwCCW) ? bfcCertifyCCW : bfcCertifyCW;
        break;
    case kwNoCertify:
        metaId = miBfcCertify;
        value = bfcNoCertify;
        break;
    case kwCW:
    case kwCCW:
        // The winding may stand before CLIP too: "CW CLIP" gives miBfcClip with bfcClipCW (2),
        // which getLineKeywords puts in the order CLIP CW.
        if (isWord(next, kwClip)) {
            metaId = miBfcClip;
            value = first == kwCW ? bfcClipCW : bfcClipCCW;
        } else {
            metaId = miBfcWinding;
            value = first == kwCCW;
        }
        break;
    case kwClip:
        metaId = miBfcClip;
        value = isWord(next, kwCW) ? bfcClipCW : isWord(next, kwCCW) ? bfcClipCCW : bfcClip;
        break;
    case kwNoClip:
        metaId = miBfcClip;
        value = bfcNoClip;
        break;
    case kwInvertNext:
        metaId = miBfcInvertNext;
        break;
    default:
        // Kept word for word: the line is written back as it was read, also
        // when it is copied or rewritten from its fields.
        hasUnknownTag = true;
        // metaId is left alone here, so a line that was a known statement before keeps its old
        // form; this is why the writers test hasUnknownTag and not just the id.
        unknownTag = text;
        unknownTag.trim();
        state = lsIgnored;
        if (log && logAdmits(logLevelError)) logMsg(log, logLevelError, "Unknown bfc tag, ignored.");
        return;
    }
    state = lsActive;
}

void TLDBFCMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    if (hasUnknownTag || !isStatement(metaId)) {
        // Not a statement of this version (an unknown tag): the words as read.
        const int keywordId = kwBFC;
        writeMetaLine(out, &keywordId, 1, unknownTag);
        return;
    }
    int ids[3];
    getLineKeywords(ids);
    writeMetaLine(out, ids, 3, TWideString());
}

// The inverse of getItemKind. An unsupported kind returns before anything is allocated.
TLDLine* TLDBFCMetaLine::createNew(int itemKind, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    int form;
    switch (itemKind) {
    case ikBfcCertify: form = miBfcCertify; break;
    case ikBfcWinding: form = miBfcWinding; break;
    case ikBfcClip: form = miBfcClip; break;
    case ikBfcInvertNext: form = miBfcInvertNext; break;
    default: return nullptr;
    }
    auto* line = new TLDBFCMetaLine(newFile, TWideString(), newSubFile, form);
    // Needs the form already in metaId; without this call value would stay 0, which means CW for a
    // winding and NOCLIP for a clip state.
    line->setDefaultState();
    return line;
}

void TLDBFCMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    int ids[3] = {kwBFC, kwNone, kwNone};
    if (!hasUnknownTag && isStatement(metaId)) getLineKeywords(ids);
    // The second word is coloured as a parameter only when a third follows: in "CERTIFY CCW"
    // CERTIFY is the parameter and CCW its value, while a lone NOCERTIFY is itself the value.
    const char* colours[3] = {"LDrawHL_metaKW", ids[2] != kwNone ? "LDrawHL_metaParam" : "LDrawHL_metaValue",
                              "LDrawHL_metaValue"};
    writeKeywordSourceText(block, ids, colours, 3, unknownTag, "LDrawHL_metaValue");
}

int TLDBFCMetaLine::getItemKind() const
{
    switch (metaId) {
    case miBfcCertify: return ikBfcCertify;
    case miBfcWinding: return ikBfcWinding;
    case miBfcClip: return ikBfcClip;
    case miBfcInvertNext: return ikBfcInvertNext;
    default: return ikNone;
    }
}

void TLDBFCMetaLine::getDescription(TWideString& out) const
{
    switch (metaId) {
    case miBfcCertify: out = TWideString("BFC certify meta."); break;
    case miBfcClip: out = TWideString("BFC clip state meta."); break;
    case miBfcWinding: out = TWideString("BFC winding state meta."); break;
    case miBfcInvertNext: out = TWideString("BFC invert next reference meta."); break;
    default: break;
    }
}

bool TLDBFCMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return checkPartsOnly(target, message);
}

bool TLDBFCMetaLine::isAllowedInTexMap() const { return metaId == miBfcInvertNext; }

void TLDBFCMetaLine::setDefaultState()
{
    switch (metaId) {
    case miBfcCertify: value = bfcNoCertify; break;
    case miBfcClip: value = bfcClipCCW; break;
    case miBfcWinding: value = 1; break;
    default: break;
    }
}

// Unused slots hold kwNone, so callers can pass all three. A value outside the range of its form
// leaves only BFC, with nothing logged; only an unknown metaId is logged.
void TLDBFCMetaLine::getLineKeywords(int ids[3]) const
{
    ids[0] = kwBFC;
    ids[1] = kwNone;
    ids[2] = kwNone;
    switch (metaId) {
    case miBfcCertify:
        if (value == bfcCertifyCCW || value == bfcCertifyCW) {
            ids[1] = kwCertify;
            ids[2] = value == bfcCertifyCCW ? kwCCW : kwCW;
        } else if (value == bfcNotSpecified || value == bfcNoCertify) {
            ids[1] = kwNoCertify;
        }
        break;
    case miBfcClip:
        if (value == bfcNoClip) {
            ids[1] = kwNoClip;
        } else if (value >= bfcClip && value <= bfcClipCCW) {
            ids[1] = kwClip;
            if (value != bfcClip) ids[2] = value == bfcClipCW ? kwCW : kwCCW;
        }
        break;
    case miBfcWinding:
        ids[1] = value ? kwCCW : kwCW;
        break;
    case miBfcInvertNext:
        ids[1] = kwInvertNext;
        break;
    default:
        logOutOfSync("TLDBFCMetaLine::getLineKeywords (unknown metaID)");
        break;
    }
}
