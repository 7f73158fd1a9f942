// A sub-file's header: the texts of its header lines, the property record
// written back into them in the canonical order, and the descriptive texts
// that lists, hints and exports show.
#include <ctime>

#include "base/date_time.h"
#include "base/event_hub.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/history_list.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_bfc_meta_line.h"
#include "ldraw/lines/ld_cmd_line_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_empty_line.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_help_meta_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/vnk_script_meta_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "ldraw/lines/ld_license_meta_line.h"
#include "ldraw/lines/ld_name_meta_line.h"
#include "ldraw/lines/ld_part_category_meta_line.h"
#include "ldraw/lines/ld_theme_meta_line.h"
#include "ldraw/lines/new_line_defaults.h"
#include "library/ld_editor_client.h"
#include "library/ld_environment.h"
#include "library/ld_event.h"

namespace {

bool isActive(const TLDLine* line) { return line->state == lsActive; }

// Active lines, or removed ones too when asked; ignored lines never.
bool isListed(const TLDLine* line, bool includeRemoved)
{
    return line->state == lsActive || (includeRemoved && line->state == lsRemoved);
}

// An empty slot and a line that is not a text meta both give an empty text, because dynamic_cast
// turns null as well as a foreign class into null. Callers can therefore pass a slot's content
// without checking it.
TWideString metaTextOf(TLDLine* line)
{
    const auto* text = dynamic_cast<const TLDTextMetaLine*>(line);
    return text ? text->metaText : TWideString();
}

}  // namespace

// ---- Text getters ----

TWideString TLDSubFile::getDescription() { return metaTextOf(headerInfo.get(hsDescription)); }

// This is the text stored in the name line, which can differ from the sub-file's own name while
// syncNameLine is off.
TWideString TLDSubFile::getNameLineText() { return metaTextOf(headerInfo.get(hsName)); }

TWideString TLDSubFile::getAuthorName()
{
    const auto* author = dynamic_cast<const TLDAuthorMetaLine*>(headerInfo.get(hsAuthor));
    return author ? author->realName : TWideString();
}

// Without an author line the user name is empty and userIsLDraw is set to true, so the out
// parameter is written on both paths.
TWideString TLDSubFile::getAuthorUser(bool& userIsLDraw)
{
    const auto* author = dynamic_cast<const TLDAuthorMetaLine*>(headerInfo.get(hsAuthor));
    userIsLDraw = author ? author->userIsLDraw : true;
    return author ? author->userName : TWideString();
}

TWideString TLDSubFile::getFileTypeText()
{
    const auto* type = dynamic_cast<const TLDFileTypeMetaLine*>(headerInfo.get(hsFileType));
    return type ? type->info.getText() : TWideString();
}

// Without a file type line the output is overwritten with a default-constructed info, so nothing
// of its earlier content survives.
void TLDSubFile::getFileType(TLDFileTypeInfo& out)
{
    const auto* type = dynamic_cast<const TLDFileTypeMetaLine*>(headerInfo.get(hsFileType));
    out.assign(type ? type->info : TLDFileTypeInfo());
}

TWideString TLDSubFile::getLicense() { return metaTextOf(headerInfo.get(hsLicense)); }

TWideString TLDSubFile::getTheme() { return metaTextOf(headerInfo.get(hsTheme)); }

// A category line wins even if its text is empty; the description is consulted just when the slot
// is empty and explicitOnly is false. The description "~=Brick 2 x 4" has its first other
// character at 2, the two marks are cut, the next blank is then at 5, and "Brick" is returned.
TWideString TLDSubFile::getCategory(bool explicitOnly)
{
    TLDLine* line = headerInfo.get(hsCategory);
    if (line || explicitOnly) return metaTextOf(line);
    // Library descriptions start with their category word, behind the status
    // marks of moved, alias and physical colour parts.
    TWideString text = getDescription();
    text.trim();
    const int start = text.findFirstNotOf(TWideString("~=_| \t"));
    // Nothing but marks and blanks, or no description at all, leaves no word to take.
    if (start < 0) return TWideString();
    if (start > 0) {
        text.del(0, start);
        text.trim();
    }
    // A description of a single word has no blank behind it, so the whole remaining text is the
    // category.
    const int end = text.findFirstOf(TWideString(blankChars));
    return end < 0 ? text : text.subStr(0, end);
}

