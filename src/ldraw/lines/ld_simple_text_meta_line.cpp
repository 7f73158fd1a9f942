/*
 * Keeps the text behind a keyword in metaText and writes the pair back, both as a file line and as
 * coloured source text. Both outputs ask the virtual writtenKeywordId, so a subclass that
 * overrides it changes the keyword in both places at once.
 */
#include "ldraw/lines/ld_simple_text_meta_line.h"

#include "base/logger.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/source_text_writer.h"

void TLDSimpleTextMetaLine::parseLine(TWideString& text, TLogContext*)
{
    // The factory always sets the meta id of the keyword it found; a 0 here means
    // a class was built without going through it.
    if (metaId == miUnknown) logOutOfSync("void TLDSimpleTextMetaLine::parseLine");
    // The caller's text is moved from and must not be relied on afterwards.
    metaText = std::move(text);
    metaText.trim();
    state = lsActive;
}

void TLDSimpleTextMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = writtenKeywordId();
    // Without a keyword there is nothing to rebuild the line from, so the original line text is
    // used and metaText is ignored.
    if (keywordId == kwNone) {
        out = text;
        out.trim();
        return;
    }
    writeMetaLine(out, &keywordId, 1, metaText);
}

void TLDSimpleTextMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(writtenKeywordId()), getKeywordStyle())) return;
    // An empty text adds no space behind the keyword.
    if (!metaText.isEmpty() && block.addSpace(1)) block.addText(metaText, getValueStyle());
}

void TLDSimpleTextMetaLine::setText(const TWideString& value)
{
    TLDTextMetaLine::setText(value, false, true);
}

const char* TLDSimpleTextMetaLine::getKeywordStyle() const { return "LDrawHL_metaKW"; }
const char* TLDSimpleTextMetaLine::getValueStyle() const { return "LDrawHL_metaValue"; }

void TLDSimpleTextMetaLine::setTextAndSync(const TWideString& value, bool removeWhenEmpty)
{
    TLDTextMetaLine::setText(value, removeWhenEmpty, false);
    // Compares the stored metaText, so the new text has to be set first.
    if (subFile && subFile->syncNameLine && !(metaText == subFile->name)) subFile->setSyncNameLine(false);
}

int TLDSimpleTextMetaLine::writtenKeywordId() const { return metaKeywordIdOf(metaId); }
