// The header of a library file's shadow content (the lines behind the shadow
// marker): its generation from the shadow header settings, its fixed layout,
// and the line queries the shadow validation builds on.
#include <ctime>

#include "base/date_time.h"
#include "base/event_hub.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/shadow_header_cfg.h"
#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_license_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_dir_cache.h"
#include "library/ld_event.h"

namespace {

// Builds and checks the header behind a file's shadow marker. The writers take their positions
// from the marker's index c: description at c+1, author at c+3, licence at c+4 and history from
// c+6, with empty lines at c+2 and c+5. They find existing lines through headerInfo, move or add
// lines from the top down, and mark headerInfo dirty once done. Functions that read the marker's
// index first leave when holdsShadowContent() is false. The layout query scans the same order
// without changing anything.
constexpr int secondsPerDay = 24 * 60 * 60;

// Kinds of lines in the fixed shadow header layout.
enum THeaderPart { hpDescription, hpEmpty, hpAuthor, hpLicense, hpHistory, hpOther };

THeaderPart headerPartOf(const TLDLine* line)
{
    if (line->lineType == ltEmpty) return hpEmpty;
    switch (line->getMetaId()) {
    case miComment: return hpDescription;
    case miAuthor: return hpAuthor;
    case miLicense: return hpLicense;
    case miHistory: return hpHistory;
    default: return hpOther;
    }
}

bool isActiveNonEmpty(const TLDLine* line) { return line->state == lsActive && line->lineType != ltEmpty; }

// Lines an official shadow file may hold besides empty lines.
bool isAllowedInOfficialShadow(const TLDLine* line)
{
    const int metaId = line->getMetaId();
    if (line->lineType != ltMeta) return false;
    // This range test relies on the snap ids being contiguous in their enum; an id inserted
    // between miSnapClear and miSnapIncl would be allowed here as well.
    if (metaId >= miSnapClear && metaId <= miSnapIncl) return true;
    switch (metaId) {
    case miComment: case miAuthor: case miLicense: case miHistory: case miMirrorInfo: case miHints:
        return true;
    default:
        return false;
    }
}

TWideString todayText(int daysBack)
{
    // The cast makes the multiplication 64-bit, so a large day count does not overflow int.
    return TWideString(timeToStr(std::time(nullptr) - static_cast<int64_t>(daysBack) * secondsPerDay, isoDateFormat),
                       true);
}

}  // namespace

// ---- Line placement ----

namespace {

// Moves the line so that it stands at the index afterwards; a line that cannot
// go there (across the marker, or behind the last line) stays.
void placeAt(TLDSubFile* subFile, TLDLine* line, int index)
{
    // Accepting null lets callers pass a header line that was not found. The index is read at the
    // moment of the call, because earlier moves may have shifted the line.
    if (!line || line->index == index) return;
    // moveLineChecked puts a line moved down in front of the target line.
    subFile->moveLineChecked(line, line->index < index ? index + 1 : index);
}

// A new line of the shadow content at the index, written from its fields.
void insertNew(TLDSubFile* subFile, TLDLine* line, int index) { subFile->file->insertLine(line, index, true); }

}  // namespace

// ---- Queries ----

bool TLDSubFile::isOfficialLinkedFile() const
{
    return file && file->dirCache && isOfficialLocation(file->dirCache->kind);
}

void TLDSubFile::getShadowDescriptionText(TWideString& out)
{
    TWideString shown = getDescription();
    if (shown.isEmpty()) shown = getRefNameOf(this, nullptr);
    out = TWideString("Vornik shadow info for \"");
    out += shown;
    out += L'"';
    if (isUnofficial()) out += TWideString(" {unofficial}");
}

// Returns true when there is nothing foreign, also for a sub-file without shadow content.
// Positions count from the marker: with the marker at index 10, a foreign line at 13 is added as
// 3. With null positions the scan ends at the first hit, as only the answer is wanted.
bool TLDSubFile::collectForeignShadowLines(TGrowArray<int>* positions) const
{
    if (!holdsShadowContent()) return true;
    const int c = file->shadowMarker->index;
    bool clean = true;
    for (int i = c + 1; i < lineCount; i++) {
        const TLDLine* line = getLine(i);
        if (!isActiveNonEmpty(line) || isAllowedInOfficialShadow(line)) continue;
        clean = false;
        if (!positions) return false;
        positions->add(i - c);
    }
    return clean;
}