TWideString TLDSubFile::getCmdLine() { return metaTextOf(headerInfo.get(hsCmdLine)); }

TWideString TLDSubFile::getScriptFile()
{
    const auto* line = static_cast<const TVNKScriptMetaLine*>(headerInfo.get(hsScript));
    return line ? line->source : TWideString();
}

// Three cases are told apart: no line gives bfcNotSpecified, a certify line gives its own value,
// and any other line found in the slot counts as bfcNoCertify.
int TLDSubFile::getBfcCertify()
{
    TLDLine* line = headerInfo.get(hsBfcCertify);
    if (!line) return bfcNotSpecified;
    const auto* bfc = dynamic_cast<const TLDBFCMetaLine*>(line);
    return bfc && bfc->metaId == miBfcCertify ? bfc->value : bfcNoCertify;
}

// Scans the lines themselves instead of the cached slots, up to the end of the user's content, so
// keywords lines need not stand together. Matches are appended; the list is not cleared first.
void TLDSubFile::getKeywordsLines(TGrowArray<TLDLine*>& list)
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (isActive(line) && line->getMetaId() == miKeywords) list.add(line);
    }
}

// Either list may be null when the caller needs just the other one. Without clear the keywords are
// added behind what the lists already hold.
void TLDSubFile::getKeywords(TWideStringList* current, TWideStringList* search, bool clear)
{
    if (clear) {
        if (current) current->clear();
        if (search) search->clear();
    }
    TGrowArray<TLDLine*> lines;
    getKeywordsLines(lines);
    for (TLDLine* line : lines) {
        // The static cast rests on getKeywordsLines selecting by the keywords meta id; a line of
        // another class in that list would break it.
        const auto* keywords = static_cast<const TLDKeywordsMetaLine*>(line);
        if (current) current->addStrings(keywords->keywords);
        if (search) search->addStrings(keywords->searchKeywords);
    }
}

namespace {

// The lines of one meta id between the first and the last line of a group of
// header lines (the last given by index).
void collectGroup(TLDSubFile* subFile, int metaId, int from, int to, TGrowArray<TLDLine*>& list,
                  bool includeRemoved)
{
    // Both ends are inclusive, and lines of other kinds standing between them are passed over
    // rather than ending the group.
    for (int i = from; i <= to; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->getMetaId() == metaId && isListed(line, includeRemoved)) list.add(line);
    }
}

}  // namespace

void TLDSubFile::getHelpLines(TGrowArray<TLDLine*>& list, bool includeRemoved)
{
    // The first slot decides whether there is any help. If the last slot is empty, the search runs
    // to the final line of the user's content; the 1 is subtracted because collectGroup includes
    // its end index.
    TLDLine* first = headerInfo.get(hsHelpFirst);
    if (!first) return;
    TLDLine* last = headerInfo.get(hsHelpLast);
    collectGroup(this, miHelp, first->index, last ? last->index : getUserContentEnd(false) - 1, list,
                 includeRemoved);
}

void TLDSubFile::getHelpTexts(TWideStringList& list)
{
    list.clear();
    TGrowArray<TLDLine*> lines;
    getHelpLines(lines, false);
    for (TLDLine* line : lines) list.add(metaTextOf(line));
}

void TLDSubFile::getHistoryLines(TGrowArray<TLDLine*>& list, bool includeRemoved)
{
    TLDLine* first = headerInfo.get(hsHistoryFirst);
    TLDLine* last = headerInfo.get(hsHistoryLast);
    // Unlike the help lines, history needs both ends of the group to be known; with one missing,
    // nothing is added.
    if (first && last) collectGroup(this, miHistory, first->index, last->index, list, includeRemoved);
}

// Appends one new entry per active history line, in file order. The list is not cleared, so a
// caller that wants just this sub-file's history passes an empty one.
void TLDSubFile::getHistory(THistoryList& history)
{
    TGrowArray<TLDLine*> lines;
    getHistoryLines(lines, false);
    for (TLDLine* line : lines) history.add(std::make_unique<THistoryEntry>(*static_cast<TLDHistoryMetaLine*>(line)));
}

// ---- Writing the property record ----

