/*
 * Keeps a comma-separated keyword list in two forms, one for writing and one for searching.
 * Parsing and editing both go through readKeywords, which fills the two together; changing
 * keywords directly would leave searchKeywords behind. Output is rebuilt from the list, not from
 * the text read, so the spacing around commas is normalised.
 */
#include "ldraw/lines/ld_keywords_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_break_guard.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

TLDKeywordsMetaLine::TLDKeywordsMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDMetaLine(file, text, subFile, miKeywords)
{
}

void TLDKeywordsMetaLine::parseLine(TWideString& text, TLogContext*)
{
    state = lsActive;
    readKeywords(text);
}

void TLDKeywordsMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = kwKeywords;
    writeMetaLine(out, &keywordId, 1, joinedKeywords());
}

TLDLine* TLDKeywordsMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TLDKeywordsMetaLine(file, TWideString(), subFile);
}

void TLDKeywordsMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwKeywords), "LDrawHL_metaKW")) return;
    // The gap belongs to the list, so a line without keywords ends right after its keyword word.
    if (!keywords.isEmpty() && block.addSpace(1)) block.addText(joinedKeywords(), "LDrawHL_metaValue");
}

int TLDKeywordsMetaLine::getItemKind() const { return ikKeywords; }
void TLDKeywordsMetaLine::getDescription(TWideString& out) const { out = TWideString("Keywords meta."); }

bool TLDKeywordsMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

void TLDKeywordsMetaLine::setKeywords(const TWideString& value)
{
    if (refusesLineBreak(value, "Keywords")) return;
    readKeywords(value);
    // Marked even when the new text equals the old one; there is no comparison here.
    markChanged();
}

TWideString TLDKeywordsMetaLine::joinedKeywords() const
{
    TWideString out;
    // "wheel,tyre" is therefore written back as "wheel, tyre".
    keywords.join(out, TWideString(", "), true);
    return out;
}

void TLDKeywordsMetaLine::readKeywords(const TWideString& value)
{
    keywords.split(value, TWideString(","), true, 0, false, false);
    // Emptied first because addStrings adds to what is there; otherwise a second call would keep
    // the previous keywords searchable.
    searchKeywords.clear();
    searchKeywords.addStrings(keywords, -1);
}