bool TLDSubFile::hasShadowContent() const
{
    if (!holdsShadowContent()) return false;
    for (int i = file->shadowMarker->index + 1; i < lineCount; i++) {
        if (isActiveNonEmpty(getLine(i))) return true;
    }
    return false;
}

// Appends to the list without clearing it. The range comes from headerInfo, and lines of other
// kinds or inactive ones standing between the first and last history line are passed over.
void TLDSubFile::getShadowHistoryLines(TGrowArray<TLDLine*>& list)
{
    const TLDLine* first = headerInfo.get(hsShadowHistoryFirst);
    const TLDLine* last = headerInfo.get(hsShadowHistoryLast);
    if (!holdsShadowContent() || !first || !last) return;
    for (int i = first->index; i <= last->index; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && line->getMetaId() == miHistory) list.add(line);
    }
}

void TLDSubFile::addShadowMessage(const TWideString& text, TWideStringList& messages)
{
    messages.add(getRefNameOf(this, nullptr) + TWideString(" - ") + text, 0, this);
}

bool TLDSubFile::hasOfficialShadowHeaderLayout()
{
    if (!holdsShadowContent()) return false;
    static constexpr THeaderPart layout[] = {hpDescription, hpEmpty, hpAuthor, hpLicense, hpEmpty, hpHistory, hpEmpty};
    constexpr int layoutSize = sizeof(layout) / sizeof(layout[0]);
    // s is the next expected layout slot; once it reaches layoutSize the header is over.
    // Description, empty, author, licence, empty take s from 0 to 5, history lines hold it at 5,
    // and the next empty line ends the header.
    int s = 0;
    for (int i = file->shadowMarker->index + 1; i < lineCount; i++) {
        const TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        const THeaderPart part = headerPartOf(line);
        if (s < layoutSize) {
            if (part == hpEmpty) {
                // An empty line is expected only where the layout has one.
                s = layout[s] == hpEmpty ? s + 1 : layoutSize;
                continue;
            }
            // Searching forward from s lets header parts be absent: a file starting with its
            // author matches slot 2 and goes on at 3. A part found only before s, or not in the
            // layout, runs k to layoutSize and ends the header.
            int k = s;
            while (k < layoutSize && layout[k] != part) k++;
            // History keeps its slot so that several entries may follow each other.
            s = k < layoutSize && layout[k] == hpHistory ? k : k + 1;
            if (k < layoutSize) continue;
        }
        // Behind the header, comments and other content are fine, but a further author, licence or
        // history line means the order is broken.
        if (part == hpAuthor || part == hpLicense || part == hpHistory) return false;
    }
    return true;
}

// ---- Writers ----

void TLDSubFile::reorderShadowHeader()
{
    if (!holdsShadowContent()) return;
    const int c = file->shadowMarker->index;
    TLDLine* description = headerInfo.get(hsShadowDescription);
    TLDLine* author = headerInfo.get(hsShadowAuthor);
    TLDLine* license = headerInfo.get(hsShadowLicense);
    TGrowArray<TLDLine*> history;
    // Collected before anything moves, while the first and last history lines still enclose the
    // range; the pointers stay usable as indices change.
    getShadowHistoryLines(history);

    // b is the next free index. Filling from the top down keeps finished lines in place, since a
    // line moved up shifts only those from its target on. Without a description the author goes
    // directly behind the marker.
    int b = c + 1;
    if (description) {
        placeAt(this, description, b);
        ensureEmptyLines(c + 2, 1, true);
        b = c + 3;
    }
    if (author) placeAt(this, author, b++);
    if (license) placeAt(this, license, b++);
    if (author || license) ensureEmptyLines(b++, 1, true);
    for (TLDLine* line : history) placeAt(this, line, b++);
    if (history.count > 0) ensureEmptyLines(b, 1, true);
    headerInfo.markDirty();
}

void TLDFile::generateShadowHeader(const TShadowHeaderCfg& cfg)
{
    // Only the first sub-file is handled; a file without sub-files is left alone.
    if (subFiles.count > 0) subFiles[0]->generateShadowHeader(cfg);
}

