/*
 * Splits an unrecognised meta into its first word and the remaining text, so that it can be shown,
 * edited and saved without being understood. Only the text part can be set; the keyword stays as
 * parsed.
 */
#include "ldraw/lines/ld_unknown_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

TLDUnknownMetaLine::TLDUnknownMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDTextMetaLine(file, text, subFile, miUnknown)
{
}

void TLDUnknownMetaLine::parseLine(TWideString& text, TLogContext*)
{
    keyword = std::move(text);
    keyword.trim(true, false);
    // "!ABC  x y" gives the keyword "!ABC" and the text " x y": just one blank is taken as the
    // separator, and writeLineText puts one back, so the spacing survives.
    const int blank = keyword.findFirstOf(TWideString(blankChars));
    if (blank < 0) {
        metaText = TWideString();
    } else {
        // The text has to be copied out first, because the next step cuts the keyword off at the
        // blank.
        metaText = keyword.subStr(blank + 1);
        keyword.del(blank, -1);
    }
    state = lsActive;
}

void TLDUnknownMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    out = TWideString("0 ");
    out += keyword;
    out += L' ';
    out += metaText;
}

// Gives null: without a parsed line there would be no keyword to write.
TLDLine* TLDUnknownMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }

void TLDUnknownMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keyword, "LDrawHL_metaKW")) return;
    if (!metaText.isEmpty() && block.addSpace(1)) block.addText(metaText, "LDrawHL_metaParam");
}

int TLDUnknownMetaLine::getItemKind() const { return ikNone; }
void TLDUnknownMetaLine::getDescription(TWideString& out) const { out = TWideString("Unknown meta."); }

bool TLDUnknownMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runMetaPropsDlg(this, session, "Meta properties");
}

// Trims the value; an empty one does not remove the line.
void TLDUnknownMetaLine::setText(const TWideString& value) { TLDTextMetaLine::setText(value, false, true); }
const char* TLDUnknownMetaLine::getKeywordStyle() const { return "LDrawHL_metaKW"; }
const char* TLDUnknownMetaLine::getValueStyle() const { return "LDrawHL_metaValue"; }
