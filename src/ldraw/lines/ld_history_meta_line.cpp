/*
 * Reads, writes and edits a history entry made of a date, a bracketed user and a remark. The
 * bracket style carries userIsLDraw: square when it is true, curly otherwise. The variant of a
 * line is not stored but derived from the remark each time it is asked for, so the default remarks
 * set at creation and the tests in getHistoryKind have to agree, which is why they share the text
 * constants below. A changed remark can therefore change the item kind, the description and the
 * dialog.
 */
#include "ldraw/lines/ld_history_meta_line.h"

#include <ctime>

#include "base/date_time.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_break_guard.h"
#include "ldraw/lines/new_line_defaults.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

namespace {

constexpr char initialInfoPrefix[] = "Initial info for ";
constexpr char unofficialSuffix[] = " {unofficial}";
constexpr char madeOfficialText[] = "Made official";

// Sets changed but never clears it, so one flag can collect the result of several calls.
void replaceIfDifferent(TWideString& field, const TWideString& value, bool& changed)
{
    if (field == value) return;
    field = value;
    changed = true;
}

}  // namespace

TLDHistoryMetaLine::TLDHistoryMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int kind)
    : TLDAuthorInfoMetaLine(file, text, subFile, miHistory, true)
{
    // Needs the base constructor to have stored subFile, since the initial info remarks name it.
    // For a line that is read, parseLine replaces this remark.
    setDefaultText(kind);
}

void TLDHistoryMetaLine::parseLine(TWideString& text, TLogContext*)
{
    int pos = 0;
    date = text.getWord(0, &pos);
    // A line written without a date starts with the user's bracket.
    if (date.startsWith("[") || date.startsWith("{")) {
        date = TWideString();
        // The word taken as a date was really the start of the user, so reading goes back to it.
        // "[user] Fixed edge" thus gives an empty date, the user and the remark "Fixed edge".
        pos = 0;
    }
    parseUserName(text, pos, false);
    // Relies on parseUserName having moved pos behind the closing bracket.
    remark = text.subStr(pos);
    remark.trim();
    state = lsActive;
}

void TLDHistoryMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    // The blanks are added without looking at the fields: an empty date leaves one in front of the
    // bracket, an empty remark one at the end.
    TWideString params = date;
    params += L' ';
    params += historyUser();
    params += L' ';
    params += remark;
    const int keywordId = kwHistory;
    writeMetaLine(out, &keywordId, 1, params);
}

TLDLine* TLDHistoryMetaLine::createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex)
{
    auto* line = new TLDHistoryMetaLine(file, TWideString(), subFile, itemKind);
    line->date = TWideString(timeToStr(std::time(nullptr), isoDateFormat), false);
    // Cleared first so that without defaults the line is returned unsigned, which historyUser
    // writes as "{}".
    line->userName = TWideString();
    line->userIsLDraw = false;
    const TNewLineDefaults* defaults = newLineDefaults();
    if (!defaults) return line;
    // Inside merged shadow content a history line documents the shadow library,
    // so it is signed with the shadow header's author.
    const bool inShadow = file && subFile && file->shadowMarker &&
                          (lineIndex < 0 || subFile->isInShadowContent(lineIndex));
    // A negative lineIndex gives no position to test and counts as shadow content whenever the
    // file has a shadowMarker.
    if (inShadow) {
        // userIsLDraw stays false on this path, so the name gets curly braces even when it falls
        // back to the default user.
        line->userName = defaults->shadowAuthor().isEmpty() ? defaults->user() : defaults->shadowAuthor();
    } else {
        line->userName = defaults->user();
        line->userIsLDraw = defaults->userIsLDraw();
    }
    return line;
}

void TLDHistoryMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwHistory), "LDrawHL_metaKW") || !block.addSpace(1)) return;
    if (!block.addText(date, "LDrawHL_metaParam") || !block.addSpace(1)) return;
    if (!block.addText(historyUser(), "LDrawHL_metaValue")) return;
    if (!remark.isEmpty() && block.addSpace(1)) block.addText(remark, "LDrawHL_metaComment");
}

TWideString TLDHistoryMetaLine::historyUser() const
{
    // Brackets even around an empty name: the reader passes over everything up to
    // the first bracket, so without them the remark would be lost on reading back.
    TWideString out(userIsLDraw ? L"[" : L"{");
    out += userName;
    out += userIsLDraw ? L']' : L'}';
    return out;
}

int TLDHistoryMetaLine::getItemKind() const { return getHistoryKind(); }

void TLDHistoryMetaLine::getDescription(TWideString& out) const
{
    switch (getHistoryKind()) {
    case ikHistoryInitialOfficial: out = TWideString("Shadow library initial official shadow status."); break;
    case ikHistoryInitialUnofficial: out = TWideString("Shadow library initial unofficial shadow status."); break;
    case ikHistoryMadeOfficial: out = TWideString("Shadow library part made official status."); break;
    default: out = TWideString("History comment meta."); break;
    }
}

bool TLDHistoryMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

int TLDHistoryMetaLine::getHistoryKind() const
{
    // This test takes the whole remark, the initial info test only its beginning. "Initial info
    // for 3001.dat {unofficial}" has the prefix and the suffix and is ikHistoryInitialUnofficial;
    // without the suffix it is ikHistoryInitialOfficial, and a remark matching neither text is a
    // plain comment.
    if (remark.compare(madeOfficialText, true) == 0) return ikHistoryMadeOfficial;
    if (!isInitialInfo()) return ikHistoryComment;
    return remark.endsWith(TWideString(unofficialSuffix)) ? ikHistoryInitialUnofficial : ikHistoryInitialOfficial;
}

void TLDHistoryMetaLine::setDefaultText(int kind)
{
    switch (kind) {
    case ikNone:
    case ikHistoryComment:
        remark = TWideString("New history.");
        break;
    case ikHistoryInitialOfficial:
    case ikHistoryInitialUnofficial:
        remark = TWideString(initialInfoPrefix);
        // Without a sub-file the remark is the bare prefix, which isInitialInfo still recognises.
        if (subFile) remark += getRefNameOf(subFile, nullptr);
        if (kind == ikHistoryInitialUnofficial) remark.append(unofficialSuffix);
        break;
    case ikHistoryMadeOfficial:
        remark = TWideString(madeOfficialText);
        break;
    // An unknown kind leaves the remark as it is.
    default:
        break;
    }
}

bool TLDHistoryMetaLine::isInitialInfo() const { return remark.startsWith(initialInfoPrefix, true); }

void TLDHistoryMetaLine::setEntry(const THistoryEntry& entry)
{
    // The three texts are joined so that one check covers them all, before any field is touched.
    if (refusesLineBreak(entry.date + entry.userName + entry.text, "History entry")) return;
    // Compared before the assignment below, which would otherwise hide the difference.
    bool changed = entry.userIsLDraw != userIsLDraw;
    userIsLDraw = entry.userIsLDraw;
    replaceIfDifferent(userName, entry.userName, changed);
    replaceIfDifferent(remark, entry.text, changed);
    replaceIfDifferent(date, entry.date, changed);
    // An entry equal to the line leaves it unmarked, so confirming an edit without changes does
    // not count as one.
    if (changed) markChanged();
}