namespace {

// Puts a new header line behind the header line of the nearest earlier
// position (at the start without one). While the cache is clean the line goes
// straight into its slot, so the following lines find it as their anchor
// without a rebuild of the cache.
void insertHeaderLine(TLDSubFile* subFile, TLDLine* line, int slot)
{
    TLDSubFileHeaderInfo& info = subFile->headerInfo;
    TLDLine* anchor = info.getInsertAnchor(slot - 1);
    // Read before the insertion, because the flag has to tell whether the cache was valid
    // beforehand, not whether adding the line has marked it dirty.
    const bool clean = !info.dirty;
    subFile->file->addLineAfter(line, anchor, true, true);
    if (!clean) return;
    // Slots hold line pointers, not indexes, so the lines pushed down by the insertion stay
    // correctly cached and just the new line's slot needs filling. A cache that was dirty before
    // must stay dirty, as its other slots cannot be relied on.
    info.slots[slot] = line;
    info.dirty = false;
}

// Accepts null, so callers can hand over a slot's content directly.
void removeLine(TLDLine* line)
{
    if (line) line->setRemoved(true, true, false);
}

// A header text that is replaced whenever it is set (theme, category): an
// empty text removes the line, a missing line is made for a non-empty one.
template <class TLine>
void applyMarkedText(TLDSubFile* subFile, int slot, const TWideString& value)
{
    // The four combinations: line and empty value removes, line and text rewrites, no line and
    // text creates, and no line with an empty value does nothing.
    auto* line = static_cast<TLDTextMetaLine*>(subFile->headerInfo.get(slot));
    if (line && value.isEmpty()) {
        removeLine(line);
    } else if (line) {
        line->setText(value, false, true);
        // Marks the line even when the new text equals the old one; this is what sets these
        // headers apart from those written by applyPlainText.
        line->markChanged();
    } else if (!value.isEmpty()) {
        auto* created = new TLine(subFile->file, TWideString(), subFile);
        insertHeaderLine(subFile, created, slot);
        created->setText(value, false, true);
    }
}

// A header text that changes only when it differs (licence, command line).
template <class TLine>
void applyPlainText(TLDSubFile* subFile, int slot, const TWideString& value, bool trim)
{
    auto* line = static_cast<TLDTextMetaLine*>(subFile->headerInfo.get(slot));
    if (line && value.isEmpty()) {
        removeLine(line);
    } else if (line) {
        line->setText(value, false, trim);
    } else if (!value.isEmpty()) {
        auto* created = new TLine(subFile->file, TWideString(), subFile);
        insertHeaderLine(subFile, created, slot);
        created->setText(value, false, trim);
    }
}

// An empty description creates no line, but for an existing line it is passed on to setText
// instead of going through removeLine as an empty licence does.
void applyDescription(TLDSubFile* subFile, const TWideString& description)
{
    auto* line = static_cast<TLDCommentLine*>(subFile->headerInfo.get(hsDescription));
    if (line) {
        line->setText(description, true, false);
    } else if (!description.isEmpty()) {
        auto* created = new TLDCommentLine(subFile->file, TWideString(), subFile);
        insertHeaderLine(subFile, created, hsDescription);
        created->setText(description, false, false);
    }
}

void applyName(TLDSubFile* subFile, const TSubFileHeaderProps& props)
{
    // The sync flag is stored first, and a synced line takes its text from the sub-file's current
    // name. A rename must therefore be done before this call, as applyHeaderProps does.
    subFile->syncNameLine = props.syncName;
    const TWideString& text = props.syncName ? subFile->name : props.name;
    auto* line = static_cast<TLDNameMetaLine*>(subFile->headerInfo.get(hsName));
    if (!line) {
        // A synced name line is created even if the name is empty; a name of its own needs some
        // text before a line is made for it.
        if (!props.syncName && text.isEmpty()) return;
        line = new TLDNameMetaLine(subFile->file, TWideString(), subFile);
        insertHeaderLine(subFile, line, hsName);
    }
    // A name of its own that becomes empty removes the line; a synced line
    // always carries the sub-file's name.
    line->setTextAndSync(text, !props.syncName);
}

void applyFileType(TLDSubFile* subFile, const TLDFileTypeInfo& fileType)
{
    auto* line = static_cast<TLDFileTypeMetaLine*>(subFile->headerInfo.get(hsFileType));
    // Type 0 stands for having no file type, so it is expressed by removing the line rather than
    // by writing an empty one.
    if (fileType.type == 0) {
        removeLine(line);
        return;
    }
    // An equal file type returns early and leaves the line untouched.
    if (line && line->info.equals(fileType)) return;
    if (!line) {
        line = new TLDFileTypeMetaLine(subFile->file, TWideString(), subFile);
        insertHeaderLine(subFile, line, hsFileType);
    }
    line->setFileType(fileType);
}

void applyAuthor(TLDSubFile* subFile, const TSubFileHeaderProps& props)
{
    auto* line = static_cast<TLDAuthorMetaLine*>(subFile->headerInfo.get(hsAuthor));
    if (!line) {
        // Either the real name or the user name is enough to create the line. Once a line exists,
        // two empty names are still passed on to it.
        if (props.author.isEmpty() && props.user.isEmpty()) return;
        line = new TLDAuthorMetaLine(subFile->file, TWideString(), subFile);
        insertHeaderLine(subFile, line, hsAuthor);
    }
    line->setAuthor(props.author, props.user, props.userIsLDraw, true);
}

void applyBfc(TLDSubFile* subFile, int certify)
{
    TLDLine* found = subFile->headerInfo.get(hsBfcCertify);
    // No line is how "not specified" is stored, matching what getBfcCertify reports for an empty
    // slot, so a value read there can be written back unchanged.
    if (certify == bfcNotSpecified) {
        removeLine(found);
        return;
    }
    auto* line = dynamic_cast<TLDBFCMetaLine*>(found);
    if (!line) {
        line = new TLDBFCMetaLine(subFile->file, TWideString(), subFile, miBfcCertify);
        line->setDefaultState();
        insertHeaderLine(subFile, line, hsBfcCertify);
    }
    // The value is assigned directly to the field, so the change has to be reported by the
    // separate call that follows.
    line->value = certify;
    line->markChanged();
}

}  // namespace

