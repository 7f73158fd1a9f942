/*
 * Handles the line that states a file's type, in its two spellings. The record in info drives
 * everything: orgForm selects between the "!LDRAW_ORG" text and a pair of older keywords, both
 * when the line is written and when it is shown in the source window. A line whose type cannot be
 * read keeps its raw text in unreadLine, which writeLineText prefers to the record until a later
 * parse succeeds or setFileType replaces the record.
 */
#include "ldraw/lines/ld_file_type_meta_line.h"

#include "base/logger.h"
#include "ldraw/lines/ld_keyword_source_text.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_break_guard.h"
#include "ldraw/lines/source_text_writer.h"

TLDFileTypeMetaLine::TLDFileTypeMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDMetaLine(file, text, subFile, miFileType)
{
}

void TLDFileTypeMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    // The older form was read completely by the factory from its two keywords.
    if (info.orgForm && !info.parse(text, log)) {
        if (log) logMsg(log, logLevelWarning, "Unknown/malformed filetype, ignoring.");
        state = lsUnusable;
        // The parameter hides the member of the same name; the member is the whole raw line, the
        // parameter what the parser was given.
        unreadLine = this->text;
        return;
    }
    // A successful parse has to drop the text of an earlier failure, or writeLineText would go on
    // returning it.
    unreadLine.reset();
    state = lsActive;
}

void TLDFileTypeMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    if (unreadLine) {
        out = *unreadLine;
        return;
    }
    if (info.orgForm) {
        const int keywordId = kwLDrawOrg;
        writeMetaLine(out, &keywordId, 1, info.getText());
        return;
    }
    int keywordIds[2];
    olderFormKeywords(keywordIds);
    writeMetaLine(out, keywordIds, 2, TWideString());
}

TLDLine* TLDFileTypeMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TLDFileTypeMetaLine(file, TWideString(), subFile);
}

void TLDFileTypeMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!info.orgForm) {
        int keywordIds[2];
        olderFormKeywords(keywordIds);
        static const char* const colours[] = {"LDrawHL_metaKW", "LDrawHL_metaValue"};
        writeKeywordSourceText(block, keywordIds, colours, 2, TWideString(), nullptr);
        return;
    }
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwLDrawOrg), "LDrawHL_metaKW") || !block.addSpace(1)) return;
    if (!block.addText(info.getTypeText(), "LDrawHL_metaValue")) return;
    TWideString qualifiers;
    info.getQualifiersText(qualifiers, false);
    // Trimmed because the gap in front is added separately, and blanks alone must not count as a
    // qualifier.
    qualifiers.trim();
    if (!qualifiers.isEmpty() && (!block.addSpace(1) || !block.addText(qualifiers, "LDrawHL_metaComment")))
        return;
    if (!info.hasUpdateWord()) return;
    if (!block.addSpace(1) || !block.addText(TWideString(ldUpdateKindNames[info.updateKind]), "LDrawHL_metaParam"))
        return;
    if (!info.updateText.isEmpty() && block.addSpace(1)) block.addText(info.updateText, "LDrawHL_metaValue");
}

int TLDFileTypeMetaLine::getItemKind() const { return ikFileType; }

void TLDFileTypeMetaLine::getDescription(TWideString& out) const
{
    out = TWideString("LDraw.org file type meta.");
}

void TLDFileTypeMetaLine::olderFormKeywords(int keywordIds[2]) const
{
    info.getKeywordPair(keywordIds[0], keywordIds[1]);
    // writeKeywordSourceText skips kwNone but would look up a word for kwUnknown.
    if (keywordIds[1] == kwUnknown) keywordIds[1] = kwNone;   // a type without a word of its own
}

void TLDFileTypeMetaLine::setFileType(const TLDFileTypeInfo& record)
{
    // Checked before anything is stored, so a refused record leaves the line as it was.
    if (refusesLineBreak(record.getText(), "File type")) return;
    info.assign(record);
    unreadLine.reset();
    markChanged();
}
