#include "ldraw/lines/ld_comment_line.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_break_guard.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

TLDCommentLine::TLDCommentLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDTextMetaLine(file, text, subFile, miComment)
{
}

void TLDCommentLine::parseLine(TWideString& text, TLogContext*)
{
    metaText = std::move(text);
    metaText.trim(false, true);
    // Only the "//" itself is taken out: blanks around it belong to the text, so
    // "0 // hello" writes back exactly as read.
    const int first = metaText.findFirstNotOf(TWideString(blankChars));
    slashStyle = first >= 0 && metaText.find(TWideString("//"), first) == first;
    if (slashStyle) {
        metaText.del(first, 2);
        // Blanks in front of a bare "//" would otherwise become trailing
        // blanks that the next reading drops.
        metaText.trim(false, true);
    }
    state = lsActive;
}

void TLDCommentLine::writeLineText(TWideString& out, bool, bool) const
{
    out = TWideString(slashStyle ? "0 //" : "0 ");
    out += metaText;
}

TLDLine* TLDCommentLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    auto* line = new TLDCommentLine(file, TWideString(), subFile);
    line->slashStyle = true;
    line->setText(TWideString("New comment."));
    return line;
}

void TLDCommentLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText(slashStyle ? "0 //" : "0", "LDrawHL_lineType") || metaText.isEmpty()) return;
    if (!slashStyle && !block.addSpace(1)) return;
    block.addText(metaText, "LDrawHL_metaComment");
}

int TLDCommentLine::getItemKind() const { return ikComment; }

void TLDCommentLine::getDescription(TWideString& out) const
{
    out = TWideString(slashStyle ? "Comment." : "Old style comment or unknown meta.");
}

bool TLDCommentLine::isRemovableByCleanup() const
{
    if (!subFile) return false;
    // The first comment of a header describes the file; the clean-up keeps it.
    return subFile->headerInfo.get(hsDescription) != this;
}

bool TLDCommentLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

void TLDCommentLine::setComment(const TWideString& value, bool newSlashStyle)
{
    if (newSlashStyle == slashStyle && value == metaText) return;
    TWideString newText = value;
    newText.trim(false, true);
    if (refusesLineBreak(newText, "Comment")) return;
    slashStyle = newSlashStyle;
    metaText = std::move(newText);
    markChanged();
}