// Writes the record into the header lines, creating, changing or removing lines as needed. A false
// result does not always mean that nothing was done: the initial call applies all properties and
// still returns false. Without initial, a sub-file that is still loading is refused.
bool TLDSubFile::applyHeaderProps(const TSubFileHeaderProps* props, bool initial)
{
    if (!props || (!initial && state <= sfLoading)) return false;
    // The file name can be changed just for a sub-file with a file line of its own. Slashes become
    // backslashes first, so "s/part.dat" is set as "s\part.dat". This runs ahead of applyName,
    // which may read the sub-file's name.
    if (fileLine) {
        TWideString newName = props->fileName;
        newName.replaceChar(L'/', L'\\');
        setMPDSubModelFileName(newName);
    }
    // Data sub-files get no header lines from the record, yet the rename above and the steps after
    // this block still apply to them.
    if (!isData) {
        applyDescription(this, props->description);
        applyName(this, *props);
        applyFileType(this, props->fileType);
        applyAuthor(this, *props);
        applyPlainText<TLDLicenseMetaLine>(this, hsLicense, props->license, true);
        TLDEditorClient* editor = TLDEditorClient::current();
        if (!props->license.isEmpty() && editor) editor->noteLicense(props->license);
        TWideStringList helpTexts;
        getHelpTexts(helpTexts);
        // Help, keywords and history are lists spread over several lines. Each is read back and
        // compared first, so that an unchanged list does not have its lines set again.
        if (!helpTexts.sameAs(props->help, false, false)) setHelpLines(props->help);
        applyBfc(this, props->bfcCertify);
        applyMarkedText<TLDThemeMetaLine>(this, hsTheme, props->theme);
        applyMarkedText<TLDPartCategoryMetaLine>(this, hsCategory, props->category);
        TWideStringList keywords;
        getKeywords(&keywords, nullptr, false);
        if (!keywords.sameAs(props->keywords, true, false)) setKeywords(props->keywords);
        applyPlainText<TLDCmdLineMetaLine>(this, hsCmdLine, props->cmdLine, false);
        THistoryList history;
        getHistory(history);
        if (!history.equals(props->history)) setHistory(props->history);
        TWideString script = props->scriptFile;
        // A relative script path is resolved against the folder of the file. An empty path stays
        // empty, and without a file the path is used as given.
        if (!script.isEmpty() && file) script.makeAbsPath(file->folder);
        setScript(script, props->forceScript);
    }
    // The constructor's call: nothing is announced for a sub-file nobody knows yet.
    if (initial) return false;
    // Reordering comes after all properties are written, because it arranges the lines that exist
    // by then, and before the event, so listeners find the final order.
    if (props->forceLineOrder) reorderHeaderLines();
    // The event lives on the stack, so its address is valid no longer than this call.
    TLDEvent event(hubChannelHeaderChanged, file, this);
    if (eventHub) eventHub->post(&event);
    return true;
}

