/*
 * Holds the free text of a meta line and moves it between file, display and editor. Parsing takes
 * the text over as given, the two writers put the keyword of the meta id before it, and the
 * setters replace it. The setter with three parameters does the work for the virtual one and for
 * derived classes, which choose trimming and removal through its flags.
 */
#include "ldraw/lines/ld_text_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_break_guard.h"
#include "ldraw/lines/source_text_writer.h"

TLDTextMetaLine::TLDTextMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TLDMetaLine(file, text, subFile, metaId)
{
}

void TLDTextMetaLine::parseLine(TWideString& text, TLogContext*)
{
    metaText = std::move(text);
    state = lsActive;
}

void TLDTextMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = metaKeywordIdOf(metaId);
    writeMetaLine(out, &keywordId, 1, metaText);
}

void TLDTextMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(metaKeywordIdOf(metaId)), "LDrawHL_metaKW")) return;
    if (!metaText.isEmpty() && block.addSpace(1)) block.addText(metaText, "LDrawHL_metaParam");
}

void TLDTextMetaLine::setText(const TWideString& value)
{
    setText(value, false, false);
}

void TLDTextMetaLine::setText(const TWideString& value, bool removeWhenEmpty, bool trim)
{
    TWideString newText = value;
    if (trim) newText.trim();
    // Refused before anything is touched, so both the text and the removed state stay.
    if (refusesLineBreak(newText, "Text")) return;
    if (!(newText == metaText)) {
        metaText = std::move(newText);
        markChanged();
    }
    // Runs even when the text did not change, because the removed state may still disagree with
    // it. With trim, a value of blanks counts as empty and removes the line.
    if (!removeWhenEmpty) return;
    if (!metaText.isEmpty()) {
        if (state == lsRemoved) setRemoved(false, true, false);
    } else if (state != lsRemoved) {
        setRemoved(true, true, false);
    }
}
