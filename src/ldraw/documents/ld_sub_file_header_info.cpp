/*
 * Walks a sub-file's user content and remembers which line fills which header slot, along with its
 * STEP lines. A change only marks the result stale; the next get, getSteps or getInsertAnchor
 * walks the lines again. The walk keeps a little state: a shadow offset line switches it from the
 * main area to the shadow area, after which description, author, license and history go to the
 * shadow slots. The slots hold plain pointers to lines that this code neither creates nor deletes.
 */
#include "ldraw/documents/ld_sub_file_header_info.h"

#include <algorithm>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

// The walk state of one rebuild: which area the line is in and whether the
// description may still come.
struct THeaderWalk {
    // The cache's own slot array, written in place. It must be cleared before the walk, because
    // setFirst leaves a filled slot alone.
    TLDLine** slots;
    bool shadow = false;
    // Stays true past empty lines, STEP lines and recognised header lines. The first comment or
    // other content closes it, until a shadow offset opens it again.
    bool descriptionOpen = true;

    void setFirst(int slot, TLDLine* line) { if (!slots[slot]) slots[slot] = line; }
    // The first of a kind in the area's first slot, every one in its last slot.
    void setFirstAndLast(int first, int last, TLDLine* line)
    {
        // A single line lands in both slots; of three lines, the first slot keeps line one and the
        // last slot ends on line three.
        setFirst(first, line);
        slots[last] = line;
    }

    void takeComment(TLDLine* line)
    {
        const int slot = shadow ? hsShadowDescription : hsDescription;
        // A "//" comment is a remark, never the description, but it still
        // ends the place where the description may stand.
        const auto* comment = dynamic_cast<const TLDCommentLine*>(line);
        if (descriptionOpen && !slots[slot] && comment && !comment->slashStyle) {
            slots[slot] = line;
        }
        descriptionOpen = false;
    }

    // Main area only; false for a line kind that is no header line of the main area.
    bool takeMainOnly(int metaId, TLDLine* line)
    {
        switch (metaId) {
        case miName: setFirst(hsName, line); return true;
        case miFileType: setFirst(hsFileType, line); return true;
        case miBfcCertify: setFirst(hsBfcCertify, line); return true;
        case miPreview: setFirst(hsPreview, line); return true;
        case miTheme: setFirst(hsTheme, line); return true;
        case miCategory: setFirst(hsCategory, line); return true;
        case miCmdLine: setFirst(hsCmdLine, line); return true;
        case miScript: setFirst(hsScript, line); return true;
        case miHelp:
            // Unlike keywords and history, a lone help line leaves hsHelpLast null; that slot is
            // filled from the second help line on.
            if (slots[hsHelpFirst]) {
                slots[hsHelpLast] = line;
            } else {
                slots[hsHelpFirst] = line;
            }
            return true;
        case miKeywords: setFirstAndLast(hsKeywordsFirst, hsKeywordsLast, line); return true;
        default: return false;
        }
    }

    void take(TLDLine* line)
    {
        const int metaId = line->getMetaId();
        switch (metaId) {
        case miShadowOffset:
            shadow = true;
            // The shadow content can have its own description, even though the main area's place
            // for one has closed.
            descriptionOpen = true;
            return;
        case miComment: takeComment(line); return;
        case miFile: case miData: setFirst(hsFile, line); return;
        case miMirrorInfo: slots[hsMirrorInfo] = line; return;
        case miHints: slots[hsHints] = line; return;
        case miAuthor: setFirst(shadow ? hsShadowAuthor : hsAuthor, line); return;
        case miLicense: setFirst(shadow ? hsShadowLicense : hsLicense, line); return;
        case miHistory:
            if (shadow) {
                setFirstAndLast(hsShadowHistoryFirst, hsShadowHistoryLast, line);
            } else {
                setFirstAndLast(hsHistoryFirst, hsHistoryLast, line);
            }
            return;
        default: break;
        }
        if (line->isStep()) return;
        if (!shadow && takeMainOnly(metaId, line)) return;
        // Returning here leaves the description open: a main-area kind met in the shadow area
        // fills no slot, yet does not count as content.
        if (shadow && isMainOnlyKind(metaId)) return;
        if (line->lineType != ltEmpty) descriptionOpen = false;
    }

    // Whether the meta id is one of the main area's own kinds (ignored in the shadow area).
    static bool isMainOnlyKind(int metaId)
    {
        // Keep these kinds the same as in takeMainOnly; one missing here would close the shadow
        // description.
        switch (metaId) {
        case miName: case miFileType: case miBfcCertify: case miPreview: case miTheme: case miCategory:
        case miCmdLine: case miScript: case miHelp: case miKeywords:
            return true;
        default:
            return false;
        }
    }
};

}  // namespace

void TLDSubFileHeaderInfo::update()
{
    // Cleared ahead of the early returns, so a sub-file that is still loading shows empty slots
    // rather than pointers from an earlier walk.
    for (TLDLine*& slot : slots) slot = nullptr;
    steps.lines.clear();
    if (!owner || !owner->file) return;
    // Returning while still dirty makes the next read try again once loading is over. A
    // header-only file is read in any state.
    if (!owner->file->headerOnly && owner->state <= sfLoading) return;
    THeaderWalk walk{slots};
    const int end = owner->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = owner->getLine(i);
        if (line->state != lsActive) continue;
        if (line->isStep()) steps.lines.add(static_cast<TLDStepMetaLine*>(line));
        walk.take(line);
    }
    dirty = false;
}

TLDLine* TLDSubFileHeaderInfo::get(int slot)
{
    if (dirty) update();
    return slot >= 0 && slot < headerSlotCount ? slots[slot] : nullptr;
}

const TLDStepList& TLDSubFileHeaderInfo::getSteps()
{
    if (dirty) update();
    return steps;
}

TLDLine* TLDSubFileHeaderInfo::getInsertAnchor(int slot)
{
    if (dirty) update();
    TLDLine* marker = owner && owner->file ? owner->file->shadowMarker : nullptr;
    if (slot == hsScript) return marker;
    const int lowest = slot < hsScript ? hsFile : hsShadowDescription;
    // With slot 5 asked for and slots 5 and 4 empty, the author line in slot 3 becomes the anchor.
    for (int i = std::min(slot, headerSlotCount - 1); i >= lowest; i--) {
        if (slots[i]) return slots[i];
    }
    return slot < hsScript ? nullptr : marker;
}

void TLDSubFileHeaderInfo::markDirty()
{
    if (dirty) return;
    dirty = true;
    // Several changes between two reads raise the stamp by one only, since the first already made
    // the cache dirty.
    changeStamp++;
}