// ---- Canonical order ----

void TLDSubFileHeaderInfo::getOrderedLines(TGrowArray<TLDLine*>& list, bool withSeparators)
{
    // A separator closes each group that may be followed by another one.
    auto closeGroup = [&]() {
        // Adds a null just behind a real line. Closing twice with nothing added in between
        // therefore leaves one separator, and groups missing at the start leave none.
        if (withSeparators && list.count > 0 && list[list.count - 1]) list.add(nullptr);
    };
    for (int slot = hsFile; slot <= hsScript; slot++) {
        TLDLine* line = get(slot);
        switch (slot) {
        case hsHelpFirst:
            owner->getHelpLines(list, false);
            closeGroup();
            // A group occupies a range of slots but is collected in one go. Setting the counter to
            // the group's last slot makes the loop's increment carry on with the slot behind it,
            // so no line is listed twice.
            slot = hsHelpLast;
            continue;
        case hsKeywordsFirst:
            // The keywords are found by scanning the content rather than from the slots, so the
            // first slot is checked here to skip that scan when there are none.
            if (line) owner->getKeywordsLines(list);
            closeGroup();
            slot = hsKeywordsLast;
            continue;
        case hsHistoryFirst:
            owner->getHistoryLines(list, false);
            closeGroup();
            slot = hsHistoryLast;
            continue;
        default:
            break;
        }
        if (line) list.add(line);
        if (slot == hsLicense || slot == hsBfcCertify || slot == hsCategory || slot == hsCmdLine) closeGroup();
    }
    // Separators stand between groups only, never behind the last one.
    if (list.count > 0 && !list[list.count - 1]) list.count--;
}

// Collects the blank lines that reorderHeaderLines may reuse. Removed and ignored lines are
// skipped, and the first active line that does not belong to the header ends the search, so blank
// lines in the body are left alone.
void TLDSubFile::collectHeaderEmptyLines(TGrowArray<TLDLine*>& list)
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (!isActive(line)) continue;
        if (!line->isHeaderLine(i, end, false)) break;
        if (line->lineType == ltEmpty) list.add(line);
    }
}

// Builds the canonical order from the top, one position at a time. For lines B, A, blank and the
// wanted order A, separator, B: A moves from 1 to 0, the blank from 2 to 1, and B then already
// stands at 2. The result is false just when there are no header lines, not when nothing had to
// move.
bool TLDSubFile::reorderHeaderLines()
{
    TGrowArray<TLDLine*> ordered;
    headerInfo.getOrderedLines(ordered, true);
    if (ordered.isEmpty()) return false;
    TGrowArray<TLDLine*> empties;
    collectHeaderEmptyLines(empties);
    int nextEmpty = 0;
    bool moved = false;
    for (int i = 0; i < ordered.count; i++) {
        TLDLine* line = ordered[i];
        // A null entry is a separator; existing blank lines are used up in file order before new
        // ones are made.
        if (!line && nextEmpty < empties.count) line = empties[nextEmpty++];
        if (!line) {
            line = new TLDEmptyLine(file, TWideString(), this);
            // insertLineAt takes an index into the whole file, hence the added firstLine, whereas
            // moveLine below works with indexes inside the sub-file.
            file->insertLineAt(firstLine + i, line, false);
            moved = true;
            continue;
        }
        // Every line in front of i is in place already, so the line stands at i or behind it.
        if (line->index != i) {
            // The index is read from the line at this moment, since earlier moves and insertions
            // have shifted the lines behind them.
            file->moveLine(this, line->index, i);
            moved = true;
        }
    }
    // Blank lines left over would stand as surplus gaps in the header, so they are removed.
    for (int i = nextEmpty; i < empties.count; i++) empties[i]->setRemoved(true, true, false);
    // Moving lines changes what the file says without changing a line.
    if (moved) file->markLineChanged(nullptr);
    return true;
}