void TLDSubFile::generateShadowHeader(const TShadowHeaderCfg& cfg)
{
    if (!holdsShadowContent()) return;
    // This exit comes before any header line is created, so a file cleared here gets no header and
    // posts no event.
    if (cfg.delEmptyFile && !file->hasUsefulShadowContent()) {
        file->clearShadowContent();
        return;
    }
    const int c = file->shadowMarker->index;
    const bool official = cfg.format == shfOfficial;
    // Counts the header lines written. Moving lines alone leaves it at 0, and then no header event
    // is posted at the end.
    int r = 0;

    // The cast yields null for a missing line and for one of another type; both count as absent,
    // so a forced description is then inserted anew.
    auto* description = dynamic_cast<TLDCommentLine*>(headerInfo.get(hsShadowDescription));
    if (description) {
        placeAt(this, description, c + 1);
    } else if (cfg.forceDescr) {
        description = new TLDCommentLine(file, TWideString(), this);
        insertNew(this, description, c + 1);
    }
    // A forced description is rewritten even when it already existed, so it follows the sub-file's
    // current description or name.
    if (cfg.forceDescr && description) {
        TWideString text;
        getShadowDescriptionText(text);
        description->setComment(text, false);
        r = 1;
    }
    ensureEmptyLines(c + 2, 1, true);

    auto* author = dynamic_cast<TLDAuthorMetaLine*>(headerInfo.get(hsShadowAuthor));
    // A line just created has an empty name, which need not match cfg.author; the flag lets it be
    // filled in regardless.
    bool isNew = false;
    if (author) {
        placeAt(this, author, c + 3);
    } else if (cfg.forceAuthor) {
        author = new TLDAuthorMetaLine(file, TWideString(), this);
        insertNew(this, author, c + 3);
        isNew = true;
    }
    if (cfg.forceAuthor && author) {
        if (official) {
            author->setAuthor(TWideString(officialShadowAuthor), TWideString(), false, false);
            r++;
        } else if (isNew || author->realName.compare(cfg.author, true) == 0) {
            // Another author's line stays: the user may only sign his own.
            author->setAuthor(cfg.author, cfg.user, cfg.userIsLDraw, false);
            r++;
        }
    }

    auto* license = dynamic_cast<TLDLicenseMetaLine*>(headerInfo.get(hsShadowLicense));
    isNew = false;
    if (license) {
        placeAt(this, license, c + 4);
    } else if (cfg.forceLic) {
        license = new TLDLicenseMetaLine(file, TWideString(), this);
        insertNew(this, license, c + 4);
        isNew = true;
    }
    // Outside the official format, an existing licence with a different text is kept. A matching
    // one is written again and counts in r too.
    if (cfg.forceLic && license && (official || isNew || license->metaText.compare(cfg.license, true) == 0)) {
        license->setText(cfg.license, false, true);
        r++;
    }
    ensureEmptyLines(c + 5, 1, true);

    if (official) r += generateShadowHistory(cfg, c + 6);
    headerInfo.markDirty();
    if (r > 0 && eventHub) {
        TLDEvent event(hubChannelHeaderChanged, file, this);
        eventHub->post(&event);
    }
}

// Returns the number of history lines added, 0 or 1, which the caller adds to its count of written
// lines.
int TLDSubFile::generateShadowHistory(const TShadowHeaderCfg& cfg, int first)
{
    TGrowArray<TLDLine*> history;
    getShadowHistoryLines(history);
    for (int k = 0; k < history.count; k++) placeAt(this, history[k], first + k);
    // p is the index behind the last history line. With first at 16 and three entries, it is 19.
    int p = first + history.count;
    const TWideString today = todayText(0);
    int added = 0;
    TWideString text;
    if (history.count == 0) {
        THistoryEntry initial;
        initial.setInitialInfo(getRefNameOf(this, nullptr), isOfficialLinkedFile());
        text = initial.text;
    } else {
        // The downcast holds because getShadowHistoryLines collects only lines with the miHistory
        // id.
        const auto* last = static_cast<const TLDHistoryMetaLine*>(history[history.count - 1]);
        // A different author gets an entry at once; the same author only when the last one is
        // older than the cool-down. With hisCoolDown 7, an entry from seven days ago adds nothing,
        // one from eight days ago does.
        const bool sameAuthor = last->userName.compare(cfg.author, true) == 0;
        // Dates are compared as their "%Y-%m-%d" texts.
        if (!sameAuthor || last->date.compare(todayText(cfg.hisCoolDown)) < 0) text = TWideString(defaultShadowHistoryText);
    }
    // An empty text means that no entry is due.
    if (!text.isEmpty()) {
        auto* line = new TLDHistoryMetaLine(file, TWideString(), this);
        insertNew(this, line, p++);
        line->setEntry(THistoryEntry(today, cfg.author, text, false));
        added = 1;
    }
    // p has already moved past an entry added above, so the empty line closes the history in both
    // cases.
    ensureEmptyLines(p, 1, true);
    return added;
}
