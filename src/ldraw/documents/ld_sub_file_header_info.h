#pragma once
// TLDSubFileHeaderInfo: a sub-file's cached lookup of its header lines (one slot
// per header line kind, main area and shadow area) and of its STEP lines.
// Rebuilt lazily: a changed meta line only marks it dirty.
#include "base/grow_array.h"
#include "ldraw/lines/ld_step_list.h"

class TLDLine;
class TLDSubFile;

// Header slots. 0 to 16 follow the canonical header order of the main area,
// 18 to 22 are the header of the shadow content, 17, 23 and 24 stand outside
// both orders.
enum TLDHeaderSlot : int {
    hsFile = 0,               // FILE or !DATA line, either area
    hsDescription = 1,
    hsName = 2,
    hsAuthor = 3,
    hsFileType = 4,           // !LDRAW_ORG
    hsLicense = 5,
    hsHelpFirst = 6,
    hsHelpLast = 7,
    hsBfcCertify = 8,         // BFC CERTIFY or NOCERTIFY
    hsPreview = 9,
    hsTheme = 10,
    hsCategory = 11,
    hsKeywordsFirst = 12,
    hsKeywordsLast = 13,
    hsCmdLine = 14,
    hsHistoryFirst = 15,
    hsHistoryLast = 16,
    hsScript = 17,            // main area only
    hsShadowDescription = 18,
    hsShadowAuthor = 19,
    hsShadowLicense = 20,
    hsShadowHistoryFirst = 21,
    hsShadowHistoryLast = 22,
    hsMirrorInfo = 23,        // last one, either area
    hsHints = 24              // last one, either area
};
constexpr int headerSlotCount = 25;

class TLDSubFileHeaderInfo {
public:
    explicit TLDSubFileHeaderInfo(TLDSubFile* owner) : owner(owner) {}
    TLDSubFileHeaderInfo(const TLDSubFileHeaderInfo&) = delete;
    TLDSubFileHeaderInfo& operator=(const TLDSubFileHeaderInfo&) = delete;

    // Rebuilds the slots and the STEP list from the active lines of the user
    // content; stays dirty while a normal sub-file is still loading.
    void update();
    // The line of a slot, brought up to date first; null when empty.
    TLDLine* get(int slot);
    // The STEP list, brought up to date first.
    const TLDStepList& getSteps();
    // The line behind which a new header line of the slot's kind goes: the
    // nearest filled slot at or before it within its area; in the shadow area
    // (and for slot 17) the shadow marker when none.
    TLDLine* getInsertAnchor(int slot);
    // Marks the cache dirty; the stamp grows only when it was clean.
    void markDirty();
    // The header lines in canonical order; with separators a null entry
    // stands for one empty line between two groups.
    void getOrderedLines(TGrowArray<TLDLine*>& list, bool withSeparators);

    TLDSubFile* owner;
    TLDLine* slots[headerSlotCount] = {};
    TLDStepList steps;        // the active STEP and ROTSTEP lines of the user content
    int changeStamp = 0;      // grows each time a change makes the clean cache dirty
    bool dirty = true;
};