// ---- Descriptive texts ----

namespace {

// " (" + the content handler's status + ")" when it has one.
void appendHandlerStatus(const TContentHandler* handler, TWideString& out)
{
    // Sub-files without a content handler, and handlers with nothing to report, leave the text as
    // it is, with no empty brackets.
    if (!handler) return;
    TWideString status;
    handler->appendStateText(status);
    if (!status.isEmpty()) out += TWideString(" (") + status + TWideString(")");
}

}  // namespace

TWideString TLDSubFile::getListLabel(bool withMarks, bool withDescription)
{
    // A worker reading the file writes its names meanwhile.
    if (state <= sfLoading) return file ? file->readName(fileName) : fileName;
    // The first sub-file of a file is its main one; it gets the {M} mark below if the file is an
    // MPD.
    const bool isMain = !file->subFiles.isEmpty() && file->subFiles[0] == this;
    TWideString label;
    if (file->fileName.isEmpty()) {
        label = TWideString("[New file]");
        if (file->isMPD) label += TWideString("?") + name;
    } else {
        // A sub-file of an MPD is named by file and sub-file, as in "car.mpd?wheel.ldr"; other
        // files show the sub-file's file name alone.
        label = file->isMPD ? file->fileName + TWideString("?") + name : fileName;
    }
    if (withMarks) {
        if (file->isMPD && isMain) label += TWideString(" {M}");
        if (isTemplateLocation(file->locationKind)) label += TWideString(" {T}");
    }
    if (withDescription) {
        const TWideString description = getDescription();
        // The label with its marks goes into brackets behind the description, as in "Car
        // (car.mpd?main.ldr {M})". The handler's status follows as a bracket of its own, and is
        // added even without a description.
        if (!description.isEmpty()) label = description + TWideString(" (") + label + TWideString(")");
        appendHandlerStatus(contentHandler.get(), label);
    }
    return label;
}

void TLDSubFile::getStateText(const TLDSubFile* relativeTo, TWideString& out)
{
    // Returns before any name or header line is touched, as these are still being read in this
    // state.
    if (state <= sfLoading) {
        out = TWideString("File is still loading, please wait...");
        return;
    }
    // Templates are named by themselves, not by where they would be used.
    const TWideString refName = getRefNameOf(this, isTemplateLocation(file->locationKind) ? nullptr : relativeTo);
    const TWideString description = getDescription();
    out = description.isEmpty() ? refName : description + TWideString(" (") + refName + TWideString(")");
    appendHandlerStatus(contentHandler.get(), out);
    // The state holds one value, so at most one of these three notes is added.
    if (state == sfMissing) out += TWideString(" (MISSING)");
    if (state == sfReadFail) out += TWideString(" (READFAIL)");
    if (state == sfPrepFailed) out += TWideString(" (Renderprep failed)");
}

namespace {

// The text of a history line behind its keyword: date, user and remark.
TWideString historyValueText(const TLDLine* line)
{
    TWideString text;
    line->writeLineText(text, true, false);
    const TWideString keyword(ldKeywords[kwHistory]);
    const int at = text.find(keyword, 0, true);
    // Everything up to and including the keyword is cut: found at 2 with a length of 8, it takes
    // the first 10 characters along. If the keyword is not found, the whole trimmed text is kept.
    if (at >= 0) text.del(0, at + keyword.length());
    text.trim();
    return text;
}

TWideString orUnknown(const TWideString& text) { return text.isEmpty() ? TWideString("Unknown") : text; }

}  // namespace

// Author and licence give a line each, with "Unknown" for a missing text. The returned count
// covers the whole list, including entries that were there before when clear is false.
int TLDSubFile::getCreditText(TWideStringList& list, bool clear)
{
    if (clear) list.clear();
    list.add(TWideString("Author: ") + orUnknown(getAuthorName()));
    list.add(TWideString("License: ") + orUnknown(getLicense()));
    bool first = true;
    for (int i = 0; i < lineCount; i++) {
        const TLDLine* line = getLine(i);
        if (line->getMetaId() != miHistory) continue;
        const TWideString text = historyValueText(line);
        if (text.isEmpty()) continue;
        // The heading waits for the first history line with some text, so it never stands without
        // an entry below it.
        if (first) list.add(TWideString("History:"));
        first = false;
        list.add(TWideString(" ") + text);
    }
    return list.count();
}

