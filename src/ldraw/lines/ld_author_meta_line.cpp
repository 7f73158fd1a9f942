/*
 * Reads, writes and edits the header line that names a part's author. Parsing splits the text at
 * the first opening bracket: the base class takes the user name from there and the text before it
 * becomes the real name. Writing joins the two again behind whichever keyword form the line has.
 * Edits made through setAuthor also drive the line's removed state on request.
 */
#include "ldraw/lines/ld_author_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_break_guard.h"
#include "ldraw/lines/line_correction.h"
#include "ldraw/lines/new_line_defaults.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

// The user flag starts true, and a parsed text without brackets leaves it so.
TLDAuthorMetaLine::TLDAuthorMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                                     bool colonForm)
    : TLDAuthorInfoMetaLine(file, text, subFile, miAuthor, true), colonForm(colonForm)
{
}

void TLDAuthorMetaLine::parseLine(TWideString& text, TLogContext*)
{
    // Words behind the closing bracket are not kept: the bracket ends the line.
    int pos = 0;
    parseUserName(text, pos, true);
    // pos stands on the opening bracket, or at the text end without one, so "Name [user]" gives
    // "Name " before trimming and a text without brackets is all real name.
    realName = text.subStr(0, pos);
    realName.trim();
    state = lsActive;
}

void TLDAuthorMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    TWideString value = realName;
    const TWideString user = formatUserName();
    if (!user.isEmpty()) {
        // The blank only separates two present parts; a line with just a user name starts directly
        // with its bracket.
        if (!value.isEmpty()) value += L' ';
        value += user;
    }
    const int keywordId = colonForm ? kwAuthor : kwAuthorUpper;
    writeMetaLine(out, &keywordId, 1, value);
}

TLDLine* TLDAuthorMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    auto* line = new TLDAuthorMetaLine(file, TWideString(), subFile, true);
    // Without registered defaults the new line keeps both names empty.
    if (const TNewLineDefaults* defaults = newLineDefaults()) {
        line->realName = defaults->author();
        line->userName = defaults->user();
        line->userIsLDraw = defaults->userIsLDraw();
    }
    return line;
}

void TLDAuthorMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(colonForm ? kwAuthor : kwAuthorUpper), "LDrawHL_metaKW")) return;
    // Stops as soon as the writer refuses a piece, so the user name never appears after a real
    // name that did not fit.
    if (!realName.isEmpty() && (!block.addSpace(1) || !block.addText(realName, "LDrawHL_metaValue")))
        return;
    const TWideString user = formatUserName();
    if (!user.isEmpty() && block.addSpace(1)) block.addText(user, "LDrawHL_metaComment");
}

int TLDAuthorMetaLine::getItemKind() const { return ikAuthor; }
void TLDAuthorMetaLine::getDescription(TWideString& out) const { out = TWideString("Author meta."); }
bool TLDAuthorMetaLine::isRemovableByCleanup() const { return false; }

bool TLDAuthorMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

void TLDAuthorMetaLine::setAuthor(const TWideString& newRealName, const TWideString& newUserName,
                                  bool newUserIsLDraw, bool removeWhenEmpty)
{
    // This return also skips the removal step, so a call with unchanged names neither removes nor
    // restores the line.
    if (newUserIsLDraw == userIsLDraw && newRealName == realName && newUserName == userName) return;
    // Joining the names lets one check cover both, and it runs before any field changes, so a
    // refusal leaves the line as it was.
    if (refusesLineBreak(newRealName + newUserName, "Author")) return;
    realName = newRealName;
    userName = newUserName;
    userIsLDraw = newUserIsLDraw;
    markChanged();
    if (!removeWhenEmpty) return;
    // Only the real name counts here: a line left with just a user name is removed as well.
    if (realName.isEmpty()) {
        setRemoved(true, true, false);
    } else if (state == lsRemoved) {
        setRemoved(false, true, false);
    }
}

bool TLDAuthorMetaLine::upgradeKeyword()
{
    // Makes repeated calls harmless: the line is marked corrected only on the call that changes
    // its form.
    if (colonForm) return false;
    colonForm = true;
    markCorrected(true, lcMetaForm);
    return true;
}