void TLDSubFile::showHelp()
{
    TWideStringList texts;
    getHelpTexts(texts);
    if (TLDEnvironment* environment = TLDEnvironment::shell()) environment->runTextViewDlg(texts, getDescription());
}

void TLDSubFile::addMovedToHistory(TGrowArray<TLDLine*>& lines, int& addedCount)
{
    // Searches from the end for the last history line, so that the new entry follows the existing
    // ones. Without a history line nothing is added and the count stays unchanged.
    int at = lines.count - 1;
    while (at >= 0 && lines[at]->getMetaId() != miHistory) at--;
    if (at < 0) return;
    TLDLine* found = lines[at];
    // The new line is created for the sub-file of the line found, the one whose history it
    // continues.
    auto* line = new TLDHistoryMetaLine(file, TWideString(), found->subFile);
    const TNewLineDefaults* defaults = newLineDefaults();
    const TWideString user = defaults ? defaults->shadowAuthor() : TWideString();
    line->setEntry(THistoryEntry(TWideString(timeToStr(std::time(nullptr), 2), false), user,
                                 TWideString("Moved to ") + getRefNameOf(this, nullptr), false));
    file->insertLine(line, found->index + 1, true);
    // The caller's list is kept in step with the file: the new line takes the place right behind
    // the one found, and the count tells the caller that the list has grown.
    lines.insert(at + 1, line);
    addedCount++;
}

// ---- Further sub-file queries ----

void TLDSubFile::resolveOpenRefs(TLogContext* log, bool includeRemoved)
{
    // The level is checked first so that the label is not built and converted for a message that
    // would be dropped.
    if (logAdmits(logLevelProgress)) {
        logMsg(log, logLevelProgress, "Updating references used by \"%s\".",
               getListLabel(true, false).toUTF8().c_str());
    }
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        // References that already have a target are left alone; just the open ones are looked up.
        if (!line->isRef() || line->getRefSubFile()) continue;
        // The stored name is looked up again: resolveRef only rebuilds a name
        // from a linked sub-file, which a detached line no longer has.
        if (isActive(line) || includeRemoved) line->setRefName(log);
    }
}

// Goes through all lines of the sub-file, not just those up to the end of the user's content as
// the header queries do.
void TLDSubFile::collectObjectLines(TGrowArray<TLDLine*>& list)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (isActive(line) && line->isObject()) list.add(line);
    }
}

bool TLDSubFile::isInlinable()
{
    // Primitives and sub-files with a content handler are refused outright, ahead of any rule
    // below that might accept them.
    if (contentHandler || isPrimitive()) return false;
    const bool preparedMesh = renderMode == rmSubPartMesh || renderMode == rmPartMesh;
    // First rule, for sub-files that are not parts: they qualify if just the header was read or no
    // mesh was prepared, unless they are templates, missing or data. Failing it is not final, as
    // the rules below can still accept the sub-file.
    if (!isPartLevel && (file->headerOnly || !preparedMesh) && !isTemplateLocation(file->locationKind) &&
        state != sfMissing && !isData) {
        return true;
    }
    // Physical colour parts and redirecting ones are accepted without looking at their lines.
    if (isPhysicalColour || hasRedirectStatus) return true;
    if (!onlyReferences) return false;
    // A part made of references only may be inlined while that keeps its
    // shape: plain rotations of parts, no sub-parts or primitives.
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (!isActive(line)) continue;
        const TMatrix* posOri = line->getPosOri();
        // One line with another kind of orientation rules out the whole part. Lines without a
        // matrix, such as comments, do not count against it.
        if (posOri && posOri->getOriKind() != 0) return false;
        TLDSubFile* target = line->isRef() ? line->getRefSubFile() : nullptr;
        // A reference without a linked target is passed over here, since its kind cannot be
        // checked.
        if (target && (target->isSubpart() || target->isPrimitive())) return false;
    }
    return true;
}
